// The study store and other writers of its file: another connection's rename,
// review, insert and delete meet this context's pending changes on the save
// path, and are merged, or reported once and settled by the next save, never
// overwritten unseen; another copy of the program opening the file, through
// any path or hard link, is refused with the reason; a killed
// holder leaves no lock behind; the log is copied back into the file on a
// thread of its own, and closing waits for that copy; a reader opened on
// another thread beside the holder reads one state of the file and never
// writes it.
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "model/wal_checkpoints.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// Another connection to the store file, as another program would have it.
class OtherConnection {
public:
    explicit OtherConnection(const QString& path) {
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(m_db, 5000);
        exec("PRAGMA foreign_keys=ON");
    }
    ~OtherConnection() { sqlite3_close_v2(m_db); }
    void exec(const QString& sql) {
        char* error = nullptr;
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            const QString message = QString::fromUtf8(error);
            sqlite3_free(error);
            QTest::qFail(qPrintable(sql + QStringLiteral(": ") + message), __FILE__, __LINE__);
        }
    }
    QVariant value(const QString& sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &s, nullptr);
        QVariant v;
        if (sqlite3_step(s) == SQLITE_ROW) {
            if (sqlite3_column_type(s, 0) == SQLITE_INTEGER) v = qint64(sqlite3_column_int64(s, 0));
            else if (sqlite3_column_type(s, 0) != SQLITE_NULL)
                v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        }
        sqlite3_finalize(s);
        return v;
    }

private:
    sqlite3* m_db = nullptr;
};

struct Library {
    Subject* subject = nullptr;
    Subject* other = nullptr;
    Topic* topic = nullptr;
    Flashcard* card = nullptr;
};

Library makeLibrary(ModelContext& ctx) {
    Library l;
    l.subject = ctx.insert(new Subject());
    l.subject->setName(QStringLiteral("Physics"));
    l.other = ctx.insert(new Subject());
    l.other->setName(QStringLiteral("Chemistry"));
    l.topic = ctx.insert(new Topic());
    l.topic->setName(QStringLiteral("Waves"));
    l.topic->setSubject(l.subject);
    auto* concept_ = ctx.insert(new Concept());
    concept_->setName(QStringLiteral("Interference"));
    concept_->setTopic(l.topic);
    l.card = ctx.insert(new Flashcard(QStringLiteral("Front"), QStringLiteral("Back")));
    l.card->setConcept(concept_);
    ctx.save();
    return l;
}

} // namespace

class TestStoreShared : public QObject {
    Q_OBJECT
private slots:
    void twoPrograms_data();
    void twoPrograms();
    void secondOpenerIsRefusedAndKilledHolderLeavesNoLock();
    void logIsCheckpointedAwayFromTheWriter();
    void readerBesideTheHolderNeverWrites();
};

// Another program beside this one: a second copy of the program reaching the
// store file by another way (refused), or another connection writing the
// same rows (merged, or reported once as a conflict that the next save ends).
void TestStoreShared::twoPrograms_data() {
    QTest::addColumn<QString>("theirs");   // SQL of the other connection (%S subject, %T topic, %C card), or a copy
    QTest::addColumn<QString>("ours");     // what this context changes, see below
    QTest::addColumn<QString>("reported"); // the conflict the first save reports ("" when it saves)
    QTest::addColumn<QString>("check");    // SQL whose value must be `expected` after the first save
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QVariant>("settled"); // and its value once the next save ended the conflict

    const QString changed = QStringLiteral("changed"), deleted = QStringLiteral("deleted");
    QTest::newRow("copy through a hard link: refused")
        << "copy through a hard link" << "archive" << ""
        << "SELECT archived FROM Subject WHERE _pk = %S" << QVariant(qint64(1)) << QVariant(qint64(1));
    QTest::newRow("copy after the lock file was deleted: refused")
        << "copy after the lock file was deleted" << "archive" << ""
        << "SELECT archived FROM Subject WHERE _pk = %S" << QVariant(qint64(1)) << QVariant(qint64(1));
    QTest::newRow("rename there, archive here: both kept")
        << "UPDATE Subject SET name = 'Physics II' WHERE _pk = %S" << "archive" << ""
        << "SELECT name || '/' || archived FROM Subject WHERE _pk = %S" << QVariant("Physics II/1")
        << QVariant("Physics II/1");
    QTest::newRow("same field there and here: reported, then the student's value")
        << "UPDATE Subject SET name = 'Physics II' WHERE _pk = %S" << "rename" << changed
        << "SELECT name FROM Subject WHERE _pk = %S" << QVariant("Physics II") << QVariant("Physics III");
    QTest::newRow("same rename there and here: saved")
        << "UPDATE Subject SET name = 'Optics' WHERE _pk = %S" << "rename" << ""
        << "SELECT name FROM Subject WHERE _pk = %S" << QVariant("Optics") << QVariant("Optics");
    QTest::newRow("other reviews there and here: reported, both counted")
        << "UPDATE Flashcard SET reps = 7, stability = 12.5 WHERE _pk = %C" << "review" << changed
        << "SELECT reps || '/' || stability FROM Flashcard WHERE _pk = %C" << QVariant("7/12.5") << QVariant("8/2.0");
    QTest::newRow("identical reviews there and here: both counted")
        << "UPDATE Flashcard SET reps = 1, stability = 2.0 WHERE _pk = %C" << "review" << ""
        << "SELECT reps || '/' || stability FROM Flashcard WHERE _pk = %C" << QVariant("2/2.0") << QVariant("2/2.0");
    QTest::newRow("review there, edit here: both kept")
        << "UPDATE Flashcard SET reps = 7, stability = 12.5 WHERE _pk = %C" << "edit card" << ""
        << "SELECT front || '/' || reps FROM Flashcard WHERE _pk = %C" << QVariant("New front/7") << QVariant("New front/7");
    QTest::newRow("delete there, rename here: reported, deleted here too")
        << "DELETE FROM Topic WHERE _pk = %T" << "rename topic" << deleted
        << "SELECT count(*) FROM Topic" << QVariant(qint64(0)) << QVariant(qint64(0));
    QTest::newRow("delete against edit: reported, then deleted")
        << "UPDATE Topic SET name = 'Optics' WHERE _pk = %T" << "delete topic" << changed
        << "SELECT group_concat(name) FROM Topic" << QVariant("Optics") << QVariant();
    QTest::newRow("delete against an edit under it: reported, then deleted")
        << "UPDATE Flashcard SET front = 'Theirs' WHERE _pk = %C" << "delete topic" << changed
        << "SELECT count(*) FROM Flashcard" << QVariant(qint64(1)) << QVariant(qint64(0));
    QTest::newRow("delete against a row added under it: reported, then deleted")
        << "INSERT INTO Topic(_pk, name, subject) VALUES (%T + 1, 'Their topic', %S)" << "delete subject" << changed
        << "SELECT count(*) FROM Topic WHERE subject = %S" << QVariant(qint64(2)) << QVariant(qint64(0));
    QTest::newRow("delete there, delete here: saved")
        << "DELETE FROM Topic WHERE _pk = %T" << "delete topic" << ""
        << "SELECT count(*) FROM Topic" << QVariant(qint64(0)) << QVariant(qint64(0));
    QTest::newRow("parent deleted there, child added here: reported, gone here too")
        << "DELETE FROM Subject WHERE _pk = %S" << "add topic" << deleted
        << "SELECT count(*) FROM Topic" << QVariant(qint64(0)) << QVariant(qint64(0));
    QTest::newRow("insert there and here: both kept, nothing cross-linked")
        << "INSERT INTO Subject(_pk, name) VALUES (%S + 2, 'Theirs');"
           "INSERT INTO Topic(_pk, name, subject) VALUES (%T + 1, 'Their topic', %S + 2)"
        << "insert" << ""
        << "SELECT group_concat(x, ',') FROM (SELECT s.name || ':' || t.name AS x FROM Topic t "
           "JOIN Subject s ON s._pk = t.subject ORDER BY x)"
        << QVariant("Ours:Our topic,Physics:Waves,Theirs:Their topic")
        << QVariant("Ours:Our topic,Physics:Waves,Theirs:Their topic");
}

void TestStoreShared::twoPrograms() {
    QFETCH(QString, theirs);
    QFETCH(QString, ours);
    QFETCH(QString, reported);
    QFETCH(QString, check);
    QFETCH(QVariant, expected);
    QFETCH(QVariant, settled);
    QTemporaryDir dir, otherHome;
    const QString path = dir.filePath(QStringLiteral("study.store"));
    auto ctx = ModelContext::open(path);
    ctx->setAutosaveEnabled(false);
    const Library l = makeLibrary(*ctx);
    const auto keys = [&](QString sql) {
        return sql.replace(QLatin1String("%S"), QString::number(l.subject->persistentID()))
            .replace(QLatin1String("%T"), QString::number(l.topic->persistentID()))
            .replace(QLatin1String("%C"), QString::number(l.card->persistentID()));
    };
    OtherConnection other(path);
    if (theirs.startsWith(QLatin1String("copy"))) {
        // A second copy of the program: its own home holding a hard link to
        // the file, or the same path once a cleaner took the lock file away.
        QString second = path;
        if (theirs.contains(QLatin1String("hard link"))) {
            second = otherHome.filePath(QStringLiteral("study.store"));
            QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()) == 0);
        } else {
            QFile::remove(path + QStringLiteral("-lock"));
        }
        QProcess copy;
        copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write-loop"), second});
        QVERIFY(copy.waitForStarted());
        const bool ended = copy.waitForFinished(10000);
        if (!ended) copy.kill();
        const QString said = QString::fromUtf8(copy.readAllStandardOutput());
        QVERIFY2(ended && said.startsWith(QLatin1String("refused: Another copy of Tolvi Study")), qPrintable(said));
        QCOMPARE(copy.exitCode(), 2);
    } else {
        other.exec(keys(theirs));
    }

    // A change of another record in the same save, saved whatever befalls the first.
    l.other->setTerm(QStringLiteral("Spring"));
    Subject* newSubject = nullptr;
    Topic* newTopic = nullptr;
    if (ours == QLatin1String("archive")) l.subject->setArchived(true);
    else if (ours == QLatin1String("rename")) l.subject->setName(theirs.contains("Optics") ? "Optics" : "Physics III");
    else if (ours == QLatin1String("review")) {
        l.card->setReps(1);
        l.card->setStability(2.0);
    } else if (ours == QLatin1String("edit card")) l.card->setFront(QStringLiteral("New front"));
    else if (ours == QLatin1String("rename topic")) l.topic->setName(QStringLiteral("Optics"));
    else if (ours == QLatin1String("delete topic")) ctx->remove(l.topic);
    else if (ours == QLatin1String("delete subject")) ctx->remove(l.subject);
    else if (ours == QLatin1String("add topic")) {
        newTopic = ctx->insert(new Topic(QStringLiteral("Optics"), 1));
        newTopic->setSubject(l.subject);
    } else if (ours == QLatin1String("insert")) {
        newSubject = ctx->insert(new Subject());
        newSubject->setName(QStringLiteral("Ours"));
        auto* topic = ctx->insert(new Topic());
        topic->setName(QStringLiteral("Our topic"));
        topic->setSubject(newSubject);
    }

    QSignalSpy failures(ctx.get(), &ModelContext::saveFailed);
    QSignalSpy notices(ctx.get(), &ModelContext::changed);
    QString error;
    QCOMPARE(ctx->trySave(&error), reported.isEmpty());
    QCOMPARE(other.value(keys(check)), expected);
    QCOMPARE(other.value("SELECT term FROM Subject WHERE name = 'Chemistry'"), QVariant("Spring"));
    if (reported.isEmpty()) {
        QVERIFY(!ctx->hasChanges());
        QCOMPARE(failures.count(), 0);
    } else {
        // Reported once, in the student's words, never as SQLite's.
        const QString changedMessage = QStringLiteral("The study data could not be saved: another program changed the "
                                                      "same thing at the same time.");
        const QString deletedMessage = QStringLiteral("The study data could not be saved: something you changed was "
                                                      "deleted by another program at the same time.");
        QCOMPARE(error, reported == QLatin1String("changed") ? changedMessage : deletedMessage);
        QCOMPARE(failures.count(), 1);
        // The conflict ends there: the window shows the file's row, and the
        // next save (the student's next edit or retry) goes through.
        QTRY_VERIFY(notices.count() > 0);
        QVERIFY2(ctx->trySave(&error), qPrintable(error));
        QVERIFY(!ctx->hasChanges());
        QCOMPARE(failures.count(), 1);
    }
    QCOMPARE(other.value(keys(check)), settled);
    if (ours == QLatin1String("archive"))
        QCOMPARE(l.subject->name(), QLatin1String(theirs.contains("Physics II") ? "Physics II" : "Physics"));
    if (ours == QLatin1String("edit card")) QCOMPARE(l.card->reps(), qint64(7));
    if (ours == QLatin1String("review"))
        QCOMPARE(l.card->reps(), other.value(keys("SELECT reps FROM Flashcard WHERE _pk = %C")).toLongLong());
    if (ours == QLatin1String("rename topic")) QVERIFY(l.topic->isDeleted());
    if (newTopic) QVERIFY(newTopic->isDeleted() && l.subject->isDeleted());
    if (newSubject) QVERIFY(newSubject->persistentID() != l.subject->persistentID() + 2);

    // What was saved reads back the same in a fresh context.
    ctx.reset();
    auto reopened = ModelContext::open(path);
    QCOMPARE(reopened->count<Subject>(), other.value("SELECT count(*) FROM Subject").toLongLong());
}

// Child mode: opens the store, then saves a subject with two topics at a time
// and says so on standard output, until killed; a refused open prints the
// reason and ends with 2.
static int writeLoop(const QString& path) {
    std::unique_ptr<ModelContext> ctx;
    try {
        ctx = ModelContext::open(path);
    } catch (const StoreError& e) {
        std::fprintf(stdout, "refused: %s\n", e.message().toUtf8().constData());
        return 2;
    }
    ctx->setAutosaveEnabled(false);
    for (int i = 0;; ++i) {
        auto* s = ctx->insert(new Subject());
        s->setName(QStringLiteral("S%1").arg(i));
        for (int k = 0; k < 2; ++k) {
            auto* t = ctx->insert(new Topic());
            t->setName(QStringLiteral("S%1 topic %2").arg(i).arg(k));
            t->setSubject(s);
        }
        ctx->save();
        std::fprintf(stdout, "saved S%d\n", i);
        std::fflush(stdout);
    }
}

void TestStoreShared::secondOpenerIsRefusedAndKilledHolderLeavesNoLock() {
    QTemporaryDir dir, otherHome;
    const QString path = dir.filePath(QStringLiteral("study.store"));
    // A copy with another home reaches the same file through a link.
    const QString linked = otherHome.filePath(QStringLiteral("study.store"));
    QVERIFY(QFile::link(path, linked) || QFile::exists(linked));
    ModelContext::open(path).reset();

    QProcess first;
    first.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write-loop"), path});
    QVERIFY(first.waitForStarted());
    QByteArray acknowledged;
    while (acknowledged.count('\n') < 5 && first.waitForReadyRead(10000)) acknowledged += first.readAllStandardOutput();
    QVERIFY2(acknowledged.count('\n') >= 5, acknowledged.constData());

    const QString reason = QStringLiteral("Another copy of Tolvi Study is using the study database. Close it and try again.");
    for (const QString& second : {path, linked}) {
        QProcess other;
        other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write-loop"), second});
        QVERIFY(other.waitForFinished(10000));
        QCOMPARE(other.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(other.readAllStandardOutput()).trimmed(), QStringLiteral("refused: ") + reason);
    }

    ::kill(pid_t(first.processId()), SIGKILL);
    QVERIFY(first.waitForFinished(5000));
    acknowledged += first.readAllStandardOutput();

    // The lock died with its holder; every acknowledged subject is there with
    // its own two topics and nothing else.
    auto ctx = ModelContext::open(linked);
    QStringList saved;
    for (const QByteArray& line : acknowledged.split('\n'))
        if (line.startsWith("saved ")) saved << QString::fromUtf8(line.mid(6));
    QVERIFY(saved.size() >= 5);
    for (const QString& name : std::as_const(saved)) {
        Subject* s = ctx->first<Subject>([&](const Subject& x) { return x.name() == name; });
        QVERIFY2(s, qPrintable(name + " was acknowledged and lost"));
        QStringList topics;
        for (const Topic* t : s->topics()) topics << t->name();
        topics.sort();
        QCOMPARE(topics, (QStringList{name + " topic 0", name + " topic 1"}));
    }
    for (const Topic* t : ctx->fetch<Topic>())
        QVERIFY2(t->subject() && t->name().startsWith(t->subject()->name() + " "), qPrintable(t->name()));
}

// Saves past the log's threshold: the pages reach the file itself (which a
// log left unchecked would keep to itself), and the store reads back whole.
void TestStoreShared::logIsCheckpointedAwayFromTheWriter() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("study.store"));
    {
        auto store = ModelContext::open(path);
        auto* checkpoints = store->findChild<WalCheckpoints*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(checkpoints);
        const qint64 before = QFileInfo(path).size();
        const QString notes(3000, QLatin1Char('n'));
        for (int i = 0; i < 2 * WalCheckpoints::kPages; ++i) {
            auto* subject = store->insert(new Subject(QStringLiteral("Subject %1").arg(i)));
            subject->setNotes(notes);
            store->save();
        }
        checkpoints->waitForDone();
        QVERIFY2(QFileInfo(path).size() > before + qint64(WalCheckpoints::kPages) * 1024,
                 "the log was copied into the file");
    }
    auto again = ModelContext::open(path);
    QCOMPARE(again->count<Subject>(), qsizetype(2 * WalCheckpoints::kPages));
    again.reset();
    OtherConnection check(path);
    QCOMPARE(check.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

void TestStoreShared::readerBesideTheHolderNeverWrites() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("study.store"));
    auto holder = ModelContext::open(path);
    const Library l = makeLibrary(*holder);
    const qint64 subjectID = l.subject->persistentID();

    // On a thread of its own, while the holder keeps the file: records with
    // their links, one state of the file throughout, and no save.
    QStringList seen;
    QString refused;
    bool renamedBeforeSecondRead = false;
    QThread* reader = QThread::create([&] {
        try {
            auto r = ModelContext::openReadOnly(path);
            seen << (r->readOnly() ? QStringLiteral("read-only") : QString());
            const Subject* s = r->byID<Subject>(subjectID);
            seen << s->name() << s->sortedTopics().value(0)->name();
            QMetaObject::invokeMethod(holder.get(), [&] {
                l.subject->setName(QStringLiteral("Optics"));
                l.card->setFront(QStringLiteral("Changed"));
                holder->save();
                renamedBeforeSecondRead = true;
            }, Qt::BlockingQueuedConnection);
            const Flashcard* card = r->fetch<Flashcard>().value(0);
            seen << (card && card->concept_() ? card->concept_()->name() : QString()) << (card ? card->front() : QString())
                 << r->byID<Subject>(subjectID)->name();
            r->insert(new Subject(QStringLiteral("Never stored")));
            r->remove(r->byID<Subject>(l.other->persistentID()));
            try {
                r->save();
            } catch (const StoreError& e) {
                refused = e.message();
            }
        } catch (const StoreError& e) {
            seen << QStringLiteral("failed: ") + e.message();
        }
    });
    reader->start();
    QTRY_VERIFY(reader->isFinished());
    delete reader;
    QVERIFY(renamedBeforeSecondRead);
    QCOMPARE(seen, QStringList({"read-only", "Physics", "Waves", "Interference", "Front", "Physics"}));
    QVERIFY(!refused.isEmpty());

    // Nothing of the reader's reached the file, and it held no lock: the
    // holder saves on, and the next launch opens the file.
    l.topic->setName(QStringLiteral("Light"));
    QVERIFY(holder->trySave());
    holder.reset();
    OtherConnection other(path);
    QCOMPARE(other.value(QStringLiteral("SELECT group_concat(name, ',') FROM (SELECT name FROM Subject ORDER BY name)")),
             QVariant(QStringLiteral("Chemistry,Optics")));
    QVERIFY(ModelContext::open(path));

    // A file that is not there, or not a study store, is refused and left as it was.
    const QString missing = dir.filePath(QStringLiteral("missing.store"));
    QVERIFY_THROWS_EXCEPTION(StoreError, ModelContext::openReadOnly(missing));
    QVERIFY(!QFile::exists(missing));
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a store");
    file.close();
    QVERIFY_THROWS_EXCEPTION(StoreError, ModelContext::openReadOnly(text));
    QCOMPARE(QFileInfo(text).size(), qint64(11));
}

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--write-loop") {
        QCoreApplication app(argc, argv);
        return writeLoop(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestStoreShared t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_store_shared.moc"
