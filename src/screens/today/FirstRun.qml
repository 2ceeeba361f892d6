pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Today

// The checklist from an empty program to a first session, while there is no
// subject: connect an AI, add a subject, drop in the material, study.
Column {
    id: list
    required property TodayPageModel model

    objectName: "firstRun"
    spacing: 4

    TLSectionHeader {
        width: list.width
        title: qsTrId("Get started")
    }
    Repeater {
        model: [
            { done: list.model.connected, title: qsTrId("Connect an AI"),
              detail: list.model.connected ? qsTrId("Connected. The router picks per task.")
                                           : qsTrId("Log in to Claude Code, or add a key in Settings."),
              button: qsTrId("Open settings"), primary: false },
            { done: false, title: qsTrId("Add your first subject"),
              detail: qsTrId("Name, exams and dates. You can add several tests per subject."),
              button: qsTrId("New subject"), primary: true },
            { done: false, title: qsTrId("Drop in your material"),
              detail: qsTrId("Slides, PDFs, photos, recordings, old exams. Read on this computer, mapped once by the AI."),
              button: "", primary: false },
            { done: false, title: qsTrId("Study"), detail: qsTrId("Recall first, then only the gaps get explained."),
              button: "", primary: false }
        ]
        delegate: Item {
            id: step
            required property int index
            required property var modelData
            objectName: "firstRunStep"
            width: list.width
            implicitHeight: Math.max(56, texts.implicitHeight + 20)
            Accessible.role: Accessible.StaticText
            Accessible.name: step.modelData.title

            Rectangle {
                id: marker
                objectName: "stepMarker"
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                radius: 12
                color: "transparent"
                border.width: 1
                border.color: step.modelData.done ? Theme.success : Theme.lineStrong
                TLIcon {
                    anchors.centerIn: parent
                    visible: step.modelData.done
                    glyph: "check"
                    size: 10
                    weight: 2.2
                    color: Theme.success
                }
                TLText {
                    anchors.centerIn: parent
                    visible: !step.modelData.done
                    text: String(step.index + 1)
                    size: 12
                    color: Theme.inkMuted
                }
            }
            Column {
                id: texts
                anchors.left: marker.right
                anchors.leftMargin: 14
                anchors.right: action.left
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                TLText {
                    width: parent.width
                    text: step.modelData.title
                    size: 15
                    weight: Font.Medium
                    wrapMode: Text.WordWrap
                }
                TLText {
                    width: parent.width
                    text: step.modelData.detail
                    size: 13
                    color: Theme.inkMuted
                    wrapMode: Text.WordWrap
                }
            }
            TLButton {
                id: action
                objectName: step.index === 0 ? "openSettingsButton" : "newSubjectButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: step.modelData.button !== ""
                width: visible ? implicitWidth : 0
                kind: step.modelData.primary ? TLButton.Primary : TLButton.Secondary
                compact: true
                text: step.modelData.button
                onClicked: step.index === 0 ? list.model.openSettings() : list.model.newSubject()
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.divider
            }
        }
    }
}
