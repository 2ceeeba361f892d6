import QtQuick
import QtQuick.Templates as T
import Tolvi.Design

// A small tooltip on a raised surface.
T.ToolTip {
    id: tip

    delay: 600
    padding: 6
    leftPadding: 8
    rightPadding: 8
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    y: -implicitHeight - 4

    contentItem: TLText {
        text: tip.text
        size: 12
        color: Theme.ink
    }

    background: Rectangle {
        radius: 4
        color: Theme.raised
        border.width: 1
        border.color: Theme.lineStrong
    }
}
