// The window state and its commands: change-only notifications, the toast's
// 3.5-second rule on a fake clock, the menu commands with their shortcuts,
// the launch task's switches after the provider refresh, and the developer
// switches' parsing and output lines.
#include "shell/app_state.h"
#include "app/commands.h"
#include "app/developer_switches.h"
#include "app/launch_task.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "model/subject.h"
#include "../ai/await_task.h"

#include <QCoro/QCoroTimer>
#include <QPointer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {
// A clock for the toast's timers: callbacks run when the test moves time on.
struct FakeClock {
    // One scheduled callback. `due` is an absolute time on the fake clock in milliseconds, and
    // `context` turns null by itself when its object is destroyed.
    struct Pending {
        qint64 due;
        QPointer<QObject> context;
        std::function<void()> f;
    };
    qint64 now = 0;
    QList<Pending> pending;

    // The returned function keeps a pointer to this clock, so the clock must outlive the state
    // that uses it; tests declare the clock first for that reason.
    AppState::Scheduler scheduler() {
        return [this](std::chrono::milliseconds delay, QObject* context, std::function<void()> f) {
            // The delay becomes an absolute time at once: 3500 ms requested at 1000 is due at
            // 4500.
            pending.append({now + delay.count(), context, std::move(f)});
        };
    }
    // Moves time to `t` and runs what is due, including entries due exactly at `t`. Callbacks run
    // in the order they were scheduled, not by due time. One that schedules more work appends to
    // the list, and this same loop still reaches the new entry.
    void advanceTo(qint64 t) {
        now = t;
        for (qsizetype i = 0; i < pending.size();) {
            if (pending[i].due > now) {
                ++i;
                continue;
            }
            // Taken out of the list before it runs, because the callback may append and move the
            // list's storage. `i` stays put, since the next entry slides into its place.
            Pending p = pending.takeAt(i);
            // If the context object is gone the callback is dropped, as with a QTimer single shot
            // that has a context.
            if (p.context) p.f();
        }
    }
};

// One row of the notification table: `first` prepares the state unobserved, `second` is the step
// that is watched. The signal is kept as SIGNAL() text so rows with different signals fit in one
// list.
struct Assignment {
    const char* name;
    std::function<void(AppState&)> first;
    std::function<void(AppState&)> second;
    const char* signal;
    bool notifies;
};
} // namespace

// Covers the state object alone, the commands that act on it, and the launch switches applied to
// it. Most tests build a fresh AppState and count signals with QSignalSpy, because an extra
// notification is as much a failure as a missing one.
class TestAppState : public QObject {
    Q_OBJECT
private slots:
    void notifiesOnlyOnChange();
    void toggleSidebarAlwaysNotifies();
    void noSidebarSwitchIsWhole();
    void toastClearsAfterItsOwnTime();
    void toastNeverClearsEarly();
    void commandsAndShortcuts_data();
    void commandsAndShortcuts();
    void openCommandOfOpenSheetChangesNothing();
    void launchSwitches_data();
    void launchSwitches();
    void launchWaitsForProviderRefresh();
    void sizeAndPointParsing();
    void measurementLines();
};

void TestAppState::notifiesOnlyOnChange() {
    auto store = ModelContext::openInMemory();
    auto* algebra = store->insert(new Subject("Algebra"));
    auto* history = store->insert(new Subject("History"));
    auto* session = store->insert(new StudySession());
    auto* other = store->insert(new StudySession());
    auto* focused = store->insert(new Concept());
    store->save();
    const auto route = [](Route r) { return [r](AppState& s) { s.setRoute(r); }; };
    // Captures by value, since the returned function runs long after this helper's parameters are
    // gone.
    const auto setup = [](qint64 subject, QStringList ids) {
        return [=](AppState& s) { s.openSetup(subject, ids); };
    };
    // Rows mostly come in pairs: the same value set twice must stay silent, a different one must
    // signal. Going from subject 7 to 7 gives no signal, from 7 to 8 gives one. List order counts,
    // so a, b followed by b, a is a change.
    const QList<Assignment> cases = {
        {"today again", route(RoutePage::Today), route(RoutePage::Today), SIGNAL(routeChanged()), false},
        {"same subject", route(Route::subject(7)), route(Route::subject(7)), SIGNAL(routeChanged()), false},
        {"other subject", route(Route::subject(7)), route(Route::subject(8)), SIGNAL(routeChanged()), true},
        {"plan to library", route(RoutePage::Plan), route(RoutePage::Library), SIGNAL(routeChanged()), true},
        {"sheet opened twice", [](AppState& s) { s.openSheet(ScreenSlots::setup); },
         [](AppState& s) { s.openSheet(ScreenSlots::setup); }, SIGNAL(sheetsChanged()), false},
        {"closed sheet opened", [](AppState& s) { s.closeSheet(ScreenSlots::search); },
         [](AppState& s) { s.openSheet(ScreenSlots::search); }, SIGNAL(sheetsChanged()), true},
        {"closed sheet closed", [](AppState& s) { s.closeSheet(ScreenSlots::search); },
         [](AppState& s) { s.closeSheet(ScreenSlots::search); }, SIGNAL(sheetsChanged()), false},
        {"same subject to set up", setup(algebra->persistentID(), {}), setup(algebra->persistentID(), {}),
         SIGNAL(sheetsChanged()), false},
        {"other subject to set up", setup(algebra->persistentID(), {}), setup(history->persistentID(), {}),
         SIGNAL(sheetsChanged()), true},
        {"same session", [=](AppState& s) { s.setActiveSession(session); },
         [=](AppState& s) { s.setActiveSession(session); }, SIGNAL(activeSessionChanged()), false},
        {"other session", [=](AppState& s) { s.setActiveSession(session); },
         [=](AppState& s) { s.setActiveSession(other); }, SIGNAL(activeSessionChanged()), true},
        {"focused closed", [=](AppState& s) { s.openConcept(focused->persistentID()); },
         [](AppState& s) { s.openConcept(0); }, SIGNAL(sheetsChanged()), true},
        {"equal list", setup(0, {"a", "b"}), setup(0, {"a", "b"}), SIGNAL(sheetsChanged()), false},
        {"reordered list", setup(0, {"a", "b"}), setup(0, {"b", "a"}), SIGNAL(sheetsChanged()), true},
        {"same toast", [](AppState& s) { s.setToast("Saved"); }, [](AppState& s) { s.setToast("Saved"); },
         SIGNAL(toastChanged()), false},
        {"empty toast is not no toast", [](AppState& s) { s.setToast(QString()); },
         [](AppState& s) { s.setToast(QLatin1String("")); }, SIGNAL(toastChanged()), true},
    };
    for (const Assignment& c : cases) {
        AppState state;
        c.first(state);
        // The spy is attached after the first step, so signals from the preparation are not
        // counted.
        QSignalSpy spy(&state, c.signal);
        c.second(state);
        // Exactly one signal is required for a change; two would fail as well.
        QVERIFY2(spy.count() == (c.notifies ? 1 : 0), c.name);
    }
}

void TestAppState::toggleSidebarAlwaysNotifies() {
    AppState state;
    QSignalSpy spy(&state, &AppState::sidebarHiddenChanged);
    // The command's return value says whether the id was known, so it is checked apart from the
    // effect.
    QVERIFY(runAppCommand("toggleSidebar", state));
    QVERIFY(state.sidebarHidden());
    QVERIFY(runAppCommand("toggleSidebar", state));
    QVERIFY2(!state.sidebarHidden(), "twice returns the sidebar to its first state");
    QCOMPARE(spy.count(), 2);
    state.setSidebarHidden(false); // the split view writing the value it already has
    // Still two: setting the current value emits nothing, so a view may write its state back
    // without starting a loop of notifications.
    QCOMPARE(spy.count(), 2);
}

void TestAppState::noSidebarSwitchIsWhole() {
    // The switch is found behind another one, so its position does not matter as long as it
    // follows the program name. The unique_ptr takes ownership of the returned state.
    std::unique_ptr<AppState> hidden(AppState::forArguments({"tolvi-study", "--demo", "--no-sidebar"}));
    QVERIFY(hidden->sidebarHidden());
    // One extra letter makes it a different switch, so matching by prefix would fail here.
    std::unique_ptr<AppState> prefix(AppState::forArguments({"tolvi-study", "--no-sidebarx"}));
    QVERIFY(!prefix->sidebarHidden());
    std::unique_ptr<AppState> program(AppState::forArguments({"--no-sidebar"}));
    QVERIFY2(!program->sidebarHidden(), "the program's own name is no switch");
    QCOMPARE(program->route(), Route(RoutePage::Today));
}

// The real timer: a coarse one may fire up to 5 % early. Only the lower bound
// is checked, which a busy machine cannot break.
void TestAppState::toastNeverClearsEarly() {
    AppState state;
    QElapsedTimer shown;
    // -1 stands for not cleared yet, which no elapsed time can equal.
    qint64 clearedAfter = -1;
    // The signal comes both when the toast appears and when it goes; only a null toast marks the
    // clearing.
    connect(&state, &AppState::toastChanged, this, [&] {
        if (state.toast().isNull()) clearedAfter = shown.elapsed();
    });
    // Has to start before `showToast`, because the handler above reads the clock.
    shown.start();
    state.showToast("Saved");
    // Keeps the event loop running while it polls, so the real timer can fire. The 20 seconds are
    // only a limit for failure, not an expected duration.
    QTRY_VERIFY_WITH_TIMEOUT(clearedAfter >= 0, 20000);
    QVERIFY2(clearedAfter >= AppState::kToastDuration.count(), qPrintable(QString::number(clearedAfter)));
}

void TestAppState::toastClearsAfterItsOwnTime() {
    FakeClock clock;
    AppState state;
    // Must be set before the first toast, or that toast would be timed by the real clock.
    state.setScheduler(clock.scheduler());

    // A replacing toast keeps its own full time; the first timer leaves it alone.
    state.showToast("Saved");
    clock.advanceTo(1000);
    state.showToast("Couldn't save");
    QCOMPARE(state.toast(), QString("Couldn't save"));
    // The first toast was due at 0 + 3500. Its callback runs now and must not clear the text that
    // replaced it.
    clock.advanceTo(3500);
    QCOMPARE(state.toast(), QString("Couldn't save"));
    clock.advanceTo(4499);
    QCOMPARE(state.toast(), QString("Couldn't save"));
    // The second toast began at 1000, so it ends at 1000 + 3500 = 4500. The check at 4499 pins the
    // edge from the other side.
    clock.advanceTo(4500);
    QVERIFY(state.toast().isNull());

    // The same text again does not extend the first one; the second timer finds nothing.
    QSignalSpy spy(&state, &AppState::toastChanged);
    // Shown at 4500, so due at 8000. The repeat at 5500 schedules a second callback for 9000.
    state.showToast("Imported notes.pdf");
    clock.advanceTo(5500);
    state.showToast("Imported notes.pdf");
    // Only the first showing signalled; the repeat set a text that was already there.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(state.toast(), QString("Imported notes.pdf"));
    clock.advanceTo(8000);
    QVERIFY(state.toast().isNull());
    clock.advanceTo(9000);
    // One signal for showing and one for clearing at 8000. The callback at 9000 adds none.
    QCOMPARE(spy.count(), 2);
    // Both callbacks have run, so the quiet result is not due to one still waiting.
    QVERIFY(clock.pending.isEmpty());
}

void TestAppState::commandsAndShortcuts_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("shortcut");
    // Holds "sheet=" with a slot, "route=" with a page number, or the bare name of a boolean
    // property that must become true.
    QTest::addColumn<QString>("effect");
    QTest::newRow("settings") << "settings" << "Ctrl+," << "sheet=" + ScreenSlots::settings;
    QTest::newRow("new subject") << "newSubject" << "Ctrl+N" << "sheet=" + ScreenSlots::newSubject;
    QTest::newRow("quick capture") << "quickCapture" << "Ctrl+Shift+N" << "sheet=" + ScreenSlots::capture;
    QTest::newRow("study now") << "studyNow" << "Ctrl+Return" << "sheet=" + ScreenSlots::setup;
    QTest::newRow("search") << "search" << "Ctrl+K" << "sheet=" + ScreenSlots::search;
    QTest::newRow("toggle sidebar") << "toggleSidebar" << "Ctrl+Alt+S" << "sidebarHidden";
    QTest::newRow("today") << "today" << "Ctrl+1" << "route=1";
    QTest::newRow("plan") << "plan" << "Ctrl+2" << "route=2";
    QTest::newRow("progress") << "progress" << "Ctrl+3" << "route=3";
    QTest::newRow("library") << "library" << "Ctrl+4" << "route=4";
}

void TestAppState::commandsAndShortcuts() {
    QFETCH(QString, id);
    QFETCH(QString, shortcut);
    QFETCH(QString, effect);
    QCOMPARE(shortcutText(id), shortcut);
    AppState state;
    // Starts on a page no row leads to. A new state is already on Today, so without this the
    // "today" row would pass even if the command did nothing.
    state.go(RoutePage::Settings);
    QVERIFY(runAppCommand(id, state));
    // Both prefixes are six characters long, hence `mid(6)`. Pages are compared by number, so
    // renumbering the page enum breaks these rows. For sheets the whole key list is compared,
    // which also rules out a second open sheet.
    if (effect.startsWith("route=")) QCOMPARE(int(state.route().page), effect.mid(6).toInt());
    else if (effect.startsWith("sheet=")) QCOMPARE(state.sheets().keys(), QStringList{effect.mid(6)});
    else QVERIFY2(state.property(effect.toLatin1()).toBool(), qPrintable(effect));
    // An unknown id is refused with false.
    QVERIFY(!runAppCommand("no-such-command", state));
}

void TestAppState::openCommandOfOpenSheetChangesNothing() {
    AppState state;
    AppCommands commands;
    // The commands need a state to act on before anything is triggered.
    commands.setState(&state);
    QVERIFY(commands.trigger("newSubject"));
    QSignalSpy spy(&state, &AppState::sheetsChanged);
    // Still true although nothing changes: the result reports that the command exists, not that it
    // had an effect.
    QVERIFY(commands.trigger("newSubject"));
    QCOMPARE(spy.count(), 0);
    // Every shortcut is bound once across the whole table.
    QSet<QString> seen;
    // A command can have several key sequences, so each one is checked against those of all
    // commands before it.
    for (const QVariant& c : commands.commands())
        for (const QString& s : c.toMap().value("sequences").toStringList()) {
            QVERIFY2(!seen.contains(s), qPrintable(s));
            seen << s;
        }
}

// Each row pairs a command line with the one visible result it should have. Unknown or empty page
// names fall back to the oldest subject, and with no subject in the store the state stays as it
// was.
void TestAppState::launchSwitches_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("withSubjects");
    QTest::addColumn<QString>("expected"); // "search", "route=N", "subject", "settings", "setup", "session", "nothing"
    // Puts a program name in front, because the first argument is not read as a switch. The last
    // row leaves the helper out to show exactly that.
    const auto args = [](QStringList more) { return QStringList{"tolvi-study"} + more; };
    QTest::newRow("plan") << args({"--open=plan"}) << true << "route=2";
    QTest::newRow("progress") << args({"--open=progress"}) << true << "route=3";
    QTest::newRow("settings") << args({"--open=settings"}) << true << "settings";
    QTest::newRow("setup") << args({"--open=setup"}) << true << "setup";
    QTest::newRow("library is the oldest subject") << args({"--open=library"}) << true << "subject";
    QTest::newRow("today is the oldest subject") << args({"--open=today"}) << true << "subject";
    QTest::newRow("capital Plan is no page") << args({"--open=Plan"}) << true << "subject";
    QTest::newRow("empty text") << args({"--open="}) << true << "subject";
    QTest::newRow("no subject: nothing") << args({"--open=library"}) << false << "nothing";
    // With two --open switches the earlier one decides: plan is page 2, progress would be 3.
    QTest::newRow("first open counts") << args({"--open=plan", "--open=progress"}) << true << "route=2";
    QTest::newRow("empty search opens the palette") << args({"--search="}) << true << "search";
    QTest::newRow("preview session") << args({"--open=quiz"}) << true << "session";
    QTest::newRow("program name is no switch") << QStringList{"--open=plan"} << true << "nothing";
}

void TestAppState::launchSwitches() {
    QFETCH(QStringList, args);
    QFETCH(bool, withSubjects);
    QFETCH(QString, expected);
    auto store = ModelContext::openInMemory();
    // Stays null when the row has no subjects. It is read only for the "subject" result, and the
    // rows expecting that all create subjects.
    Subject* oldest = nullptr;
    if (withSubjects) {
        // Inserted first on purpose, so picking the first inserted subject would give the wrong
        // one. The choice has to follow the creation date: September 2025 comes before March 2026.
        auto* newer = store->insert(new Subject("Newer"));
        newer->setCreatedAt(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
        oldest = store->insert(new Subject("Oldest, archived"));
        oldest->setCreatedAt(QDateTime(QDate(2025, 9, 1), QTime(9, 0)));
        // Being archived does not exclude a subject from this choice.
        oldest->setArchived(true);
        store->save();
    }
    QString seededKind;
    const LaunchTask::PreviewSeeder seeder = [&](ModelContext& ctx, const QString& kind) {
        seededKind = kind;
        return ctx.insert(new StudySession());
    };
    AppState state;
    LaunchTask::applySwitches(args, state, store.get(), seeder);

    // Comparing against the expected word tests both directions: the named sheet must be open and
    // the others must stay closed.
    QCOMPARE(state.isOpen(ScreenSlots::search), expected == "search");
    QCOMPARE(state.isOpen(ScreenSlots::settings), expected == "settings");
    QCOMPARE(state.isOpen(ScreenSlots::setup), expected == "setup");
    QCOMPARE(state.activeSession() != nullptr, expected == "session");
    if (expected == "session") QCOMPARE(seededKind, QString("quiz"));
    // Rows that open a sheet or a session end in the last branch, so they also check that the
    // route stays on Today.
    if (expected.startsWith("route=")) QCOMPARE(int(state.route().page), expected.mid(6).toInt());
    else if (expected == "subject") QCOMPARE(state.route(), Route::subject(oldest->persistentID()));
    else QCOMPARE(state.route(), Route(RoutePage::Today));
}

void TestAppState::launchWaitsForProviderRefresh() {
    auto store = ModelContext::openInMemory();
    AppState state;
    bool refreshed = false;
    // A coroutine lambda keeps its captures in the lambda object, not in the coroutine, so that
    // object must live until the task has finished. Here the task is awaited before the locals go
    // away.
    const auto slowRefresh = [&]() -> QCoro::Task<void> {
        co_await QCoro::sleepFor(std::chrono::milliseconds(150));
        refreshed = true;
    };
    QCoro::Task<void> task = LaunchTask::run({"tolvi-study", "--open=plan", "--search=matrix"}, state, store.get(),
                                             slowRefresh);
    // 50 of the 150 ms: the refresh has begun but cannot have ended, so neither the page nor the
    // search may have changed yet.
    QTest::qWait(50);
    QVERIFY2(!state.isOpen(ScreenSlots::search) && state.route() == Route(RoutePage::Today), "nothing before the refresh ends");
    // Waits for the whole launch task; afterwards both switches must have taken effect, not just
    // one.
    awaitTask(std::move(task));
    QVERIFY(refreshed);
    QVERIFY(state.isOpen(ScreenSlots::search));
    QCOMPARE(state.route(), Route(RoutePage::Plan));
}

void TestAppState::sizeAndPointParsing() {
    using namespace DeveloperSwitches;
    QCOMPARE(parseSize("900x600"), std::optional<QSizeF>(QSizeF(900, 600)));
    // Empty pieces between separators are ignored, so the doubled and trailing x do no harm.
    // Exactly two numbers must remain, which is why three are refused below.
    QCOMPARE(parseSize("900xx600x"), std::optional<QSizeF>(QSizeF(900, 600)));
    for (const char* bad : {"900", "900x600x3", "900xabc", ""}) QVERIFY2(!parseSize(bad), bad);
    // Pieces are split at semicolons, and only those with exactly two numbers count. Of the five
    // here, the empty one, "3" and "1,2,3" are dropped without spoiling the rest.
    QCOMPARE(parsePoints("120,200;;5.5,7;3;1,2,3"), (QList<QPointF>{{120, 200}, {5.5, 7}}));
    const QList<int> offsets = resizeOffsets();
    QCOMPARE(offsets.size(), 70);
    // The offsets climb by 20 and turn once: index 33 is 33 × 20 = 660, the peak of 700 is at
    // index 35, and index 69 is back at 700 - 34 × 20 = 20.
    QCOMPARE(offsets.mid(33, 4), (QList<int>{660, 680, 700, 680}));
    QCOMPARE(offsets.last(), 20);
}

void TestAppState::measurementLines() {
    using namespace DeveloperSwitches;
    // Coordinates get one decimal even when whole, and the names keep the order they were given
    // in.
    QCOMPARE(hitLine({120, 200}, {"Text", "SidebarItem", "Sidebar"}), QString("HIT 120.0,200.0: Text < SidebarItem < Sidebar"));
    // With no names the space after the colon remains.
    QCOMPARE(hitLine({12.5, 0}, {}), QString("HIT 12.5,0.0: "));
    // The total is rounded to whole milliseconds, 351.4 to 351, and the average keeps one decimal:
    // 351.4 / 70 is about 5.02, printed as 5.0.
    QCOMPARE(resizeLine(70, 351.4, 1280, 1260),
             QString::fromUtf8("RESIZE 70 steps in 351 ms (5.0 ms/step); width 1280 \u2192 1260"));
}

QTEST_GUILESS_MAIN(TestAppState)
#include "test_app_state.moc"
