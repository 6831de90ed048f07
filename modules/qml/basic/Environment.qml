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

    Image {
        id: customProbe
        visible: false
        asynchronous: true
        source: environment.customSource()
    }

    // The large pictures are decoded off the GUI thread: the scene is hidden until its
    // start-up animation, so they need not hold up the window's first frame.
    Image {
        objectName: "backgroundImage"
        anchors.fill: parent
        source: environment.backgroundSource()
        fillMode: Image.Stretch
        asynchronous: true
    }

    Image {
        source: sourceFrameBackground
        asynchronous: true
    }
}
