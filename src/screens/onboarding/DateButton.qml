pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Onboarding

// A date shown as a button with a calendar icon; clicking opens a month to
// pick a day from (the time of day is kept). Picking emits picked(date).
TLPlainButton {
    id: button
    property date date: new Date()
    property string label: ""
    signal picked(date value)

    implicitWidth: dateText.implicitWidth + icon.width + row.spacing
    implicitHeight: Math.max(row.implicitHeight, 20)
    Accessible.name: label
    onClicked: popup.open()

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        width: button.width
        spacing: 4
        TLText {
            id: dateText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, button.width - icon.width - row.spacing)
            text: button.label
            size: 14
            elide: Text.ElideRight
        }
        TLIcon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            glyph: "calendar"
            size: 14
            weight: 1.6
            color: Theme.inkMuted
        }
    }

    // The month is made over the frames after the popover first opens, and kept.
    TLMenuPopup {
        id: popup
        y: button.height + 4
        padding: 12
        onAboutToShow: {
            if (picker.status === Loader.Null)
                picker.setSource(Qt.resolvedUrl("DatePicker.qml"), { selected: button.date });
        }
        onOpened: picker.forceActiveFocus()
        Loader {
            id: picker
            objectName: "datePickerLoader"
            asynchronous: true
            focus: true
        }
    }
    Binding {
        target: picker.item
        property: "selected"
        value: button.date
        when: picker.item !== null
    }
    Connections {
        target: picker.item as DatePicker
        function onPicked(day: date) {
            button.picked(CalendarGrid.withDay(button.date, day));
            popup.close();
        }
    }
}
