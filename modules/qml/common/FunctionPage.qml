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

    // A stored number as a position 0 .. last; anything that is no number is 0.
    function clampIndex(value, last) {
        const number = Math.round(Number(value))
        return Number.isInteger(number) ? Math.max(0, Math.min(last, number)) : 0
    }

    Image {
        asynchronous: startingUp
        source: sourceFnCommonBackground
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
