/*
 * Opens the program's window inside the test process and drives it from place to place, reporting
 * each place once its item tree holds still. Window::demo and Window::onFile build the store, the
 * engine and the shell; walk hands that window to Walk, whose moves go through visit: announce,
 * act, settle, report. The callbacks handOver and windowMade belong to the process and not to one
 * window, so they must be set before the window or tour they are to watch. The steps share one
 * AppState, and visit picks the item to report from whatever is open at that moment, so a sheet
 * left open would change what later places show.
 */
#include "window_tour.h"

#include "app/app_shell.h"
#include "app/app_window.h"
#include "app/startup.h"
#include "model/app_settings.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "model/subject.h"
#include "shell/app_state.h"
#include "shell/screen_slots.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTimer>

namespace WindowTour {

namespace {

const QString kProgram = QStringLiteral("tolvi-study");

// Empty until onHandOver sets it. Both users test it first, since calling an empty std::function
// throws.
std::function<void(bool)> handOver;
std::function<void(QQuickWindow*)> windowMade;

// A nested event loop instead of a sleep: timers, animations and drawing go on while the tour
// waits.
void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    if (handOver) handOver(true);
}

// Runs the tour's action `act` on the window.
template <typename Act>
void acting(Act&& act) {
    // The matching handOver(true) comes from the next wait, so the span a watch measures covers
    // the action and the event handling that follows it.
    if (handOver) handOver(false);
    act();
}


// The QML engine adds suffixes to the class names of QML types, sometimes more than one:
// "Sheet_QMLTYPE_12_QML_34" becomes "Sheet". Without this, names would differ from run to run and
// no comparison by name would hold.
QString typeName(const QMetaObject* meta) {
    static const QRegularExpression engineSuffix(QStringLiteral("(_QML(TYPE)?_[0-9]+)+$"));
    return QString::fromLatin1(meta->className()).remove(engineSuffix);
}

// Whether `o` is of the type `name` (a C++ class or a QML file's type) or derives from it.
bool isA(const QObject* o, const char* name) {
    // Compares names up the chain of base classes because Qt Quick's own types, such as
    // QQuickPopup, have no public header to cast to.
    for (const QMetaObject* meta = o->metaObject(); meta; meta = meta->superClass())
        if (typeName(meta) == QLatin1String(name)) return true;
    return false;
}

// The objects under `root` (items and the objects the items hold) of the type `name`.
QList<QObject*> objectsOf(QQuickItem* root, const char* name) {
    // Popups are plain QObjects and have no place in the item tree, so they are looked for among
    // the direct QObject children of each item. Children that are items are passed over there, as
    // the walk over itemsUnder lists them already and they would be found twice.
    QList<QObject*> out;
    for (QQuickItem* item : itemsUnder(root)) {
        if (isA(item, name)) out << item;
        for (QObject* child : item->children())
            if (!qobject_cast<QQuickItem*>(child) && isA(child, name)) out << child;
    }
    return out;
}

// What the window shows, in a number: every item's place, size, opacity and
// visibility. It stays the same once loading and animations are over.
size_t signature(const QList<QQuickItem*>& items) {
    // Each hash seeds the next, so the order of the items counts as well as their values. An item
    // added or removed changes the number too; a new text or colour in an item of the same size
    // does not.
    size_t seed = 0;
    for (const QQuickItem* i : items)
        seed = qHashMulti(seed, i->x(), i->y(), i->width(), i->height(), i->opacity(), i->isVisible());
    return seed;
}

// A Loader that builds its content in the background may leave every position as it was, so the
// signature alone would look calm too early.
bool loading(const QList<QQuickItem*>& items) {
    constexpr int kLoaderLoading = 2;  // Loader.Loading
    return std::any_of(items.cbegin(), items.cend(), [](const QQuickItem* i) {
        return isA(i, "QQuickLoader") && i->property("status").toInt() == kLoaderLoading;
    });
}

// First in the breadth-first order of itemsUnder; value(0) gives null when there is none.
QObject* firstOf(QQuickItem* root, const char* className) { return objectsOf(root, className).value(0); }

// A tooltip derives from QQuickPopup as well, so it has to be ruled out by name.
bool isSheetOrMenu(const QObject* o) { return isA(o, "QQuickPopup") && !isA(o, "QQuickToolTip"); }

// The item a popup shows (its background's and content's parent).
QQuickItem* popupItem(QObject* popup) {
    auto* content = popup->property("contentItem").value<QQuickItem*>();
    return content ? content->parentItem() : nullptr;
}

class Walk {
public:
    // Keeps references to both callbacks, so they must outlive the walk.
    Walk(const Window& window, const std::function<void(const QString&, QQuickItem*)>& at,
         const std::function<void(const QString&)>& entering)
        : m_window(window), m_state(window.shell()->state()), m_at(at), m_entering(entering) {}

    // Onboarding comes after the other places because it switches the window away from its pages;
    // the closing move to Today then starts from an onboarded store.
    void run() {
        const std::pair<RoutePage::Page, const char*> pages[] = {{RoutePage::Today, "Today"},
                                                                  {RoutePage::Plan, "Plan"},
                                                                  {RoutePage::Progress, "Progress"},
                                                                  {RoutePage::Library, "Library"}};
        for (const auto& [page, name] : pages) {
            // The init-capture `page = page` copies the value out of the structured binding, which
            // a lambda cannot capture directly before C++20.
            visit(QString::fromLatin1(name), [this, page = page] { m_state->go(page); });
            // The window's own sheets and menus once, with the first page's.
            sheetsAndMenus(QString::fromLatin1(name), page == RoutePage::Today ? content() : shownPage());
        }
        // A store without subjects skips the subject page and the material sheets.
        if (const Subject* subject = m_window.store()->first<Subject>()) {
            const qint64 id = subject->persistentID();
            visit(QStringLiteral("Subject page"), [this, id] { m_state->openSubject(id); });
            sheetsAndMenus(QStringLiteral("Subject page"), shownPage());
            materialSheets(*subject);
        }
        settings();
        windowSheets();
        session();
        onboarding();
        acting([this] { m_state->go(RoutePage::Today); });
        settle(m_window.window());
    }

private:
    QQuickItem* content() const { return m_window.window()->contentItem(); }

    // The page of the route (its slot's view), or the content item.
    QQuickItem* shownPage() const { return shown(QStringLiteral("slot:page.")); }
    // Takes the first match in tree order. isVisible is false below a hidden parent too, so slots
    // that are loaded but not on show are passed over.
    QQuickItem* shown(const QString& namePrefix) const {
        for (QQuickItem* item : itemsUnder(content()))
            if (item->objectName().startsWith(namePrefix) && item->isVisible()) return item;
        return content();
    }

    // Moves to `place` by `go`, waits for the window and hands the place
    // over; what the place shows.
    QQuickItem* visit(const QString& place, const std::function<void()>& go) {
        // Runs before the action, so a watch knows the place's name by the time the window starts
        // to work on it.
        if (m_entering) m_entering(place);
        acting(go);
        settle(m_window.window());
        // The settings overlay and the search layer cover the page; a sheet or menu covers all.
        QQuickItem* scope = m_state->isOpen(ScreenSlots::settings) ? shown(QStringLiteral("settingsOverlay"))
                            : m_state->isOpen(ScreenSlots::search) ? shown(QStringLiteral("searchLayer"))
                                                                    : content();
        for (QObject* popup : objectsOf(content(), "QQuickPopup"))
            if (isSheetOrMenu(popup) && popup->property("opened").toBool())
                if (QQuickItem* item = popupItem(popup)) scope = item;
        m_at(place, scope);
        return scope;
    }

    // Opens, one at a time, each kind of sheet and menu declared under `root`
    // (the first of each kind: a menu of every row is the same menu).
    void sheetsAndMenus(const QString& place, QQuickItem* root) {
        // Opening or closing one popup can destroy others, for instance when a list is rebuilt.
        // QPointer turns those entries null and the loop skips them.
        QList<QPointer<QObject>> popups;
        // A popup already on show is left alone: closing it after its turn would take away the
        // place being toured.
        for (QObject* p : objectsOf(root, "QQuickPopup"))
            if (isSheetOrMenu(p) && !p->property("visible").toBool()) popups << p;
        // Kept for this call only, so the same kind is opened again under another place. The key
        // is the type with the object name, so two menus of one type with different names count as
        // two kinds.
        QSet<QString> kinds;
        for (const QPointer<QObject>& popup : std::as_const(popups)) {
            if (!popup) continue;
            const QString kind = describe(popup);
            if (kinds.contains(kind)) continue;
            kinds.insert(kind);
            visit(place + QStringLiteral(" › ") + kind, [popup] {
                // invokeMethod returns false when the popup has no callable open(); setting
                // `visible` shows it then.
                if (!QMetaObject::invokeMethod(popup, "open")) popup->setProperty("visible", true);
            });
            // Checked again because the popup may have gone while the window settled.
            acting([&popup] { if (popup) QMetaObject::invokeMethod(popup, "close"); });
            settle(m_window.window());
        }
    }

    // The materials card's sheets, made when first asked for: the editor of
    // a material's text and the sheet that adds pasted text or a link.
    void materialSheets(const Subject& subject) {
        QObject* card = firstOf(content(), "MaterialsCard");
        auto* model = card ? card->property("model").value<QObject*>() : nullptr;
        if (!model) return;
        // Filled inside the first action and read by the closing one, hence captured by reference
        // in both.
        QPointer<QObject> paste;
        visit(QStringLiteral("Subject page › PasteSheet"), [card, &paste] {
            QVariant made;
            // A function written in QML returns its value as a QVariant, so the return argument
            // has to be of that type for the call to match.
            QMetaObject::invokeMethod(card, "ensurePasteSheet", Q_RETURN_ARG(QVariant, made));
            paste = made.value<QObject*>();
            if (paste) QMetaObject::invokeMethod(paste, "open");
        });
        acting([&paste] { if (paste) QMetaObject::invokeMethod(paste, "close"); });
        if (subject.materials().isEmpty()) return;
        const qint64 material = subject.materials().first()->persistentID();
        visit(QStringLiteral("Subject page › MaterialEditorSheet"),
              [model, material] { QMetaObject::invokeMethod(model, "openEditor", Q_ARG(qint64, material)); });
        acting([model] { QMetaObject::invokeMethod(model, "closeEditor"); });
        settle(m_window.window());
    }

    void settings() {
        visit(QStringLiteral("Settings"), [this] { m_state->openSheet(ScreenSlots::settings); });
        // Looked up after the visit, when the overlay has been opened and its items are in the
        // tree.
        QObject* frame = firstOf(content(), "SettingsFrame");
        if (!frame) return;
        for (const QVariant& s : frame->property("sections").toList()) {
            const QString section = s.toMap().value(QStringLiteral("id")).toString();
            // One empty tab makes an ordinary section run through the inner loop once. For "ai"
            // the list is replaced by its tabs, so that section is visited once per tab, each
            // under a name like "Settings › ai › tab".
            QStringList tabs{QString()};
            if (section == QLatin1String("ai")) {
                tabs.clear();
                for (const QVariant& t : frame->property("aiTabs").toList())
                    tabs << t.toMap().value(QStringLiteral("id")).toString();
            }
            for (const QString& tab : std::as_const(tabs)) {
                const QString place = QStringLiteral("Settings › ") + section + (tab.isEmpty() ? QString() : QStringLiteral(" › ") + tab);
                // The overlay stays open; each move only sets properties on its frame.
                visit(place, [frame, section, tab] {
                    frame->setProperty("section", section);
                    if (!tab.isEmpty()) frame->setProperty("aiTab", tab);
                });
                sheetsAndMenus(place, shown(QStringLiteral("settingsOverlay")));
            }
        }
        acting([this] { m_state->closeSheet(ScreenSlots::settings); });
        settle(m_window.window());
    }

    void windowSheets() {
        ModelContext& store = *m_window.store();
        const Concept* concept_ = store.first<Concept>();
        // 0 stands for a store without concepts.
        const qint64 conceptID = concept_ ? concept_->persistentID() : 0;
        const std::pair<const char*, std::function<void()>> sheets[] = {
            {"Study now", [this] { m_state->openSetup(); }},
            {"New subject", [this] { m_state->openSheet(ScreenSlots::newSubject); }},
            {"Concept", [this, conceptID] { m_state->openConcept(conceptID); }},
            {"Quick capture", [this] { m_state->openSheet(ScreenSlots::capture); }},
            {"Search", [this] { m_state->openSheet(ScreenSlots::search); }},
        };
        for (const auto& [name, open] : sheets) {
            // visit returns the item on show, so the search for further sheets and menus stays
            // within the sheet just opened.
            sheetsAndMenus(QString::fromLatin1(name), visit(QString::fromLatin1(name), open));
            acting([this] {
                // keys() gives a list of its own, so closing slots does not disturb the loop.
                for (const QString& slot : m_state->sheets().keys()) m_state->closeSheet(slot);
            });
            settle(m_window.window());
        }
    }

    void session() {
        AppShell* shell = m_window.shell();
        visit(QStringLiteral("Study session"), [shell, this] {
            // The session is inserted and saved before it becomes the active one, so the runner
            // starts on a record the store already holds.
            auto* s = shell->store()->insert(new StudySession());
            shell->saveNow();
            m_state->setActiveSession(s);
        });
        acting([this] { m_state->endSession(); });
        settle(m_window.window());
    }

    // The onboarding's steps up to the first subject (the next one sets the
    // subject up).
    void onboarding() {
        AppShell* shell = m_window.shell();
        // Turning the flag off brings up the onboarding in the running window; turning it on leads
        // back out.
        const auto onboarded = [shell](bool on) {
            shell->store()->currentSettings()->setOnboarded(on);
            shell->saveNow();
        };
        visit(QStringLiteral("Onboarding, step 1"), [&] { onboarded(false); });
        sheetsAndMenus(QStringLiteral("Onboarding, step 1"), shown(QStringLiteral("slot:full.onboarding")));
        if (QObject* model = firstOf(content(), "OnboardingModel")) {
            const int last = model->property("lastStep").toInt();
            // The step is read from the model again on each round. With step 0 and lastStep 3 the
            // loop presses primary twice, visiting "step 2" and "step 3", and stops at step 2,
            // before the last one. Labels count from one and name the step being entered, hence
            // step + 2.
            for (int step = model->property("step").toInt(); step < last - 1; step = model->property("step").toInt()) {
                // A step that waits for input the tour does not give ends the loop here.
                if (!model->property("primaryEnabled").toBool()) break;
                visit(QStringLiteral("Onboarding, step %1").arg(step + 2), [model] { QMetaObject::invokeMethod(model, "primary"); });
                // If the press did not move the model on, the loop would repeat the same step for
                // ever.
                if (model->property("step").toInt() == step) break;
                sheetsAndMenus(QStringLiteral("Onboarding, step %1").arg(step + 2), shown(QStringLiteral("slot:full.onboarding")));
            }
        }
        acting([&] { onboarded(true); });
        settle(m_window.window());
    }

    const Window& m_window;
    AppState* m_state;
    const std::function<void(const QString&, QQuickItem*)>& m_at;
    const std::function<void(const QString&)>& m_entering;
};

} // namespace

std::unique_ptr<Window> Window::demo() {
    const QStringList arguments{kProgram, QStringLiteral("--demo")};
    QSettings userDefaults;
    Startup::Started started = Startup::start(arguments, userDefaults);
    // Start-up can end in an exit code instead of a store; either way there is no window to give.
    if (started.exitCode || !started.store) return nullptr;
    // The constructor is private, which make_unique cannot reach.
    std::unique_ptr<Window> w(new Window);
    w->m_store = std::move(started.store);
    return w->open(arguments) ? std::move(w) : nullptr;
}

std::unique_ptr<Window> Window::onFile(const QString& path) {
    std::unique_ptr<Window> w(new Window);
    w->m_store = ModelContext::open(path);
    if (!w->m_store) return nullptr;
    // Set and saved before the window opens, so that it starts on its pages and not in the
    // onboarding.
    w->m_store->currentSettings()->setOnboarded(true);
    w->m_store->save();
    return w->open({kProgram}) ? std::move(w) : nullptr;
}

// The engine's objects work on the store, so the engine goes first. The destructor is defined here
// because the header only declares the types the unique_ptrs hold.
Window::~Window() { m_engine.reset(); }

bool Window::open(const QStringList& arguments) {
    m_engine = std::make_unique<QQmlApplicationEngine>();
    if (!AppWindow::open(*m_engine, *m_store, arguments)) return false;
    // The window and the shell belong to the engine; these are borrowed pointers that end with it.
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().value(0));
    m_shell = m_engine->findChild<AppShell*>();
    if (!m_window || !m_shell) return false;
    // Called before settle first runs the event loop here, so a watch is in place in time for the
    // early frames.
    if (windowMade) windowMade(m_window);
    m_window->resize(AppWindow::kDefaultSize.toSize());
    settle(m_window);
    return true;
}

QList<QQuickItem*> itemsUnder(QQuickItem* root) {
    QList<QQuickItem*> out;
    if (!root) return out;
    out << root;
    // Breadth first: the list grows while the index moves along it, and the loop ends once the
    // last item adds no children. An index is needed because appending would invalidate iterators.
    for (qsizetype i = 0; i < out.size(); ++i) out << out[i]->childItems();
    return out;
}

QString describe(const QObject* object) {
    QString type = typeName(object->metaObject());
    if (!object->objectName().isEmpty()) type += QStringLiteral(" \"%1\"").arg(object->objectName());
    return type;
}

// Returns after three looks in a row that match the one before with no Loader at work. The first
// look has nothing to match, so a still window takes four rounds, about 200 ms. An animation that
// never ends runs to the limit, and the return does not tell the two cases apart.
void settle(QQuickWindow* window, int limitMs) {
    QElapsedTimer waited;
    waited.start();
    size_t last = 0;
    int calm = 0;
    while (calm < 3 && waited.elapsed() < limitMs) {
        wait(50);
        const QList<QQuickItem*> items = itemsUnder(window->contentItem());
        const size_t now = signature(items);
        calm = now == last && !loading(items) ? calm + 1 : 0;
        last = now;
    }
}

void onHandOver(std::function<void(bool)> handed) { handOver = std::move(handed); }

void onWindowMade(std::function<void(QQuickWindow*)> made) { windowMade = std::move(made); }

void walk(const Window& window, const std::function<void(const QString&, QQuickItem*)>& at,
          const std::function<void(const QString&)>& entering) {
    Walk(window, at, entering).run();
}

} // namespace WindowTour
