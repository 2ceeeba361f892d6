import QtQuick
import Tolvi.Shell
import Tolvi.Design

// The 52-point bar across the top of a page: the page's own leading and
// trailing content and, while the sidebar is hidden, the search button and
// "Study now" that otherwise live in the sidebar.
Item {
    id: bar
    required property AppState appState
    property real leadingPadding: 40
    property alias leading: leadingSlot.data
    property alias trailing: trailingSlot.data

    // The width the title row takes at the window's left edge.
    readonly property real reservedWidth: 88 + 10 + Theme.scale.len(30) + Theme.scale.len(100) + Theme.scale.len(24)
    // Where the bar starts in the window, measured again once the layout has
    // settled after each change of the bar's width (the sidebar opening or
    // closing, the window resizing).
    property real windowX: 0
    readonly property real leadingInset: Math.max(leadingPadding, reservedWidth - windowX)
    readonly property real trailingInset: Theme.scale.len(20)
    readonly property real spaceForTrailing: width - leadingInset - trailingInset - leadingSlot.width - 8 - 10
    // With the sidebar hidden the page's own controls need 560 points beside
    // the quick controls, or they give way.
    readonly property bool showTrailing: !appState.sidebarHidden || spaceForTrailing >= 560

    height: 52
    onWidthChanged: remeasure.restart()
    Component.onCompleted: remeasure.restart()

    Timer {
        id: remeasure
        interval: 0
        onTriggered: bar.windowX = bar.mapToItem(null, 0, 0).x
    }

    Row {
        id: leadingSlot
        objectName: "pageBarLeading"
        anchors.left: parent.left
        anchors.leftMargin: bar.leadingInset
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: bar.trailingInset
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Row {
            id: trailingSlot
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.showTrailing
            spacing: 10
        }
        TLIconButton {
            objectName: "pageBarSearch"
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.appState.sidebarHidden
            glyph: "search"
            side: 30
            iconSize: 17
            label: qsTrId("Search (Ctrl+K)")
            onClicked: bar.appState.openSheet(ScreenSlots.search, {})
        }
        StudyNowButton {
            objectName: "pageBarStudyNow"
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.appState.sidebarHidden
            designHeight: 32
            glyphSize: 13
            onClicked: bar.appState.openSheet(ScreenSlots.setup, {})
        }
    }
}
