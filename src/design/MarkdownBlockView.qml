import QtQuick
import Tolvi.Design

// One block of a natively drawn Markdown text (see MarkdownView); `block` is
// one entry of Markdown.blocks(). A continued block (the rest of a long one)
// draws no list marker, and no header row or rule of a table.
Item {
    id: root

    property var block: ({})
    property real baseSize: 14
    readonly property string kind: block.kind || "paragraph"
    readonly property bool continued: block.continued === true

    implicitHeight: loader.implicitHeight

    Loader {
        id: loader
        width: root.width
        sourceComponent: {
            switch (root.kind) {
            case "heading": return headingComponent
            case "task":
            case "bullet":
            case "numbered": return rowComponent
            case "quote": return quoteComponent
            case "table": return tableComponent
            case "code": return codeComponent
            default: return paragraphComponent
            }
        }
    }

    // Qt 6.4 has no bound component behaviour: the components reach the view by its id.
    // qmllint disable unqualified
    function pointSize(px) {
        return Theme.scale.pointSize(Theme.scale.fontScaled(px))
    }

    component BlockText: TextEdit {
        property real px: root.baseSize
        textFormat: TextEdit.RichText
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        color: Theme.ink
        selectionColor: Theme.selected
        selectedTextColor: Theme.ink
        font.family: Theme.fontFamily
        font.pointSize: root.pointSize(px)
        onLinkActivated: link => LinkOpener.open(link)
    }

    Component {
        id: headingComponent
        Item {
            implicitHeight: heading.implicitHeight + 6
            BlockText {
                id: heading
                y: 6
                width: parent.width
                px: root.block.size
                font.weight: Font.DemiBold
                text: root.block.html
            }
        }
    }

    Component {
        id: paragraphComponent
        BlockText {
            text: root.block.html
        }
    }

    Component {
        id: quoteComponent
        Item {
            implicitHeight: quote.implicitHeight
            Rectangle {
                width: 2
                height: parent.height
                color: Theme.inkFaint
            }
            BlockText {
                id: quote
                x: 12
                width: parent.width - 12
                color: Theme.inkSecondary
                text: root.block.html
            }
        }
    }

    // Task, bullet and numbered rows: a marker, 8 points, then the text.
    Component {
        id: rowComponent
        Item {
            implicitHeight: Math.max(rowText.implicitHeight, marker.height)
            Item {
                id: marker
                x: root.block.indent
                width: root.kind === "task" ? box.width : markerText.implicitWidth
                height: root.kind === "task" ? box.height : markerText.implicitHeight
                y: root.kind === "task" ? Math.max(0, rowText.baselineOffset - box.height + 1) : 0

                Text {
                    id: markerText
                    visible: root.kind !== "task" && !root.continued
                    text: root.kind === "numbered" ? root.block.marker : "•"
                    color: Theme.inkMuted
                    font.family: Theme.fontFamily
                    font.pointSize: root.pointSize(root.baseSize)
                }
                Rectangle {
                    id: box
                    visible: root.kind === "task" && !root.continued
                    width: Math.round(12 * Theme.uiScale)
                    height: width
                    radius: 3
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.inkMuted
                    Text {
                        anchors.centerIn: parent
                        visible: root.block.done === true
                        text: "✓"
                        color: Theme.inkMuted
                        font.pixelSize: Math.round(parent.width * 0.9)
                        font.weight: Font.Bold
                    }
                }
            }
            BlockText {
                id: rowText
                x: marker.x + marker.width + 8
                width: parent.width - x
                text: root.block.html
            }
        }
    }

    Component {
        id: codeComponent
        Rectangle {
            implicitHeight: code.implicitHeight + 20
            radius: 6
            color: Theme.card
            TextEdit {
                id: code
                x: 10
                y: 10
                width: parent.width - 20
                text: root.block.code
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                color: Theme.ink
                selectionColor: Theme.selected
                selectedTextColor: Theme.ink
                font.family: Theme.fontFamily
                font.pointSize: root.pointSize(13.5)
            }
        }
    }

    // A grid aligned to the leading edge, the first row semibold with a rule below it.
    Component {
        id: tableComponent
        Item {
            implicitHeight: background.height
            Rectangle {
                id: background
                width: Math.min(parent.width, grid.implicitWidth + 24)
                height: grid.implicitHeight + 24
                radius: 6
                color: Theme.card
                clip: true
            }
            Grid {
                id: grid
                x: 12
                y: 12
                columns: Math.max(1, ...root.block.rows.map(r => r.length))
                columnSpacing: 16
                rowSpacing: 6
                // The cells exist only once the repeater has made them, and
                // their heights settle only as the grid lays them out: the
                // rule takes its place after every layout.
                onPositioningComplete: {
                    let h = 0
                    for (let c = 0; c < grid.columns; ++c) {
                        const cell = cells.itemAt(c)
                        if (cell) h = Math.max(h, cell.height)
                    }
                    rule.y = grid.y + h + grid.rowSpacing / 2
                }
                Repeater {
                    id: cells
                    model: {
                        const out = []
                        for (let r = 0; r < root.block.rows.length; ++r)
                            for (let c = 0; c < grid.columns; ++c)
                                out.push({ html: root.block.rows[r][c] || "", header: r === 0 && !root.continued })
                        return out
                    }
                    delegate: BlockText {
                        required property var modelData
                        required property int index
                        objectName: "cell" + index
                        px: root.baseSize - 1
                        wrapMode: TextEdit.NoWrap
                        font.weight: modelData.header ? Font.DemiBold : Font.Normal
                        text: modelData.html
                    }
                }
            }
            Rectangle {
                id: rule
                visible: !root.continued
                x: grid.x
                width: grid.width
                height: 1
                color: Theme.lineStrong
            }
        }
    }
    // qmllint enable unqualified
}
