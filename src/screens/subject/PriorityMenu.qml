import QtQuick
import Tolvi.Design
import Tolvi.Screens.Subject

// The menu of the six priorities under a control; choosing one emits picked().
TLMenuPopup {
    id: popup
    signal picked(string value)

    ActionMenu {
        items: Priorities.options.map(option => ({
            title: option.label,
            glyph: "",
            action: () => popup.picked(option.value)
        }))
        onClose: popup.close()
    }
}
