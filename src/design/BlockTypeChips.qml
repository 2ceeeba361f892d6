pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design

// Chips that pick study block types: one per type of `all` (raw values, in
// that order), wrapped onto further rows as the width runs out, 6 points
// apart. A chip is marked while its type is in `selected`; clicking it emits
// edited() with the type removed or added, which the caller writes back
// (a type the chips do not offer stays in the selection). Types that run
// without an AI say "no tokens"; each chip's tooltip is its type's blurb.
Flow {
    id: chips

    property var all: BlockTypes.offered
    property var selected: []

    signal edited(var selection)

    spacing: 6

    Repeater {
        model: chips.all

        TLPlainButton {
            id: chip

            required property string modelData
            required property int index
            readonly property bool marked: chips.selected.indexOf(modelData) >= 0
            readonly property bool free: !BlockTypes.needsAI(modelData)

            objectName: "chip_" + modelData
            text: BlockTypes.label(modelData)
            implicitWidth: chipRow.implicitWidth + 20
            implicitHeight: Theme.scale.len(28)
            Accessible.role: Accessible.CheckBox
            Accessible.checkable: true
            Accessible.checked: marked
            Accessible.selected: marked
            Accessible.description: BlockTypes.help(modelData)
            onClicked: chips.edited(BlockTypes.toggled(chips.selected, chip.modelData))

            background: Rectangle {
                radius: 6
                color: chip.marked ? Theme.ink : chip.hovered ? Theme.hover : Theme.raised
                border.width: chip.marked ? 0 : 1
                border.color: Theme.lineStrong
            }
            Row {
                id: chipRow
                x: 10
                spacing: 6
                anchors.verticalCenter: parent.verticalCenter
                TLText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.text
                    size: 13.5
                    weight: chip.marked ? Font.Medium : Font.Normal
                    color: chip.marked ? Theme.page : Theme.ink
                }
                TLText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: chip.free
                    text: qsTrId("no tokens")
                    size: 11.5
                    color: chip.marked ? Theme.page : Theme.inkMuted
                    opacity: chip.marked ? 0.7 : 1
                }
            }
            TLToolTip {
                text: BlockTypes.help(chip.modelData)
                visible: chip.hovered
            }
        }
    }
}
