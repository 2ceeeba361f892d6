import QtQuick
import Tolvi.Shell

// The file that fills the slot `name` (see ScreenSlots), made with the
// window's context, or `placeholder` while no module fills the slot.
Loader {
    id: view
    required property string name
    required property ScreenContext context
    property Component placeholder: null
    readonly property bool filled: ScreenSlots.filled(name)

    objectName: "slot:" + name
    sourceComponent: filled ? null : placeholder
    Component.onCompleted: if (filled) setSource(ScreenSlots.url(name), { context: view.context })
}
