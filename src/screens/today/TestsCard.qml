pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Today

// The wide tests card: the next tests (and the latest graded one of the last
// 29 days), each row opening its subject.
Column {
    id: card
    required property TodayPageModel model

    TLCardHeader {
        width: card.width
        title: qsTrId("Upcoming tests")
    }
    Item {
        width: 1
        height: 8
    }
    TLText {
        visible: card.model.wideTests.length === 0
        width: card.width
        text: qsTrId("No tests yet. Add them on a subject's page.")
        wrapMode: Text.WordWrap
        size: 13
        color: Theme.inkMuted
    }
    Repeater {
        model: card.model.wideTests
        delegate: TLPlainButton {
            id: row
            required property int index
            required property var modelData
            objectName: "wideTestRow"
            width: card.width
            implicitHeight: Math.max(texts.implicitHeight, badges.height) + 20
            text: row.modelData.title
            Accessible.description: row.modelData.detail
            onClicked: card.model.openTestSubject(row.modelData.subjectID)

            Rectangle {
                visible: row.index > 0
                width: row.width
                height: 1
                color: Theme.line
            }
            SubjectSquare {
                id: square
                anchors.verticalCenter: parent.verticalCenter
                hex: row.modelData.color
            }
            Column {
                id: texts
                anchors.left: square.right
                anchors.leftMargin: 12
                anchors.right: badges.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                TLText {
                    width: parent.width
                    text: row.modelData.title
                    size: 14
                    weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                TLText {
                    width: parent.width
                    text: row.modelData.detail
                    size: 12
                    color: Theme.inkMuted
                    elide: Text.ElideRight
                }
            }
            TestBadges {
                id: badges
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                list: row.modelData.badges
            }
        }
    }
}
