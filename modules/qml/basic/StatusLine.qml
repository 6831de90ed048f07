import QtQuick
import T6config

// One line about the mouse: saved, not acknowledged, not answering, or device I/O off.
// The view's DeviceStatus is handed over by watch() once the view is published.
Text {
    id: line

    property DeviceStatus status: null

    function watch(deviceStatus) {
        status = deviceStatus
    }

    // A language file of an older release lacks these strings; English stands in.
    function textOf(strings, index, fallback) {
        const value = strings[index]
        return value ? value : fallback
    }

    function describe(state, commands, unacknowledged, languageFile, strings) {
        switch (state) {
        case DeviceStatus.Saved:
            return textOf(strings, 118, "Saved to the mouse")
        case DeviceStatus.NotAcknowledged:
            return textOf(strings, 119, "%1 of %2 commands not acknowledged by the mouse")
                .replace("%1", unacknowledged).replace("%2", commands)
        case DeviceStatus.NoAnswer:
            return textOf(strings, 120, "The mouse does not answer")
        case DeviceStatus.IoOff:
            return textOf(strings, 121, "Device I/O is off: %1 failed its check").replace("%1", languageFile)
        case DeviceStatus.FocusOnlyInput:
            return textOf(strings, 122, "Keys are captured only while this window has the focus")
        }
        return ""
    }

    function isWarning(state) {
        return state === DeviceStatus.NotAcknowledged || state === DeviceStatus.NoAnswer
                || state === DeviceStatus.IoOff
    }

    text: status ? describe(status.state, status.commands, status.unacknowledged, status.languageFile,
                            globalSetting_stringList) : ""
    color: status && isWarning(status.state) ? "#ffb040" : globalSetting_color
    font.family: globalSetting_fontFamily
    font.pixelSize: Math.max(10, globalSetting_size - 2)
    elide: Text.ElideMiddle
    horizontalAlignment: Text.AlignRight
}
