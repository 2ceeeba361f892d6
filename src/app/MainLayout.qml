pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.App
import Tolvi.Shell
import Tolvi.Design

// The sidebar beside the page of the current route. The sidebar slides away
// while it is hidden; a change of route builds the new page from scratch.
Item {
    id: layout
    required property AppShell shell
    readonly property AppState appState: shell.state
    property int sidebarDuration: 250
    readonly property real sidebarWidth: Theme.scale.len(276)
    // The route as one value, so that a new subject makes a new page.
    readonly property string routeKey: appState.route.page === RoutePage.Subject
        ? "subject:" + appState.route.subjectID : "page:" + appState.route.page

    Item {
        id: sidebarColumn
        objectName: "sidebarColumn"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: layout.appState.sidebarHidden ? 0 : layout.sidebarWidth
        clip: true
        Behavior on width {
            NumberAnimation { duration: layout.sidebarDuration; easing.type: Easing.OutCubic }
        }
        Sidebar {
            objectName: "sidebar"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            width: layout.sidebarWidth
            shell: layout.shell
        }
    }

    Item {
        id: detail
        objectName: "detail"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: sidebarColumn.right
        anchors.right: parent.right

        Repeater {
            model: [layout.routeKey]
            delegate: RoutePageView {
                width: detail.width
                height: detail.height
                shell: layout.shell
            }
        }
    }
}
