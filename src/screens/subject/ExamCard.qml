pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design

// One test of the subject as a card that opens it in the editor: its name and
// status badge, the one-line date label, and its figures (weight, pass mark,
// days left and forecast; once graded the real grade and the forecast it had).
TLPlainButton {
    id: card
    required property double persistentID
    required property string title
    required property string dateLabel
    required property string badgeText
    required property string status
    required property var figures

    signal edit(double examID)

    // A figure's colour by its role.
    function roleColor(role: string): color {
        switch (role) {
        case "muted": return Theme.inkMuted;
        case "accent": return Theme.accentInk;
        case "success": return Theme.success;
        case "warning": return Theme.warning;
        case "danger": return Theme.danger;
        default: return Theme.ink;
        }
    }

    objectName: "examCard"
    implicitHeight: column.implicitHeight + 32
    Accessible.name: Theme.isolatedName(title) + ", " + badgeText + ", " + dateLabel
    onClicked: card.edit(card.persistentID)

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: card.hovered ? Theme.hover : Theme.card
        border.width: card.visualFocus ? 2 : 1
        border.color: card.visualFocus ? Theme.focus : Theme.line
    }

    Column {
        id: column
        x: 18
        y: 16
        width: card.width - 36
        spacing: 12

        // Header: the name and the status badge.
        Item {
            width: parent.width
            height: Math.max(titleText.implicitHeight, badge.height)
            TLText {
                id: titleText
                objectName: "examTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - badge.width - 8
                text: card.title
                size: 17
                weight: Font.DemiBold
                elide: Text.ElideRight
            }
            TLBadge {
                id: badge
                objectName: "examBadge"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                designHeight: 24
                text: card.badgeText
                tone: card.status === "graded" ? TLBadge.NeutralStrong
                    : card.status === "confirmed" ? TLBadge.Success : TLBadge.Warning
                icon: card.status === "confirmed" ? "check" : ""
            }
        }

        TLText {
            objectName: "examDateLabel"
            width: parent.width
            text: card.dateLabel
            size: 14
            color: Theme.inkSecondary
            elide: Text.ElideRight
        }

        // The figures share the row evenly.
        Row {
            id: figureRow
            width: parent.width
            spacing: 8
            Repeater {
                model: card.figures
                Column {
                    id: cell
                    required property var modelData
                    objectName: "examFigure"
                    width: (figureRow.width - figureRow.spacing * (card.figures.length - 1)) / card.figures.length
                    TLText {
                        width: parent.width
                        text: cell.modelData.label
                        size: 13
                        weight: Font.Medium
                        color: Theme.inkMuted
                        elide: Text.ElideRight
                    }
                    TLText {
                        objectName: "figureValue"
                        width: parent.width
                        text: cell.modelData.value
                        size: 15
                        weight: Font.DemiBold
                        color: card.roleColor(cell.modelData.role)
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
