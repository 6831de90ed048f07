import QtQuick

// The frame of a function page: its background and its title in the top left corner.
// A page's own items stand on top of it.
Item {
    id: page

    property string title: ""

    width: 759
    height: 396

    // A language string, or the built-in text where the language has none.
    function textOf(index, fallback) {
        const value = globalSetting_stringList[index]
        return value ? value : fallback
    }

    Image {
        source: sourceFnCommonBackground
        asynchronous: true
    }

    Text {
        x: 24
        y: 18
        text: page.title
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size + 6
        font.bold: true
        color: globalSetting_color
    }
}
