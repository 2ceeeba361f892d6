pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tolvi.Design

// A pop-up picker: a button showing the label of the chosen option and a
// chevron; clicking it (or Space, Return, Enter, Down) opens the list of
// `options` ({ value, label }, labels shown as given) under it, with the
// chosen one ticked. Up and Down move through the list, Return chooses,
// Escape closes. Choosing emits activated(value); bind `selection` and write
// it back there. With no option matching `selection` the button shows
// `placeholder`. `text` names it for assistive tools.
TLPlainButton {
    id: picker

    property var options: []
    property var selection
    property string placeholder: ""
    // Rows shown before the list scrolls.
    property int visibleRows: 10

    readonly property int currentIndex: {
        for (let i = 0; i < options.length; ++i)
            if (options[i].value === selection) return i;
        return -1;
    }
    readonly property string currentLabel: currentIndex >= 0 ? options[currentIndex].label : placeholder

    signal activated(var value)

    function choose(index: int) {
        popup.close();
        if (index < 0 || index >= options.length) return;
        picker.selection = options[index].value;
        picker.activated(options[index].value);
    }

    implicitWidth: Math.max(Theme.scale.len(120), label.implicitWidth + chevron.width + 30)
    implicitHeight: Theme.scale.len(30)
    Accessible.role: Accessible.ComboBox
    Accessible.description: currentLabel
    Keys.onDownPressed: popup.open()
    onClicked: popup.opened ? popup.close() : popup.open()

    background: Rectangle {
        radius: 6
        color: picker.hovered ? Theme.hover : Theme.raised
        border.width: 1
        border.color: Theme.lineStrong
    }
    TLText {
        id: label
        objectName: "pickerLabel"
        x: 12
        width: picker.width - x - chevron.width - 18
        anchors.verticalCenter: parent.verticalCenter
        text: picker.currentLabel
        size: 14
        color: picker.currentIndex >= 0 ? Theme.ink : Theme.inkMuted
        elide: Text.ElideRight
    }
    TLIcon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        glyph: "chevronDown"
        size: 12
        weight: 1.8
        color: Theme.inkSecondary
    }

    TLMenuPopup {
        id: popup
        objectName: "pickerPopup"
        y: picker.height + 4
        width: Math.max(picker.width, list.widest + 12)
        height: Math.min(list.contentHeight, Theme.scale.len(30) * picker.visibleRows) + 12
        onOpened: {
            list.currentIndex = Math.max(0, picker.currentIndex);
            list.positionViewAtIndex(list.currentIndex, ListView.Center);
            list.forceActiveFocus();
        }

        ListView {
            id: list
            property real widest: 0
            objectName: "pickerList"
            x: 6
            y: 6
            width: popup.width - 12
            height: popup.height - 12
            clip: true
            model: picker.options
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            Keys.onReturnPressed: picker.choose(currentIndex)
            Keys.onEnterPressed: picker.choose(currentIndex)
            Keys.onSpacePressed: picker.choose(currentIndex)
            T.ScrollBar.vertical: T.ScrollBar {
                policy: list.contentHeight > list.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
                implicitWidth: 8
                contentItem: Rectangle { implicitWidth: 4; radius: 2; color: Theme.inkFaint }
            }

            delegate: TLPlainButton {
                id: option
                required property var modelData
                required property int index
                readonly property bool chosen: index === picker.currentIndex
                objectName: "pickerOption" + index
                width: list.width
                height: Theme.scale.len(30)
                focusPolicy: Qt.NoFocus
                text: modelData.label
                Accessible.role: Accessible.ListItem
                Accessible.selected: chosen
                onClicked: picker.choose(index)
                Component.onCompleted: list.widest = Math.max(list.widest, optionText.implicitWidth + 44)

                background: Rectangle {
                    radius: 5
                    color: option.ListView.isCurrentItem || option.hovered ? Theme.hover : "transparent"
                }
                TLIcon {
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    visible: option.chosen
                    glyph: "check"
                    size: 12
                    weight: 2
                    color: Theme.ink
                }
                TLText {
                    id: optionText
                    x: 28
                    width: option.width - x - 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: option.modelData.label
                    size: 14
                    elide: Text.ElideRight
                }
            }
        }
    }
}
