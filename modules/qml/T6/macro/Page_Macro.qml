import QtQuick

// Function page 1. Its controls come with the page's own work; until then it
// shows its frame and title, and answers the calls the product scene makes.
Item {
    id: page

    // How often the page was asked to read its settings (initialise or refresh).
    property int refreshes: 0

    width: 759
    height: 396

    function initUI() {
        refreshes += 1
    }

    function refreshUI() {
        refreshes += 1
    }

    function translateStrings() {
    }

    Image {
        source: sourceFnCommonBackground
        asynchronous: true
    }

    Text {
        x: 24
        y: 18
        text: globalSetting_stringList[75]
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size + 6
        font.bold: true
        color: globalSetting_color
    }
}
