import QtQuick
import Tolvi.Design
import Tolvi.Screens.Settings

// Every field of one study profile: how it learns, its explanations, how
// answers are checked, and under "More" the focus and break lengths, the
// review target, new cards a day and the tolerance for spoken answers.
Column {
    id: profileEditor
    required property ProfileEditorModel editor
    property bool more: false

    objectName: "profileEditor"
    spacing: 24

    SettingsCard {
        title: qsTrId("How you learn")
        SettingsRow {
            label: qsTrId("Start with")
            TLPicker {
                objectName: "learningOrder"
                text: qsTrId("Start with")
                options: profileEditor.editor.learningOrderOptions
                selection: profileEditor.editor.learningOrder
                onActivated: value => profileEditor.editor.learningOrder = value
            }
        }
        SettingsRow {
            label: qsTrId("Pictures and graphs")
            note: qsTrId("A little more tokens per explanation")
            TLSegmented {
                objectName: "visuals"
                options: [
                    { value: "off", label: qsTrId("Off") },
                    { value: "helpful", label: qsTrId("When it helps") },
                    { value: "always", label: qsTrId("Always") }
                ]
                selection: profileEditor.editor.visuals
                onActivated: value => profileEditor.editor.visuals = value
            }
        }
        Column {
            width: parent.width
            topPadding: 12
            bottomPadding: 12
            spacing: 10
            TLText {
                text: qsTrId("Favourite methods")
                size: 14
                scaledForm: true
            }
            BlockTypeChips {
                objectName: "favourites"
                width: parent.width
                selected: profileEditor.editor.favourites
                onEdited: selection => profileEditor.editor.setFavourites(selection)
            }
        }
    }

    SettingsCard {
        title: qsTrId("Explanations")
        SettingsRow {
            label: qsTrId("Detail")
            TLSegmented {
                objectName: "depth"
                options: [
                    { value: "brief", label: qsTrId("Short") },
                    { value: "standard", label: qsTrId("Normal") },
                    { value: "deep", label: qsTrId("In depth") }
                ]
                selection: profileEditor.editor.depth
                onActivated: value => profileEditor.editor.depth = value
            }
        }
        SettingsRow {
            label: qsTrId("Tone")
            TLPicker {
                objectName: "tone"
                text: qsTrId("Tone")
                options: profileEditor.editor.toneOptions
                selection: profileEditor.editor.tone
                onActivated: value => profileEditor.editor.tone = value
            }
        }
        SettingsRow {
            label: qsTrId("Add")
            last: true
            Row {
                spacing: 14
                TLCheckBox {
                    objectName: "useExamples"
                    text: qsTrId("Examples")
                    checked: profileEditor.editor.useExamples
                    onToggled: {
                        profileEditor.editor.useExamples = checked;
                        checked = Qt.binding(() => profileEditor.editor.useExamples);
                    }
                }
                TLCheckBox {
                    objectName: "useAnalogies"
                    text: qsTrId("Analogies")
                    checked: profileEditor.editor.useAnalogies
                    onToggled: {
                        profileEditor.editor.useAnalogies = checked;
                        checked = Qt.binding(() => profileEditor.editor.useAnalogies);
                    }
                }
                TLCheckBox {
                    objectName: "useMnemonics"
                    text: qsTrId("Mnemonics")
                    checked: profileEditor.editor.useMnemonics
                    onToggled: {
                        profileEditor.editor.useMnemonics = checked;
                        checked = Qt.binding(() => profileEditor.editor.useMnemonics);
                    }
                }
            }
        }
    }

    SettingsCard {
        title: qsTrId("Checking your answers")
        SettingsRow {
            label: qsTrId("Grading")
            TLSegmented {
                objectName: "strictness"
                options: [
                    { value: "lenient", label: qsTrId("Lenient") },
                    { value: "fair", label: qsTrId("Fair") },
                    { value: "examiner", label: qsTrId("Like the real examiner") }
                ]
                selection: profileEditor.editor.strictness
                onActivated: value => profileEditor.editor.strictness = value
            }
        }
        SettingsRow {
            label: qsTrId("Hints")
            last: true
            TLSegmented {
                objectName: "hints"
                options: [
                    { value: "none", label: qsTrId("No hints") },
                    { value: "onRequest", label: qsTrId("When I ask") },
                    { value: "automatic", label: qsTrId("After a wrong try") }
                ]
                selection: profileEditor.editor.hints
                onActivated: value => profileEditor.editor.hints = value
            }
        }
    }

    Column {
        width: parent.width
        spacing: 10

        TLPlainButton {
            id: moreButton
            objectName: "more"
            text: qsTrId("More")
            implicitWidth: moreRow.implicitWidth + 8
            implicitHeight: Theme.scale.len(28)
            Accessible.role: Accessible.Button
            Accessible.description: profileEditor.more ? qsTrId("Open") : qsTrId("Closed")
            onClicked: profileEditor.more = !profileEditor.more
            Row {
                id: moreRow
                x: 4
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                TLIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: profileEditor.more ? "chevronDown" : "chevronRight"
                    size: 13
                    weight: 1.8
                    color: Theme.inkSecondary
                }
                TLText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: moreButton.text
                    size: 14
                    weight: Font.Medium
                    color: Theme.inkSecondary
                }
            }
        }

        SettingsCard {
            objectName: "moreCard"
            visible: profileEditor.more
            SettingsRow {
                label: qsTrId("Focus and break")
                Row {
                    spacing: 14
                    TLStepper {
                        objectName: "focusMinutes"
                        text: profileEditor.editor.focusText
                        value: profileEditor.editor.focusMinutes
                        from: 10
                        to: 90
                        stepSize: 5
                        onMoved: value => profileEditor.editor.focusMinutes = value
                    }
                    TLStepper {
                        objectName: "breakMinutes"
                        text: profileEditor.editor.breakText
                        value: profileEditor.editor.breakMinutes
                        from: 2
                        to: 30
                        onMoved: value => profileEditor.editor.breakMinutes = value
                    }
                }
            }
            SettingsRow {
                label: qsTrId("Review")
                note: qsTrId("Higher: cards come back sooner and you forget less, but more reviews")
                PercentSlider {
                    objectName: "retention"
                    text: qsTrId("Review")
                    value: profileEditor.editor.desiredRetention
                    from: 0.7
                    to: 0.97
                    percent: profileEditor.editor.retentionText
                    onEdited: value => profileEditor.editor.desiredRetention = value
                }
            }
            SettingsRow {
                label: qsTrId("New cards per day")
                TLStepper {
                    objectName: "newCards"
                    accessibleName: qsTrId("New cards per day")
                    text: profileEditor.editor.newCardsText
                    value: profileEditor.editor.maxNewCardsPerDay
                    from: 0
                    to: 200
                    stepSize: 5
                    onMoved: value => profileEditor.editor.maxNewCardsPerDay = value
                }
            }
            SettingsRow {
                label: qsTrId("Spoken answers")
                note: qsTrId("How forgiving grading is for filler words and misheard terms")
                last: true
                PercentSlider {
                    objectName: "voiceTolerance"
                    text: qsTrId("Spoken answers")
                    value: profileEditor.editor.voiceTolerance
                    from: 0
                    to: 1
                    percent: profileEditor.editor.voiceText
                    onEdited: value => profileEditor.editor.voiceTolerance = value
                }
            }
        }
    }
}
