import QtQuick
import Tolvi.Shell

// The window's keys around modal sheets and overlays. While one is open
// (AppState.modalOpen) only its own keys and Escape act: `windowKeys` is false,
// and the window's shortcuts bind their `enabled` to it. When the last one
// closes, the keyboard focus goes back to the item that held it before the
// first one opened.
Item {
    id: guard
    required property AppState appState
    readonly property bool windowKeys: !appState.modalOpen
    // The item that last held the focus while no modal was open, and the one
    // it was when the first modal opened.
    property Item focusBefore: null
    property Item focusToRestore: null
    readonly property Item focusNow: Window.activeFocusItem

    onFocusNowChanged: if (!guard.appState.modalOpen && focusNow) guard.focusBefore = focusNow
    onWindowKeysChanged: {
        if (!windowKeys) {
            guard.focusToRestore = guard.focusBefore;
            return;
        }
        // The closing sheet's own items go first (a sheet made by a loader is
        // let go in the same turn): hand the focus back after them.
        const target = guard.focusToRestore;
        Qt.callLater(() => { if (target && !guard.appState.modalOpen) target.forceActiveFocus(); });
    }
}
