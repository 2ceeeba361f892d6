import QtQuick
import Tolvi.Design

// Pick any of a set of options, each a chip in a grid of equal columns at
// least 196 wide. Clicking a chip chooses it or lets it go.
Grid {
    // Qt 6.4 has no bound component behaviour: delegates reach the view by its id.
    // qmllint disable unqualified
    id: chips
    property var options: []     // [{ value, title }]
    property var selection: []   // the chosen values
    signal toggled(var value)

    width: parent ? parent.width : 0
    columns: Math.max(1, Math.floor((width + spacing) / (196 + spacing)))
    spacing: 6
    readonly property real cellWidth: (width - spacing * (columns - 1)) / columns

    Repeater {
        model: chips.options
        delegate: TLPlainButton {
            id: chip
            required property var modelData
            readonly property bool chosen: chips.selection.indexOf(modelData.value) >= 0
            width: chips.cellWidth
            implicitHeight: 30
            Accessible.role: Accessible.CheckBox
            Accessible.name: modelData.title
            Accessible.checked: chosen
            onClicked: chips.toggled(modelData.value)

            Rectangle {
                anchors.fill: parent
                radius: 6
                color: chip.chosen ? Theme.accent : Theme.hover
                border.width: chip.chosen ? 0 : 1
                border.color: Theme.line
            }
            Row {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                TLIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: chip.chosen ? "check" : "plus"
                    size: 10
                    weight: 2
                    color: chip.chosen ? Theme.onAccent : Theme.inkSecondary
                }
                TLText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.modelData.title
                    size: 13
                    weight: chip.chosen ? Font.Medium : Font.Normal
                    color: chip.chosen ? Theme.onAccent : Theme.inkSecondary
                    elide: Text.ElideRight
                }
            }
        }
    }
    // qmllint enable unqualified
}
