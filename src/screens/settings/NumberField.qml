import QtQuick
import Tolvi.Design

// A field for one number: it shows `shown`, and hands its text to
// committed() when it is left or Return is pressed; the owner answers
// whether it took the number, and a refused text gives way to `shown` again.
TLTextField {
    id: field

    property string shown: ""

    signal committed(string value)

    text: shown
    horizontalAlignment: TextInput.AlignRight
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    onEditingFinished: {
        if (text === shown) return;
        const before = shown;
        committed(text);
        // A refused number leaves the stored value, and so `shown`, as it was.
        if (shown === before) text = Qt.binding(() => field.shown);
    }
    onShownChanged: if (!activeFocus) text = Qt.binding(() => field.shown)
}
