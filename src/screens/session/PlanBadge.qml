import QtQuick
import Tolvi.Design
import Tolvi.Screens.Session
import Tolvi.Shell

// How much of the 5-hour window the subscription of the last AI call had
// used ("Claude · 40% of 5 h"); nothing, and no space, while there is
// nothing to report.
Rectangle {
    id: badge
    property AIRouter router

    PlanBadgeModel {
        id: vm
        router: badge.router
    }

    objectName: "planBadge"
    visible: vm.text !== ""
    implicitWidth: visible ? content.implicitWidth + 20 : 0
    implicitHeight: visible ? Theme.scale.len(30) : 0
    width: implicitWidth
    height: implicitHeight
    radius: 4
    color: Theme.card
    border.width: 1
    border.color: Theme.line
    Accessible.role: Accessible.StaticText
    Accessible.name: vm.text
    Accessible.description: qsTrId("Your subscription's usage limits, as reported with the last AI call")

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8
        TLIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: "bolt"
            size: 15
            weight: 1.6
            color: Theme.inkSecondary
        }
        TLText {
            anchors.verticalCenter: parent.verticalCenter
            text: vm.text
            size: 13
            color: Theme.inkSecondary
        }
    }
    HoverHandler { id: hover }
    TLToolTip {
        text: qsTrId("Your subscription's usage limits, as reported with the last AI call")
        visible: hover.hovered
    }
}
