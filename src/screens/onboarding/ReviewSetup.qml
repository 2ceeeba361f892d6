import QtQuick
import Tolvi.Design
import Tolvi.Shell
import Tolvi.Screens.Onboarding

// The end of the first run: what was read and found, with the tests to
// correct, the topics of the map and the course files by kind.
Column {
    // Qt 6.4 has no bound component behaviour: delegates reach the view by its id.
    // qmllint disable unqualified
    id: review
    required property ScreenContext context
    property double subjectID: 0
    property string folder: ""
    readonly property SetupReviewModel model: vm

    spacing: 20

    SetupReviewModel {
        id: vm
        context: review.context
        subjectID: review.subjectID
        folder: review.folder
    }

    StepTitle {
        title: qsTrId("All set. Check this quickly.")
        note: vm.summary
    }

    TLCard {
        objectName: "testsCard"
        width: review.width
        topInset: 18; leadingInset: 20; bottomInset: 18; trailingInset: 20
        spacing: 14
        Item {
            width: parent.width
            height: Math.max(testHeading.height, addTest.height)
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                TLText {
                    id: testHeading
                    objectName: "testHeading"
                    text: vm.testHeading
                    size: 18
                    weight: Font.DemiBold
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                TLText {
                    anchors.baseline: testHeading.baseline
                    visible: text.length > 0
                    text: vm.foundIn
                    size: 13.5
                    color: Theme.inkMuted
                }
            }
            TLButton {
                id: addTest
                objectName: "addTest"
                anchors.right: parent.right
                kind: TLButton.Ghost
                compact: true
                text: qsTrId("Add another test")
                onClicked: vm.addTest()
            }
        }
        Repeater {
            model: vm.examIDs
            delegate: ExamFields {
                required property double modelData
                width: parent ? parent.width : 0
                context: review.context
                examID: modelData
            }
        }
        TLText {
            visible: vm.examIDs.length === 0
            width: parent.width
            text: qsTrId("No test found in the material. Add one so the plan knows the date.")
            size: 14
            color: Theme.inkMuted
            wrapMode: Text.Wrap
        }
    }

    TLCard {
        objectName: "topicsCard"
        width: review.width
        topInset: 18; leadingInset: 20; bottomInset: 8; trailingInset: 20
        spacing: 0
        Row {
            spacing: 10
            bottomPadding: 10
            TLText {
                id: topicsHeading
                text: qsTrId("Topics and concepts")
                size: 18
                weight: Font.DemiBold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            TLText {
                objectName: "mapCounts"
                anchors.baseline: topicsHeading.baseline
                text: vm.mapCounts
                size: 13.5
                color: Theme.inkMuted
            }
        }
        Repeater {
            model: vm.topics
            delegate: Item {
                id: topicRow
                required property var modelData
                width: parent ? parent.width : 0
                height: Math.max(topicName.implicitHeight + 3, chips.implicitHeight) + 24
                Rectangle { width: parent.width; height: 1; color: Theme.line }
                TLText {
                    id: topicName
                    y: 15
                    width: Theme.scale.len(220)
                    text: topicRow.modelData.name
                    size: 15
                    weight: Font.DemiBold
                    wrapMode: Text.Wrap
                }
                FlowLayout {
                    id: chips
                    x: topicName.width + 16
                    y: 12
                    width: topicRow.width - x
                    spacing: 6
                    Repeater {
                        model: topicRow.modelData.chips
                        delegate: Rectangle {
                            id: chip
                            required property string modelData
                            required property int index
                            readonly property bool plus: topicRow.modelData.more && index === 4
                            implicitWidth: chipText.implicitWidth + 20
                            implicitHeight: Theme.scale.len(28)
                            radius: 6
                            color: Theme.raised
                            border.width: 1
                            border.color: Theme.line
                            TLText {
                                id: chipText
                                anchors.centerIn: parent
                                text: chip.modelData
                                size: 14
                                color: chip.plus ? Theme.inkMuted : Theme.ink
                            }
                        }
                    }
                }
            }
        }
    }

    TLCard {
        objectName: "materialsCard"
        width: review.width
        topInset: 16; leadingInset: 20; bottomInset: 16; trailingInset: 20
        FlowLayout {
            width: parent ? parent.width : 0
            spacing: 10
            TLText {
                text: qsTrId("Materials")
                size: 18
                weight: Font.DemiBold
                height: Theme.scale.len(26)
                verticalAlignment: Text.AlignVCenter
                rightPadding: 6
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Repeater {
                model: vm.materialLines
                delegate: TLBadge {
                    required property string modelData
                    text: modelData
                    tone: TLBadge.Outline
                    designHeight: 26
                }
            }
            TLBadge {
                objectName: "failureBadge"
                visible: vm.failureLine.length > 0
                text: vm.failureLine
                tone: TLBadge.Danger
                designHeight: 26
            }
        }
    }
    // qmllint enable unqualified
}
