import QtQuick
import QtQuick.Templates as T
import Tolvi.Design

// The popover that hosts an ActionMenu (or other small content) on a raised
// panel with a hairline border; it closes on Escape and on a click outside.
// It keeps 8 points inside the window: moved up (or cut, for an ActionMenu
// that then scrolls) where it would run past the bottom.
T.Popup {
    id: popup

    padding: 0
    margins: 8
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    background: Rectangle {
        radius: 8
        color: Theme.raised
        border.width: 1
        border.color: Theme.line
    }
}
