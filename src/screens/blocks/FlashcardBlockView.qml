pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Screens.Blocks
import Tolvi.Shell

// Flashcards, one at a time: the front, the back on Space or a click, and
// the four ratings on 1 to 4; at the end how many were reviewed and
// "Continue" (Return). The rules live in FlashcardBlockModel.
Item {
    id: view
    required property ScreenContext context
    property double blockID: 0
    readonly property FlashcardBlockModel model: vm
    signal done()

    FlashcardBlockModel {
        id: vm
        context: view.context
        blockID: view.blockID
        onDone: view.done()
        // At the end "Continue" takes the keys.
        onQueueChanged: if (vm.loaded && !vm.hasCard) endContinue.forceActiveFocus()
    }

    Shortcut {
        sequence: "Space"
        enabled: vm.hasCard && !vm.flipped
        onActivated: vm.showAnswer()
    }
    Shortcut {
        sequence: "1"
        enabled: vm.hasCard && vm.flipped
        onActivated: vm.rate(1)
    }
    Shortcut {
        sequence: "2"
        enabled: vm.hasCard && vm.flipped
        onActivated: vm.rate(2)
    }
    Shortcut {
        sequence: "3"
        enabled: vm.hasCard && vm.flipped
        onActivated: vm.rate(3)
    }
    Shortcut {
        sequence: "4"
        enabled: vm.hasCard && vm.flipped
        onActivated: vm.rate(4)
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: vm.loaded && !vm.hasCard
        onActivated: vm.finish()
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 56
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: AppScrollBar {}

        Column {
            id: column
            x: 32
            y: 28
            width: Math.min(Theme.scale.len(780), scroller.width - 64)
            spacing: 18

            // The card: a click turns it over.
            TLPlainButton {
                id: face
                objectName: "cardFace"
                width: column.width
                height: Math.max(220, faceColumn.implicitHeight + 48)
                visible: vm.hasCard
                focusRadius: 10
                text: vm.flipped ? qsTrId("Hide answer") : qsTrId("Show answer")
                onClicked: vm.toggleAnswer()

                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: Theme.card
                    border.color: Theme.line
                    border.width: 1
                }
                Column {
                    id: faceColumn
                    x: 24
                    y: 24
                    width: face.width - 48
                    spacing: 16
                    TLText {
                        objectName: "cardConcept"
                        width: parent.width
                        elide: Text.ElideRight
                        text: vm.conceptName
                        size: 12.5
                        scaledForm: true
                        color: Theme.inkMuted
                    }
                    MathText {
                        objectName: "cardFront"
                        width: parent.width
                        text: vm.front
                        size: 20
                        weight: Font.Medium
                    }
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: Theme.line
                        visible: vm.flipped
                    }
                    MarkdownView {
                        objectName: "cardBack"
                        width: parent.width
                        visible: vm.flipped
                        text: vm.flipped ? vm.back : ""
                        size: 16
                    }
                }
            }

            // What is left, and the answer or rating buttons.
            Item {
                width: column.width
                height: Math.max(counts.implicitHeight, buttons.height)
                visible: vm.hasCard
                TLText {
                    id: counts
                    objectName: "cardCounts"
                    anchors.verticalCenter: parent.verticalCenter
                    text: vm.countText
                    size: 12.5
                    scaledForm: true
                    color: Theme.inkMuted
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Row {
                    id: buttons
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    TLButton {
                        id: showButton
                        objectName: "showAnswer"
                        visible: !vm.flipped
                        kind: TLButton.Primary
                        text: qsTrId("Show answer")
                        onClicked: vm.showAnswer()
                        contentItem: ButtonKeyLabel {
                            text: showButton.text
                            keys: qsTrId("Space")
                            color: showButton.foreground
                        }
                    }
                    Repeater {
                        model: vm.flipped ? vm.ratings : []
                        delegate: TLButton {
                            id: ratingButton
                            required property var modelData
                            objectName: "rate" + modelData.value
                            kind: modelData.primary ? TLButton.Primary : TLButton.Secondary
                            text: modelData.label
                            onClicked: vm.rate(modelData.value)
                            contentItem: RatingButtonLabel {
                                text: ratingButton.text
                                keys: ratingButton.modelData.key
                                colored: ratingButton.modelData.primary
                                color: ratingButton.foreground
                            }
                        }
                    }
                }
            }

            // The end of the block.
            TLEmpty {
                objectName: "cardsEnd"
                width: column.width
                visible: vm.loaded && !vm.hasCard
                title: vm.endTitle
                message: vm.endMessage
            }
            TLButton {
                id: endContinue
                objectName: "cardsContinue"
                visible: vm.loaded && !vm.hasCard
                kind: TLButton.Primary
                text: qsTrId("Continue")
                onClicked: vm.finish()
            }
        }
    }
}
