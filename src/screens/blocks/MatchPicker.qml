import QtQuick
import Tolvi.Design

// The picker of one matching row: "Choose…" or the chosen right side; a
// click (or Space / Return) opens the list of right sides.
TLButton {
    id: picker
    property string value: ""
    property var choices: []
    signal picked(string value)

    kind: TLButton.Secondary
    text: value !== "" ? value : qsTrId("Choose…")
    glyph: "chevronDown"
    Accessible.role: Accessible.ComboBox
    onClicked: popup.open()

    // "Choose…" (no choice), then every right side.
    function menuItems() {
        const items = [{ title: qsTrId("Choose…"), glyph: "", action: () => picker.picked("") }];
        for (let i = 0; i < picker.choices.length; ++i) {
            const choice = picker.choices[i];
            items.push({ title: choice, glyph: "", action: () => picker.picked(choice) });
        }
        return items;
    }

    TLMenuPopup {
        id: popup
        y: picker.height + 4
        ActionMenu {
            items: picker.menuItems()
            onClose: popup.close()
        }
    }
}
