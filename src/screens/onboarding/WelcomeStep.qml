import QtQuick
import Tolvi.Design

// The first step: what the program does, in a sentence and four lines.
Column {
    id: step
    width: parent ? parent.width : 0
    spacing: 16

    TLText {
        objectName: "welcomeTitle"
        width: step.width
        text: qsTrId("Study less, remember more.")
        size: 40
        weight: Font.DemiBold
        font.letterSpacing: -0.025 * Math.round(Theme.scale.font(40))
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    TLText {
        width: Math.min(step.width, Theme.scale.len(640))
        text: qsTrId("A few questions about how you learn, then drop in everything you have for one subject: slides, exercises, old exams, notes. Tolvi Study sets up the subject and your first test, and plans your days until then.")
        size: 18
        lineHeight: Theme.scale.len(28)
        lineHeightMode: Text.FixedHeight
        font.letterSpacing: -0.005 * Math.round(Theme.scale.font(18))
        color: Theme.inkSecondary
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Column {
        width: step.width
        topPadding: 8
        spacing: 10
        Repeater {
            model: [
                { glyph: "recall", text: qsTrId("Recall first, then only what you missed gets explained") },
                { glyph: "folder", text: qsTrId("Whole folders at once, sorted by type and in course order") },
                { glyph: "bolt", text: qsTrId("Uses your Claude or ChatGPT plan, with as few tokens as possible") },
                { glyph: "monitor", text: qsTrId("Everything stays on this computer") }
            ]
            delegate: Row {
                id: feature
                required property var modelData
                spacing: 12
                Item {
                    width: 18
                    height: featureText.height
                    TLIcon { anchors.centerIn: parent; glyph: feature.modelData.glyph; size: 13; color: Theme.inkMuted }
                }
                // A long line (in some languages) wraps within the page.
                TLText {
                    id: featureText
                    width: feature.parent ? Math.min(implicitWidth, feature.parent.width - 30) : implicitWidth
                    text: feature.modelData.text
                    size: 14.5
                    scaledForm: true
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}
