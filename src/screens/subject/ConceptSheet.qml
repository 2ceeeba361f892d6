pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Screens.Subject
import Tolvi.Shell

// The concept sheet: one concept edited in place, the AI actions on it, its
// key points, corrections, notes and flashcards. The rules live in
// ConceptSheetModel; every edit goes to the store as it is made.
SlotSheet {
    id: holder
    readonly property ConceptSheetModel model: vm

    sheetName: ScreenSlots.conceptSheet
    title: qsTrId("Concept")
    titled: false
    sheetWidth: 760

    ConceptSheetModel {
        id: vm
        context: holder.context
        conceptID: holder.args.conceptID ?? 0
    }
    Connections {
        target: holder.sheet
        function onDismissed() { vm.close() }
    }

    // The name, the context line, the priority and "Close".
    Item {
        width: parent.width
        height: Math.max(nameColumn.height, closeButton.height)
        Column {
            id: nameColumn
            anchors.left: parent.left
            anchors.right: picker.left
            anchors.rightMargin: 16
            spacing: 2
            T.TextField {
                id: nameField
                objectName: "conceptName"
                width: parent.width
                implicitHeight: contentHeight + topPadding + bottomPadding
                padding: 2
                leftPadding: 0
                text: vm.name
                maximumLength: Theme.nameLength
                placeholderText: qsTrId("Concept")
                Accessible.name: qsTrId("Concept")
                color: Theme.ink
                selectionColor: Theme.selected
                font.family: Theme.fontFamily
                font.weight: Font.DemiBold
                font.pointSize: Theme.scale.pointSize(Theme.scale.font(22))
                background: Rectangle {
                    color: "transparent"
                    border.width: nameField.activeFocus ? 1 : 0
                    border.color: Theme.focus
                    radius: 4
                }
                onTextEdited: vm.name = text
            }
            TLText {
                objectName: "conceptContext"
                width: parent.width
                text: vm.contextLine
                size: 13
                color: Theme.inkMuted
                elide: Text.ElideRight
            }
        }
        PriorityPicker {
            id: picker
            anchors.right: closeButton.left
            anchors.rightMargin: 12
            anchors.verticalCenter: closeButton.verticalCenter
            value: vm.priority
            onPicked: value => vm.priority = value
        }
        TLButton {
            id: closeButton
            objectName: "conceptClose"
            anchors.right: parent.right
            kind: TLButton.Primary
            text: qsTrId("Close")
            onClicked: holder.sheet.close()
        }
    }

    Flickable {
        id: scroller
        objectName: "conceptScroller"
        width: parent.width
        readonly property real room: (holder.sheet.parent ? holder.sheet.parent.height : 820) - 48 - 48 - 140
        height: Math.min(body.implicitHeight, Math.max(200, Math.min(room, 560)))
        contentHeight: body.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: AppScrollBar {}

        Column {
            id: body
            width: scroller.width - 14
            spacing: 24

            // The AI actions.
            Flow {
                width: parent.width
                spacing: 8
                TLButton { objectName: "explain"; text: qsTrId("Explain"); onClicked: vm.explain() }
                TLButton {
                    objectName: "explainDifferently"
                    text: qsTrId("Explain differently")
                    onClicked: vm.explainDifferently()
                }
                TLButton {
                    id: compareButton
                    objectName: "compare"
                    text: qsTrId("Compare with…")
                    enabled: vm.compareCandidates.length > 0
                    onClicked: compareMenu.open()
                    TLMenuPopup {
                        id: compareMenu
                        y: compareButton.height + 4
                        onOpened: compareChoices.forceActiveFocus()
                        ActionMenu {
                            id: compareChoices
                            implicitWidth: Theme.scale.len(280)
                            // Read while the menu shows: a subject may hold a thousand concepts.
                            items: compareMenu.visible ? compareChoices.rowsOf(vm.compareCandidates) : []
                            function rowsOf(others: var): var {
                                const rows = [];
                                for (let i = 0; i < others.length; ++i) {
                                    const other = others[i];
                                    rows.push({ title: other.name, glyph: "", action: () => vm.compareWith(other.id) });
                                }
                                return rows;
                            }
                            onClose: compareMenu.close()
                        }
                    }
                }
                TLButton { objectName: "worked"; text: qsTrId("Worked problem"); onClicked: vm.workedProblem() }
                TLButton {
                    objectName: "quizMe"
                    kind: TLButton.Study
                    glyph: "play"
                    text: qsTrId("Quiz me")
                    onClicked: vm.quizMe()
                }
            }

            Row {
                visible: vm.working
                spacing: 8
                TLSpinner { anchors.verticalCenter: parent.verticalCenter; size: 14 }
                TLText { objectName: "workingText"; text: vm.workingText; size: 14; color: Theme.inkMuted }
            }
            TLText {
                objectName: "errorLine"
                visible: vm.errorLine !== ""
                width: parent.width
                wrapMode: Text.Wrap
                text: vm.errorLine
                size: 14
                color: Theme.danger
            }
            Rectangle {
                objectName: "outputPanel"
                visible: vm.shownText !== ""
                width: parent.width
                height: visible ? output.implicitHeight + 32 : 0
                radius: 10
                color: Theme.panel
                border.width: 1
                border.color: Theme.line
                MarkdownView {
                    id: output
                    objectName: "output"
                    x: 16
                    y: 16
                    width: parent.width - 32
                    text: vm.shownText
                    size: 14.5 / 1.15
                }
            }

            // Key points.
            Column {
                width: parent.width
                spacing: 6
                TLSectionHeader { width: parent.width; title: qsTrId("Key points: what every prompt treats as true") }
                Repeater {
                    model: vm.keyPoints
                    delegate: Item {
                        id: pointRow
                        required property int index
                        required property string modelData
                        width: parent.width
                        height: pointEditor.height + 8
                        T.TextArea {
                            id: pointEditor
                            objectName: "keyPoint"
                            TextKeys.tabMovesFocus: true
                            y: 4
                            width: parent.width - removePoint.width - 8
                            implicitHeight: contentHeight + topPadding + bottomPadding
                            padding: 3
                            leftPadding: 0
                            text: pointRow.modelData
                            wrapMode: Text.Wrap
                            color: Theme.ink
                            font.family: Theme.fontFamily
                            font.pointSize: Theme.scale.pointSize(Theme.scale.font(14))
                            Accessible.name: qsTrId("Key point")
                            background: Rectangle {
                                color: "transparent"
                                border.width: pointEditor.activeFocus ? 1 : 0
                                border.color: Theme.focus
                                radius: 4
                            }
                            onTextChanged: if (activeFocus) vm.setKeyPointText(pointRow.index, text)
                        }
                        TLIconButton {
                            id: removePoint
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: "xmark"; side: 26; iconSize: 14
                            label: qsTrId("Remove")
                            onClicked: vm.removeKeyPoint(pointRow.index)
                        }
                        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.line }
                    }
                }
                Row {
                    width: parent.width
                    spacing: 8
                    TLTextField {
                        id: newPoint
                        objectName: "newPoint"
                        width: parent.width - addPoint.width - 8
                        placeholderText: qsTrId("Add a key point")
                        onAccepted: if (vm.addKeyPoint(text)) text = ""
                    }
                    TLButton {
                        id: addPoint
                        text: qsTrId("Add")
                        enabled: newPoint.text !== ""
                        onClicked: if (vm.addKeyPoint(newPoint.text)) newPoint.text = ""
                    }
                }
                TLText {
                    visible: vm.sourceLine !== ""
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: vm.sourceLine
                    size: 12
                    color: Theme.inkMuted
                }
            }

            // Report wrong information.
            Column {
                width: parent.width
                spacing: 6
                TLSectionHeader { width: parent.width; title: qsTrId("Report wrong information") }
                TLText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTrId("Your correction is sent with every prompt about this concept, and the model that got it wrong is trusted less.")
                    size: 12.5
                    color: Theme.inkMuted
                }
                Repeater {
                    model: vm.corrections
                    delegate: Item {
                        id: correctionRow
                        required property string modelData
                        width: parent.width
                        height: Math.max(correctionText.implicitHeight, 26) + 4
                        TLIcon {
                            id: bubble
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: "alert"; size: 14; weight: 1.6; color: Theme.accentInk
                        }
                        TLText {
                            id: correctionText
                            objectName: "correction"
                            anchors.left: bubble.right
                            anchors.leftMargin: 8
                            anchors.right: removeCorrection.left
                            anchors.verticalCenter: parent.verticalCenter
                            wrapMode: Text.Wrap
                            text: correctionRow.modelData
                            size: 13.5
                        }
                        TLIconButton {
                            id: removeCorrection
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: "xmark"; side: 26; iconSize: 14
                            label: qsTrId("Remove")
                            onClicked: vm.removeCorrection(correctionRow.modelData)
                        }
                    }
                }
                Row {
                    width: parent.width
                    spacing: 8
                    TLTextField {
                        id: reportField
                        objectName: "reportField"
                        width: parent.width - reportButton.width - 8
                        placeholderText: qsTrId("What's wrong, and what's right?")
                    }
                    TLButton {
                        id: reportButton
                        objectName: "report"
                        text: qsTrId("Report")
                        enabled: reportField.text !== ""
                        onClicked: if (vm.reportWrongInformation(reportField.text)) reportField.text = ""
                    }
                }
            }

            // Notes.
            Column {
                width: parent.width
                spacing: 6
                TLSectionHeader { width: parent.width; title: qsTrId("Notes") }
                TLTextEditor {
                    objectName: "notes"
                    width: parent.width
                    minHeight: 80
                    placeholderText: qsTrId("Your own notes")
                    text: vm.notes
                    onTextChanged: if (activeFocus) vm.notes = text
                }
            }

            // Flashcards.
            Column {
                width: parent.width
                spacing: 6
                TLSectionHeader {
                    objectName: "cardsHeader"
                    width: parent.width
                    title: vm.cardsTitle
                    TLButton {
                        objectName: "addCard"
                        kind: TLButton.Ghost
                        compact: true
                        glyph: "plus"
                        text: qsTrId("Card")
                        onClicked: vm.addCard()
                    }
                }
                Repeater {
                    model: vm.cards
                    delegate: CardRow {
                        width: parent.width
                        sheet: vm
                    }
                }
            }
        }
    }
}
