import QtQuick
import Tolvi.Design

// One setting: its label (and a smaller note under it) and its control. The
// control sits at the trailing end, centred on the label block, when label
// and control fit on one line with at least 12 points between them; else it
// goes under the label. A rule in the hairline colour runs under every row
// but the last of its card.
Item {
    id: row

    property string label: ""
    property string note: ""
    property bool last: false
    default property alias control: holder.data

    readonly property Item controlItem: holder.children.length > 0 ? holder.children[0] : null
    // A control of a fixed width (a picker) takes that width, however narrow its content.
    readonly property real controlWidth: controlItem ? Math.max(controlItem.implicitWidth, controlItem.width) : 0
    readonly property real controlHeight: controlItem ? controlItem.implicitHeight : 0
    // The label block's widths before any wrapping.
    readonly property real naturalWidth: Math.max(labelMetrics.advanceWidth, row.note !== "" ? noteMetrics.advanceWidth : 0)
    readonly property bool oneLine: naturalWidth + 12 + 16 + controlWidth <= width
    readonly property real labelsWidth: oneLine ? width - controlWidth - 28 : width
    readonly property real labelsHeight: labelText.height + (noteText.visible ? 2 + noteText.height : 0)
    readonly property real lineHeight: Math.max(labelsHeight, controlHeight)

    width: parent ? parent.width : implicitWidth
    implicitHeight: 24 + (oneLine ? lineHeight : labelsHeight + 8 + controlHeight)
    height: implicitHeight

    TextMetrics {
        id: labelMetrics
        font: labelText.font
        text: row.label
    }
    TextMetrics {
        id: noteMetrics
        font: noteText.font
        text: row.note
    }

    TLText {
        id: labelText
        y: row.oneLine ? 12 + (row.lineHeight - row.labelsHeight) / 2 : 12
        width: row.labelsWidth
        text: row.label
        size: 14
        scaledForm: true
        wrapMode: Text.Wrap
    }
    TLText {
        id: noteText
        y: labelText.y + labelText.height + 2
        width: row.labelsWidth
        visible: row.note !== ""
        text: row.note
        size: 12
        scaledForm: true
        color: Theme.inkMuted
        wrapMode: Text.Wrap
    }
    Item {
        id: holder
        x: row.oneLine ? row.width - row.controlWidth : 0
        y: row.oneLine ? 12 + (row.lineHeight - row.controlHeight) / 2 : 12 + row.labelsHeight + 8
        width: row.controlWidth
        height: row.controlHeight
    }
    Rectangle {
        visible: !row.last
        anchors.bottom: parent.bottom
        width: row.width
        height: 1
        color: Theme.line
    }
}
