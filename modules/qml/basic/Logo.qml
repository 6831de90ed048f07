import QtQuick

// The web-link logo; a click opens the configured address.
Item {
    id: logo

    width: image.implicitWidth
    height: image.implicitHeight

    Image {
        id: image
        source: area.containsMouse ? sourceWeb1 : sourceWeb0
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            ui_View.playMedia_Index(0x03)
            ui_View.openWebAddress(globalSetting_url)
        }
    }
}
