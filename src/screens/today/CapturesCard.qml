pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Today

// The open quick captures, newest first: six at most, each ticked off with "Done".
Column {
    id: card
    required property TodayPageModel model

    TLCardHeader {
        width: card.width
        title: qsTrId("Captured")
        note: String(card.model.openCaptures)
    }
    Item {
        width: 1
        height: 8
    }
    Repeater {
        model: card.model.captures
        delegate: Item {
            id: row
            required property var modelData
            objectName: "captureRow"
            width: card.width
            implicitHeight: Math.max(captureText.implicitHeight, done.height) + 20

            Rectangle {
                width: row.width
                height: 1
                color: Theme.line
            }
            TLText {
                id: captureText
                y: 10
                anchors.left: parent.left
                anchors.right: trailing.left
                anchors.rightMargin: 12
                text: row.modelData.text
                size: 14
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Row {
                id: trailing
                anchors.right: parent.right
                // Centred on the text's first line.
                y: 10 + (captureText.implicitHeight / Math.max(1, captureText.lineCount) - trailing.height) / 2
                spacing: 10
                TLBadge {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.modelData.subject !== ""
                    text: row.modelData.subject
                    tone: TLBadge.NeutralStrong
                }
                TLButton {
                    id: done
                    objectName: "captureDone"
                    kind: TLButton.Ghost
                    compact: true
                    text: qsTrId("Done")
                    Accessible.description: row.modelData.text
                    onClicked: card.model.markCaptureDone(row.modelData.captureID)
                }
            }
        }
    }
}
