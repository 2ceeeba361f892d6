import QtQuick
import Tolvi.Design

// One answer option of a choice question: a round mark (single choice) or a
// square one (several answers), the letter that answers for it, the option
// text with its maths, and after
// grading a tick or a cross. The row answers to its letter key, without a
// modifier, while it is enabled. Its colours tell the grading state
// ("neutral", "correct", "wrong"), whether it is chosen, and the hover.
TLPlainButton {
    id: row
    property string label
    property string letter: "A"
    property bool chosen: false
    property string grade: "neutral"
    property bool multi: false
    signal chosenByStudent()

    readonly property color fill: grade === "wrong" ? Theme.dangerBg
                                : grade === "correct" ? Theme.successBg
                                : hovered ? Theme.hover : Theme.raised
    readonly property color edge: grade === "wrong" ? Qt.rgba(Theme.danger.r, Theme.danger.g, Theme.danger.b, 0.5)
                                : grade === "correct" ? Qt.rgba(Theme.success.r, Theme.success.g, Theme.success.b, 0.5)
                                : chosen ? Theme.inkFaint : Theme.line

    implicitWidth: 400
    implicitHeight: Math.max(text.implicitHeight, 20) + 22
    focusRadius: 8
    // A graded row keeps its colours at full strength; only its mark and
    // text are dimmed.
    opacity: pressed ? 0.8 : 1
    readonly property real contentOpacity: enabled ? 1 : 0.55
    text: letter + ". " + Theme.isolatedName(label)
    Accessible.role: multi ? Accessible.CheckBox : Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: chosen
    onClicked: row.chosenByStudent()

    Shortcut {
        sequence: row.letter.toLowerCase()
        enabled: row.enabled && row.visible
        onActivated: row.chosenByStudent()
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: row.fill
        border.width: 1
        border.color: row.edge
    }

    Rectangle {
        id: mark
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        radius: row.multi ? 4 : 10
        color: "transparent"
        opacity: row.contentOpacity
        border.width: 1.5
        border.color: row.chosen ? Theme.ink : Theme.lineStrong
        Rectangle {
            anchors.centerIn: parent
            visible: row.chosen
            width: 10
            height: 10
            radius: row.multi ? 2 : 6
            color: Theme.ink
        }
    }

    // The letter that answers for the row.
    TLText {
        id: letterText
        objectName: "optionLetter"
        anchors.left: mark.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        opacity: row.contentOpacity
        text: row.letter
        size: 14
        weight: Font.Medium
        color: Theme.inkMuted
        Accessible.ignored: true
    }

    MathText {
        id: text
        anchors.left: letterText.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 14 + (verdict.visible ? verdict.width + 12 : 0)
        anchors.verticalCenter: parent.verticalCenter
        opacity: row.contentOpacity
        text: row.label
        size: 15.5 / 1.15
    }

    TLIcon {
        id: verdict
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        visible: row.grade !== "neutral"
        glyph: row.grade === "wrong" ? "xmark" : "check"
        size: row.grade === "wrong" ? 13 : 14
        weight: 2.2
        color: row.grade === "wrong" ? Theme.danger : Theme.success
    }
}
