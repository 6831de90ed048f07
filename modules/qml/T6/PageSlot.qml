import QtQuick

// Holds one function page, made the first time it is needed: the window starts with
// none of them, so a page the user never opens costs neither start-up time nor memory.
Loader {
    id: slot

    // The page's number in the function menu; the slot is visible while it is current.
    property int index: -1
    property int currentIndex: -1

    // Called with the new page, before it is shown, so that it reads its settings first.
    property var prepare: null

    active: false
    visible: currentIndex === index

    // The page, made now if it was not yet.
    function make() {
        active = true
        return item
    }

    onLoaded: {
        if (prepare) {
            prepare(item)
        }
    }
}
