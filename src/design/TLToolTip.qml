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

    // A plain text in TLText's font: every TLText shows this tooltip when cut.
    contentItem: Text {
        text: tip.text
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pointSize: Theme.scale.pointSize(Theme.scale.font(12))
    }

    background: Rectangle {
        radius: 4
        color: Theme.raised
        border.width: 1
        border.color: Theme.lineStrong
    }
}
