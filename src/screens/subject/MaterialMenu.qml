import QtQuick
import Tolvi.Design
import Tolvi.Screens.Subject

// The menu of one row of the materials card (type, weight, transcription,
// map, links, show, remove), under the row.
TLMenuPopup {
    id: menu
    objectName: "materialMenu"
    property MaterialRow row: null

    function showFor(target: MaterialRow) {
        menu.row = target;
        const below = target.mapToItem(menu.parent, 0, target.height);
        menu.x = Math.max(0, below.x + target.width - menu.implicitWidth);
        menu.y = below.y;
        menu.open();
    }

    onClosed: menu.row = null

    ActionMenu {
        items: menu.row ? menu.row.menuItems() : []
        onClose: menu.close()
    }
}
