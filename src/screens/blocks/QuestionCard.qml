pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Blocks
import Tolvi.Shell

// One question of a study block: header, prompt, the input of its type, hint
// and model answer, and once answered its grade, the awaiting note or the
// skip note; below it the footer with Hint, "I don't know", Submit or the
// next button. The host makes one card per question; the rules live in
// QuestionCardModel.
Column {
    id: card
    required property ScreenContext context
    property double questionID: 0
    property double subjectID: 0
    property int number: 1
    property int total: 1
    property bool deferGrading: false
    property bool queueOpen: false
    property bool holdUngraded: false
    property bool freshAttempt: false
    // False for a host without a next question (the practice exam).
    property bool offersNext: true
    // Ctrl+Return belongs to this card (a host showing several turns it off).
    property bool keysEnabled: true
    readonly property QuestionCardModel model: vm
    signal queued(double answerID)
    signal nextRequested()

    spacing: 16

    QuestionCardModel {
        id: vm
        context: card.context
        questionID: card.questionID
        subjectID: card.subjectID
        number: card.number
        total: card.total
        deferGrading: card.deferGrading
        queueOpen: card.queueOpen
        holdUngraded: card.holdUngraded
        freshAttempt: card.freshAttempt
        offersNext: card.offersNext
        onQueued: answerID => card.queued(answerID)
        onNextRequested: card.nextRequested()
    }

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: card.keysEnabled && !vm.deferGrading && (vm.answered || vm.canSubmit)
        onActivated: vm.primaryAction()
    }

    // The card that owns the keys takes the keyboard focus as it shows: the
    // answer field, else the first option or control of the input, so what
    // the student types lands in the answer; once answered, the next button.
    function focusInput() {
        if (!card.keysEnabled)
            return
        if (vm.answered && nextButton.visible) {
            nextButton.forceActiveFocus(Qt.OtherFocusReason)
            return
        }
        if (!vm.inputEnabled)
            return
        if (editor.visible) {
            editor.forceActiveFocus(Qt.OtherFocusReason)
            return
        }
        const first = findFirstInput()
        if (first)
            first.forceActiveFocus(Qt.OtherFocusReason)
    }
    function findFirstInput() {
        for (const repeater of [optionRepeater, matchRepeater, orderRepeater]) {
            const row = repeater.count > 0 ? repeater.itemAt(0) : null
            if (row && row.visible)
                return row.activeFocusOnTab ? row : row.nextItemInFocusChain(true)
        }
        return null
    }
    Component.onCompleted: focusInput()
    // Answering hides the input that held the focus: the next button takes it.
    readonly property bool answered: vm.answered
    onAnsweredChanged: {
        if (answered)
            focusSoon.restart()
    }
    // Once the footer shows the next button.
    Timer {
        id: focusSoon
        interval: 0
        onTriggered: card.focusInput()
    }

    TLCard {
        width: card.width
        topInset: 26
        leadingInset: 28
        bottomInset: 20
        trailingInset: 28
        spacing: 18

        // Header: position, points, and the type.
        Item {
            width: parent.width
            height: Math.max(headerRow.implicitHeight, typeBadge.height)
            Row {
                id: headerRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                TLText { text: vm.positionText; size: 14; weight: Font.Medium; color: Theme.inkMuted }
                TLText { text: "·"; size: 14; weight: Font.Medium; color: Theme.lineStrong; Accessible.ignored: true }
                TLText { text: vm.pointsText; size: 14; weight: Font.Medium; color: Theme.inkMuted }
            }
            TLBadge {
                id: typeBadge
                objectName: "typeBadge"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: vm.typeLabel
                tone: TLBadge.NeutralStrong
                designHeight: 24
            }
        }

        MarkdownView {
            objectName: "questionPrompt"
            width: parent.width
            text: vm.prompt
            size: 19 / 1.15
        }

        // Choice and multi-select options.
        Column {
            id: optionColumn
            width: parent.width
            spacing: 6
            visible: vm.optionLabels.length > 0
            Repeater {
                id: optionRepeater
                model: vm.optionLabels
                delegate: OptionRow {
                    required property string modelData
                    required property int index
                    objectName: "optionRow" + index
                    width: optionColumn.width
                    label: modelData
                    letter: String.fromCharCode(65 + index)
                    chosen: vm.optionChosen[index] ?? false
                    grade: vm.optionStates[index] ?? "neutral"
                    multi: vm.inputKind === "multi"
                    enabled: vm.inputEnabled
                    onChosenByStudent: vm.inputKind === "multi" ? vm.toggleSelection(index) : vm.chooseOption(index)
                }
            }
        }

        // Matching: each left side with a picker of the right sides.
        Column {
            id: matchColumn
            width: parent.width
            spacing: 6
            visible: vm.inputKind === "matching"
            Repeater {
                id: matchRepeater
                model: vm.matchLefts
                delegate: Item {
                    id: matchRow
                    required property string modelData
                    required property int index
                    width: matchColumn.width
                    height: Math.max(leftText.implicitHeight, picker.implicitHeight)
                    MathText {
                        id: leftText
                        anchors.left: parent.left
                        anchors.right: picker.left
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: matchRow.modelData
                        size: 15 / 1.15
                    }
                    MatchPicker {
                        id: picker
                        objectName: "matchPicker" + matchRow.index
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(260, matchRow.width / 2)
                        value: vm.matchChoices[matchRow.index] ?? ""
                        choices: vm.rightSides
                        enabled: vm.inputEnabled
                        onPicked: value => vm.setMatchChoice(matchRow.index, value)
                    }
                }
            }
        }

        // Ordering: the items with Move up and Move down.
        Column {
            id: orderColumn
            width: parent.width
            spacing: 6
            visible: vm.inputKind === "ordering"
            Repeater {
                id: orderRepeater
                model: vm.order
                delegate: Rectangle {
                    id: orderRow
                    required property string modelData
                    required property int index
                    objectName: "orderRow" + index
                    width: orderColumn.width
                    height: Math.max(Theme.scale.row(42), item.implicitHeight + 12)
                    radius: 6
                    color: Theme.raised
                    border.color: Theme.line
                    border.width: 1
                    TLText {
                        id: position
                        x: 12
                        width: 18
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: orderRow.index + 1
                        size: 14
                        color: Theme.inkMuted
                    }
                    MathText {
                        id: item
                        anchors.left: position.right
                        anchors.leftMargin: 10
                        anchors.right: up.left
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: orderRow.modelData
                        size: 15 / 1.15
                    }
                    TLIconButton {
                        id: up
                        anchors.right: down.left
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: "chevronDown"
                        rotation: 180
                        side: 30
                        iconSize: 14
                        label: qsTrId("Move up")
                        enabled: vm.inputEnabled && orderRow.index > 0
                        onClicked: vm.moveItem(orderRow.index, -1)
                    }
                    TLIconButton {
                        id: down
                        anchors.right: parent.right
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: "chevronDown"
                        side: 30
                        iconSize: 14
                        label: qsTrId("Move down")
                        enabled: vm.inputEnabled && orderRow.index < vm.order.length - 1
                        onClicked: vm.moveItem(orderRow.index, 1)
                    }
                }
            }
        }

        TLTextEditor {
            id: editor
            objectName: "answerEditor"
            width: parent.width
            visible: vm.inputKind === "text" && vm.showsInput
            enabled: vm.inputEnabled
            minHeight: Theme.scale.len(vm.editorMinHeight)
            placeholderText: vm.placeholder
            text: vm.text
            onTextChanged: vm.text = text
        }

        InfoBox {
            width: parent.width
            visible: vm.showsYourAnswer
            title: qsTrId("Your answer")
            text: vm.yourAnswerText
        }
        InfoBox {
            objectName: "hintBox"
            width: parent.width
            visible: vm.showHint && vm.hint !== ""
            title: qsTrId("Hint")
            text: vm.hint
        }
        InfoBox {
            objectName: "modelAnswerBox"
            width: parent.width
            visible: vm.modelAnswerShown
            title: qsTrId("Model answer")
            text: vm.modelAnswerText
        }
        ErrorLine {
            objectName: "cardError"
            width: parent.width
            visible: vm.error !== ""
            text: vm.error
            onRetry: vm.submit()
        }
        AIWorking {
            objectName: "cardWorking"
            visible: vm.working
            label: qsTrId("Grading…")
            activity: card.context.router ? card.context.router.lastDecision : ""
        }

        // The skip note.
        Column {
            width: parent.width
            spacing: 6
            visible: vm.skipped
            TLText { text: qsTrId("No problem. This is the answer."); size: 15; weight: Font.Medium }
            TLText {
                visible: vm.closedType
                text: qsTrId("The correct option is marked above.")
                size: 14
                color: Theme.inkSecondary
            }
            MathText {
                width: parent.width
                visible: vm.explanation !== ""
                text: vm.explanation
                size: 14 / 1.15
            }
        }

        GradeView {
            objectName: "gradeView"
            width: parent.width
            visible: vm.graded && !vm.skipped && vm.latestAnswerID > 0
            context: card.context
            answerID: visible ? vm.latestAnswerID : 0
            subjectID: card.subjectID
        }

        // The awaiting note: saved, graded with the next few answers.
        Item {
            width: parent.width
            visible: vm.awaiting || vm.held
            height: visible ? awaitingText.implicitHeight + 28 : 0
            Rectangle { width: parent.width; height: 1; color: Theme.line }
            Rectangle {
                id: savedMark
                y: 14
                width: Math.round(Theme.scale.len(22))
                height: width
                radius: width / 2
                color: vm.held ? Theme.warningBg : Theme.successBg
                TLIcon {
                    anchors.centerIn: parent
                    glyph: vm.held ? "minus" : "check"
                    size: 13
                    weight: 2.4
                    color: vm.held ? Theme.warning : Theme.success
                }
            }
            Column {
                id: awaitingText
                y: 14
                anchors.left: savedMark.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                spacing: 2
                TLText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: vm.held ? qsTrId("This answer isn't graded yet.")
                                  : qsTrId("Saved. It's graded with the next few answers, so you don't wait.")
                    size: 15
                }
                TLText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: vm.held ? qsTrId("It is graded when you try again below.")
                                  : qsTrId("Points and feedback appear here and in the list on the right.")
                    size: 14
                    color: Theme.inkSecondary
                }
            }
        }
    }

    // The footer.
    Item {
        width: card.width
        visible: !vm.deferGrading
        height: visible ? Math.max(Theme.scale.row(36), footerButtons.height) : 0

        Row {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, parent.width - footerButtons.width - 12)
            spacing: 8
            visible: vm.answered && vm.conceptLine !== ""
            TLIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: "refresh"
                size: 16
                weight: 1.6
                color: Theme.inkSecondary
            }
            TLText {
                objectName: "conceptLine"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 24
                elide: Text.ElideRight
                text: vm.conceptLine
                size: 14.5
                color: Theme.inkSecondary
            }
        }
        TLButton {
            objectName: "hintButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            visible: vm.hintOffered
            kind: TLButton.Ghost
            designHeight: 36
            text: qsTrId("Hint")
            onClicked: vm.revealHint()
        }

        Row {
            id: footerButtons
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            TLButton {
                objectName: "modelToggle"
                visible: vm.modelToggleOffered
                kind: TLButton.Secondary
                designHeight: 36
                text: vm.showModel ? qsTrId("Hide model answer") : qsTrId("Show model answer")
                onClicked: vm.toggleModelAnswer()
            }
            TLButton {
                id: nextButton
                objectName: "nextButton"
                visible: vm.nextShown
                kind: TLButton.Primary
                designHeight: 36
                text: vm.nextLabel
                onClicked: vm.next()
                contentItem: ButtonKeyLabel {
                    text: nextButton.text
                    keys: "Ctrl+Return"
                    color: nextButton.foreground
                }
            }
            TLButton {
                objectName: "skipButton"
                visible: !vm.answered
                enabled: vm.canSkip
                kind: TLButton.Secondary
                designHeight: 36
                text: qsTrId("I don't know")
                onClicked: vm.skip()
            }
            TLButton {
                id: submitButton
                objectName: "submitButton"
                visible: !vm.answered
                enabled: vm.canSubmit
                kind: TLButton.Primary
                designHeight: 36
                text: qsTrId("Submit")
                onClicked: vm.submit()
                contentItem: ButtonKeyLabel {
                    text: submitButton.text
                    keys: "Ctrl+Return"
                    color: submitButton.foreground
                }
            }
        }
    }
}
