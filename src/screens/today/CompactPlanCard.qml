pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Today

// The compact plan card: the plan's minutes in its title, the first three
// blocks (each starts on its own) and a line for the rest.
Column {
    id: card
    required property TodayPageModel model

    Item {
        width: card.width
        height: Math.max(title.implicitHeight, fullPlan.implicitHeight)
        TLText {
            id: title
            objectName: "compactPlanTitle"
            anchors.left: parent.left
            anchors.right: fullPlan.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: card.model.compactPlanTitle
            size: 16
            weight: Font.DemiBold
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
        }
        TLPlainButton {
            id: fullPlan
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("Full plan")
            implicitWidth: fullPlanText.implicitWidth
            implicitHeight: fullPlanText.implicitHeight
            onClicked: card.model.openFullPlan()
            TLText {
                id: fullPlanText
                text: qsTrId("Full plan")
                size: 13
                color: Theme.inkSecondary
            }
        }
    }
    Item {
        width: 1
        height: 6
    }
    TLText {
        objectName: "compactPlanEmpty"
        visible: card.model.planItems.length === 0
        width: card.width
        topPadding: 6
        text: qsTrId("Nothing planned for today. Set your minutes per weekday in the plan, or press Study now for a free session.")
        wrapMode: Text.WordWrap
        size: 13
        color: Theme.inkMuted
    }
    Repeater {
        model: Math.min(3, card.model.planItems.length)
        delegate: TLPlainButton {
            id: row
            required property int index
            readonly property var modelData: card.model.planItems[row.index]
            objectName: "compactPlanRow"
            width: card.width
            implicitHeight: 48
            text: row.modelData.kindLabel + " · " + row.modelData.detail
            Accessible.description: qsTrId("Start")
            onClicked: card.model.startPlanItem(row.index)

            Rectangle {
                width: row.width
                height: 1
                color: Theme.line
            }
            TLTile {
                id: tile
                anchors.verticalCenter: parent.verticalCenter
                size: 30
                glyph: Theme.blockGlyph(row.modelData.blockType)
                tint: SubjectTint { hex: row.modelData.color }
            }
            TLText {
                id: kind
                anchors.left: tile.right
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, minutes.x - 12 - x)
                text: row.modelData.kindLabel
                size: 14
                weight: Font.DemiBold
                elide: Text.ElideRight
            }
            TLText {
                anchors.left: kind.right
                anchors.right: minutes.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: " · " + row.modelData.detail
                size: 14
                elide: Text.ElideRight
            }
            TLText {
                id: minutes
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.minutesText
                size: 13
                color: Theme.inkSecondary
            }
        }
    }
    Rectangle {
        visible: card.model.compactMoreLine !== ""
        width: card.width
        height: 1
        color: Theme.line
    }
    TLText {
        objectName: "compactMoreLine"
        visible: card.model.compactMoreLine !== ""
        width: card.width
        topPadding: 10
        text: card.model.compactMoreLine
        size: 13
        color: Theme.inkMuted
    }
}
