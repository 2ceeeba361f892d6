pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Settings

// The models of one provider: switched on, id, name, quality, prices in and
// out (US dollars per million tokens), vision, and a button that removes
// that row's model. Text goes into the provider as it is typed; numbers when
// the field is left or Return is pressed (a field that reads as no number,
// or out of range, shows the number it had). It scrolls sideways when the
// card is narrow.
Flickable {
    id: table
    required property ProviderCard card

    readonly property real idWidth: Theme.scale.len(160)
    readonly property real nameWidth: Theme.scale.len(110)
    readonly property real qualityWidth: Theme.scale.len(50)
    readonly property real priceWidth: Theme.scale.len(56)
    readonly property real boxWidth: Theme.scale.len(22)
    readonly property real visionWidth: Theme.scale.len(40)
    readonly property real removeWidth: Theme.scale.len(30)
    readonly property real fieldHeight: Theme.scale.len(30)

    objectName: "modelTable"
    height: grid.implicitHeight
    contentWidth: grid.implicitWidth
    contentHeight: grid.implicitHeight
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width
    clip: true

    Column {
        id: grid
        spacing: 6

        Row {
            spacing: 8
            Repeater {
                model: [
                    { text: "", width: table.boxWidth },
                    { text: "Model id", width: table.idWidth },
                    { text: "Name", width: table.nameWidth },
                    { text: "Quality", width: table.qualityWidth },
                    { text: "In $", width: table.priceWidth },
                    { text: "Out $", width: table.priceWidth },
                    { text: "Vision", width: table.visionWidth },
                    { text: "", width: table.removeWidth }
                ]
                TLText {
                    required property var modelData
                    width: modelData.width
                    text: modelData.text
                    size: 12
                    color: Theme.inkMuted
                    elide: Text.ElideRight
                }
            }
        }

        Repeater {
            model: table.card.models
            Row {
                id: modelRow
                required property int index
                required property string name
                required property string label
                required property bool modelEnabled
                required property bool vision
                required property string qualityText
                required property string inputText
                required property string outputText

                objectName: "modelRow" + index
                spacing: 8

                Item {
                    width: table.boxWidth
                    height: nameField.height
                    TLCheckBox {
                        objectName: "modelEnabled"
                        anchors.centerIn: parent
                        labelShown: false
                        text: qsTrId("Use %1").arg(modelRow.label)
                        checked: modelRow.modelEnabled
                        onToggled: {
                            table.card.setModelFlag(modelRow.index, "enabled", checked);
                            checked = Qt.binding(() => modelRow.modelEnabled);
                        }
                    }
                }
                TLTextField {
                    id: nameField
                    objectName: "modelName"
                    width: table.idWidth
                    height: table.fieldHeight
                    placeholderText: qsTrId("Model id")
                    text: modelRow.name
                    onTextEdited: table.card.setModelName(modelRow.index, text)
                }
                TLTextField {
                    objectName: "modelLabel"
                    width: table.nameWidth
                    height: table.fieldHeight
                    placeholderText: qsTrId("Name")
                    text: modelRow.label
                    onTextEdited: table.card.setModelLabel(modelRow.index, text)
                }
                NumberField {
                    objectName: "modelQuality"
                    width: table.qualityWidth
                    height: table.fieldHeight
                    placeholderText: qsTrId("Quality")
                    shown: modelRow.qualityText
                    onCommitted: value => table.card.setModelNumber(modelRow.index, "quality", value)
                }
                NumberField {
                    objectName: "modelInputPrice"
                    width: table.priceWidth
                    height: table.fieldHeight
                    placeholderText: qsTrId("In $")
                    shown: modelRow.inputText
                    onCommitted: value => table.card.setModelNumber(modelRow.index, "inputPrice", value)
                }
                NumberField {
                    objectName: "modelOutputPrice"
                    width: table.priceWidth
                    height: table.fieldHeight
                    placeholderText: qsTrId("Out $")
                    shown: modelRow.outputText
                    onCommitted: value => table.card.setModelNumber(modelRow.index, "outputPrice", value)
                }
                Item {
                    width: table.visionWidth
                    height: nameField.height
                    TLCheckBox {
                        objectName: "modelVision"
                        anchors.centerIn: parent
                        labelShown: false
                        text: qsTrId("%1 reads images").arg(modelRow.label)
                        checked: modelRow.vision
                        onToggled: {
                            table.card.setModelFlag(modelRow.index, "vision", checked);
                            checked = Qt.binding(() => modelRow.vision);
                        }
                    }
                }
                TLIconButton {
                    objectName: "removeModel"
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: "minus"
                    side: 28
                    iconSize: 14
                    weight: 1.6
                    label: qsTrId("Remove model")
                    onClicked: table.card.removeModel(modelRow.index)
                }
            }
        }
    }
}
