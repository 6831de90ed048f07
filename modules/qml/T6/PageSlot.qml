import QtQuick

// Holds one function page, made the first time it is needed: the window starts with
// none of them, so a page the user never opens costs neither start-up time nor memory.
// The owner prepares a new page in onLoaded, before it is shown.
Loader {
    // The page's number in the function menu; the slot is visible while it is current.
    required property int index
    property int currentIndex: -1

    active: false
    visible: currentIndex === index

    // The page, made now if it was not yet.
    function make() {
        active = true
        return item
    }
}
