#pragma once
// A tour of the program's own window: every page of the sidebar, the first
// subject's page, the settings overlay section by section, the window's
// sheets (study now, new subject, a concept, quick capture, search), every
// sheet and menu a page declares, the study session runner and the
// onboarding steps. At each place, once the window has settled, the tour
// calls back with the place's name and the item the place shows: the open
// sheet or menu, else the window's content item.
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class AppShell;
class ModelContext;
class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;

namespace WindowTour {

// The program's window, opened as main() opens it, over `store`.
class Window {
public:
    // Over the demo library, in the process's home (set XDG_DATA_HOME and
    // XDG_CONFIG_HOME to a folder of the caller's first).
    static std::unique_ptr<Window> demo();
    // Over the store file at `path`, marked onboarded.
    static std::unique_ptr<Window> onFile(const QString& path);
    ~Window();

    QQuickWindow* window() const { return m_window; }
    AppShell* shell() const { return m_shell; }
    ModelContext* store() const { return m_store.get(); }

private:
    Window() = default;
    bool open(const QStringList& arguments);

    std::unique_ptr<ModelContext> m_store;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    AppShell* m_shell = nullptr;
};

// Every item under `root` in the item tree, `root` first.
QList<QQuickItem*> itemsUnder(QQuickItem* root);

// A short name for an object: its QML type (without the engine's suffix) and,
// when it has one, its object name.
QString describe(const QObject* object);

// Runs the event loop until the item tree under the window's content item
// has stopped changing (at most `limitMs`).
void settle(QQuickWindow* window, int limitMs = 10000);

// For a watch of the GUI thread, which leaves the tour's own looking around
// out: `handed(true)` runs each time the tour's waiting hands the thread back
// to the tour, `handed(false)` just before the tour acts on the window (a
// move, a sheet opened or closed). Empty: nothing runs.
void onHandOver(std::function<void(bool toTour)> handed);

// Runs `made(window)` as soon as a tour's window is made, before it is first
// drawn (for a watch of its first frame). Empty: nothing runs.
void onWindowMade(std::function<void(QQuickWindow*)> made);

// Walks the tour; `at(place, shown)` runs once the window has settled at each
// place. `entering(place)` runs just before the tour moves there (for a watch
// that names what the window was doing). The window ends on the Today page.
void walk(const Window& window, const std::function<void(const QString& place, QQuickItem* shown)>& at,
          const std::function<void(const QString& place)>& entering = {});

} // namespace WindowTour
