import QtQuick
import Tolvi.Design
import Tolvi.Screens.Today

// One day of the Plan page: the date with its tag, the planned minutes
// against the minutes available, the day's exams and its blocks, or why there
// is nothing. Only today's blocks start a session; the others show their
// label as help.
Rectangle {
    id: column
    required property var day
    required property int dayIndex
    required property PlanPageModel model

    // A row took the keyboard focus: the page scrolls it into view.
    signal focused(Item item)

    implicitHeight: body.y + body.implicitHeight + 10
    radius: 10
    color: Theme.card
    border.width: 1
    border.color: day.today ? Theme.ink : Theme.line
    Accessible.role: Accessible.Grouping
    Accessible.name: day.date

    Column {
        id: head
        x: 12
        y: 12
        width: column.width - 24
        spacing: 8
        Row {
            spacing: 6
            TLText {
                id: dateText
                text: column.day.date
                size: 16
                weight: Font.DemiBold
            }
            TLText {
                objectName: "dayTag"
                anchors.baseline: dateText.baseline
                visible: text !== ""
                text: column.day.tag
                size: 12.5
                weight: Font.Medium
                color: column.day.tagDanger ? Theme.danger : Theme.accentInk
            }
        }
        Row {
            width: parent.width
            spacing: 8
            TLMeter {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - parent.spacing - capacityText.width
                value: column.day.meter
                tint: Theme.ink
                barHeight: 4
            }
            TLText {
                id: capacityText
                text: column.day.capacity
                size: 13
                color: Theme.inkMuted
            }
        }
    }
    Rectangle {
        id: rule
        y: head.y + head.height + 10
        width: column.width
        height: 1
        color: Theme.line
    }

    Column {
        id: body
        x: 10
        y: rule.y + 1 + 10
        width: column.width - 20
        spacing: 6

        // Qt 6.4 has no bound component behaviour: the rows reach the
        // column by its ids.
        // qmllint disable unqualified
        Repeater {
            model: column.day.exams
            Rectangle {
                id: exam
                required property var modelData
                objectName: "examRow"
                width: body.width
                implicitHeight: examTexts.implicitHeight + 16
                radius: 6
                color: Theme.ink
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.title + ", " + modelData.detail
                Column {
                    id: examTexts
                    x: 10
                    y: 8
                    width: parent.width - 20
                    spacing: 1
                    TLText {
                        width: parent.width
                        text: exam.modelData.title
                        size: 14
                        weight: Font.DemiBold
                        color: Theme.page
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                    }
                    TLText {
                        width: parent.width
                        text: exam.modelData.detail
                        size: 13
                        color: Theme.page
                        elide: Text.ElideRight
                    }
                    TLText {
                        text: qsTrId("Good luck")
                        size: 12.5
                        color: Theme.page
                    }
                }
            }
        }

        Repeater {
            model: column.day.items
            TLPlainButton {
                id: block
                required property var modelData
                required property int index
                objectName: "dayBlock"
                width: body.width
                implicitHeight: blockTexts.implicitHeight + 16
                text: modelData.kindLabel + ", " + modelData.detail + ", " + modelData.minutesText
                Accessible.description: modelData.help
                onClicked: column.model.startBlock(column.dayIndex, index)
                onActiveFocusChanged: if (activeFocus) column.focused(block)

                Rectangle {
                    width: block.width
                    height: block.height
                    radius: 6
                    color: tint.bg
                    SubjectTint {
                        id: tint
                        hex: block.modelData.color
                    }
                }
                Column {
                    id: blockTexts
                    x: 10
                    y: 8
                    width: parent.width - 20
                    spacing: 1
                    TLText {
                        width: parent.width
                        text: block.modelData.kindLabel
                        size: 14
                        weight: Font.DemiBold
                        color: tint.fg
                        elide: Text.ElideRight
                    }
                    TLText {
                        width: parent.width
                        text: block.modelData.detail
                        size: 13
                        color: Theme.inkSecondary
                        elide: Text.ElideRight
                    }
                    TLText {
                        text: block.modelData.minutesText
                        size: 12.5
                        color: Theme.inkSecondary
                    }
                }
                HoverHandler { id: hover }
                // Made while the pointer is over the block.
                Loader {
                    active: hover.hovered
                    sourceComponent: Item {
                        TLToolTip {
                            text: block.modelData.help
                            visible: true
                        }
                    }
                }
            }
        }

        // qmllint enable unqualified

        TLText {
            objectName: "dayEmpty"
            x: 2
            width: body.width - 4
            visible: text !== ""
            text: column.day.empty
            size: 13
            color: Theme.inkMuted
            wrapMode: Text.Wrap
        }
    }
}
