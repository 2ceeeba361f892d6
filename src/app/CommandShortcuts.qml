pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.App

// The keyboard shortcuts of every menu command, active anywhere in the window.
Item {
    id: shortcuts
    required property AppCommands commands
    Repeater {
        model: shortcuts.commands.commands
        delegate: Item {
            id: binding
            required property var modelData
            Shortcut {
                sequences: binding.modelData.sequences
                context: Qt.ApplicationShortcut
                onActivated: shortcuts.commands.trigger(binding.modelData.id)
            }
        }
    }
}
