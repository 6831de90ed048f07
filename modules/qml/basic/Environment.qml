import QtQuick

// The window's background (the skin's, or the user's own picture when it can be
// shown) and the frame over it.
Item {
    id: environment

    width: 1000
    height: 600

    // The user's picture is used only once it has loaded: a missing file or one that
    // is no image leaves the skin's background. Only a local regular file is loaded,
    // and off the GUI thread: a pipe would block the loader for good, and an address
    // of another machine is not fetched.
    function backgroundSource() {
        return isCustomBackground && customProbe.status === Image.Ready ? sourceCustomBackground : sourceBackground
    }

    function customSource() {
        return isCustomBackground && ui_View.isLocalPicture(sourceCustomBackground) ? sourceCustomBackground : ""
    }

    // A photo is decoded only as large as the window it is stretched over needs: a
    // 24-megapixel picture would otherwise keep about 90 MB. Worked out once for the
    // probe and the background (it reads the picture's header).
    readonly property size customSize: customDecodeSize()

    function customDecodeSize() {
        const source = customSource()
        return source ? ui_View.pictureDecodeSize(source, Qt.size(width, height)) : Qt.size(-1, -1)
    }

    Image {
        id: customProbe
        objectName: "customPicture"
        visible: false
        asynchronous: true
        sourceSize: environment.customSize
        source: environment.customSource()
    }

    Image {
        objectName: "backgroundImage"
        anchors.fill: parent
        asynchronous: startingUp
        sourceSize: environment.customSize
        source: environment.backgroundSource()
        fillMode: Image.Stretch
    }

    Image {
        asynchronous: startingUp
        source: sourceFrameBackground
    }
}
