import QtQuick
import Tolvi.App
import Tolvi.Shell
import Tolvi.Design

// The row at the top of the window beside its leading edge: the sidebar
// toggle and the product's wordmark. Nothing shows during onboarding or a
// study session.
Row {
    id: titleRow
    required property AppShell shell
    readonly property AppState appState: shell.state
    signal sidebarToggled()

    visible: shell.onboarded && shell.hasSettings && !appState.sessionActive
    spacing: 10

    TLIconButton {
        objectName: "sidebarToggle"
        anchors.verticalCenter: parent.verticalCenter
        glyph: "sidebar"
        side: 30
        iconSize: 18
        label: titleRow.appState.sidebarHidden ? qsTrId("Show sidebar (Ctrl+Alt+S)")
                                            : qsTrId("Hide sidebar (Ctrl+Alt+S)")
        onClicked: titleRow.sidebarToggled()
    }
    TolviLockup {
        anchors.verticalCenter: parent.verticalCenter
        product: "study"
        size: 17
    }
}
