// The study store and other writers of its file: another connection's rename,
// review, insert and delete meet this context's pending changes on the save
// path, and are merged or detected, never overwritten; another process
// opening the file, through any path, is refused with the reason; a killed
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
    void otherConnectionsChangesAreMergedOrDetected_data();
    void otherConnectionsChangesAreMergedOrDetected();
    void secondOpenerIsRefusedAndKilledHolderLeavesNoLock();
    void logIsCheckpointedAwayFromTheWriter();
    void readerBesideTheHolderNeverWrites();
};

void TestStoreShared::otherConnectionsChangesAreMergedOrDetected_data() {
    QTest::addColumn<QString>("theirs");   // SQL of the other connection (%S subject, %T topic, %C card)
    QTest::addColumn<QString>("ours");     // what this context changes, see below
    QTest::addColumn<bool>("saved");       // the save succeeds
    QTest::addColumn<QString>("check");    // SQL whose value must be `expected` afterwards
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("rename there, archive here: both kept")
        << "UPDATE Subject SET name = 'Physics II' WHERE _pk = %S" << "archive" << true
        << "SELECT name || '/' || archived FROM Subject WHERE _pk = %S" << QVariant("Physics II/1");
    QTest::newRow("rename there and here: detected, theirs kept")
        << "UPDATE Subject SET name = 'Physics II' WHERE _pk = %S" << "rename" << false
        << "SELECT name FROM Subject WHERE _pk = %S" << QVariant("Physics II");
    QTest::newRow("same rename there and here: saved")
        << "UPDATE Subject SET name = 'Optics' WHERE _pk = %S" << "rename" << true
        << "SELECT name FROM Subject WHERE _pk = %S" << QVariant("Optics");
    QTest::newRow("review there and here: detected, theirs kept")
        << "UPDATE Flashcard SET reps = 7, stability = 12.5 WHERE _pk = %C" << "review" << false
        << "SELECT reps FROM Flashcard WHERE _pk = %C" << QVariant(qint64(7));
    QTest::newRow("review there, edit here: both kept")
        << "UPDATE Flashcard SET reps = 7, stability = 12.5 WHERE _pk = %C" << "edit card" << true
        << "SELECT front || '/' || reps FROM Flashcard WHERE _pk = %C" << QVariant("New front/7");
    QTest::newRow("delete there, rename here: detected, not brought back")
        << "DELETE FROM Topic WHERE _pk = %T" << "rename topic" << false
        << "SELECT count(*) FROM Topic" << QVariant(qint64(0));
    QTest::newRow("delete there, delete here: saved")
        << "DELETE FROM Topic WHERE _pk = %T" << "delete topic" << true
        << "SELECT count(*) FROM Topic" << QVariant(qint64(0));
    QTest::newRow("insert there and here: both kept, nothing cross-linked")
        << "INSERT INTO Subject(_pk, name) VALUES (%S + 2, 'Theirs');"
           "INSERT INTO Topic(_pk, name, subject) VALUES (%T + 1, 'Their topic', %S + 2)"
        << "insert" << true
        << "SELECT group_concat(x, ',') FROM (SELECT s.name || ':' || t.name AS x FROM Topic t "
           "JOIN Subject s ON s._pk = t.subject ORDER BY x)"
        << QVariant("Ours:Our topic,Physics:Waves,Theirs:Their topic");
}

void TestStoreShared::otherConnectionsChangesAreMergedOrDetected() {
    QFETCH(QString, theirs);
    QFETCH(QString, ours);
    QFETCH(bool, saved);
    QFETCH(QString, check);
    QFETCH(QVariant, expected);
    QTemporaryDir dir;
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
    other.exec(keys(theirs));

    // A change of another record in the same save, saved whatever befalls the first.
    l.other->setTerm(QStringLiteral("Spring"));
    Subject* newSubject = nullptr;
    if (ours == QLatin1String("archive")) l.subject->setArchived(true);
    else if (ours == QLatin1String("rename")) l.subject->setName(theirs.contains("Optics") ? "Optics" : "Physics III");
    else if (ours == QLatin1String("review")) {
        l.card->setReps(1);
        l.card->setStability(2.0);
    } else if (ours == QLatin1String("edit card")) l.card->setFront(QStringLiteral("New front"));
    else if (ours == QLatin1String("rename topic")) l.topic->setName(QStringLiteral("Optics"));
    else if (ours == QLatin1String("delete topic")) ctx->remove(l.topic);
    else if (ours == QLatin1String("insert")) {
        newSubject = ctx->insert(new Subject());
        newSubject->setName(QStringLiteral("Ours"));
        auto* topic = ctx->insert(new Topic());
        topic->setName(QStringLiteral("Our topic"));
        topic->setSubject(newSubject);
    }

    QSignalSpy failures(ctx.get(), &ModelContext::saveFailed);
    QString error;
    QCOMPARE(ctx->trySave(&error), saved);
    QCOMPARE(other.value(keys(check)), expected);
    QCOMPARE(other.value("SELECT term FROM Subject WHERE name = 'Chemistry'"), QVariant("Spring"));
    if (saved) {
        QVERIFY(!ctx->hasChanges());
        QCOMPARE(failures.count(), 0);
    } else {
        // Reported in the student's words, and the change stays pending: a later
        // save fails again rather than overwriting or reporting success.
        QCOMPARE(failures.count(), 1);
        QVERIFY2(error.contains(QLatin1String("another program")), qPrintable(error));
        QVERIFY(ctx->hasChanges());
        QVERIFY(!ctx->trySave());
        QCOMPARE(other.value(keys(check)), expected);
    }
    if (ours == QLatin1String("archive")) QCOMPARE(l.subject->name(), QStringLiteral("Physics II"));
    if (ours == QLatin1String("edit card")) QCOMPARE(l.card->reps(), qint64(7));
    if (newSubject) QVERIFY(newSubject->persistentID() != l.subject->persistentID() + 2);

    // What was saved reads back the same in a fresh context.
    ctx.reset();
    auto reopened = ModelContext::open(path);
    QCOMPARE(reopened->count<Subject>(), ours == QLatin1String("insert") ? 4 : 2);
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
