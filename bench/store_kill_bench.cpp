// Kill bench: the study store killed in and around its saves loses nothing.
//
//   store-kill-bench [--kills N] [--scale S] [--keep DIR]
//
// Writes the large library (scale 1: 20 subjects, 20,000 concepts, 100,000
// flashcards, ...) once, then N times (default 1,000) starts a child that
// opens it through the store and saves in a loop, and kills it with SIGKILL:
// one kill in ten while the child is still opening the file, the others a
// few milliseconds into its saves, at spread-out moments, so that kills land
// before, inside and between the steps of a save. Each save puts a subject
// with two topics and writes that subject's name into the notes of one
// concept of the library, in one transaction; the child tells each save on
// standard output once save() has returned.
//
// After each kill the file is read back over a bare connection: every save
// the child told of must be there (nothing lost), every subject with its two
// topics and the concept's notes naming the newest one (nothing half
// written), and the next child must open the file (no lock left behind). A
// full integrity check runs every 100 kills and at the end. Prints the
// counts and exits 1 when anything failed.
#include "large_library.h"

#include "model/model_context.h"
#include "model/study_map.h"
#include "model/subject.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdio>

namespace {

// Child: opens the store, says so, then saves until killed.
int saveLoop(const QString& path, int run, qint64 conceptRow) {
    std::unique_ptr<ModelContext> ctx;
    try {
        ctx = ModelContext::open(path);
    } catch (const StoreError& e) {
        std::printf("refused %s\n", e.message().toUtf8().constData());
        return 2;
    }
    ctx->setAutosaveEnabled(false);
    Concept* concept_ = ctx->byID<Concept>(conceptRow);
    if (!concept_) {
        std::printf("no concept %lld\n", static_cast<long long>(conceptRow));
        return 3;
    }
    std::printf("open\n");
    std::fflush(stdout);
    for (int i = 0;; ++i) {
        const QString name = QStringLiteral("K%1-%2").arg(run).arg(i);
        auto* s = ctx->insert(new Subject(name));
        for (int k = 0; k < 2; ++k) ctx->insert(new Topic(name + QStringLiteral(" topic %1").arg(k), k))->setSubject(s);
        concept_->setNotes(name);
        ctx->save();
        std::printf("saved %s\n", name.toUtf8().constData());
        std::fflush(stdout);
    }
}

struct Reader {
    sqlite3* db = nullptr;
    explicit Reader(const QString& path) {
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_busy_timeout(db, 10000);
    }
    ~Reader() { sqlite3_close(db); }
    QByteArray text(const QByteArray& sql) {
        bench::Stmt s(db, sql.constData());
        if (sqlite3_step(s.s) != SQLITE_ROW) return {};
        const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(s.s, 0));
        return v ? QByteArray(v) : QByteArray();
    }
    qint64 number(const QByteArray& sql) { return text(sql).toLongLong(); }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("--child"))
        return saveLoop(args[2], args[3].toInt(), args[4].toLongLong());
    int kills = 1000;
    double scale = 1.0;
    QString keep;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--kills")) kills = std::max(1, args[i + 1].toInt());
        if (args[i] == QLatin1String("--scale")) scale = args[i + 1].toDouble();
        if (args[i] == QLatin1String("--keep")) keep = args[i + 1];
    }
    QTemporaryDir dir;
    QElapsedTimer clock;
    clock.start();
    const bench::Library lib = bench::writeLibrary(keep.isEmpty() ? dir.path() : keep, scale);
    std::printf("store-kill-bench: library at scale %g written in %.1f s; %d kills\n", scale, clock.elapsed() / 1e3, kills);
    std::fflush(stdout);
    const qint64 conceptRow = lib.conceptRows.value(lib.conceptRows.size() / 2, 1);

    qint64 acknowledged = 0, lost = 0, halfWritten = 0, refused = 0, duringOpen = 0, integrityFailures = 0;
    clock.restart();
    for (int run = 0; run < kills; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), lib.path, QString::number(run), QString::number(conceptRow)});
        child.waitForStarted();
        QByteArray said;
        // Spread-out moments: 0 to 39 ms into the saves, or 0 to 190 ms after the start.
        const bool whileOpening = run % 10 == 0;
        const int delayMs = whileOpening ? (run / 10 * 37) % 200 : (run * 7) % 40;
        if (!whileOpening) {
            while (!said.contains("open\n") && !said.startsWith("refused") && child.state() == QProcess::Running) {
                child.waitForReadyRead(100);
                said += child.readAllStandardOutput();
            }
        }
        QThread::msleep(static_cast<unsigned long>(delayMs));
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished(10000);
        said += child.readAllStandardOutput();
        if (said.startsWith("refused")) {
            ++refused;
            std::printf("run %d: the store was refused: %s", run, said.constData());
        }
        if (whileOpening && !said.contains("open\n")) ++duringOpen;

        Reader file(lib.path);
        QByteArray newest;
        for (const QByteArray& line : said.split('\n')) {
            if (!line.startsWith("saved ")) continue;
            const QByteArray name = line.mid(6);
            newest = name;
            ++acknowledged;
            if (file.number("SELECT count(*) FROM Subject WHERE name = '" + name + "'") != 1) {
                ++lost;
                std::printf("run %d: %s was acknowledged and is not in the file\n", run, name.constData());
            }
        }
        // Every subject of this run whole, and the concept's notes from the same save as the newest one.
        const QByteArray prefix = "K" + QByteArray::number(run) + "-";
        const qint64 broken = file.number(
            "SELECT count(*) FROM Subject s WHERE s.name LIKE '" + prefix + "%' AND "
            "(SELECT count(*) FROM Topic t WHERE t.subject = s._pk AND t.name LIKE s.name || ' topic %') != 2");
        const QByteArray stored = file.text("SELECT name FROM Subject WHERE name LIKE '" + prefix +
                                            "%' ORDER BY _pk DESC LIMIT 1");
        const QByteArray notes = file.text("SELECT notes FROM Concept WHERE _pk = " + QByteArray::number(conceptRow));
        if (broken || (!stored.isEmpty() && notes != stored) || (stored.isEmpty() && notes.startsWith(prefix))) {
            ++halfWritten;
            std::printf("run %d: half written (%lld subjects without their topics; newest %s, notes %s)\n", run,
                        static_cast<long long>(broken), stored.constData(), notes.constData());
        }
        if (!newest.isEmpty() && stored.isEmpty()) ++lost;
        if (run % 100 == 99 || run == kills - 1) {
            const QByteArray check = file.text("PRAGMA integrity_check");
            if (check != "ok") {
                ++integrityFailures;
                std::printf("run %d: integrity check: %s\n", run, check.constData());
            }
            std::printf("%d kills, %lld acknowledged saves, %.0f s\n", run + 1, static_cast<long long>(acknowledged),
                        clock.elapsed() / 1e3);
            std::fflush(stdout);
        }
    }
    std::printf("store-kill-bench: %d kills (%lld while opening), %lld acknowledged saves: %lld lost, %lld half written, "
                "%lld opens refused, %lld integrity failures\n",
                kills, static_cast<long long>(duringOpen), static_cast<long long>(acknowledged),
                static_cast<long long>(lost), static_cast<long long>(halfWritten), static_cast<long long>(refused),
                static_cast<long long>(integrityFailures));
    return lost || halfWritten || refused || integrityFailures ? 1 : 0;
}
