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
    function customShown() {
        return isCustomBackground && customProbe.status === Image.Ready
    }

    function backgroundSource() {
        return customShown() ? sourceCustomBackground : sourceBackground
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

    // The background and the frame over it, shown as one picture of the window's size:
    // as two, the frame's mostly transparent pixels would take as much memory as the
    // background's.
    function pictureSource() {
        const decode = customShown() ? customSize.width + "x" + customSize.height : "0x0"
        return "image://environment/" + decode + "/" + encodeURIComponent(backgroundSource()) + "/"
                + encodeURIComponent(sourceFrameBackground)
    }

    Image {
        objectName: "backgroundImage"
        // The picture shown under the frame.
        readonly property url background: environment.backgroundSource()

        anchors.fill: parent
        asynchronous: startingUp
        sourceSize: Qt.size(environment.width, environment.height)
        source: environment.pictureSource()
    }
}
