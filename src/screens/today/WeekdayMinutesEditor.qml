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
        Repeater {
            model: editor.model.weekdays
            Column {
                id: field
                required property var modelData
                required property int index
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
                    text: Number(field.modelData.minutes).toLocaleString(Qt.locale(), "f", 0)
                    Accessible.name: field.modelData.name
                    function commit() {
                        let value = NaN;
                        try {
                            value = Number.fromLocaleString(Qt.locale(), text.trim());
                        } catch (e) {
                            value = NaN;
                        }
                        if (isNaN(value) || !editor.model.setMinutes(field.index, Math.round(value)))
                            text = Number(field.modelData.minutes).toLocaleString(Qt.locale(), "f", 0);
                    }
                    onEditingFinished: commit()
                }
            }
        }
    }
}
