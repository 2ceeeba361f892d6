import QtQuick
import Tolvi.Design
import Tolvi.Screens.Subject

// The menu of the six priorities under a control; choosing one emits picked().
TLMenuPopup {
    id: popup
    signal picked(string value)

    ActionMenu {
        items: {
            const options = Priorities.options;
            const list = [];
            for (let i = 0; i < options.length; ++i) {
                const option = options[i];
                list.push({ title: option.label, glyph: "", action: () => popup.picked(option.value) });
            }
            return list;
        }
        onClose: popup.close()
    }
}
