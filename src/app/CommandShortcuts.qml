pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.App

// The keyboard shortcuts of every menu command, active anywhere in the window
// while `active` (the window gives them up to an open modal sheet or overlay).
Item {
    id: shortcuts
    required property AppCommands commands
    property bool active: true
    // Commands whose keys the view covering the window uses for its own
    // (Ctrl+Return moves the onboarding and the session on): they stand down.
    property var standingDown: []
    Repeater {
        model: shortcuts.commands.commands
        delegate: Item {
            id: binding
            required property var modelData
            Shortcut {
                sequences: binding.modelData.sequences
                context: Qt.ApplicationShortcut
                enabled: shortcuts.active && shortcuts.standingDown.indexOf(binding.modelData.id) < 0
                onActivated: shortcuts.commands.trigger(binding.modelData.id)
            }
        }
    }
}
