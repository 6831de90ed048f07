import QtQuick
import "KeyFunctions.js" as KeyFunctions

// The mouse picture and the function codes of its sixteen button positions. The
// selected button glows on the picture; a click on a button's place selects it.
Item {
    id: mouseModel

    // The key ID shown as selected, -1 for none; the IDs that may be picked here.
    property int selectedId: -1
    property var selectableIds: []
    // The matrix a reset restores; replaced by the default profile's when the page
    // is initialised.
    property var keyCode_Default: [
        [0x01, 0x00, 0xF0, 0x00], [0x01, 0x00, 0xF1, 0x00], [0x01, 0x00, 0xF2, 0x00],
        [0x01, 0x00, 0xF4, 0x00], [0x01, 0x00, 0xF3, 0x00], [0x07, 0x00, 0x03, 0x00],
        [0x0B, 0x00, 0x00, 0x00], [0x07, 0x00, 0x03, 0x00], [0x05, 0x00, 0x03, 0x00],
        [0x03, 0x00, 0x8A, 0x01], [0x03, 0x00, 0x23, 0x02], [0x03, 0x00, 0x94, 0x01],
        [0x00, 0x00, 0x00, 0x00], [0x00, 0x00, 0x00, 0x00], [0x04, 0x00, 0x01, 0x00],
        [0x04, 0x00, 0x02, 0x00],
    ]
    // Where each key ID sits on the picture (x, y, width, height in its pixels), as
    // the skin tool draws it; IDs the mouse does not have are null.
    readonly property var places: [
        [15, 11, 29, 62], [58, 11, 29, 62], [44, 32, 14, 11], [6, 69, 8, 19], [6, 92, 8, 19],
        [45, 60, 12, 7], [45, 69, 12, 7], null, null, null, null, null, null, null,
        [44, 20, 14, 12], [44, 43, 14, 12],
    ]

    signal placeClicked(int keyId)

    width: 102
    height: 191

    function code(keyId) {
        const entry = buttons.get(keyId)
        return [entry.keyCode0, entry.keyCode1, entry.keyCode2, entry.keyCode3]
    }

    function setCode(keyId, code) {
        buttons.set(keyId, { keyCode0: code[0], keyCode1: code[1], keyCode2: code[2], keyCode3: code[3] })
    }

    // All sixteen codes, key ID 0 first.
    function matrix() {
        const codes = []
        for (let id = 0; id < buttons.count; ++id)
            codes.push(code(id))
        return codes
    }

    // The 64 bytes the device takes.
    function src64() {
        return [].concat(...matrix())
    }

    function resetAll() {
        for (let id = 0; id < buttons.count; ++id)
            setCode(id, keyCode_Default[id])
    }

    // Takes the defaults from a flat list of stored values, four per key ID; a key ID
    // the list does not reach keeps its built-in default.
    function setDefaults(values) {
        const defaults = []
        for (let id = 0; id < 16; ++id) {
            const part = values.slice(id * 4, id * 4 + 4)
            defaults.push(part.length === 4 ? KeyFunctions.codeOf(part) : keyCode_Default[id])
        }
        keyCode_Default = defaults
    }

    ListModel {
        id: buttons
        Component.onCompleted: {
            for (let id = 0; id < 16; ++id)
                append({ keyCode0: 0, keyCode1: 0, keyCode2: 0, keyCode3: 0 })
        }
    }

    Image {
        id: picture
        asynchronous: startingUp
        x: -10
        y: -20
        source: sourceModel_T6_KeyDefine

        Repeater {
            model: 16
            Item {
                readonly property var place: mouseModel.places[index]
                readonly property bool selectable: place !== null && mouseModel.selectableIds.indexOf(index) >= 0
                objectName: "place" + index
                visible: selectable
                x: place ? place[0] : 0
                y: place ? place[1] : 0
                width: place ? place[2] : 0
                height: place ? place[3] : 0

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -3
                    radius: 4
                    color: "transparent"
                    border.color: globalSetting_color
                    border.width: 3
                    opacity: index === mouseModel.selectedId ? 0.3 : 0
                }
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -1
                    radius: 3
                    color: Qt.rgba(globalSetting_color.r, globalSetting_color.g, globalSetting_color.b, 0.25)
                    border.color: globalSetting_color
                    border.width: 1
                    opacity: index === mouseModel.selectedId ? 1 : (area.containsMouse ? 0.5 : 0)
                }
                MouseArea {
                    id: area
                    // Side buttons are narrow on the picture; the target is a little larger.
                    anchors.fill: parent
                    anchors.margins: -2
                    hoverEnabled: true
                    onClicked: mouseModel.placeClicked(index)
                }
            }
        }
    }
}
