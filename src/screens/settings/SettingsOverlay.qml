pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Settings
import Tolvi.Shell

// The settings, drawn over the main window: a scrim and, centred on it, the
// card with the section list, the header and the chosen section. A click on
// the scrim, the close button or Escape closes it; clicks on the card stay
// on the card. The card takes 940 × 660 at the default scale, kept 48 points
// narrower and 64 lower than the window.
Item {
    id: overlay
    required property ScreenContext context
    readonly property SettingsFrame frame: vm
    readonly property size cardSize: vm.cardSize(width, height, Theme.uiScale)

    objectName: "settingsOverlay"
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: vm.close()

    SettingsFrame {
        id: vm
        context: overlay.context
    }

    Rectangle {
        objectName: "settingsScrim"
        anchors.fill: parent
        color: Theme.overlayWash
        // It takes the pointer's hover too: nothing of the window beneath
        // lights up or shows a tooltip while the settings cover it.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onClicked: vm.close()
        }
    }

    // The card's shadow: soft layers reaching 28 points down and 40 out.
    TLShadow {
        x: card.x
        y: card.y
        width: card.width
        height: card.height
        radius: card.radius
        color: Qt.rgba(Theme.overlayShadow.r, Theme.overlayShadow.g, Theme.overlayShadow.b, Theme.overlayShadow.a * 0.09)
        layers: 8
        spread: 5
        drop: 3.5
    }

    Rectangle {
        id: card
        objectName: "settingsCard"
        anchors.centerIn: parent
        width: overlay.cardSize.width
        height: overlay.cardSize.height
        radius: 12
        color: Theme.overlayCard
        clip: true

        // Clicks and hover on the card never reach the scrim or the window.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onClicked: card.forceActiveFocus()
        }

        SettingsView {
            anchors.fill: parent
            frame: vm
            context: overlay.context
        }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: 1
            border.color: Theme.lineStrong
        }
    }
}
