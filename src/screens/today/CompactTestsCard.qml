pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Today

// The compact tests card: the next three tests, the first on one line.
Column {
    id: card
    required property TodayPageModel model

    TLText {
        visible: card.model.compactTests.length === 0
        width: card.width
        text: qsTrId("No tests yet. Add them on a subject's page.")
        wrapMode: Text.WordWrap
        size: 13
        color: Theme.inkMuted
    }
    Repeater {
        model: card.model.compactTests
        delegate: Item {
            id: row
            required property int index
            required property var modelData
            objectName: "compactTestRow"
            width: card.width
            implicitHeight: Math.max(texts.implicitHeight, badges.height) + 16
            Accessible.role: Accessible.StaticText
            Accessible.name: row.modelData.title + ", " + (row.index === 0 ? row.modelData.when : row.modelData.compactDetail)

            Rectangle {
                visible: row.index > 0
                width: row.width
                height: 1
                color: Theme.line
            }
            SubjectSquare {
                id: square
                y: row.index === 0 ? (row.height - height) / 2 : 8 + 5
                hex: row.modelData.color
            }
            Column {
                id: texts
                anchors.left: square.right
                anchors.leftMargin: 12
                anchors.right: badges.left
                anchors.rightMargin: 10
                y: row.index === 0 ? (row.height - height) / 2 : 8
                Row {
                    spacing: 6
                    width: parent.width
                    TLText {
                        id: compactTitle
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width - (when.visible ? when.implicitWidth + 6 : 0))
                        text: row.modelData.title
                        size: 14
                        weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    TLText {
                        id: when
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.index === 0
                        text: "· " + row.modelData.when
                        size: 12
                        color: Theme.inkMuted
                    }
                }
                TLText {
                    visible: row.index > 0
                    width: parent.width
                    text: row.modelData.compactDetail
                    size: 12
                    color: Theme.inkMuted
                    elide: Text.ElideRight
                }
            }
            TestBadges {
                id: badges
                anchors.right: parent.right
                y: row.index === 0 ? (row.height - height) / 2 : 8
                list: row.modelData.badges
            }
        }
    }
}
