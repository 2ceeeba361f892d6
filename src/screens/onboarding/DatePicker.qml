import QtQuick
import Tolvi.Design
import Tolvi.Screens.Onboarding

// A month of days to pick a date from, with the previous and next month
// a click (or Page Up and Page Down) away. Picking emits picked(day).
Column {
    // Qt 6.4 has no bound component behaviour: delegates reach the view by its id.
    // qmllint disable unqualified
    id: picker
    property date selected: new Date()
    property date month: new Date(selected.getFullYear(), selected.getMonth(), 1)
    signal picked(date day)

    spacing: 8
    focus: true
    Keys.onPressed: event => {
        if (event.key === Qt.Key_PageUp) { picker.shift(-1); event.accepted = true; }
        else if (event.key === Qt.Key_PageDown) { picker.shift(1); event.accepted = true; }
    }

    function shift(months) {
        month = new Date(month.getFullYear(), month.getMonth() + months, 1);
    }

    Item {
        width: grid.width
        height: 30
        TLIconButton {
            anchors.left: parent.left
            glyph: "chevronRight"
            rotation: 180
            side: 28
            iconSize: 14
            label: qsTrId("Previous month")
            onClicked: picker.shift(-1)
        }
        TLText {
            anchors.centerIn: parent
            text: CalendarGrid.title(picker.month)
            size: 14
            weight: Font.Medium
        }
        TLIconButton {
            anchors.right: parent.right
            glyph: "chevronRight"
            side: 28
            iconSize: 14
            label: qsTrId("Next month")
            onClicked: picker.shift(1)
        }
    }
    Grid {
        id: grid
        columns: 7
        spacing: 2
        Repeater {
            model: CalendarGrid.weekdays()
            delegate: TLText {
                required property string modelData
                width: 32
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                size: 12
                color: Theme.inkMuted
            }
        }
        Repeater {
            model: CalendarGrid.cells(picker.month)
            delegate: TLPlainButton {
                id: cell
                required property date modelData
                required property int index
                readonly property bool inMonth: modelData.getMonth() === picker.month.getMonth()
                readonly property bool chosen: modelData.getFullYear() === picker.selected.getFullYear()
                                               && modelData.getMonth() === picker.selected.getMonth()
                                               && modelData.getDate() === picker.selected.getDate()
                objectName: "day" + index
                width: 32
                height: 30
                Accessible.name: modelData.toLocaleDateString(Qt.locale(), Locale.LongFormat)
                Accessible.selected: chosen
                onClicked: picker.picked(modelData)
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: cell.chosen ? Theme.accent : cell.hovered ? Theme.hover : "transparent"
                }
                TLText {
                    anchors.centerIn: parent
                    text: cell.modelData.getDate()
                    size: 13
                    color: cell.chosen ? Theme.onAccent : cell.inMonth ? Theme.ink : Theme.inkFaint
                }
            }
        }
    }
    // qmllint enable unqualified
}
