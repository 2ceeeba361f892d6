pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design

// A small segmented tab bar over string ids: `options` is a list of
// { id, title } shown in order; the option whose id equals `selection` is
// raised. Clicking an option emits activated(id). It never stretches.
Rectangle {
    id: tabs

    property var options: []
    property string selection: ""

    signal activated(string id)

    implicitWidth: row.implicitWidth + 6
    implicitHeight: row.implicitHeight + 6
    width: implicitWidth
    height: implicitHeight
    radius: 7
    color: Theme.hover

    Row {
        id: row
        x: 3
        y: 3

        Repeater {
            model: tabs.options

            TLPlainButton {
                id: tab
                required property var modelData
                readonly property bool current: modelData.id === tabs.selection

                objectName: "tab_" + modelData.id
                focusRadius: 5
                text: modelData.title
                implicitWidth: tabText.implicitWidth + 28
                implicitHeight: Theme.scale.len(28)
                Accessible.role: Accessible.PageTab
                Accessible.selected: current
                onClicked: tabs.activated(tab.modelData.id)

                background: Rectangle {
                    radius: 5
                    color: tab.current ? Theme.raised : "transparent"
                    border.width: tab.current ? 1 : 0
                    border.color: Theme.lineStrong
                }
                TLText {
                    id: tabText
                    anchors.centerIn: parent
                    text: tab.text
                    size: 14
                    weight: Font.Medium
                    color: tab.current ? Theme.ink : Theme.inkSecondary
                }
            }
        }
    }
}
