import QtQuick
import Tolvi.Design
import Tolvi.Screens.Today

// The minutes per weekday, Monday first: one field a day. A value is written
// (held to 0…600 and saved) when the field is left or Return is pressed; the
// plan behind follows at once.
Column {
    id: editor
    required property PlanPageModel model

    spacing: 10

    TLText {
        text: qsTrId("Minutes per weekday")
        size: 13
        weight: Font.Medium
        color: Theme.inkMuted
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Row {
        spacing: 8
        // Seven fields that stay while the minutes change, so the focus
        // moves on from an edited field with Tab. (Qt 6.4 has no bound
        // component behaviour: the fields reach the editor by its id.)
        // qmllint disable unqualified
        Repeater {
            model: 7
            Column {
                id: field
                required property int index
                // None until the page's first figures come.
                readonly property var modelData: editor.model.weekdays[index] ?? ({ name: "", minutes: 0 })
                readonly property string shown: Number(modelData.minutes).toLocaleString(Qt.locale(), "f", 0)
                spacing: 4
                TLText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: field.modelData.name
                    size: 13
                    color: Theme.inkMuted
                }
                TLTextField {
                    objectName: "minutes" + field.index
                    width: Theme.scale.len(64)
                    implicitWidth: Theme.scale.len(64)
                    horizontalAlignment: TextInput.AlignHCenter
                    leftPadding: 4
                    rightPadding: 4
                    maximumLength: 6
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    text: field.shown
                    Accessible.name: field.modelData.name
                    function commit() {
                        let value = NaN;
                        try {
                            value = Number.fromLocaleString(Qt.locale(), text.trim());
                        } catch (e) {
                            value = NaN;
                        }
                        if (isNaN(value) || !editor.model.setMinutes(field.index, Math.round(value)) || text !== field.shown)
                            text = Qt.binding(() => field.shown);
                    }
                    onEditingFinished: commit()
                }
            }
        }
        // qmllint enable unqualified
    }
}
