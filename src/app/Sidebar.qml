pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.App
import Tolvi.Shell
import Tolvi.Design

// The left column: search, the four pages, the subjects with the days to
// their next test, and at the bottom "Study now" (or what the AI is doing),
// quick capture and the settings.
Rectangle {
    id: sidebar
    required property AppShell shell
    readonly property AppState appState: shell.state
    // The band the title row takes at the top of the window.
    property real topInset: 52

    color: Theme.sidebar

    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: Theme.line
    }

    Column {
        id: navigation
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: sidebar.topInset + 8
        anchors.leftMargin: 12
        anchors.rightMargin: 13
        spacing: 2

        SearchRow {
            width: parent.width
            onClicked: sidebar.appState.openSheet(ScreenSlots.search, {})
        }
        Item { width: 1; height: 6 }
        Repeater {
            model: [
                { title: qsTrId("Today"), glyph: "sun", page: RoutePage.Today },
                { title: qsTrId("Plan"), glyph: "calendar", page: RoutePage.Plan },
                { title: qsTrId("Progress"), glyph: "progress", page: RoutePage.Progress },
                { title: qsTrId("Library"), glyph: "library", page: RoutePage.Library }
            ]
            delegate: SidebarItem {
                required property var modelData
                objectName: "pageRow_" + modelData.glyph
                width: navigation.width
                title: modelData.title
                glyph: modelData.glyph
                selected: sidebar.appState.route.page === modelData.page
                onClicked: sidebar.appState.go(modelData.page)
            }
        }
    }

    Item {
        id: subjectsHeader
        anchors.top: navigation.bottom
        anchors.topMargin: 24
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 12 + 10
        anchors.rightMargin: 13 + 4
        height: plus.height + 6
        TLText {
            anchors.verticalCenter: plus.verticalCenter
            text: qsTrId("Subjects")
            weight: Font.Medium
            size: 13
            color: Theme.inkMuted
        }
        TLIconButton {
            id: plus
            objectName: "newSubjectButton"
            anchors.right: parent.right
            glyph: "plus"
            side: 26
            iconSize: 16
            weight: 1.7
            label: qsTrId("New subject (Ctrl+N)")
            onClicked: sidebar.appState.openSheet(ScreenSlots.newSubject, {})
        }
    }

    ListView {
        id: subjectList
        objectName: "subjectList"
        anchors.top: subjectsHeader.bottom
        anchors.bottom: bottomBlock.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 13
        clip: true
        spacing: 2
        boundsBehavior: Flickable.StopAtBounds
        model: sidebar.shell.subjects
        delegate: SidebarItem {
            id: row
            required property double persistentID
            required property string name
            required property string colorHex
            required property string daysText
            required property bool nextExamSoon
            required property string accessibleName
            objectName: "subjectRow"
            width: subjectList.width
            title: row.name
            Accessible.name: row.accessibleName
            selected: sidebar.appState.route.page === RoutePage.Subject && sidebar.appState.route.subjectID === row.persistentID
            onClicked: sidebar.appState.openSubject(row.persistentID)
            SubjectSquare { anchors.verticalCenter: parent.verticalCenter; hex: row.colorHex; size: 10 }
            trailing: TLText {
                objectName: "daysText"
                visible: row.daysText.length > 0
                text: row.daysText
                weight: row.nextExamSoon ? Font.Medium : Font.Normal
                size: 13
                color: row.nextExamSoon ? Theme.accentInk : Theme.inkMuted
            }
        }
    }

    TLText {
        objectName: "emptySubjects"
        visible: subjectList.count === 0
        anchors.top: subjectList.top
        anchors.left: subjectList.left
        anchors.right: subjectList.right
        leftPadding: 10
        rightPadding: 10
        topPadding: 6
        bottomPadding: 6
        wrapMode: Text.Wrap
        text: qsTrId("No subjects yet. Press Ctrl+N to add the first one.")
        size: 14
        color: Theme.inkMuted
    }

    SidebarBottom {
        id: bottomBlock
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: 1
        anchors.bottom: parent.bottom
        shell: sidebar.shell
    }

}
