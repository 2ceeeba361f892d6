import QtQuick
import Tolvi.Design

// A switch over one stored flag: it shows `value` and reports a flip with
// edited(); the flag's owner writes it, and the switch follows what is stored
// (a write that is refused flips it back).
TLSwitch {
    id: control

    property bool value: false

    signal edited(bool on)

    checked: value
    onToggled: {
        control.edited(control.checked);
        control.checked = Qt.binding(() => control.value);
    }
}
