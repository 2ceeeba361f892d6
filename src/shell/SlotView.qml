import QtQuick
import Tolvi.Shell

// The file that fills the slot `name` (see ScreenSlots), made with the
// window's context, or `placeholder` while no module fills the slot. With
// `madeLater` it is made over the frames after the one that asks for it and
// shows only once made, so Tab or a click never reaches it half made.
Loader {
    id: view
    required property string name
    required property ScreenContext context
    property Component placeholder: null
    property bool madeLater: false
    readonly property bool filled: ScreenSlots.filled(name)

    asynchronous: madeLater
    visible: !madeLater || status === Loader.Ready

    objectName: "slot:" + name
    sourceComponent: filled ? null : placeholder
    Component.onCompleted: if (filled) setSource(ScreenSlots.url(name), { context: view.context })
}
