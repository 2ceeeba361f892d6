import QtQuick
import Tolvi.Design

// The segmented picker: one choice out of a few labelled options, as wide as
// its labels. `options` is a list of { value, label } (labels looked up);
// the segment whose value equals `selection` is drawn selected. Clicking a
// segment sets `selection` and emits activated(value): bind `selection` to
// your state and write it back in onActivated.
Rectangle {
    id: control

    property var options: []
    property var selection

    signal activated(var value)

    implicitWidth: segments.implicitWidth + 4
    implicitHeight: segments.implicitHeight + 4
    width: implicitWidth
    height: implicitHeight
    radius: 6
    color: Theme.card
    border.width: 1
    border.color: Theme.line

    Row {
        id: segments
        x: 2
        y: 2
        spacing: 2

        // Qt 6.4 has no bound component behaviour: the segments reach the
        // control by its id.
        // qmllint disable unqualified
        Repeater {
            model: control.options

            TLPlainButton {
                id: segment

                required property var modelData
                required property int index

                readonly property bool selected: modelData.value === control.selection

                objectName: "segment" + index
                focusRadius: 4
                implicitWidth: Theme.scale.len(12) * 2 + segmentText.implicitWidth
                implicitHeight: Theme.scale.len(28)
                text: modelData.label
                // A radio button to assistive tools, checked when selected.
                // Exclusive, so choosing the chosen segment again keeps it.
                checkable: true
                autoExclusive: true
                checked: selected
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: selected
                onClicked: {
                    control.selection = segment.modelData.value
                    control.activated(segment.modelData.value)
                }

                background: Rectangle {
                    radius: 4
                    color: segment.selected ? Theme.raised : "transparent"
                    border.width: segment.selected ? 1 : 0
                    border.color: Theme.lineStrong
                }

                TLText {
                    id: segmentText
                    anchors.centerIn: segment
                    text: segment.text
                    size: 13
                    weight: Font.Medium
                    color: segment.selected ? Theme.ink : Theme.inkMuted
                }
            }
        }
        // qmllint enable unqualified
    }
}
