import QtQuick
import Tolvi.App
import Tolvi.Shell

// The page of the current route: the file of the route's page slot when a
// screen module fills it, else the standard page frame with the page's title.
Item {
    id: view
    required property AppShell shell
    readonly property AppState appState: shell.state
    readonly property string subjectName: appState.route.page === RoutePage.Subject
        ? shell.visibleSubjectName(appState.route.subjectID) : ""
    // Settings has no page of its own (it is an overlay): Today shows for it,
    // and for a subject that is gone or archived.
    readonly property var page: {
        switch (appState.route.page) {
        case RoutePage.Library:
            return { slot: ScreenSlots.library, title: qsTrId("Library") };
        case RoutePage.Plan:
            return { slot: ScreenSlots.plan, title: qsTrId("Plan") };
        case RoutePage.Progress:
            return { slot: ScreenSlots.progress, title: qsTrId("Progress"),
                     subtitle: qsTrId("Mastery, forecasts against real grades, your mistakes and what the AI cost.") };
        case RoutePage.Subject:
            if (subjectName.length > 0)
                return { slot: ScreenSlots.subject, title: subjectName };
            break;
        default:
            break;
        }
        return { slot: ScreenSlots.today, title: qsTrId("Today") };
    }

    // A subject archived while its page shows turns the page into Today: a
    // new slot builds its page from scratch. The page is made over the frames
    // after the one that shows the window's frame (sidebar, title row and an
    // empty page area), so opening the window never waits for it. It shows
    // once made: while it is made its items already stand in the window with
    // their bindings still to come, and Tab would reach them. Qt 6.4 has
    // no bound component behaviour for the placeholder: it reaches the view by
    // its id.
    // qmllint disable unqualified
    Repeater {
        model: [view.page.slot]
        delegate: SlotView {
            madeLater: true
            width: view.width
            height: view.height
            name: view.page.slot
            context: view.shell.context
            placeholder: PlaceholderPage {
                context: view.shell.context
                title: view.page.title
                subtitle: view.page.subtitle ?? ""
            }
        }
    }
    // qmllint enable unqualified
}
