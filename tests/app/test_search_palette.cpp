// The search palette's rules without a window: the block shown for a query,
// the keys of the palette (Down, Up, Return, Escape) over hits and recent
// searches, hover and keyboard sharing one selection, what choosing each kind
// of hit does, matches marked in bold, and the quick-capture sheet's rules.
#include "app/app_shell.h"
#include "shell/app_state.h"
#include "app/quick_capture_model.h"
#include "app/search_palette_model.h"

#include "model/clock.h"
#include "model/generated.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/subject.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

class SearchPaletteTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<ModelContext> store;
    std::unique_ptr<AppState> state;
    std::unique_ptr<AppShell> shell;
    std::unique_ptr<QSettings> defaults;
    Subject* maths = nullptr;
    Concept* det = nullptr;

    std::unique_ptr<SearchPaletteModel> palette() {
        auto p = std::make_unique<SearchPaletteModel>();
        p->setUserDefaults(defaults.get());
        p->startWith(shell->context());
        return p;
    }

private slots:
    void init() {
        store = ModelContext::openInMemory();
        store->setAutosaveEnabled(false);
        maths = store->insert(new Subject(QStringLiteral("Linear Algebra")));
        auto* topic = new Topic(QStringLiteral("Matrices"), 0);
        topic->setSubject(maths);
        det = new Concept(QStringLiteral("Determinant"), 0);
        det->setTopic(topic);
        auto* doc = new GeneratedDoc(GeneratedKind::summary, QStringLiteral("Determinants"), QStringLiteral("# det"));
        doc->setSubject(maths);
        store->save();
        state = std::make_unique<AppState>();
        shell = std::make_unique<AppShell>(store.get(), nullptr, state.get());
        defaults = std::make_unique<QSettings>(dir.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat);
        state->openSheet(ScreenSlots::search);
    }

    void blocksAndKeys() {
        auto p = palette();
        QCOMPARE(p->mode(), QStringLiteral("none"));
        p->setQuery(QStringLiteral("det"));
        QCOMPARE(p->mode(), QStringLiteral("results"));
        QCOMPARE(p->hitRows().size(), 2);
        QCOMPARE(p->countText(), QStringLiteral("2 results"));
        p->moveUp();
        QCOMPARE(p->selected(), 0);
        p->moveDown();
        p->moveDown();
        QCOMPARE(p->selected(), 1);  // no wrap-around
        p->setSelected(0);  // a hovered row
        p->moveDown();
        QCOMPARE(p->selected(), 1);
        p->setQuery(QStringLiteral("d"));
        QCOMPARE(p->selected(), 0);
        QCOMPARE(p->mode(), QStringLiteral("none"));
        p->setQuery(QStringLiteral("zzz"));
        QCOMPARE(p->countText(), QStringLiteral("0 results"));
        p->activate();
        QVERIFY(state->isOpen(ScreenSlots::search));  // Return on nothing does nothing
        p->close();
        QVERIFY(!state->isOpen(ScreenSlots::search));
    }

    void returnRemembersThenActs() {
        auto p = palette();
        p->setQuery(QStringLiteral(" Det "));
        p->moveDown();  // the document
        p->activate();
        QCOMPARE(state->route().page, RoutePage::Library);
        QVERIFY(!state->isOpen(ScreenSlots::search));
        QCOMPARE(defaults->value(QStringLiteral("search.recent")).toString(), QStringLiteral("Det"));

        // Recent searches: Return fills the field; a second Return opens the first hit.
        auto again = palette();
        QCOMPARE(again->mode(), QStringLiteral("recent"));
        QCOMPARE(again->recent(), QStringList{QStringLiteral("Det")});
        state->openSheet(ScreenSlots::search);
        again->activate();
        QCOMPARE(again->query(), QStringLiteral("Det"));
        QCOMPARE(again->selected(), 0);
        again->activate();
        QVERIFY(!state->isOpen(ScreenSlots::search));
        QCOMPARE(state->route().page, RoutePage::Library);  // a concept hit keeps the page
        QCOMPARE(state->focusedConceptID(), 0);
        QTRY_COMPARE(state->focusedConceptID(), det->persistentID());      // its sheet opens a moment later
        again->clearRecent();
        QCOMPARE(again->recent(), QStringList());
    }

    void subjectHitOpensItsPage() {
        auto p = palette();
        p->setQuery(QStringLiteral("algebra"));
        p->chooseHit(0);
        QCOMPARE(state->route(), Route::subject(maths->persistentID()));
    }

    // Over a store file the palette says it is searching while the texts are
    // read, then shows the hits of the query typed meanwhile; the subject's
    // mastery follows, the figure its page shows. A palette closed during the
    // read leaves nothing behind.
    void searchingThenHits() {
        auto fileStore = ModelContext::open(dir.filePath(QStringLiteral("search.store")));
        fileStore->setAutosaveEnabled(false);
        auto* algebra = fileStore->insert(new Subject(QStringLiteral("Linear Algebra")));
        auto* topic = new Topic(QStringLiteral("Matrices"), 0);
        topic->setSubject(algebra);
        auto* c = new Concept(QStringLiteral("Determinant"), 0);
        c->setTopic(topic);
        c->setAttempts(4);
        c->setCorrect(3);
        fileStore->save();
        AppShell fileShell(fileStore.get(), nullptr, state.get());
        auto open = [&] {
            auto p = std::make_unique<SearchPaletteModel>();
            p->setUserDefaults(defaults.get());
            p->startWith(fileShell.context());
            return p;
        };
        open()->setQuery(QStringLiteral("det"));

        auto p = open();
        p->setQuery(QStringLiteral("alg"));
        QCOMPARE(p->mode(), QStringLiteral("results"));
        QVERIFY(p->searching());
        QVERIFY(p->hitRows().isEmpty());
        QCOMPARE(p->countText(), QString());
        QTRY_VERIFY(!p->searching());
        QCOMPARE(p->countText(), QStringLiteral("1 result"));
        QTRY_COMPARE(p->hitRows().first().toMap().value(QStringLiteral("sub")).toString(),
                     QStringLiteral("Subject · 1 topic · %1 mastery").arg(search::percentText(algebra->mastery())));
        QCOMPARE(search::percentText(algebra->mastery()), QStringLiteral("75%"));
    }

    void highlighting_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("html");
        QTest::newRow("every occurrence, case ignored") << "Det det" << "DET" << "<b>Det</b> <b>det</b>";
        QTest::newRow("accents ignored") << "Résumé" << "resume" << "<b>Résumé</b>";
        QTest::newRow("markup escaped") << "a<b>" << "<b" << "a<b>&lt;b</b>&gt;";
        QTest::newRow("no match") << "abc" << "x" << "abc";
    }
    void highlighting() {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QFETCH(QString, html);
        QCOMPARE(SearchPaletteModel::highlighted(text, query), html);
    }

    void captureSheet() {
        state->setRoute(Route::subject(maths->persistentID()));
        QuickCaptureModel capture;
        capture.startWith(shell->context());
        capture.preselectFromRoute();
        QCOMPARE(capture.subjectID(), maths->persistentID());
        QCOMPARE(capture.chips().size(), 2);  // "No subject" and the one subject
        capture.setText(QStringLiteral(" \n "));
        QVERIFY(!capture.canSave());
        QVERIFY(!capture.save());
        capture.setText(QStringLiteral("  ask about det \n"));
        state->openSheet(ScreenSlots::capture);
        QVERIFY(capture.save());
        QVERIFY(!state->isOpen(ScreenSlots::capture));
        QCOMPARE(state->toast(), QStringLiteral("Captured"));
        QCOMPARE(store->count<Capture>(), 1);
        QCOMPARE(store->fetch<Capture>().first()->text(), QStringLiteral("ask about det"));
    }

    // A save that fails says why and keeps the sheet open with the note; the
    // next try stores that one note, not a second copy; closing the sheet
    // after a failure stores nothing.
    void failedCaptureSaveKeepsTheNote() {
        const QString path = dir.filePath(QStringLiteral("capture.store"));
        auto fileStore = ModelContext::open(path);
        fileStore->setAutosaveEnabled(false);
        AppShell fileShell(fileStore.get(), nullptr, state.get());
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        auto sql = [&](const char* q) { QCOMPARE(sqlite3_exec(db, q, nullptr, nullptr, nullptr), SQLITE_OK); };
        sql("CREATE TRIGGER refuse BEFORE INSERT ON \"Capture\" BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");

        state->openSheet(ScreenSlots::capture);
        QuickCaptureModel capture;
        capture.startWith(fileShell.context());
        capture.setText(QStringLiteral("exam moved to Friday"));
        QVERIFY(!capture.save());
        QVERIFY(state->isOpen(ScreenSlots::capture));
        QVERIFY(state->toast() != QStringLiteral("Captured"));  // the failure's own toast
        QVERIFY2(capture.error().contains(QStringLiteral("disk trouble")), qPrintable(capture.error()));
        QCOMPARE(capture.text(), QStringLiteral("exam moved to Friday"));

        sql("DROP TRIGGER refuse");
        capture.setText(QStringLiteral("exam moved to Monday"));
        QVERIFY(capture.save());
        QVERIFY(capture.error().isEmpty());
        QCOMPARE(state->toast(), QStringLiteral("Captured"));
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*), max(text) FROM \"Capture\"", -1, &count, nullptr);
        QCOMPARE(sqlite3_step(count), SQLITE_ROW);
        QCOMPARE(sqlite3_column_int(count, 0), 1);
        QCOMPARE(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(count, 1))),
                 QStringLiteral("exam moved to Monday"));
        sqlite3_finalize(count);

        // A failure, then the sheet closed: nothing is kept for a later save.
        sql("CREATE TRIGGER refuse BEFORE INSERT ON \"Capture\" BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
        capture.setText(QStringLiteral("never mind"));
        QVERIFY(!capture.save());
        capture.discardPending();
        QVERIFY(capture.error().isEmpty());
        QVERIFY(!fileStore->hasChanges());
        sqlite3_close(db);
    }
};

QTEST_GUILESS_MAIN(SearchPaletteTest)
#include "test_search_palette.moc"
