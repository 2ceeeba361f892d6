import QtQuick
import Tolvi.Design
import Tolvi.Screens.Session
import Tolvi.Shell

// The runner's header row: the block's tile, title and subject; the progress
// through the session's blocks; the plan badge; the session timer; Pause or
// Resume; and "End session".
Item {
    id: header
    required property SessionRunnerModel runner
    property AIRouter router

    readonly property real leading: 20
    readonly property real trailing: 20
    readonly property real gap: 20

    implicitHeight: Theme.scale.len(56)
    height: implicitHeight

    // The block: tile, title and subject, 160 to 300 wide.
    Item {
        id: blockGroup
        x: header.leading
        anchors.verticalCenter: parent.verticalCenter
        readonly property real textStart: tile.visible ? tile.width + 10 : 0
        width: Math.max(160, Math.min(300, textStart + Math.max(titleText.implicitWidth, subtitleText.implicitWidth)))
        height: Math.max(tile.visible ? tile.height : 0, texts.height)
        TLTile {
            id: tile
            anchors.verticalCenter: parent.verticalCenter
            visible: header.runner.glyph !== ""
            size: 30
            glyph: Theme.blockGlyph(header.runner.glyph)
            tint: SubjectTint { hex: header.runner.tintHex }
        }
        Column {
            id: texts
            x: blockGroup.textStart
            width: blockGroup.width - blockGroup.textStart
            anchors.verticalCenter: parent.verticalCenter
            TLText {
                id: titleText
                objectName: "blockTitle"
                width: parent.width
                text: header.runner.title
                size: 14.5
                weight: Font.DemiBold
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            TLText {
                id: subtitleText
                objectName: "blockSubtitle"
                width: parent.width
                text: header.runner.subtitle
                size: 12.5
                color: Theme.inkSecondary
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    // The progress: one segment per block and "3 of 12 · 9 left".
    Row {
        id: progressGroup
        anchors.left: blockGroup.right
        anchors.leftMargin: header.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(Theme.scale.len(520), controls.x - header.gap - x))
        spacing: 14
        TLSegments {
            objectName: "progressSegments"
            anchors.verticalCenter: parent.verticalCenter
            visible: width >= 40
            width: progressGroup.width - progressText.width - progressGroup.spacing
            count: header.runner.blockCount
            current: header.runner.position
            barHeight: 6
        }
        TLText {
            id: progressText
            objectName: "progressText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, progressGroup.width)
            text: header.runner.progressText
            size: 13
            color: Theme.inkSecondary
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    // Badge, timer, Pause and End session at the trailing edge.
    Row {
        id: controls
        x: header.width - header.trailing - width
        anchors.verticalCenter: parent.verticalCenter
        spacing: header.gap
        PlanBadge {
            anchors.verticalCenter: parent.verticalCenter
            router: header.router
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            TLIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: "clock"
                size: 16
                weight: 1.6
                color: Theme.inkSecondary
            }
            TextMetrics { id: widest; font: timer.font; text: "8" }
            TextMetrics { id: colon; font: timer.font; text: ":" }
            TLText {
                id: timer
                objectName: "sessionTimer"
                anchors.verticalCenter: parent.verticalCenter
                text: header.runner.timerText
                size: 14
                weight: Font.Medium
                // Whole digits wide, so that the row does not shift every second.
                width: Math.max(implicitWidth, widest.width * (text.length - 1) + colon.width)
                color: header.runner.timerWarning ? Theme.warning : Theme.ink
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTrId("Session time %1").arg(text)
            }
        }
        TLButton {
            objectName: "pauseButton"
            anchors.verticalCenter: parent.verticalCenter
            kind: TLButton.Secondary
            compact: true
            glyph: header.runner.paused ? "play" : "pause"
            text: header.runner.paused ? qsTrId("Resume") : qsTrId("Pause")
            Accessible.description: "Ctrl+P"
            onClicked: header.runner.togglePause()
        }
        TLButton {
            objectName: "endSession"
            anchors.verticalCenter: parent.verticalCenter
            kind: TLButton.Ghost
            compact: true
            text: qsTrId("End session")
            onClicked: header.runner.endSession()
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.divider
    }
}
