import QtQuick

// A part of a page made over the frames after the one that asks for it, so a
// big part never holds up the window. It shows only once it is made: while
// it is being made its items are in the window with their bindings not yet
// applied, and Tab or a click must not reach a control about to move or hide.
Loader {
    asynchronous: true
    visible: status === Loader.Ready
}
