import QtQuick
import Tolvi.Design
import Tolvi.Screens.Subject

// One file of the materials card: its name, details line and state badge, or
// for a file that could not be read a red-tinted box with the error and the
// ways to repair it. A double click (or Return) opens the transcription
// editor; a right click (or the Menu key) opens the row's menu: type, weight,
// fix transcription, map, links, show in the file manager, remove.
Item {
    id: row

    required property MaterialsCardModel card
    required property double persistentID
    required property string filename
    required property string folderPath
    required property string kind
    required property double weight
    required property string error
    required property string detailLine
    required property string badgeText
    required property string badgeTone
    required property bool failed
    required property bool busy
    required property string kindLabel
    required property bool folderHeader
    required property int folderCount
    required property bool firstSection
    required property bool linkable
    required property bool mapped
    required property bool hasOriginal

    // Which list the menu shows: "main", "type", "weight" or "link".
    property string menuPage: "main"
    // The card shows the menu (one for all rows) under the row.
    signal menuRequested()

    function badgeToneValue(tone: string): int {
        return tone === "success" ? TLBadge.Success : tone === "plain" ? TLBadge.Plain : TLBadge.NeutralStrong;
    }
    function openMenu(page: string) {
        row.menuPage = page;
        row.menuRequested();
    }
    function menuItems() {
        if (row.menuPage === "type")
            return Array.from(row.card.kindChoices).map(k => ({ title: k.label, glyph: k.value === row.kind ? "check" : "",
                                                     action: () => row.card.setKind(row.persistentID, k.value) }));
        if (row.menuPage === "weight")
            return Array.from(row.card.weightChoices).map(w => ({ title: w.label, glyph: w.value === row.weight ? "check" : "",
                                                       action: () => row.card.setWeight(row.persistentID, w.value) }));
        if (row.menuPage === "link") {
            const list = Array.from(row.card.linkTargets(row.persistentID)).map(t => ({
                title: t.name, glyph: "file", action: () => row.card.link(row.persistentID, t.id) }));
            list.push({ title: qsTrId("Unlink"), glyph: "xmark", divider: list.length > 0,
                        action: () => row.card.unlink(row.persistentID) });
            return list;
        }
        const items = [
            { title: qsTrId("Type: %1").arg(row.kindLabel), glyph: "chevronRight", action: () => row.openMenu("type") },
            { title: qsTrId("Weight: %1").arg(row.weight.toFixed(1)), glyph: "chevronRight", action: () => row.openMenu("weight") },
            { title: qsTrId("Fix transcription…"), glyph: "pencil", divider: true,
              action: () => row.card.openEditor(row.persistentID) },
            { title: row.mapped ? qsTrId("Map again") : qsTrId("Build map from this file"), glyph: "refresh",
              action: () => row.card.mapMaterial(row.persistentID) }
        ];
        if (row.linkable)
            items.push({ title: qsTrId("Link to…"), glyph: "chevronRight", action: () => row.openMenu("link") });
        if (row.hasOriginal)
            items.push({ title: qsTrId("Show original"), glyph: "folder", action: () => row.card.showOriginal(row.persistentID) });
        items.push({ title: qsTrId("Remove"), glyph: "xmark", divider: true, destructive: true,
                     action: () => row.card.remove(row.persistentID) });
        return items;
    }

    objectName: "materialRow"
    width: parent ? parent.width : 0
    height: header.height + body.height

    // The folder's header, above the folder's first file. The loaded parts
    // reach the row by its id (Qt 6.4 has no bound components for them).
    // qmllint disable unqualified
    Loader {
        id: header
        active: row.folderHeader
        width: row.width
        height: active ? (row.firstSection ? 4 : 12) + Theme.scale.len(20) + 6 : 0
        sourceComponent: Item {
            objectName: "folderHeader"
            Row {
                y: row.firstSection ? 4 : 12
                height: Theme.scale.len(20)
                spacing: 8
                TLIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: "folder"
                    size: 16
                    weight: 1.6
                    color: Theme.inkSecondary
                }
                TLText {
                    objectName: "folderName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, row.width - 60)
                    elide: Text.ElideMiddle
                    text: row.folderPath
                    size: 14
                    weight: Font.Medium
                    color: Theme.inkSecondary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                TLText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(row.folderCount)
                    size: 14
                    color: Theme.inkMuted
                }
            }
        }
    }

    TLPlainButton {
        id: body
        objectName: row.failed ? "failedMaterial" : "materialBody"
        y: header.height
        width: row.width
        height: row.failed ? failedBox.height + 4 : normal.height
        text: row.filename + ", " + (row.failed ? row.badgeText : row.detailLine + ", " + row.badgeText)
        onDoubleClicked: if (!row.failed) row.card.openEditor(row.persistentID)
        // Return opens the editor, as a double click does.
        ButtonKeys.enter: false
        Keys.onMenuPressed: row.openMenu("main")
        Keys.onReturnPressed: row.card.openEditor(row.persistentID)
        Keys.onEnterPressed: row.card.openEditor(row.persistentID)

        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: row.openMenu("main")
        }

        // The normal layout.
        Item {
            id: normal
            visible: !row.failed
            width: parent.width
            height: Math.max(texts.height, badge.height) + 18
            Rectangle { width: parent.width; height: 1; color: Theme.divider }
            TLIcon {
                x: 1
                anchors.verticalCenter: parent.verticalCenter
                glyph: "file"
                size: 16
                weight: 1.6
                color: Theme.inkMuted
            }
            Column {
                id: texts
                x: Theme.scale.len(18) + 10
                width: parent.width - x - badge.width - 10
                anchors.verticalCenter: parent.verticalCenter
                TLText {
                    objectName: "materialName"
                    width: parent.width
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    text: row.filename
                    size: 14.5
                }
                TLText {
                    objectName: "detailLine"
                    width: parent.width
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: row.detailLine
                    size: 13
                    color: Theme.inkMuted
                }
            }
            TLBadge {
                id: badge
                objectName: "statusBadge"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                designHeight: 24
                text: row.badgeText
                tone: row.badgeToneValue(row.badgeTone)
            }
        }

        // The failed layout.
        Loader {
            id: failedBox
            active: row.failed
            y: 2
            width: parent.width
            height: item ? (item as Item).height : 0
            sourceComponent: failedLayout
        }
    }

    Component {
        id: failedLayout
        Rectangle {
            width: failedBox.width
            height: failedColumn.height + 20
            radius: 8
            color: Theme.dangerBg
            Column {
                id: failedColumn
                x: 12
                y: 10
                width: parent.width - 24
                spacing: 10
                Item {
                    width: parent.width
                    height: Math.max(failedTexts.height, failedBadge.height)
                    TLIcon {
                        x: 1
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: "alert"
                        size: 16
                        weight: 1.7
                        color: Theme.danger
                    }
                    Column {
                        id: failedTexts
                        x: Theme.scale.len(18) + 10
                        width: parent.width - x - failedBadge.width - 10
                        anchors.verticalCenter: parent.verticalCenter
                        TLText {
                            width: parent.width
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                            text: row.filename
                            size: 14.5
                        }
                        TLText {
                            objectName: "failedReason"
                            width: parent.width
                            wrapMode: Text.Wrap
                            maximumLineCount: 6
                            elide: Text.ElideRight
                            text: row.error === "" ? row.kindLabel : row.kindLabel + " · " + row.error
                            size: 13
                            color: Theme.inkSecondary
                        }
                    }
                    TLBadge {
                        id: failedBadge
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        designHeight: 24
                        tone: TLBadge.Plain
                        text: qsTrId("Failed")
                    }
                }
                Row {
                    x: 28
                    spacing: 8
                    TLButton {
                        objectName: "fixTranscription"
                        kind: TLButton.Secondary
                        compact: true
                        text: qsTrId("Fix transcription…")
                        onClicked: row.card.openEditor(row.persistentID)
                    }
                    TLButton {
                        objectName: "showOriginal"
                        kind: TLButton.Ghost
                        compact: true
                        enabled: row.hasOriginal
                        text: qsTrId("Show original")
                        onClicked: row.card.showOriginal(row.persistentID)
                    }
                }
            }
        }
    }
    // qmllint enable unqualified
}
