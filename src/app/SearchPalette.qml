pragma ComponentBehavior: Bound
import QtQuick
import Tolvi.App
import Tolvi.Shell
import Tolvi.Design

// "Search everything": the query field, the hits grouped under headers with
// the matches in bold, the key hints and count, or the recent searches while
// nothing is typed. Rules and texts live in SearchPaletteModel.
Item {
    id: searchPanel
    required property AppShell shell
    // The most the panel may take, so a short window shows its footer.
    property real maxHeight: Infinity

    implicitWidth: Theme.scale.len(680)
    implicitHeight: panel.height

    // The palette's rules, for tests and pictures.
    readonly property SearchPaletteModel model: vm

    SearchPaletteModel {
        id: vm
        context: searchPanel.shell.context
    }

    // The shadow under the panel, soft rings fading outwards, in the scrim's
    // hue: near-black in light, black in dark.
    TLShadow {
        width: panel.width
        height: panel.height
        radius: panel.radius
        color: Qt.rgba(Theme.scrim.r, Theme.scrim.g, Theme.scrim.b, (Theme.dark ? 0.6 : 0.18) / 12)
        layers: 12
        firstLayer: 0
        spread: 2
        drop: 1.5
        baseDrop: 8
    }

    Rectangle {
        id: panel
        objectName: "searchPanelSurface"
        width: searchPanel.width
        height: column.height
        radius: 12
        color: Theme.panel
        // The outline, 1 point inside the panel's edge.
        border.width: 1
        border.color: Theme.lineStrong
        clip: true

        Column {
            id: column
            width: parent.width

            // The search row.
            Item {
                width: parent.width
                height: Theme.scale.len(60)
                TLIcon {
                    id: searchIcon
                    x: 18
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: "search"
                    size: 20
                    weight: 1.6
                    color: Theme.inkMuted
                }
                TextInput {
                    id: field
                    objectName: "searchField"
                    anchors.left: searchIcon.right
                    anchors.leftMargin: 12
                    anchors.right: escCap.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: vm.query
                    maximumLength: Theme.lineLength
                    onTextEdited: vm.query = text
                    focus: true
                    clip: true
                    color: Theme.ink
                    selectionColor: Theme.selected
                    selectedTextColor: Theme.ink
                    font.family: Theme.fontFamily
                    font.pointSize: Theme.scale.pointSize(Theme.scale.font(19))
                    Accessible.name: qsTrId("Search subjects, topics, concepts, materials and documents")
                    Component.onCompleted: forceActiveFocus()
                    Keys.onDownPressed: searchPanel.moveByKey(1)
                    Keys.onUpPressed: searchPanel.moveByKey(-1)
                    Keys.onReturnPressed: vm.activate()
                    Keys.onEnterPressed: vm.activate()
                    Keys.onEscapePressed: vm.close()

                    TLText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        elide: Text.ElideRight
                        visible: field.length === 0
                        text: field.Accessible.name
                        color: Theme.inkMuted
                        size: 19
                    }
                }
                KeyCap {
                    id: escCap
                    anchors.right: parent.right
                    anchors.rightMargin: 18
                    anchors.verticalCenter: parent.verticalCenter
                    keys: "esc"
                }
            }

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.line
                visible: vm.mode !== "none"
            }

            // The hits.
            Flickable {
                id: results
                objectName: "searchResults"
                visible: vm.mode === "results"
                width: parent.width
                height: visible ? Math.max(0, Math.min(Theme.scale.len(460), hitColumn.height,
                                                       searchPanel.maxHeight - Theme.scale.len(60) - Theme.scale.len(44) - 1)) : 0
                contentHeight: hitColumn.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: hitColumn
                    x: 8
                    width: results.width - 16
                    topPadding: 6
                    bottomPadding: 8

                    Row {
                        objectName: "searchingLine"
                        visible: vm.searching
                        leftPadding: 12
                        topPadding: 14
                        bottomPadding: 14
                        spacing: 8
                        TLSpinner {
                            anchors.verticalCenter: parent.verticalCenter
                            size: 14
                        }
                        TLText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("Searching…")
                            color: Theme.inkMuted
                            size: 15
                        }
                    }
                    TLText {
                        visible: vm.hitModel.count === 0 && !vm.searching
                        leftPadding: 12
                        topPadding: 14
                        bottomPadding: 14
                        text: qsTrId("Nothing found")
                        color: Theme.inkMuted
                        size: 15
                    }
                    Repeater {
                        id: hitRows
                        model: vm.hitModel
                        Column {
                            id: hitEntry
                            required property int index
                            required property string header
                            required property string accessibleName
                            required property bool accent
                            required property string glyph
                            required property string titleHtml
                            required property string subHtml
                            width: hitColumn.width
                            TLText {
                                visible: hitEntry.header !== ""
                                leftPadding: 12
                                topPadding: 12
                                bottomPadding: 6
                                text: hitEntry.header
                                color: Theme.inkMuted
                                weight: Font.Medium
                                size: 13
                            }
                            TLPlainButton {
                                id: hitButton
                                objectName: "hit" + hitEntry.index
                                width: parent.width
                                height: Theme.scale.len(52)
                                focusPolicy: Qt.NoFocus
                                text: hitEntry.accessibleName
                                // The highlighted hit is the one assistive tools
                                // follow while the arrows move it.
                                Accessible.selectable: true
                                Accessible.selected: hitButton.isSelected
                                Accessible.focused: hitButton.isSelected
                                HoverHandler {
                                    id: hitHover
                                    onPointChanged: if (hitHover.hovered && searchPanel.pointerMovedTo(hitHover.point.scenePosition))
                                                        vm.selected = hitEntry.index
                                }
                                onClicked: vm.chooseHit(hitEntry.index)
                                readonly property bool isSelected: vm.selected === hitEntry.index
                                onIsSelectedChanged: if (isSelected) searchPanel.reveal(hitButton)
                                Rectangle {
                                    objectName: "hitBackground"
                                    anchors.fill: parent
                                    radius: 8
                                    color: hitButton.isSelected ? Theme.hover : "transparent"
                                }
                                Rectangle {
                                    id: tile
                                    x: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Theme.scale.len(32)
                                    height: width
                                    radius: 7
                                    color: hitEntry.accent ? Theme.accentBg : Theme.hover
                                    TLIcon {
                                        anchors.centerIn: parent
                                        glyph: hitEntry.glyph
                                        size: 16
                                        weight: 1.6
                                        color: hitEntry.accent ? Theme.accentInk : Theme.inkSecondary
                                    }
                                }
                                Column {
                                    anchors.left: tile.right
                                    anchors.leftMargin: 12
                                    anchors.right: returnCap.left
                                    anchors.rightMargin: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    TLText {
                                        width: parent.width
                                        textFormat: Text.StyledText
                                        text: searchPanel.strong(hitEntry.titleHtml)
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        size: 15
                                    }
                                    TLText {
                                        objectName: "hitSub"
                                        width: parent.width
                                        textFormat: Text.StyledText
                                        text: searchPanel.strong(hitEntry.subHtml)
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        color: Theme.inkMuted
                                        size: 13
                                    }
                                }
                                KeyCap {
                                    id: returnCap
                                    anchors.right: parent.right
                                    anchors.rightMargin: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: hitButton.isSelected
                                    keys: "↩"
                                }
                            }
                        }
                    }
                }
            }

            // The footer: key hints and the count.
            Rectangle {
                visible: vm.mode === "results"
                width: parent.width
                height: visible ? Theme.scale.len(44) : 0
                color: "transparent"
                Rectangle { width: parent.width; height: 1; color: Theme.line }
                Row {
                    x: 18
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 18
                    Repeater {
                        model: [
                            { keys: ["↑", "↓"], label: qsTrId("move") },
                            { keys: ["↩"], label: qsTrId("open") },
                            { keys: ["esc"], label: qsTrId("close") }
                        ]
                        Row {
                            id: hint
                            required property var modelData
                            spacing: 6
                            Repeater {
                                model: hint.modelData.keys
                                KeyCap {
                                    required property string modelData
                                    anchors.verticalCenter: parent.verticalCenter
                                    keys: modelData
                                }
                            }
                            TLText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: hint.modelData.label
                                color: Theme.inkMuted
                                size: 13.5
                            }
                        }
                    }
                }
                TLText {
                    objectName: "resultCount"
                    anchors.right: parent.right
                    anchors.rightMargin: 18
                    anchors.verticalCenter: parent.verticalCenter
                    text: vm.countText
                    color: Theme.inkMuted
                    size: 13.5
                }
            }

            // The recent searches.
            Column {
                visible: vm.mode === "recent"
                x: 8
                width: parent.width - 16
                bottomPadding: 8
                Item {
                    width: parent.width
                    height: clearButton.height + 8
                    TLText {
                        x: 12
                        anchors.verticalCenter: clearButton.verticalCenter
                        text: qsTrId("Recent searches")
                        color: Theme.inkMuted
                        weight: Font.Medium
                        size: 13
                    }
                    TLButton {
                        id: clearButton
                        y: 6
                        anchors.right: parent.right
                        kind: TLButton.Ghost
                        compact: true
                        text: qsTrId("Clear")
                        onClicked: vm.clearRecent()
                    }
                }
                Repeater {
                    model: vm.recent
                    TLPlainButton {
                        id: recentButton
                        required property string modelData
                        required property int index
                        width: parent.width
                        height: Theme.scale.len(44)
                        focusPolicy: Qt.NoFocus
                        text: modelData
                        Accessible.selectable: true
                        Accessible.selected: vm.selected === recentButton.index
                        Accessible.focused: vm.selected === recentButton.index
                        HoverHandler {
                            id: recentHover
                            onPointChanged: if (recentHover.hovered && searchPanel.pointerMovedTo(recentHover.point.scenePosition))
                                                vm.selected = recentButton.index
                        }
                        onClicked: vm.chooseRecent(index)
                        Rectangle {
                            anchors.fill: parent
                            radius: 8
                            color: vm.selected === recentButton.index ? Theme.hover : "transparent"
                        }
                        Rectangle {
                            id: clockTile
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            width: Theme.scale.len(32)
                            height: width
                            radius: 7
                            color: Theme.hover
                            TLIcon { anchors.centerIn: parent; glyph: "clock"; size: 16; weight: 1.6; color: Theme.inkSecondary }
                        }
                        TLText {
                            anchors.left: clockTile.right
                            anchors.leftMargin: 12
                            anchors.right: recentCap.left
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: recentButton.modelData
                            elide: Text.ElideRight
                            size: 15
                        }
                        KeyCap {
                            id: recentCap
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            visible: vm.selected === recentButton.index
                            keys: "↩"
                        }
                    }
                }
            }
        }
    }
    // The pointer selects the row it is moved onto. A row that comes under a
    // resting pointer (the keys scrolling the list, typing bringing new
    // results) does not take the selection: the layer under the palette
    // keeps `lastPointer` where it sees the pointer over the window, after
    // the rows have seen it, so a position seen already is no move.
    property point lastPointer: Qt.point(-1, -1)
    // True when the pointer at `at` (in the scene) is not where it last was.
    function pointerMovedTo(at: point): bool {
        const moved = at.x !== searchPanel.lastPointer.x || at.y !== searchPanel.lastPointer.y
        searchPanel.lastPointer = at
        return moved
    }
    function moveByKey(step: int) {
        if (step > 0)
            vm.moveDown()
        else
            vm.moveUp()
    }

    // The marked matches in bold and the strong text colour.
    function strong(html: string): string {
        return html.split("<b>").join("<b><font color=\"" + Theme.ink + "\">").split("</b>").join("</font></b>")
    }

    // Scrolls the list by the least amount that shows `row`.
    function reveal(row: Item) {
        const top = row.mapToItem(hitColumn, 0, 0).y
        if (top < results.contentY)
            results.contentY = top
        else if (top + row.height > results.contentY + results.height)
            results.contentY = top + row.height - results.height
    }
}
