import QtQuick
import QtQuick.Templates as T
import Tolvi.App
import Tolvi.Shell
import Tolvi.Design

// The whole content of the window. It decides what shows: onboarding, the
// running study session, or the sidebar beside the page of the route, with
// the settings overlay and the search layer over it; the toast and the title
// row over everything; and the four sheets over all of that, so they survive
// a change of the interface scale, which rebuilds the rest. The toast stands
// in the window's top layer, above the sheets. Each view is the file of its
// slot (ScreenSlots) when a screen module fills it, else its placeholder.
Item {
    id: root
    required property AppShell shell
    readonly property AppState appState: shell.state
    property int sidebarDuration: 250
    // Onboarding or the running session covers the window instead of the sidebar and page.
    readonly property bool onboardingShown: shell.hasSettings && !shell.onboarded
    readonly property bool covered: onboardingShown || appState.sessionActive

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
            id: contentLayer
            width: root.width
            height: root.height

            // The sidebar and the page, made the first time they show and
            // kept while onboarding or a session covers the window: hidden
            // then, so they take no click and Tab passes them by, and the
            // window swaps without clearing or rebuilding them. Hiding them
            // is cheaper than disabling them (every control's look follows
            // `enabled`), so the keys are kept from them by hand: while
            // covered, the focus never rests in them (whatever hands it back,
            // a closing sheet included), and the control that had it gets it
            // back when they show again.
            Loader {
                id: mainLoader
                readonly property bool shown: !root.covered
                property Item focusBack: null
                anchors.fill: parent
                active: false
                visible: shown
                sourceComponent: mainLayout
                onShownChanged: {
                    if (!shown) {
                        keepKeysOut();
                        return;
                    }
                    active = true;
                    const back = focusBack;
                    focusBack = null;
                    if (back && !root.appState.modalOpen) back.forceActiveFocus();
                }
                Component.onCompleted: if (shown) active = true
                function keepKeysOut() {
                    const focused = Window.activeFocusItem;
                    if (shown || !focused) return;
                    for (let item = focused; item; item = item.parent) {
                        if (item === mainLoader) {
                            focusBack = focused;
                            contentLayer.forceActiveFocus();
                            return;
                        }
                    }
                }
                readonly property Item focusNow: Window.activeFocusItem
                onFocusNowChanged: keepKeysOut()
            }
            Loader {
                anchors.fill: parent
                sourceComponent: root.onboardingShown ? onboarding
                               : root.appState.sessionActive ? session : null
            }
            // The settings overlay, over the main layout or over the view
            // that covers the window (a student adds an AI key there while
            // onboarding). Made while open; it takes the focus when made.
            Loader {
                anchors.fill: parent
                active: root.appState.sheets[ScreenSlots.settings] !== undefined
                // Escape closes the overlay, whatever in it has the focus.
                Keys.onEscapePressed: root.appState.closeSheet(ScreenSlots.settings)
                sourceComponent: SlotView {
                    name: ScreenSlots.settings
                    context: root.shell.context
                    madeLater: true
                    placeholder: OverlayPlaceholder {
                        objectName: "settingsOverlay"
                        title: qsTrId("Settings")
                        onCloseRequested: root.appState.closeSheet(ScreenSlots.settings)
                    }
                }
            }

            Item {
                id: titleBand
                width: parent.width
                height: 52
                opacity: enabled ? 1 : 0.4
                enabled: root.appState.sheets[ScreenSlots.settings] === undefined
                         && root.appState.sheets[ScreenSlots.search] === undefined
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
            // The search layer is made only while the main layout shows (it
            // takes the focus when made): opened while the window is covered,
            // it comes with the main layout.
            Loader {
                anchors.fill: parent
                active: !root.covered && root.appState.sheets[ScreenSlots.search] !== undefined
                sourceComponent: SearchLayer { objectName: "searchLayer"; appState: root.appState; shell: root.shell }
            }
        }
    }
    // Onboarding and the session runner are made over the frames after the
    // one that covers the window, and show once made.
    Component {
        id: onboarding
        SlotView {
            madeLater: true
            name: ScreenSlots.onboarding
            context: root.shell.context
            placeholder: FullWindowPlaceholder { objectName: "onboarding"; title: qsTrId("Welcome") }
        }
    }
    Component {
        id: session
        SlotView {
            madeLater: true
            name: ScreenSlots.session
            context: root.shell.context
            placeholder: FullWindowPlaceholder {
                objectName: "sessionRunner"
                title: qsTrId("Study session")
                actionText: qsTrId("End session")
                onAction: root.appState.endSession()
            }
        }
    }

    // The toast, in the window's top layer while it shows: above the sheets
    // and their scrims. Without a toast that layer stays empty, so it takes
    // no pointer and shows nothing.
    Toast {
        objectName: "toast"
        parent: root.appState.toast.length > 0 ? T.Overlay.overlay as Item : root
        z: 1000
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: root.appState.toast
    }

    // The sheets of the window, each made while it is open. Quick capture is
    // made the first time it opens and kept: it closes itself, and its own
    // close must not take it away under its handler.
    Loader {
        id: capture
        readonly property bool shown: root.appState.sheets[ScreenSlots.capture] !== undefined
        active: false
        onShownChanged: if (shown) active = true
        Component.onCompleted: if (shown) active = true
        sourceComponent: QuickCaptureSheet {
            objectName: "captureSheet"
            shell: root.shell
            shown: capture.shown
        }
    }
    Repeater {
        model: [
            { name: ScreenSlots.setup, title: qsTrId("Study now") },
            { name: ScreenSlots.newSubject, title: qsTrId("New subject") },
            { name: ScreenSlots.conceptSheet, title: qsTrId("Concept") }
        ]
        delegate: Loader {
            id: sheetLoader
            required property var modelData
            active: root.appState.sheets[modelData.name] !== undefined
            sourceComponent: SlotView {
                name: sheetLoader.modelData.name
                context: root.shell.context
                madeLater: true
                placeholder: SlotSheet {
                    context: root.shell.context
                    sheetName: sheetLoader.modelData.name
                    title: sheetLoader.modelData.title
                }
            }
        }
    }

    // qmllint enable unqualified

    AppCommands { id: appCommands; appState: root.appState }
    ModalGuard { id: modalGuard; appState: root.appState }
    CommandShortcuts {
        commands: appCommands
        active: modalGuard.windowKeys
        // While a view covers the window, only the commands whose view shows
        // over it act: the settings, quick capture and a new subject. The
        // others would change the window beneath it, and Ctrl+Return moves
        // the covering view on.
        standingDown: root.covered ? ["studyNow", "search", "toggleSidebar", "today", "plan", "progress", "library"] : []
    }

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
