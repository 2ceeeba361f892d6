// The study store at library scale: rows and texts read on demand, queries in
// SQLite that still see unsaved changes, saves that write only what changed,
// and failed saves that are reported and never block later ones.
#include "model/ai_records.h"
#include "model/app_settings.h"
#include "model/generated.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/study_session.h"
#include "model/subject.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A subject with one topic, two concepts and three cards, saved.
struct SmallMap {
    Subject* subject = nullptr;
    Concept* first = nullptr;
    Concept* second = nullptr;
};

SmallMap buildMap(ModelContext& ctx) {
    SmallMap m;
    m.subject = ctx.insert(new Subject(QStringLiteral("Biology")));
    auto* topic = new Topic(QStringLiteral("Cells"), 0);
    topic->setSubject(m.subject);
    m.first = new Concept(QStringLiteral("Membrane"), 0);
    m.second = new Concept(QStringLiteral("Nucleus"), 1);
    m.first->setTopic(topic);
    m.second->setTopic(topic);
    const QDateTime reviewed = Clock::now().addDays(-3);
    for (int i = 0; i < 3; ++i) {
        auto* card = new Flashcard(QStringLiteral("front %1").arg(i), QStringLiteral("back"));
        card->setStability(2 + i);
        card->setLastReview(reviewed);
        card->setReps(1);
        card->setConcept(i < 2 ? m.first : m.second);
    }
    ctx.save();
    return m;
}

qint64 rowCount(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    const qint64 n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return n;
}

} // namespace

class TestStoreDemand : public QObject {
    Q_OBJECT
private slots:
    void queriesInSQLiteSeeUnsavedChanges();
    void childListsAndTextsLoadOnFirstUse();
    void unusedTextsAreLetGoAndReadAgain();
    void masteryFromStoredRowsEqualsMasteryInMemory();
    void storedMasteryLeavesOutWhatTheRecordsLeaveOut_data();
    void storedMasteryLeavesOutWhatTheRecordsLeaveOut();
    void lateChildOfDeletedParentIsDeletedAndLaterSavesSucceed();
    void brokenRecordIsReportedAndOthersStillSave();
    void newRecordMergedIntoStoredRowStaysUsable();
    void storeFileAndFolderArePrivateAndUnwritableFolderIsNamed();
};

void TestStoreDemand::queriesInSQLiteSeeUnsavedChanges() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("study.store"));
    const QDateTime base = QDateTime::fromMSecsSinceEpoch(1'760'000'000'000);
    {
        auto ctx = ModelContext::open(path);
        for (int i = 0; i < 10; ++i) {
            auto* u = ctx->insert(new AIUsage(QStringLiteral("p"), QStringLiteral("m"),
                                              i % 2 ? QStringLiteral("grade") : QStringLiteral("explain")));
            u->setDate(base.addDays(i));
            u->setInputTokens(i);
        }
        ctx->save();
    }
    auto ctx = ModelContext::open(path);
    ctx->setAutosaveEnabled(false);
    const Where grades = Where::eq(QStringLiteral("task"), QStringLiteral("grade"));
    const QList<AIUsage*> stored = ctx->fetch<AIUsage>(grades);
    QCOMPARE(stored.size(), 5);
    QCOMPARE(ctx->fetch<AIUsage>(grades), stored); // one object per row

    // Unsaved: one insert, one row moved out of the condition, one row deleted.
    auto* fresh = ctx->insert(new AIUsage(QStringLiteral("p"), QStringLiteral("m"), QStringLiteral("grade")));
    fresh->setDate(base.addDays(20));
    stored[0]->setTask(QStringLiteral("explain"));
    ctx->remove(stored[1]);
    QCOMPARE(ctx->count<AIUsage>(grades), 4);
    QCOMPARE(ctx->count<AIUsage>(), 10);
    const SortBy newest{QStringLiteral("date"), true};
    QCOMPARE(ctx->first<AIUsage>(grades, newest), fresh);
    const QList<AIUsage*> recent = ctx->fetch<AIUsage>(
        Query{grades && Where::ge(QStringLiteral("date"), base.addDays(5)), SortBy{QStringLiteral("date")}, 2});
    QCOMPARE(recent.size(), 2);
    QCOMPARE(recent[0]->inputTokens(), 5);
    QCOMPARE(recent[1]->inputTokens(), 7);
    QVERIFY(!ctx->fetch<AIUsage>(Where::in(QStringLiteral("inputTokens"), QList<qint64>{0, 1, 3})).contains(stored[1]));
    // A condition in C++ reads the whole table and agrees.
    QCOMPARE(ctx->count<AIUsage>([](const AIUsage& u) { return u.task() == QLatin1String("grade"); }), 4);
    // The whole table is loaded now, the changes still unsaved: counted in the file, the same.
    QCOMPARE(ctx->count<AIUsage>(grades), 4);
    ctx->save();
    QCOMPARE(ctx->count<AIUsage>(grades), 4);
}

void TestStoreDemand::childListsAndTextsLoadOnFirstUse() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("study.store"));
    const QString longText = QStringLiteral("Chapter one. ").repeated(5000);
    {
        auto ctx = ModelContext::open(path);
        buildMap(*ctx);
        auto* m = new Material(QStringLiteral("lecture.pdf"));
        m->setExtractedText(longText);
        m->setSubject(ctx->first<Subject>());
        ctx->insert(new CachedResponse(QStringLiteral("k"), QStringLiteral("cached answer")));
        ctx->save();
    }
    auto ctx = ModelContext::open(path);
    ctx->setAutosaveEnabled(false);
    Concept* membrane = ctx->first<Concept>([](const Concept& c) { return c.name() == QLatin1String("Membrane"); });
    // A card added before the list was read is listed once, with the stored ones.
    auto* added = new Flashcard(QStringLiteral("new"), QStringLiteral("card"));
    added->setConcept(membrane);
    QCOMPARE(membrane->cards().size(), 3);
    QVERIFY(membrane->cards().contains(added));
    Flashcard* storedCard = membrane->cards().first() == added ? membrane->cards().last() : membrane->cards().first();
    QCOMPARE(ctx->byID<Flashcard>(storedCard->persistentID()), storedCard);
    QCOMPARE(storedCard->concept_(), membrane);

    // Changing another field of a record whose text was never read keeps the text.
    Material* material = ctx->first<Material>();
    material->setWeight(2.0);
    ctx->first<CachedResponse>(Where::eq(QStringLiteral("key"), QStringLiteral("k")))->setCreatedAt(Clock::now());
    ctx->save();
    auto again = ModelContext::open(path);
    QCOMPARE(again->first<Material>()->effectiveText(), longText);
    QCOMPARE(again->first<Material>()->weight(), 2.0);
    QCOMPARE(again->first<CachedResponse>(Where::eq(QStringLiteral("key"), QStringLiteral("k")))->text(),
             QStringLiteral("cached answer"));

    // Deleting the subject deletes the cards that were never read, in memory and in the file.
    ctx->remove(ctx->first<Subject>());
    QCOMPARE(ctx->count<Flashcard>(), 0);
    ctx->save();
    QCOMPARE(rowCount(path, "SELECT count(*) FROM Flashcard"), 0);
    QCOMPARE(rowCount(path, "SELECT count(*) FROM Material"), 0);
}

// Large texts not read since the previous sweep are let go and read again on
// their next use; a text being edited, or read lately, is kept.
void TestStoreDemand::unusedTextsAreLetGoAndReadAgain() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("study.store"));
    const QString longText = QStringLiteral("Chapter one. ").repeated(5000);
    {
        auto ctx = ModelContext::open(path);
        ctx->insert(new Subject(QStringLiteral("Biology")));
        for (const QString& name : {QStringLiteral("a.pdf"), QStringLiteral("b.pdf"), QStringLiteral("c.pdf")}) {
            auto* m = new Material(name);
            m->setExtractedText(name + longText);
            m->setSubject(ctx->first<Subject>());
        }
        ctx->save();
        // Texts just written count as read: the first sweep keeps them, the second lets them go.
        QCOMPARE(ctx->releaseUnusedTexts(), 0);
        QCOMPARE(ctx->releaseUnusedTexts(), 3);
        QCOMPARE(ctx->first<Material>(Where::eq(QStringLiteral("filename"), QStringLiteral("b.pdf")))->extractedText(),
                 QStringLiteral("b.pdf") + longText);
    }
    auto ctx = ModelContext::open(path);
    ctx->setAutosaveEnabled(false);
    auto material = [&](const char* name) {
        return ctx->first<Material>(Where::eq(QStringLiteral("filename"), QString::fromLatin1(name)));
    };
    const QString held = material("a.pdf")->extractedText();
    material("b.pdf")->setExtractedText(QStringLiteral("edited"));
    QVERIFY(!material("c.pdf")->extractedText().isEmpty());
    QCOMPARE(ctx->heldTextCount(), 3);
    ctx->releaseUnusedTexts();                    // all three were read since opening
    QVERIFY(!material("c.pdf")->extractedText().isEmpty());
    QCOMPARE(ctx->releaseUnusedTexts(), 1);       // a.pdf: not read since; b.pdf holds an edit; c.pdf read again
    QCOMPARE(ctx->heldTextCount(), 2);
    QCOMPARE(held, QStringLiteral("a.pdf") + longText);
    QCOMPARE(material("a.pdf")->extractedText(), QStringLiteral("a.pdf") + longText);
    QCOMPARE(material("b.pdf")->extractedText(), QStringLiteral("edited"));
    ctx->save();
    QCOMPARE(ModelContext::open(path)->first<Material>(Where::eq(QStringLiteral("filename"), QStringLiteral("b.pdf")))
                 ->extractedText(),
             QStringLiteral("edited"));
}

void TestStoreDemand::masteryFromStoredRowsEqualsMasteryInMemory() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("study.store"));
    const QDateTime now = Clock::now();
    double inMemory = 0;
    {
        auto ctx = ModelContext::open(path);
        SmallMap m = buildMap(*ctx);
        m.first->setAttempts(4);
        m.first->setCorrect(3);
        ctx->save();
        // What the same records give without a store.
        double sum = 0;
        for (const Concept* c : {m.first, m.second}) {
            double recall = 0;
            for (const Flashcard* f : c->cards()) recall += f->retrievability(now);
            recall /= double(c->cards().size());
            sum += c->attempts() ? 0.5 * recall + 0.5 * double(c->correct()) / double(c->attempts()) : recall;
        }
        inMemory = sum / 2;
    }
    auto ctx = ModelContext::open(path);
    ctx->setAutosaveEnabled(false);
    Subject* subject = ctx->first<Subject>();
    QCOMPARE(subject->mastery(now), inMemory);
    // Unsaved card changes count: a reviewed card's new stability, a deleted card, a new card.
    Concept* nucleus = ctx->first<Concept>([](const Concept& c) { return c.name() == QLatin1String("Nucleus"); });
    const double before = nucleus->mastery(now);
    auto* fresh = new Flashcard(QStringLiteral("f"), QStringLiteral("b"));
    fresh->setConcept(nucleus);
    QCOMPARE(nucleus->mastery(now), before / 2); // a never-reviewed card recalls 0
    ctx->remove(fresh);
    QCOMPARE(nucleus->mastery(now), before);
    ctx->fetch<Flashcard>(Where::eq(QStringLiteral("concept"), nucleus)).first()->setLastReview(now);
    QCOMPARE(nucleus->mastery(now), 1.0);
}

void TestStoreDemand::storedMasteryLeavesOutWhatTheRecordsLeaveOut_data() {
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<double>("mastery");
    // A concept answered right (1) beside one of "auto" priority answered wrong (0).
    QTest::newRow("both counted") << "high" << "auto" << 0.5;
    QTest::newRow("own skip") << "skip" << "auto" << 0.0;
    QTest::newRow("topic skip leaves out auto") << "auto" << "skip" << 0.0;
    QTest::newRow("own priority beats topic skip") << "high" << "skip" << 1.0;
    QTest::newRow("unknown own priority follows the topic") << "someday" << "skip" << 0.0;
    QTest::newRow("unknown topic priority counts") << "auto" << "someday" << 0.5;
}

void TestStoreDemand::storedMasteryLeavesOutWhatTheRecordsLeaveOut() {
    QFETCH(QString, own);
    QFETCH(QString, topic);
    QFETCH(double, mastery);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("study.store"));
    const QDateTime now = Clock::now();
    {
        auto ctx = ModelContext::open(path);
        auto* subject = ctx->insert(new Subject(QStringLiteral("Biology")));
        auto* t = new Topic(QStringLiteral("Cells"), 0);
        t->setSubject(subject);
        t->setPriorityRaw(topic);
        auto* right = new Concept(QStringLiteral("Right"), 0);
        right->setTopic(t);
        right->setPriorityRaw(own);
        right->setAttempts(2);
        right->setCorrect(2);
        auto* wrong = new Concept(QStringLiteral("Wrong"), 1);
        wrong->setTopic(t);
        wrong->setAttempts(2);
        ctx->save();
    }
    auto ctx = ModelContext::open(path);
    ctx->setAutosaveEnabled(false);
    Subject* subject = ctx->first<Subject>();
    // From the file's rows ...
    QCOMPARE(subject->mastery(now), mastery);
    // ... and from the records, once one of them has an unsaved change.
    ctx->first<Concept>()->setNotes(QStringLiteral("unsaved"));
    QVERIFY(ctx->hasUnsaved(Concept::entityType()));
    QCOMPARE(subject->mastery(now), mastery);
}

void TestStoreDemand::lateChildOfDeletedParentIsDeletedAndLaterSavesSucceed() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("study.store"));
    auto ctx = ModelContext::open(path);
    ctx->setAutosaveEnabled(false);
    SmallMap m = buildMap(*ctx);
    QSignalSpy failures(ctx.get(), &ModelContext::saveFailed);
    // The student deletes the subject while a map builder still holds its records ...
    ctx->remove(m.subject);
    ctx->save();
    // ... and the builder links new content to them when it finishes.
    auto* topic = new Topic(QStringLiteral("Late topic"), 5);
    topic->setSubject(m.subject);
    auto* card = new Flashcard(QStringLiteral("late"), QStringLiteral("card"));
    card->setConcept(m.first);
    auto* capture = ctx->insert(new Capture(QStringLiteral("note"), m.subject));
    ctx->currentSettings()->setReminderHour(7);
    QVERIFY(ctx->trySave());
    QVERIFY(topic->isDeleted() && card->isDeleted());
    QVERIFY(!capture->isDeleted() && !capture->subject()); // a reference only: unlinked
    ctx->currentSettings()->setReminderHour(8);
    QVERIFY(ctx->trySave());
    QCOMPARE(failures.count(), 0);
    auto other = ModelContext::open(path);
    QCOMPARE(other->currentSettings()->reminderHour(), 8);
    QCOMPARE(other->count<Topic>(), 0);
    QCOMPARE(other->count<Capture>(), 1);
}

void TestStoreDemand::brokenRecordIsReportedAndOthersStillSave() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("study.store"));
    auto ctx = ModelContext::open(path);
    ctx->setAutosaveEnabled(false);
    ctx->insert(new StudyProfile(QStringLiteral("Weekly")));
    auto* cram = ctx->insert(cramProfile());
    ctx->save();
    QSignalSpy failures(ctx.get(), &ModelContext::saveFailed);
    cram->setName(QStringLiteral("Weekly")); // breaks the one-row-per-name rule of a stored row
    ctx->currentSettings()->setReminderHour(9);
    QString error;
    QVERIFY(!ctx->trySave(&error));
    QCOMPARE(failures.count(), 1);
    const QString reason = failures.at(0).at(0).toString();
    QVERIFY(!reason.isEmpty());
    QCOMPARE(error, reason);
    QVERIFY(cram->hasChanges()); // kept pending, not lost
    // The unrelated change reached the file, and later saves keep working.
    auto reader = ModelContext::open(path);
    QCOMPARE(reader->currentSettings()->reminderHour(), 9);
    cram->setName(QStringLiteral("Cram"));
    QVERIFY(ctx->trySave());
    QVERIFY(!ctx->hasChanges());
}

void TestStoreDemand::newRecordMergedIntoStoredRowStaysUsable() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("study.store"));
    {
        auto ctx = ModelContext::open(path);
        ctx->insert(new CachedResponse(QStringLiteral("k1"), QStringLiteral("first")));
        ctx->insert(new StudyProfile(QStringLiteral("Weekly")));
        ctx->save();
    }
    auto ctx = ModelContext::open(path);
    ctx->setAutosaveEnabled(false);
    // The stored row is not loaded: the new record becomes its record.
    auto* entry = ctx->insert(new CachedResponse(QStringLiteral("k1"), QStringLiteral("second")));
    // The stored row is loaded: the loaded record takes the values and hears later edits.
    StudyProfile* loaded = ctx->profileNamed(QStringLiteral("Weekly"));
    auto* profile = ctx->insert(new StudyProfile(QStringLiteral("Weekly")));
    profile->setFocusMinutes(40);
    ctx->save();
    QCOMPARE(loaded->focusMinutes(), 40);
    entry->setText(QStringLiteral("third"));
    profile->setBreakMinutes(9);
    QVERIFY(!profile->isDeleted() && !entry->isDeleted());
    ctx->save();
    auto reader = ModelContext::open(path);
    QCOMPARE(reader->count<CachedResponse>(), 1);
    QCOMPARE(reader->first<CachedResponse>()->text(), QStringLiteral("third"));
    QCOMPARE(reader->count<StudyProfile>(), 1);
    QCOMPARE(reader->first<StudyProfile>()->focusMinutes(), 40);
    QCOMPARE(reader->first<StudyProfile>()->breakMinutes(), 9);
}

void TestStoreDemand::storeFileAndFolderArePrivateAndUnwritableFolderIsNamed() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("study.store"));
    ModelContext::open(path)->currentSettings();
    struct stat st {};
    QCOMPARE(::stat(path.toUtf8().constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);

    const QString locked = dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(locked));
    {
        auto ctx = ModelContext::open(locked + QStringLiteral("/study.store"));
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QStringList paths{locked + QStringLiteral("/study.store"), locked + QStringLiteral("/new.store")};
    // With rights that ignore folder permissions, a folder that no one can write into.
    if (::access(locked.toUtf8().constData(), W_OK) == 0) paths = {QStringLiteral("/proc/self/study.store")};
    for (const QString& file : paths) {
        try {
            ModelContext::open(file);
            QFAIL("opened a store in a folder that can't be written");
        } catch (const StoreError& e) {
            QVERIFY2(e.message().contains(QLatin1String("can't be written")), qPrintable(e.message()));
            QVERIFY(!e.message().contains(QLatin1String("not a study database")));
        }
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QTEST_GUILESS_MAIN(TestStoreDemand)
#include "test_store_demand.moc"
