import QtQuick
import Tolvi.App

// The page of the current route. Pages whose screens come later show their
// title in the standard page frame.
Loader {
    id: view
    required property AppShell shell
    readonly property AppState appState: shell.state
    readonly property string subjectName: appState.route.page === RoutePage.Subject
        ? shell.visibleSubjectName(appState.route.subjectID) : ""

    sourceComponent: {
        switch (appState.route.page) {
        case RoutePage.Library: return libraryPage;
        case RoutePage.Plan: return planPage;
        case RoutePage.Progress: return progressPage;
        case RoutePage.Subject: return subjectName.length > 0 ? subjectPage : todayPage;
        default: return todayPage; // Today, and Settings (the settings are an overlay)
        }
    }

    // Qt 6.4 has no bound component behaviour for loaders: the components reach the view by its id.
    // qmllint disable unqualified
    Component {
        id: todayPage
        PlaceholderPage { appState: view.appState; title: qsTranslate("Tolvi", "Today") }
    }
    Component {
        id: planPage
        PlaceholderPage { appState: view.appState; title: qsTranslate("Tolvi", "Plan") }
    }
    Component {
        id: progressPage
        PlaceholderPage {
            appState: view.appState
            title: qsTranslate("Tolvi", "Progress")
            subtitle: qsTranslate("Tolvi", "Mastery, forecasts against real grades, your mistakes and what the AI cost.")
        }
    }
    Component {
        id: subjectPage
        PlaceholderPage { appState: view.appState; title: view.subjectName }
    }
    Component {
        id: libraryPage
        LibraryPage { shell: view.shell }
    }
}
