pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design

// What a recall check found: the share of key points recalled with its
// meter, the claims that were not quite right with their corrections, the
// points missed with their explanations, and the points the student had.
// Sections without entries are left out.
Column {
    id: result
    property double score: 0
    property string percentText
    // "success", "warning" or "danger".
    property string tone: "danger"
    property var covered: []
    property var missed: []
    property var wrong: []

    spacing: 20

    Row {
        spacing: 10
        TLText {
            id: percent
            objectName: "recallPercent"
            text: result.percentText
            size: 34
            scaledForm: true
            weight: Font.DemiBold
            font.letterSpacing: -0.6
            Accessible.role: Accessible.StaticText
            Accessible.name: text + " " + caption.text
        }
        TLText {
            id: caption
            anchors.baseline: percent.baseline
            text: qsTrId("of the key points recalled")
            size: 14
            scaledForm: true
            color: Theme.inkMuted
        }
    }

    TLMeter {
        objectName: "recallMeter"
        width: result.width
        barHeight: 5
        value: result.score
        tint: result.tone === "success" ? Theme.success : result.tone === "warning" ? Theme.warning : Theme.danger
    }

    Column {
        objectName: "wrongSection"
        width: result.width
        spacing: 8
        visible: result.wrong.length > 0
        TLSectionHeader {
            width: parent.width
            title: qsTrId("Not quite right")
        }
        Repeater {
            model: result.wrong
            delegate: Column {
                id: wrongEntry
                required property var modelData
                width: result.width
                spacing: 3
                // The claim struck through in the danger colour: the struck
                // text in that colour under the same text in secondary ink.
                Item {
                    width: parent.width
                    height: claim.height
                    TLText {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: wrongEntry.modelData.claim
                        size: 14
                        scaledForm: true
                        color: Theme.danger
                        font.strikeout: true
                        Accessible.ignored: true
                    }
                    TLText {
                        id: claim
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: wrongEntry.modelData.claim
                        size: 14
                        scaledForm: true
                        color: Theme.inkSecondary
                    }
                }
                MathText {
                    width: parent.width
                    text: wrongEntry.modelData.correction
                    size: 14
                }
            }
        }
    }

    Column {
        objectName: "missedSection"
        width: result.width
        spacing: 12
        visible: result.missed.length > 0
        TLSectionHeader {
            width: parent.width
            title: qsTrId("What you missed")
        }
        Repeater {
            model: result.missed
            delegate: Item {
                id: missedEntry
                required property var modelData
                width: result.width
                height: missedColumn.height
                Column {
                    id: missedColumn
                    x: 12
                    width: parent.width - 12
                    spacing: 3
                    MathText {
                        width: parent.width
                        text: missedEntry.modelData.point
                        size: 14.5
                        weight: Font.Medium
                    }
                    MarkdownView {
                        width: parent.width
                        text: missedEntry.modelData.explanation
                        size: 14
                    }
                }
                Rectangle {
                    width: 2
                    height: parent.height
                    color: Theme.accentRule
                }
            }
        }
    }

    Column {
        objectName: "coveredSection"
        width: result.width
        spacing: 6
        visible: result.covered.length > 0
        TLSectionHeader {
            width: parent.width
            title: qsTrId("You had these")
        }
        Repeater {
            model: result.covered
            delegate: Item {
                id: coveredEntry
                required property string modelData
                width: result.width
                height: Math.max(coveredText.height, mark.height)
                TLIcon {
                    id: mark
                    y: 3
                    glyph: "check"
                    size: 11
                    weight: 2.2
                    color: Theme.success
                }
                MathText {
                    id: coveredText
                    x: mark.width + 8
                    width: parent.width - x
                    text: coveredEntry.modelData
                    size: 13.5
                    color: Theme.inkSecondary
                }
            }
        }
    }
}
