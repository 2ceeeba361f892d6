import QtQuick
import Tolvi.App
import Tolvi.Shell
import Tolvi.Design

// The layer of the search palette: a scrim over the whole window that closes
// the palette when clicked, and the palette's place near the top.
Item {
    id: layer
    required property AppState appState
    required property AppShell shell
    // The palette is placed here, at the full width of the layer.
    readonly property real paletteTop: Math.max(Math.min(0.14 * height, Theme.scale.len(128)), 24) - 52

    Rectangle {
        objectName: "searchScrim"
        anchors.fill: parent
        color: Theme.scrim
        // It takes the pointer's hover too, so nothing of the window beneath
        // lights up or shows a tooltip, and keeps where the pointer is for
        // the palette's rows (they see each hover over the palette first).
        MouseArea {
            id: scrimArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: layer.appState.closeSheet(ScreenSlots.search)
            function keepPointer() { palette.lastPointer = scrimArea.mapToItem(null, scrimArea.mouseX, scrimArea.mouseY); }
            onMouseXChanged: scrimArea.keepPointer()
            onMouseYChanged: scrimArea.keepPointer()
        }
    }
    Item {
        id: paletteSlot
        objectName: "searchPaletteSlot"
        y: layer.paletteTop
        width: layer.width
        height: childrenRect.height
        SearchPalette {
            id: palette
            objectName: "searchPalette"
            x: Math.round((paletteSlot.width - width) / 2)
            width: Math.min(implicitWidth, paletteSlot.width - 48)
            shell: layer.shell
            maxHeight: layer.height - paletteSlot.y - 24
        }
    }
}
