pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Today

// The wide plan card: every block planned for today, each its own start, and
// one "Start" for the whole evening with the plan's figures.
Column {
    id: card
    required property TodayPageModel model

    TLCardHeader {
        width: card.width
        title: qsTrId("Tonight's plan")
        TLPlainButton {
            objectName: "fullPlanButton"
            text: qsTrId("Full plan")
            implicitWidth: fullPlan.implicitWidth
            implicitHeight: fullPlan.implicitHeight
            onClicked: card.model.openFullPlan()
            TLText {
                id: fullPlan
                text: qsTrId("Full plan")
                size: 13
                color: Theme.inkSecondary
            }
        }
    }
    Item {
        width: 1
        height: 10
    }
    TLText {
        objectName: "planEmpty"
        visible: card.model.planItems.length === 0
        width: card.width
        bottomPadding: 12
        text: qsTrId("Nothing planned for today. Set your minutes per weekday in the plan, or press Study now for a free session.")
        wrapMode: Text.WordWrap
        size: 13
        color: Theme.inkMuted
    }
    Repeater {
        model: card.model.planItems
        delegate: PlanBlockRow {
            required property int index
            required property var modelData
            item: modelData
            width: card.width
            onClicked: card.model.startPlanItem(index)
        }
    }
    Rectangle {
        width: card.width
        height: 1
        color: Theme.line
    }
    Item {
        width: card.width
        height: start.height + 14
        TLButton {
            id: start
            objectName: "startPlanButton"
            y: 14
            kind: TLButton.Primary
            glyph: "play"
            text: qsTrId("Start")
            enabled: card.model.planItems.length > 0
            onClicked: card.model.startTonightsPlan()
        }
        TLText {
            objectName: "planSummary"
            anchors.left: start.right
            anchors.leftMargin: 14
            anchors.right: parent.right
            anchors.verticalCenter: start.verticalCenter
            text: card.model.planSummary
            size: 13
            color: Theme.inkMuted
            elide: Text.ElideRight
        }
    }
}
