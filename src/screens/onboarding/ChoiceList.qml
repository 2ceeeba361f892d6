import QtQuick
import Tolvi.Design

// Pick one of a few options, each a row with a radio mark, a title and a
// note. Clicking a row chooses it; there is no way to choose none.
Column {
    // Qt 6.4 has no bound component behaviour: delegates reach the view by its id.
    // qmllint disable unqualified
    id: list
    property var options: []   // [{ value, title, note }]
    property var selection
    signal activated(var value)

    width: parent ? parent.width : 0
    spacing: 6

    Repeater {
        model: list.options
        delegate: TLPlainButton {
            id: row
            required property var modelData
            readonly property bool chosen: modelData.value === list.selection
            width: list.width
            implicitHeight: Math.max(18, texts.implicitHeight) + 20
            checkable: false
            Accessible.role: Accessible.RadioButton
            Accessible.name: modelData.title
            Accessible.checked: chosen
            Accessible.selected: chosen
            onClicked: list.activated(modelData.value)

            Rectangle {
                anchors.fill: parent
                radius: 6
                color: row.chosen ? Theme.selected : Theme.card
                border.width: 1
                border.color: row.chosen ? Theme.lineStrong : Theme.line
            }
            Rectangle {
                id: mark
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                radius: 9
                color: "transparent"
                border.width: 1.2
                border.color: row.chosen ? Theme.accent : Theme.lineStrong
                Rectangle {
                    anchors.centerIn: parent
                    visible: row.chosen
                    width: 8
                    height: 8
                    radius: 4
                    color: Theme.accent
                }
            }
            Column {
                id: texts
                anchors.left: mark.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                TLText {
                    width: parent.width
                    text: row.modelData.title
                    size: 14.5
                    weight: row.chosen ? Font.Medium : Font.Normal
                    wrapMode: Text.Wrap
                }
                TLText {
                    width: parent.width
                    visible: text.length > 0
                    text: row.modelData.note ?? ""
                    size: 12.5
                    color: Theme.inkMuted
                    wrapMode: Text.Wrap
                }
            }
        }
    }
    // qmllint enable unqualified
}
