// Store benchmark: what the record layer costs over bare SQLite on one file.
//
//   store-bench [--runs N] [--sizes 0.25,0.5,1,2] [--keep DIR]
//   store-bench --open-layer FILE | --open-bare FILE   (one open, for profiling)
//
// For each size (a share of the large library: 20 subjects, 20,000 concepts,
// 100,000 flashcards, 50,000 questions with 200,000 answers, 50,000 usage rows,
// 5,000 cached answers, 200 materials with their texts) the file is written
// once through the store's own schema (foreign keys and indexes included);
// both sides then read that same file, each run on a fresh connection:
//
// 1. open + every subject's mastery and next exam + due cards today;
// 2. recording one answer with its concept counters (one save);
// 3. open to ready (the settings and active profile read) and the resident
//    memory after it, in a child process;
// 4. an answer-cache hit (a look-up by key and the cached text).
//
// Each figure prints min / median / max over the runs and the ratio of the
// medians (layer / bare).
#include "large_library.h"

#include "model/ai_records.h"
#include "model/app_settings.h"
#include "model/model_context.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/study_session.h"
#include "model/subject.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

namespace {

using bench::execOrDie;
using bench::Library;
using bench::Stmt;
using bench::writeLibrary;

struct Stats {
    double min = 0, median = 0, max = 0;
};

// Takes its list by value, so the sort leaves the caller's samples in their order. An even count
// averages the middle two, so 1, 2, 4, 9 gives a median of 3; no samples give three zeros.
Stats stats(QList<double> v) {
    std::sort(v.begin(), v.end());
    if (v.isEmpty()) return {};
    const qsizetype n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {v.first(), median, v.last()};
}

// The scale changes only the printed figures: times are collected in seconds and printed with 1e3
// as ms. The ratio uses the unscaled medians, since the unit cancels out, and prints as 0.00 when
// the bare median is zero or there are no bare samples.
void report(const char* what, const char* unit, double scale, const QList<double>& layer, const QList<double>& bare) {
    const Stats l = stats(layer), b = stats(bare);
    std::printf("  %-46s layer %8.3f /%8.3f /%8.3f %s   bare %8.3f /%8.3f /%8.3f %s   ratio %5.2f\n", what,
                l.min * scale, l.median * scale, l.max * scale, unit, b.min * scale, b.median * scale, b.max * scale, unit,
                b.median > 0 ? l.median / b.median : 0.0);
}

double elapsed(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e9; }

// ---- 1. open + mastery, next exam and due cards ----

double layerOverview(const QString& path) {
    auto ctx = ModelContext::open(path);
    ctx->setAutosaveEnabled(false);
    const QDateTime now = Clock::now();
    // Folds masteries, days to the next exam and the due count into one number, which must be
    // built from the same terms as in bareOverview because measure() compares the two.
    double check = 0;
    for (Subject* s : ctx->fetch<Subject>()) {
        check += s->mastery(now);
        if (Exam* e = s->nextExam()) check += double(e->daysUntil());
    }
    // This is the first moment of tomorrow. Together with the strict "less than" it counts a card
    // due at any time today; cards with zero reps stay out.
    const QDateTime endOfToday = Clock::startOfDay(now).addDays(1);
    check += double(ctx->count<Flashcard>(Where::gt(QStringLiteral("reps"), qint64(0))
                                          && Where::lt(QStringLiteral("due"), endOfToday)));
    return check;
}

// Computes the same sum as layerOverview with a few table scans joined in memory: cards are
// gathered per concept, concepts per subject, and the subject means are then added up. A change to
// how the model rates mastery, picks exams or counts due cards has to be repeated here, or the two
// sides no longer agree.
double bareOverview(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    execOrDie(db, "PRAGMA foreign_keys=ON");
    const QDateTime nowTime = Clock::now();
    const qint64 now = nowTime.toMSecsSinceEpoch();
    const qint64 startOfToday = Clock::startOfDay(nowTime).toMSecsSinceEpoch();
    // A running total and its count, used first for the cards of a concept and then for the
    // concepts of a subject.
    struct Sum { double sum = 0; qint64 n = 0; };
    QHash<qint64, Sum> recall;
    {
        Stmt s(db, "SELECT concept, stability, lastReview FROM Flashcard");
        while (sqlite3_step(s.s) == SQLITE_ROW) {
            Sum& r = recall[sqlite3_column_int64(s.s, 0)];
            // Counted before the null test, so a card without a review adds nothing to the sum but
            // still lowers the mean: one card at 0.8 and one never reviewed give 0.4.
            ++r.n;
            if (sqlite3_column_type(s.s, 2) != SQLITE_NULL)
                r.sum += Flashcard::retrievability(sqlite3_column_double(s.s, 1), sqlite3_column_int64(s.s, 2), now);
        }
    }
    QHash<qint64, Sum> subjects;
    {
        // The inner join drops concepts that have no topic, as they cannot be assigned to a
        // subject.
        Stmt s(db, "SELECT c._pk, c.priority, c.attempts, c.correct, t.priority, t.subject FROM Concept c "
                   "JOIN Topic t ON c.topic = t._pk");
        while (sqlite3_step(s.s) == SQLITE_ROW) {
            const QByteArray own(reinterpret_cast<const char*>(sqlite3_column_text(s.s, 1)));
            const QByteArray topic(reinterpret_cast<const char*>(sqlite3_column_text(s.s, 4)));
            // A concept set to "auto" takes its topic's priority; any other value of its own wins,
            // so a concept can still count under a skipped topic. Skipped ones enter neither the
            // sum nor the count.
            if ((own == "auto" ? topic : own) == "skip") continue;
            const Sum cards = recall.value(sqlite3_column_int64(s.s, 0));
            const qint64 attempts = sqlite3_column_int64(s.s, 2), correct = sqlite3_column_int64(s.s, 3);
            const double r = cards.n ? cards.sum / double(cards.n) : 0, acc = attempts ? double(correct) / double(attempts) : 0;
            Sum& sub = subjects[sqlite3_column_int64(s.s, 5)];
            // With both cards and attempts the two halves weigh the same: recall 0.8 and 3 of 4
            // correct give 0.4 + 0.375 = 0.775. With one of them missing the other stands alone,
            // and with neither the concept scores 0 but still counts in the subject's mean.
            sub.sum += cards.n && attempts ? 0.5 * r + 0.5 * acc : (cards.n ? r : acc);
            ++sub.n;
        }
    }
    double check = 0;
    {
        // Goes through the Subject table rather than the map, so a subject with no counted
        // concepts is looked up too and adds 0.
        Stmt s(db, "SELECT _pk FROM Subject");
        while (sqlite3_step(s.s) == SQLITE_ROW) {
            const Sum sub = subjects.value(sqlite3_column_int64(s.s, 0));
            check += sub.n ? sub.sum / double(sub.n) : 0;
        }
    }
    {
        // One row per subject with its earliest exam that has no real grade yet. The bound is the
        // start of today, so an exam earlier today still counts; subjects without such an exam
        // give no row and add nothing.
        Stmt s(db, "SELECT subject, min(date) FROM Exam WHERE realGrade IS NULL AND date >= ? GROUP BY subject");
        s.num(1, startOfToday);
        while (sqlite3_step(s.s) == SQLITE_ROW)
            check += double(Clock::daysBetween(nowTime, QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(s.s, 1))));
    }
    {
        Stmt s(db, "SELECT count(*) FROM Flashcard WHERE reps > 0 AND due < ?");
        s.num(1, Clock::startOfDay(nowTime).addDays(1).toMSecsSinceEpoch());
        if (sqlite3_step(s.s) == SQLITE_ROW) check += double(sqlite3_column_int64(s.s, 0));
    }
    sqlite3_close(db);
    return check;
}

// ---- 2. recording one answer ----

void layerAnswers(const Library& lib, int count, QList<double>& times) {
    // Opened before the timers start, so the cost of opening stays out of the per-answer figures.
    auto ctx = ModelContext::open(lib.path);
    ctx->setAutosaveEnabled(false);
    auto* rng = QRandomGenerator::global();
    for (int i = 0; i < count; ++i) {
        // The upper bound of bounded() is exclusive, so the index stays inside the list, which
        // must not be empty. Question and concept are drawn independently and need not belong
        // together.
        const qint64 q = lib.questionRows[rng->bounded(int(lib.questionRows.size()))];
        const qint64 c = lib.conceptRows[rng->bounded(int(lib.conceptRows.size()))];
        QElapsedTimer t;
        // Starts after the random picks, so a sample covers the two look-ups, the changes and the
        // save.
        t.start();
        Question* question = ctx->byID<Question>(q);
        Concept* studied = ctx->byID<Concept>(c);
        auto* answer = new Answer(QStringLiteral("my answer"));
        answer->setScore(1);
        answer->setGradedBy(QStringLiteral("local"));
        // The answer is not passed to insert() here; this link to a question fetched from the
        // context is its one tie to the store.
        answer->setQuestion(question);
        studied->setAttempts(studied->attempts() + 1);
        studied->setCorrect(studied->correct() + 1);
        studied->setLastStudied(Clock::now());
        ctx->save();
        times << elapsed(t);
    }
}

void bareAnswers(const Library& lib, int count, QList<double>& times) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(lib.path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Foreign keys and the synchronous level are settings of the connection, not of the file, so
    // they have to be set on each new one. In WAL mode, NORMAL does not sync the log at each
    // commit, which weighs heavily on the time of such small transactions.
    execOrDie(db, "PRAGMA foreign_keys=ON; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    Stmt ins(db, "INSERT INTO Answer(text,selected,createdAt,awards,score,maxScore,mistakeTypes,feedback,gradedBy,"
                 "regradeRequested,regradeReason,usedHint,question) VALUES('my answer','[]',?,'[]',1,1,'[]','','local',0,'',0,?)");
    // The counters are raised inside SQL, so this side never reads the concept first, whereas the
    // layer loads the object and writes back new values.
    Stmt upd(db, "UPDATE Concept SET attempts = attempts + 1, correct = correct + 1, lastStudied = ? WHERE _pk = ?");
    auto* rng = QRandomGenerator::global();
    for (int i = 0; i < count; ++i) {
        const qint64 q = lib.questionRows[rng->bounded(int(lib.questionRows.size()))];
        const qint64 c = lib.conceptRows[rng->bounded(int(lib.conceptRows.size()))];
        QElapsedTimer t;
        t.start();
        // Takes the write lock at the start and puts the insert and the update into one
        // transaction, so that a sample pays for a single commit, like the single save() in
        // layerAnswers.
        execOrDie(db, "BEGIN IMMEDIATE");
        ins.num(1, QDateTime::currentMSecsSinceEpoch()).num(2, q).run();
        upd.num(1, QDateTime::currentMSecsSinceEpoch()).num(2, c).run();
        execOrDie(db, "COMMIT");
        times << elapsed(t);
    }
    sqlite3_close(db);
}

// ---- 3. open to ready, in a child process ----

qint64 residentKiB() {
    QFile f(QStringLiteral("/proc/self/status"));
    f.open(QIODevice::ReadOnly);
    // The line holds a label, padding, a number and a unit: "VmRSS:   5120 kB" gives 5120. Without
    // such a line the result is 0.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

// Runs in the child process started by openToReady. The context or the bare connection is declared
// outside the branches so that it is still open when the memory is read.
int openChild(const QString& path, bool bare) {
    QElapsedTimer t;
    t.start();
    std::unique_ptr<ModelContext> ctx;
    sqlite3* db = nullptr;
    if (bare) {
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // A single step reads one row here and one from the query below. Both statements end with
        // this block, ahead of the sqlite3_close at the end.
        Stmt s(db, "SELECT * FROM AppSettings LIMIT 1");
        sqlite3_step(s.s);
        Stmt p(db, "SELECT * FROM StudyProfile WHERE name = 'Weekly'");
        sqlite3_step(p.s);
    } else {
        ctx = ModelContext::open(path);
        ctx->activeProfile();
    }
    // The parent splits this line at the space and expects exactly two fields, seconds and KiB, so
    // nothing else may be printed to standard output in this mode.
    std::printf("%f %lld\n", elapsed(t), static_cast<long long>(residentKiB()));
    if (db) sqlite3_close(db);
    return 0;
}

// Starts this same program again for each sample, so that memory used by earlier measurements in
// the parent does not show up in the figures. The child takes the time itself, which keeps process
// start-up out of it.
void openToReady(const QString& path, int runs, QList<double>& layer, QList<double>& bare, QList<double>& layerMiB,
                 QList<double>& bareMiB) {
    for (int i = 0; i < runs; ++i)
        for (bool isBare : {false, true}) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {isBare ? QStringLiteral("--open-bare") : QStringLiteral("--open-layer"), path});
            child.waitForFinished(120000);
            const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
            // A child that failed or timed out leaves no sample, so the lists can end up shorter
            // than the number of runs.
            if (parts.size() != 2) continue;
            (isBare ? bare : layer) << parts[0].toDouble();
            (isBare ? bareMiB : layerMiB) << parts[1].toDouble() / 1024.0;
        }
}

// ---- 4. answer-cache hit ----

void layerCache(const Library& lib, int count, QList<double>& times) {
    auto ctx = ModelContext::open(lib.path);
    auto* rng = QRandomGenerator::global();
    for (int i = 0; i < count; ++i) {
        const QString key = lib.cacheKeys[rng->bounded(int(lib.cacheKeys.size()))];
        QElapsedTimer t;
        t.start();
        const CachedResponse* hit = ctx->first<CachedResponse>(Where::eq(QStringLiteral("key"), key));
        // Reading the text belongs to the timed part, so that a hit includes getting at the
        // content and not just finding the row. A miss is still recorded as a sample, with a
        // warning on stderr.
        const qsizetype size = hit ? hit->text().size() : 0;
        times << elapsed(t);
        if (!size) std::fprintf(stderr, "cache miss\n");
    }
}

void bareCache(const Library& lib, int count, QList<double>& times) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(lib.path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Prepared once per connection and outside the timer, so a sample covers binding, stepping,
    // decoding and resetting.
    Stmt s(db, "SELECT text FROM CachedResponse WHERE key = ?");
    auto* rng = QRandomGenerator::global();
    for (int i = 0; i < count; ++i) {
        const QByteArray key = lib.cacheKeys[rng->bounded(int(lib.cacheKeys.size()))].toLatin1();
        QElapsedTimer t;
        t.start();
        s.text(1, key);
        qsizetype size = 0;
        if (sqlite3_step(s.s) == SQLITE_ROW)
            size = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.s, 0)), sqlite3_column_bytes(s.s, 0)).size();
        // A statement that has been stepped must be reset before a new key can be bound to it in
        // the next round.
        sqlite3_reset(s.s);
        times << elapsed(t);
        if (!size) std::fprintf(stderr, "cache miss\n");
    }
    sqlite3_close(db);
}

// Runs the four comparisons on one file. The overview comes first, while the file is as written;
// the answer runs then add rows and raise counters that would change its figures.
void measure(const QString& dir, double scale, int runs) {
    const Library lib = writeLibrary(dir, scale);
    // The counts are worked out from the scale, so 0.25 prints 5000 concepts and 25000 cards; the
    // cached answers and the file size are taken from the library itself.
    std::printf("library at %g%%: %d concepts, %d cards, %d answers, %d usage rows, %lld cached answers; file %.1f MiB\n",
                scale * 100, int(20000 * scale), int(100000 * scale), int(200000 * scale), int(50000 * scale),
                static_cast<long long>(lib.cacheKeys.size()), QFile(lib.path).size() / 1048576.0);
    QList<double> layer, bare;
    double layerCheck = 0, bareCheck = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        layerCheck = layerOverview(lib.path);
        layer << elapsed(t);
        t.restart();
        bareCheck = bareOverview(lib.path);
        bare << elapsed(t);
    }
    report("open + mastery, next exam, due cards", "ms", 1e3, layer, bare);
    // Guards against timing two different computations. The tolerance is relative with a floor: a
    // bare result of 250 allows 0.00025, one below 1 allows 0.000001. The values compared are
    // those of the last run.
    if (std::abs(layerCheck - bareCheck) > 1e-6 * std::max(1.0, std::abs(bareCheck)))
        std::printf("    (figures differ: layer %.6f, bare %.6f)\n", layerCheck, bareCheck);

    QList<double> layerAns, bareAns;
    // The two sides take turns on the same file, so both meet it at nearly the same size as it
    // grows. With 5 runs of 20 answers each side has 100 samples.
    for (int i = 0; i < runs; ++i) {
        layerAnswers(lib, 20, layerAns);
        bareAnswers(lib, 20, bareAns);
    }
    report("record one answer with concept counters", "ms", 1e3, layerAns, bareAns);

    QList<double> layerOpen, bareOpen, layerMiB, bareMiB;
    openToReady(lib.path, runs, layerOpen, bareOpen, layerMiB, bareMiB);
    report("open to ready", "ms", 1e3, layerOpen, bareOpen);
    report("resident memory after open", "MiB", 1, layerMiB, bareMiB);

    QList<double> layerHit, bareHit;
    for (int i = 0; i < runs; ++i) {
        layerCache(lib, 20, layerHit);
        bareCache(lib, 20, bareHit);
    }
    report("answer-cache hit", "ms", 1e3, layerHit, bareHit);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Has to come before the option parsing: a child started by openToReady must do its one open
    // and leave, not start a benchmark of its own.
    if (args.size() == 3 && (args[1] == QLatin1String("--open-layer") || args[1] == QLatin1String("--open-bare")))
        return openChild(args[2], args[1] == QLatin1String("--open-bare"));
    int runs = 5;
    QList<double> sizes{0.25, 0.5, 1.0, 2.0};
    QString keep;
    // Stops one short of the end, so an option always has a value after it; an option given last
    // without one is ignored.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--keep")) keep = args[i + 1];
        // Five is the lower limit: "--runs 3" and a value that is not a number both give 5.
        if (args[i] == QLatin1String("--runs")) runs = std::max(5, args[i + 1].toInt());
        if (args[i] == QLatin1String("--sizes")) {
            // The given list replaces the default sizes instead of adding to them.
            sizes.clear();
            for (const QString& s : args[i + 1].split(QLatin1Char(','))) sizes << s.toDouble();
        }
    }
    std::printf("store-bench: %d runs per figure, each on a fresh connection; min / median / max; ratio of medians\n", runs);
    // Deleted with its contents when main returns; files written to the --keep directory stay.
    QTemporaryDir dir;
    for (double scale : sizes) measure(keep.isEmpty() ? dir.path() : keep, scale, runs);
    return 0;
}
