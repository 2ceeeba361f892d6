import QtQuick
import Tolvi.App
import Tolvi.Design

// The whole content of the window. It decides what shows: onboarding, the
// running study session, or the sidebar beside the page of the route, with
// the settings overlay and the search layer over it; the toast and the title
// row over everything; and the four sheets over all of that, so they survive
// a change of the interface scale, which rebuilds the rest.
Item {
    id: root
    required property AppShell shell
    readonly property AppState appState: shell.state
    property int sidebarDuration: 250

    Binding { target: Theme; property: "uiScale"; value: root.shell.uiScale }
    Binding { target: Theme; property: "appearance"; value: root.shell.appearance.length > 0 ? root.shell.appearance : "system" }

    Rectangle { anchors.fill: parent; color: Theme.page }

    // Qt 6.4 has no bound component behaviour for loaders: the content and its
    // components reach the view by its id.
    // qmllint disable unqualified
    // The window content; a new interface scale discards it and builds it anew.
    Repeater {
        model: [Theme.uiScale]
        delegate: Item {
            width: root.width
            height: root.height

            Loader {
                anchors.fill: parent
                sourceComponent: root.shell.hasSettings && !root.shell.onboarded ? onboarding
                               : root.appState.sessionActive ? session : mainLayout
            }

            Toast {
                objectName: "toast"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20
                text: root.appState.toast
            }

            Item {
                id: titleBand
                width: parent.width
                height: 52
                opacity: root.appState.settingsOpen || root.appState.searchOpen ? 0.4 : 1
                enabled: !root.appState.settingsOpen && !root.appState.searchOpen
                CommandMenu {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 20
                    visible: titleRow.visible
                    commands: appCommands
                }
                TitleRow {
                    id: titleRow
                    objectName: "titleRow"
                    x: 88
                    anchors.verticalCenter: parent.verticalCenter
                    shell: root.shell
                    onSidebarToggled: {
                        root.sidebarDuration = 250;
                        root.appState.toggleSidebar();
                    }
                }
            }
        }
    }

    Component {
        id: mainLayout
        Item {
            MainLayout {
                anchors.fill: parent
                shell: root.shell
                sidebarDuration: root.sidebarDuration
            }
            Loader {
                anchors.fill: parent
                active: root.appState.settingsOpen
                sourceComponent: OverlayPlaceholder {
                    objectName: "settingsOverlay"
                    title: qsTranslate("Tolvi", "Settings")
                    onCloseRequested: root.appState.settingsOpen = false
                }
            }
            Loader {
                anchors.fill: parent
                active: root.appState.searchOpen
                sourceComponent: SearchLayer { objectName: "searchLayer"; appState: root.appState; shell: root.shell }
            }
        }
    }
    Component {
        id: onboarding
        FullWindowPlaceholder { objectName: "onboarding"; title: qsTranslate("Tolvi", "Welcome") }
    }
    Component {
        id: session
        FullWindowPlaceholder {
            objectName: "sessionRunner"
            title: qsTranslate("Tolvi", "Study session")
            actionText: qsTranslate("Tolvi", "End session")
            onAction: root.appState.endSession()
        }
    }

    // qmllint enable unqualified

    // The sheets of the window, bound to their flags.
    QuickCaptureSheet {
        objectName: "captureSheet"
        shell: root.shell
        shown: root.appState.captureOpen
    }
    StateSheet {
        objectName: "setupSheet"
        title: qsTranslate("Tolvi", "Study now")
        shown: root.appState.setupOpen
        onDismissed: root.appState.setupOpen = false
    }
    StateSheet {
        objectName: "newSubjectSheet"
        title: qsTranslate("Tolvi", "New subject")
        shown: root.appState.newSubjectOpen
        onDismissed: root.appState.newSubjectOpen = false
    }
    StateSheet {
        objectName: "conceptSheet"
        title: qsTranslate("Tolvi", "Concept")
        shown: root.appState.conceptFocused
        onDismissed: root.appState.closeConcept()
    }

    AppCommands { id: appCommands; appState: root.appState }
    CommandShortcuts { commands: appCommands }

    // "--sidebar-film": the sidebar slides closed after 3 seconds and open again 4 seconds later.
    Timer {
        id: film
        property int step: 0
        running: root.shell.sidebarFilm && step < 2
        interval: step === 0 ? 3000 : 4000
        onTriggered: {
            root.sidebarDuration = 2000;
            root.appState.toggleSidebar();
            step += 1;
        }
    }
}
