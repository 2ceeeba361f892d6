pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tolvi.App
import Tolvi.Shell
import Tolvi.Design

// The program's menu: every command with its shortcut, grouped as the
// menus "Tolvi Study", "File" and "Study". Up and Down move the highlight,
// Return or Enter runs the highlighted command, Escape closes the menu; the
// pointer moves the same highlight. The button's tooltip stays away while the
// menu is open.
TLIconButton {
    id: menuButton
    required property AppCommands commands
    objectName: "menuButton"
    glyph: "dots"
    side: 30
    iconSize: 18
    weight: 2.4
    label: qsTrId("Menu")
    showsTip: !popup.visible
    onClicked: popup.opened ? popup.close() : popup.open()

    // The highlighted row, -1 for none.
    property int current: -1
    readonly property int count: commands.commands.length

    function run(index: int) {
        if (index < 0 || index >= count) return;
        popup.close();
        Qt.callLater(menuButton.commands.trigger, menuButton.commands.commands[index].id);
    }

    T.Popup {
        id: popup
        objectName: "commandMenuPopup"
        y: menuButton.height + 4
        padding: 6
        implicitWidth: Math.max(Theme.scale.len(260), menuColumn.implicitWidth + 12)
        implicitHeight: menuColumn.implicitHeight + 12
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
        focus: true
        onAboutToShow: menuButton.current = -1
        background: Rectangle {
            radius: 8
            color: Theme.raised
            border.width: 1
            border.color: Theme.lineStrong
        }
        Column {
            id: menuColumn
            objectName: "commandMenu"
            width: parent.width
            spacing: 2
            focus: true
            Keys.onDownPressed: menuButton.current = Math.min(menuButton.current + 1, menuButton.count - 1)
            Keys.onUpPressed: menuButton.current = Math.max(menuButton.current - 1, 0)
            Keys.onReturnPressed: menuButton.run(menuButton.current)
            Keys.onEnterPressed: menuButton.run(menuButton.current)
            // The rows are made while the menu shows, so the window opens without them.
            Repeater {
                model: popup.visible ? menuButton.commands.commands : []
                delegate: Column {
                    id: entry
                    required property var modelData
                    required property int index
                    readonly property bool newMenu: index > 0
                        && menuButton.commands.commands[index - 1].menu !== modelData.menu
                    width: menuColumn.width
                    Rectangle {
                        visible: entry.newMenu || entry.modelData.dividerBefore
                        width: parent.width
                        height: 9
                        color: "transparent"
                        Rectangle { anchors.centerIn: parent; width: parent.width; height: 1; color: Theme.line }
                    }
                    T.AbstractButton {
                        id: commandRow
                        width: parent.width
                        implicitWidth: title.implicitWidth + cap.implicitWidth + 40
                        implicitHeight: Theme.scale.len(32)
                        hoverEnabled: true
                        Accessible.name: entry.modelData.title
                        Accessible.role: Accessible.MenuItem
                        focusPolicy: Qt.NoFocus
                        onHoveredChanged: if (hovered) menuButton.current = entry.index
                        onClicked: menuButton.run(entry.index)
                        background: Rectangle {
                            radius: 6
                            color: menuButton.current === entry.index ? Theme.hover : "transparent"
                        }
                        TLText {
                            id: title
                            anchors.left: parent.left
                            anchors.leftMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.modelData.title
                            size: 14
                            color: Theme.ink
                        }
                        KeyCap {
                            id: cap
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            keys: entry.modelData.shortcut
                        }
                    }
                }
            }
        }
    }
}
