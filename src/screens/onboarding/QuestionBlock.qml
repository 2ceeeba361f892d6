import QtQuick
import Tolvi.Design

// One question of a step: its title over the control given as its child.
Column {
    id: block
    property string title
    default property alias content: holder.data
    width: parent ? parent.width : 0
    spacing: 10

    TLText {
        width: block.width
        text: block.title
        size: 15.5
        scaledForm: true
        weight: Font.Medium
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Item {
        id: holder
        width: block.width
        height: childrenRect.height
    }
}
