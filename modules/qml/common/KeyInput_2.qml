import QtQuick

// A field that captures one key: a click clears it and arms it; the next key event
// while armed is stored and reported with inputComplete.
Item {
    id: keyInput

    property bool isSelect: false
    property int tmpKeycodeUSB: 0
    property string tmpKeyString: ""
    property alias text: label.text

    signal inputComplete(int usbCode)

    width: 151
    height: 23

    function detectKeyboard(isDown, usbCode) {
        if (!isSelect) {
            return
        }
        setKeycodeUSB(usbCode)
        inputComplete(usbCode)
    }

    function setKeycodeUSB(keycode) {
        isSelect = false
        const name = keycode < 0 ? undefined : _KeyCodeString.keycodeTostr(keycode)
        if (name === undefined) {
            tmpKeycodeUSB = 0
            tmpKeyString = ""
        } else {
            tmpKeycodeUSB = keycode
            tmpKeyString = name
        }
    }

    function caption() {
        return tmpKeyString.length === 0 ? "KEY【 PRESS ANY 】" : "KEY 【 " + tmpKeyString + " 】"
    }

    Image {
        asynchronous: startingUp
        anchors.fill: parent
        source: sourceSlider
    }

    Text {
        id: label
        anchors.centerIn: parent
        text: keyInput.caption()
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size
        color: keyInput.isSelect || area.containsMouse ? globalSetting_color : globalSetting_color_enable
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            keyInput.tmpKeycodeUSB = 0
            keyInput.tmpKeyString = ""
            keyInput.isSelect = !keyInput.isSelect
        }
    }
}
