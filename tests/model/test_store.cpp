// The study store: defaults, helpers, unique rows, reopening, refusing foreign
// or newer files, observation, autosave and surviving a killed process.
#include "model/ai_records.h"
#include "model/app_settings.h"
#include "model/model_context.h"
#include "model/study_profile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sqlite3.h>

namespace {
// Reads the whole file and hashes its content, so equal results before and after an action mean
// that the bytes are the same.
QByteArray fileHash(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}
} // namespace

// The tests share no fields: each opens its own context, in memory or on a file in a temporary
// folder. Those that check the file mostly let the first context go out of scope and open the path
// again, so that the second one can only know what was written. The last test starts this same
// program as a child process, which is why the tests have their own main.
class TestStore : public QObject {
    Q_OBJECT
private slots:
    void newSettingsAndPresetsHaveTheirDefaults();
    void helpersCreateWhatIsMissingWithoutSaving();
    void activeProfileFallsBackWithoutCreating();
    void uniqueFieldKeepsOneRowPerValue();
    void reopenedFileGivesEqualValues();
    void foreignOrNewerFilesAreRefusedAndLeftUntouched_data();
    void foreignOrNewerFilesAreRefusedAndLeftUntouched();
    void observersHearCoalescedChanges();
    void changesNameInsertedUpdatedAndRemovedRows();
    void changesAreSavedSoonAfterwards();
    void deletedRecordsLeaveQueriesAndFile();
    void killedDuringSavesLeavesReadableStore();
};

void TestStore::newSettingsAndPresetsHaveTheirDefaults() {
    AppSettings s;
    QCOMPARE(s.weekdayMinutes(), (QList<qint64>{60, 60, 60, 60, 45, 0, 90}));
    QCOMPARE(s.uiScale(), 1.15);
    QCOMPARE(s.reminderHour(), 18);
    QCOMPARE(s.monthlyCostLimitUSD(), 5.0);
    QCOMPARE(s.qualityBias(), 0.35);
    QCOMPARE(s.activeProfileName(), QStringLiteral("Weekly"));
    QVERIFY(s.preferSubscriptions() && s.remindersEnabled() && s.studyScreensFollowSubject());
    QVERIFY(!s.onboarded() && !s.keepMaterialLocalOnly() && !s.calendarSync());

    StudyProfile weekly(QStringLiteral("Weekly"));
    const std::unique_ptr<StudyProfile> cram = cramProfile();
    // The presets differ in exactly the eleven fields of the "Cram" table.
    QStringList differing;
    // Goes through the entity's field table instead of naming getters, so a field added later is
    // compared too. createdAt is left out because it can differ between two objects built one
    // after the other.
    for (const FieldSpec& f : StudyProfile::entityType().fields)
        if (f.name != QLatin1String("createdAt") && f.get(weekly) != f.get(*cram)) differing << f.name;
    // Twelve entries: the name itself and the eleven preset values. They come in field table
    // order, so moving a field there changes this list as well.
    QCOMPARE(differing, (QStringList{"name", "learningOrder", "favouriteBlocks", "depth", "useAnalogies",
                                     "useMnemonics", "tone", "strictness", "focusMinutes", "breakMinutes",
                                     "desiredRetention", "maxNewCardsPerDay"}));
    QCOMPARE(cram->visuals(), QStringLiteral("helpful"));
    QCOMPARE(cram->hints(), QStringLiteral("onRequest"));
    QCOMPARE(weekly.displayName(), QStringLiteral("Regular"));
    QCOMPARE(cram->displayName(), QStringLiteral("Exam tomorrow"));
    // Names are matched by exact case: "weekly" gets no preset title, shows its raw name and has
    // an empty blurb.
    StudyProfile lower(QStringLiteral("weekly"));
    QCOMPARE(lower.displayName(), QStringLiteral("weekly"));
    QVERIFY(lower.blurb().isEmpty());
    // The raw setter accepts text that matches no known depth; the typed getter then answers
    // standard.
    lower.setDepthRaw(QStringLiteral("Deep"));
    QCOMPARE(lower.depth(), Depth::standard);
}

void TestStore::helpersCreateWhatIsMissingWithoutSaving() {
    auto ctx = ModelContext::openInMemory();
    AppSettings* a = ctx->currentSettings();
    QCOMPARE(ctx->currentSettings(), a); // the second fetch sees the unsaved insert
    // The store holds no profile yet, so this call creates the one that new settings name as
    // active, "Weekly".
    StudyProfile* p = ctx->activeProfile();
    QCOMPARE(p->name(), QStringLiteral("Weekly"));
    // Counts include inserted records that have not been saved.
    QCOMPARE(ctx->count<AppSettings>(), 1);
    QCOMPARE(ctx->count<StudyProfile>(), 1);
    QVERIFY(a->hasChanges() && p->hasChanges());
    // A lookup by name is case-sensitive and gives null on a miss, without creating a profile.
    QVERIFY(!ctx->profileNamed(QStringLiteral("weekly")));
    ctx->save();
    QVERIFY(!a->hasChanges() && !ctx->hasChanges());
}

void TestStore::activeProfileFallsBackWithoutCreating() {
    auto ctx = ModelContext::openInMemory();
    ctx->insert(new StudyProfile(QStringLiteral("Weekly")));
    ctx->insert(cramProfile());
    ctx->currentSettings()->setActiveProfileName(QStringLiteral("Gone"));
    StudyProfile* p = ctx->activeProfile();
    // Either profile will do: the test requires an existing one as fallback but does not fix
    // which.
    QVERIFY(p->name() == QLatin1String("Weekly") || p->name() == QLatin1String("Cram"));
    // Still the two inserted above, so asking for "Gone" added no row under that name.
    QCOMPARE(ctx->count<StudyProfile>(), 2);
    ctx->currentSettings()->setActiveProfileName(QStringLiteral("Cram"));
    QCOMPARE(ctx->activeProfile()->name(), QStringLiteral("Cram"));
}

void TestStore::uniqueFieldKeepsOneRowPerValue() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("study.store"));
    {
        // The inner scope destroys this context, so the one opened after it reads its rows from
        // the file.
        auto ctx = ModelContext::open(path);
        ctx->insert(new CachedResponse(QStringLiteral("k1"), QStringLiteral("first")));
        ctx->save();
        // Held across the next save to show that the loaded object itself takes the new values and
        // is not replaced by another.
        CachedResponse* stored = ctx->first<CachedResponse>();
        ctx->insert(new CachedResponse(QStringLiteral("k1"), QStringLiteral("second")));
        ctx->insert(new CachedResponse(QStringLiteral("k2"), QStringLiteral("other")));
        ctx->save();
        // Three inserts but two keys: the second k1 was merged into the stored row.
        QCOMPARE(ctx->count<CachedResponse>(), 2);
        QCOMPARE(stored->text(), QStringLiteral("second")); // the stored row took the new values
        // Two new profiles of one name in one save also end as one row.
        ctx->insert(new StudyProfile(QStringLiteral("Weekly")));
        // Inserted after its namesake, so its values are the ones that must remain, here 50 focus
        // minutes.
        auto* again = ctx->insert(new StudyProfile(QStringLiteral("Weekly")));
        again->setFocusMinutes(50);
        ctx->save();
        QCOMPARE(ctx->count<StudyProfile>(), 1);
        QCOMPARE(ctx->first<StudyProfile>()->focusMinutes(), 50);
    }
    auto ctx = ModelContext::open(path);
    QCOMPARE(ctx->count<CachedResponse>(), 2);
    QCOMPARE(ctx->first<CachedResponse>([](const CachedResponse& c) { return c.key() == "k1"; })->text(),
             QStringLiteral("second"));
    QCOMPARE(ctx->count<StudyProfile>(), 1);
}

void TestStore::reopenedFileGivesEqualValues() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("study.store"));
    // The value ends in 456 milliseconds, so a store that kept whole seconds would fail the
    // comparison after reopening.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1'760'000'123'456);
    // Declared outside the block because the record belongs to the first context; only its ID is
    // carried over to the second.
    qint64 usageID = 0;
    {
        auto ctx = ModelContext::open(path);
        QCOMPARE(ctx->schemaVersion(), QStringLiteral("1.0.0"));
        AppSettings* s = ctx->currentSettings();
        s->setWeekdayMinutes({10, 0, 30, 0, 0, 120, 5});
        s->setQualityBias(0.123456789);
        // Quotes, a semicolon and a comment mark would break a statement built by pasting the text
        // in. It must come back unchanged as plain data.
        s->setStudyLanguage(QStringLiteral("de; DROP TABLE \"AppSettings\"; --'"));
        auto* u = ctx->insert(new AIUsage(QStringLiteral("claude"), QStringLiteral("sonnet"), QStringLiteral("explain")));
        u->setDate(when);
        u->setInputTokens(1200);
        u->setOutputTokens(300);
        u->setCostUSD(0.0105);
        u->setSuccess(false);
        // An empty list is a value of its own and must not turn back into a default list on
        // reading.
        ctx->insert(cramProfile())->setFavouriteBlocks({});
        ctx->save();
        usageID = u->persistentID();
    }
    auto ctx = ModelContext::open(path);
    AppSettings* s = ctx->currentSettings();
    QCOMPARE(s->weekdayMinutes(), (QList<qint64>{10, 0, 30, 0, 0, 120, 5}));
    QCOMPARE(s->qualityBias(), 0.123456789);
    QCOMPARE(s->studyLanguage(), QStringLiteral("de; DROP TABLE \"AppSettings\"; --'"));
    QVERIFY(!s->hasChanges());
    auto* u = ctx->byID<AIUsage>(usageID);
    QVERIFY(u);
    QCOMPARE(u->date(), when);
    QCOMPARE(u->totalTokens(), 1500);
    QCOMPARE(u->costUSD(), 0.0105);
    QCOMPARE(u->success(), false);
    auto* cram = ctx->profileNamed(QStringLiteral("Cram"));
    QVERIFY(cram && cram->favouriteBlocks().isEmpty());
    QCOMPARE(cram->tone(), Tone::coach);
}

void TestStore::foreignOrNewerFilesAreRefusedAndLeftUntouched_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("text file") << "text";
    QTest::newRow("other database") << "foreign";
    QTest::newRow("newer schema") << "newer";
}

void TestStore::foreignOrNewerFilesAreRefusedAndLeftUntouched() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("study.store"));
    if (kind == QLatin1String("text")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 44 bytes repeated 200 times make 8800, well beyond SQLite's 100-byte header, so the file
        // is refused for its content and not for being too short.
        f.write(QByteArray("These are my lecture notes, not a database.\n").repeated(200));
    } else {
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        // Both are valid SQLite databases. The first has no tolvi_meta table; the second has one,
        // with schema version 2.0.0 where this store writes 1.0.0.
        const char* sql = kind == QLatin1String("foreign")
                              ? "CREATE TABLE songs(title TEXT); INSERT INTO songs VALUES('a');"
                              : "CREATE TABLE tolvi_meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                                "INSERT INTO tolvi_meta VALUES('schemaVersion', '2.0.0');";
        QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // Taken after the database is closed, so the setup's own writes are already in the file.
    const QByteArray before = fileHash(path);
    // Stays false if open returns normally, which fails the check after the try block. Exceptions
    // of another type are not caught here.
    bool refused = false;
    try {
        ModelContext::open(path);
    } catch (const StoreError& e) {
        refused = true;
        if (kind == QLatin1String("newer")) QVERIFY(e.message().contains(QLatin1String("newer version")));
    }
    QVERIFY(refused);
    QCOMPARE(fileHash(path), before);
    // In write-ahead mode a change can sit in the -wal file while the main file keeps its hash, so
    // that file must be missing or empty too.
    QVERIFY(!QFile::exists(path + QStringLiteral("-wal")) || QFile(path + QStringLiteral("-wal")).size() == 0);
}

void TestStore::observersHearCoalescedChanges() {
    auto ctx = ModelContext::openInMemory();
    ctx->setAutosaveEnabled(false);
    QSignalSpy spy(ctx.get(), &ModelContext::changed);
    int settingsCalls = 0;
    QObject guard;
    ctx->observe(QStringLiteral("AppSettings"), &guard, [&] { ++settingsCalls; });
    AppSettings* s = ctx->currentSettings();
    s->setUiScale(1.3);
    s->setReminderHour(7);
    s->setReminderHour(7); // no change, no notice
    // Notices arrive through the event loop, not from within the setters. The new settings row and
    // its two edits are still waiting here and come out as one signal.
    QVERIFY(spy.wait(1000));
    QCOMPARE(spy.count(), 1);
    const auto change = spy.at(0).at(0).value<StoreChange>();
    QVERIFY(change.touches(s));
    QCOMPARE(settingsCalls, 1);
    ctx->insert(new AIUsage(QStringLiteral("p"), QStringLiteral("m"), QStringLiteral("explain")));
    // Waits until the usage row's batch has been delivered; only then does an unchanged
    // settingsCalls mean anything.
    QVERIFY(spy.wait(1000));
    QCOMPARE(settingsCalls, 1); // usage rows are not settings
}

void TestStore::changesNameInsertedUpdatedAndRemovedRows() {
    auto ctx = ModelContext::openInMemory();
    ctx->setAutosaveEnabled(false);
    QSignalSpy spy(ctx.get(), &ModelContext::changed);
    auto* kept = ctx->insert(new CachedResponse(QStringLiteral("a"), QStringLiteral("t")));
    auto* doomed = ctx->insert(new CachedResponse(QStringLiteral("b"), QStringLiteral("t")));
    ctx->save();
    QVERIFY(spy.wait(1000));
    // Taking the signal out empties the spy, so the count of 1 checked further down covers the
    // next batch alone.
    auto change = spy.takeLast().at(0).value<StoreChange>();
    const QString type = CachedResponse::entityType().name;
    QCOMPARE(StoreChange::idsOf(change.inserted, type), (QSet<qint64>{kept->persistentID(), doomed->persistentID()}));
    QVERIFY(change.updated.isEmpty() && change.removed.isEmpty());

    // One batch: an update, a delete, an insert changed afterwards, an insert deleted again.
    kept->setText(QStringLiteral("new text"));
    // The key is copied before the removal, so the later check does not depend on the removed
    // record.
    const RecordKey doomedKey{type, doomed->persistentID()};
    ctx->remove(doomed);
    auto* fresh = ctx->insert(new CachedResponse(QStringLiteral("c"), QStringLiteral("t")));
    fresh->setText(QStringLiteral("changed before any notice"));
    // Inserted and removed within one batch: it must be reported as removed and not as inserted.
    auto* fleeting = ctx->insert(new CachedResponse(QStringLiteral("d"), QStringLiteral("t")));
    ctx->remove(fleeting);
    // Creates the settings row, so this batch spans two record types.
    ctx->currentSettings();
    QVERIFY(spy.wait(1000));
    QCOMPARE(spy.count(), 1);
    change = spy.takeLast().at(0).value<StoreChange>();
    QCOMPARE(StoreChange::idsOf(change.updated, type), QSet<qint64>{kept->persistentID()});
    // Only fresh is listed, and it is missing from updated above although its text changed after
    // the insert: a new row counts as inserted, whatever edits follow in the same batch.
    QCOMPARE(StoreChange::idsOf(change.inserted, type), QSet<qint64>{fresh->persistentID()});
    QVERIFY(change.removed.contains(doomedKey)); // named by key after the record is gone
    QVERIFY(change.removed.contains(RecordKey{type, fleeting->persistentID()}));
    QCOMPARE(StoreChange::idsOf(change.inserted, AppSettings::entityType().name).size(), 1);
    QVERIFY(change.touches(type) && change.touches(QStringLiteral("AppSettings")) && !change.touches(QStringLiteral("Subject")));

    // A new row merged into the stored row of its unique value is removed; the stored one is updated.
    auto* duplicate = ctx->insert(new CachedResponse(QStringLiteral("a"), QStringLiteral("merged")));
    // Must be taken before the save, which gives duplicate the ID of the stored row and so drops
    // the one it has now.
    const RecordKey duplicateKey{type, duplicate->persistentID()};
    ctx->save();
    QVERIFY(spy.wait(1000));
    change = spy.takeLast().at(0).value<StoreChange>();
    QVERIFY(change.removed.contains(duplicateKey));
    QVERIFY(!change.inserted.contains(duplicateKey));
    QCOMPARE(duplicate->persistentID(), kept->persistentID()); // it now stands for the stored row
    QVERIFY(change.updated.contains(RecordKey{type, kept->persistentID()}));
    QCOMPARE(kept->text(), QStringLiteral("merged"));
}

void TestStore::changesAreSavedSoonAfterwards() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("study.store"));
    auto ctx = ModelContext::open(path);
    ctx->currentSettings()->setOnboarded(true);
    // No save is called here. The macro keeps the event loop running and polls until autosave has
    // cleared the changes, for at most three seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!ctx->hasChanges(), 3000);
    auto other = ModelContext::open(path); // a second reader sees the saved state
    QVERIFY(other->currentSettings()->onboarded());
}

void TestStore::deletedRecordsLeaveQueriesAndFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("study.store"));
    {
        auto ctx = ModelContext::open(path);
        for (int i = 0; i < 5; ++i) ctx->insert(new CachedResponse(QString::number(i), QStringLiteral("t")));
        ctx->save();
        auto* doomed = ctx->first<CachedResponse>([](const CachedResponse& c) { return c.key() == "3"; });
        // Never reaches the file: it is inserted and removed between two saves. Five stored rows
        // less the one with key 3 leave four.
        auto* unsaved = ctx->insert(new CachedResponse(QStringLiteral("new"), QStringLiteral("t")));
        ctx->remove(doomed);
        ctx->remove(unsaved);
        QVERIFY(doomed->isDeleted());
        QCOMPARE(doomed->key(), QStringLiteral("3")); // still a valid object for whoever holds it
        QCOMPARE(ctx->count<CachedResponse>(), 4);
        ctx->save();
    }
    auto ctx = ModelContext::open(path);
    QCOMPARE(ctx->count<CachedResponse>(), 4);
    QVERIFY(!ctx->first<CachedResponse>([](const CachedResponse& c) { return c.key() == "3"; }));
}

// Child mode: saves in a loop until killed.
static int saveLoop(const QString& path) {
    auto ctx = ModelContext::open(path);
    // With autosave off, each transaction comes from the explicit save below and holds one usage
    // row with its matching hour.
    ctx->setAutosaveEnabled(false);
    // Has no end condition; the loop runs until the parent kills the process.
    for (qint64 i = 0;; ++i) {
        auto* u = ctx->insert(new AIUsage(QStringLiteral("p"), QStringLiteral("m"), QStringLiteral("explain")));
        u->setInputTokens(i);
        // Saved together with row i, so the parent can tell from the row count which hour must be
        // stored.
        ctx->currentSettings()->setReminderHour(i % 24);
        ctx->save();
        // Reported once, after the 21 saves for i from 0 to 20. The flush is needed because output
        // to a pipe is buffered and would not reach the parent yet.
        if (i == 20) {
            std::fputs("saving\n", stdout);
            std::fflush(stdout);
        }
    }
}

void TestStore::killedDuringSavesLeavesReadableStore() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("study.store"));
    QProcess child;
    // Runs this same executable in child mode; main recognises the flag and the path.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-loop"), path});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForReadyRead(10000));
    // Lets the child go on saving for a while, so the kill comes at an arbitrary point in its
    // work.
    QTest::qWait(150);
    ::kill(pid_t(child.processId()), SIGKILL);
    // The child must be gone before the store is opened, or it could still be writing.
    QVERIFY(child.waitForFinished(5000));
    auto ctx = ModelContext::open(path);
    const qsizetype rows = ctx->count<AIUsage>();
    // The child's message came after 21 finished saves, so fewer rows would mean that a completed
    // save was lost.
    QVERIFY(rows > 20);
    // Every saved transaction is whole: the rows count 0, 1, 2, … without gaps.
    QList<qint64> tokens;
    for (auto* u : ctx->fetch<AIUsage>()) tokens << u->inputTokens();
    // fetch is given no sort, so the values are ordered here before being compared with their
    // index.
    std::sort(tokens.begin(), tokens.end());
    for (qsizetype i = 0; i < tokens.size(); ++i) QCOMPARE(tokens[i], i);
    // The last whole save had i equal to rows - 1. With 30 rows that is 29, so the hour must be 5;
    // any other value means that a row and its hour were not saved as one.
    QCOMPARE(ctx->currentSettings()->reminderHour(), (rows - 1) % 24);
}

int main(int argc, char** argv) {
    // Checked before Qt Test sees the arguments, since the flag is meant for this program and not
    // for the test runner.
    if (argc == 3 && QByteArray(argv[1]) == "--save-loop") {
        QCoreApplication app(argc, argv);
        return saveLoop(QString::fromLocal8Bit(argv[2]));
    }
    // The tests need an application object for the event loop behind the signal waits and for the
    // path of the executable.
    QCoreApplication app(argc, argv);
    TestStore t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_store.moc"
