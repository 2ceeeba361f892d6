import QtQuick
import Tolvi.Design

// A window in an appearance of the test's choice; the test makes the block
// view or question card in it, as a session would host it.
Window {
    id: window
    property string appearance: "light"

    width: 1280
    height: 820
    visible: true
    color: Theme.page

    Binding { target: Theme; property: "appearance"; value: window.appearance }
}
