import QtQuick
import Tolvi.Design

// A labelled form row around one control. Where the row is at least 504
// points wide the label block (220 wide, the hint wrapping under the label)
// stands beside the control, 24 apart; narrower, or `stacked`, the label goes
// above it.
// `label` and `hint` are looked up as interface texts. The control decides its
// own width (give it `width: parent.width` to fill the space it gets).
Item {
    id: field

    property string label
    property string hint: ""
    default property alias content: holder.data

    property bool stacked: false
    readonly property bool wide: !stacked && width >= 504
    readonly property Item control: holder.children.length > 0 ? holder.children[0] : null
    readonly property real controlHeight: control ? control.height : 0

    implicitWidth: 220 + 24 + Math.max(260, control ? control.implicitWidth : 0)
    implicitHeight: 16 + (wide ? Math.max(labelBlock.y - 8 + labelBlock.height, controlHeight)
                               : labelBlock.height + 8 + controlHeight)

    Column {
        id: labelBlock

        // Beside the control, the label lines up with a single-line control's text.
        y: 8 + (field.wide ? Math.max(0, (Math.min(field.controlHeight, Theme.scale.len(38)) - labelText.height) / 2) : 0)
        width: field.wide ? 220 : field.width
        spacing: 2

        TLText {
            id: labelText
            width: parent.width
            text: field.label
            wrapMode: Text.Wrap
        }
        TLText {
            width: parent.width
            visible: field.hint !== ""
            text: field.hint
            size: 13
            color: Theme.inkMuted
            wrapMode: Text.Wrap
        }
    }

    Item {
        id: holder
        x: field.wide ? 244 : 0
        y: field.wide ? 8 : labelBlock.y + labelBlock.height + 8
        width: field.wide ? field.width - 244 : field.width
        height: field.controlHeight
    }
}
