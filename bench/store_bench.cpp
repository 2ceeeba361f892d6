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

struct Stats {
    double min = 0, median = 0, max = 0;
};

Stats stats(QList<double> v) {
    std::sort(v.begin(), v.end());
    if (v.isEmpty()) return {};
    const qsizetype n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {v.first(), median, v.last()};
}

void report(const char* what, const char* unit, double scale, const QList<double>& layer, const QList<double>& bare) {
    const Stats l = stats(layer), b = stats(bare);
    std::printf("  %-46s layer %8.3f /%8.3f /%8.3f %s   bare %8.3f /%8.3f /%8.3f %s   ratio %5.2f\n", what,
                l.min * scale, l.median * scale, l.max * scale, unit, b.min * scale, b.median * scale, b.max * scale, unit,
                b.median > 0 ? l.median / b.median : 0.0);
}

double elapsed(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e9; }

void execOrDie(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "sqlite: %s (%s)\n", err, sql);
        std::exit(1);
    }
}

// A prepared statement for the bare side.
struct Stmt {
    sqlite3_stmt* s = nullptr;
    Stmt(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "sqlite: %s (%s)\n", sqlite3_errmsg(db), sql);
            std::exit(1);
        }
    }
    ~Stmt() { sqlite3_finalize(s); }
    Stmt& text(int i, const QByteArray& v) {
        sqlite3_bind_text(s, i, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Stmt& num(int i, qint64 v) {
        sqlite3_bind_int64(s, i, v);
        return *this;
    }
    Stmt& real(int i, double v) {
        sqlite3_bind_double(s, i, v);
        return *this;
    }
    void run() {
        sqlite3_step(s);
        sqlite3_reset(s);
    }
};

struct Library {
    QString path;
    QList<qint64> questionRows, conceptRows;
    QStringList cacheKeys;
};

// Writes the library with bare statements into a file whose schema the store created.
Library writeLibrary(const QString& dir, double scale) {
    Library lib;
    lib.path = dir + QStringLiteral("/library-%1.store").arg(scale);
    { auto ctx = ModelContext::open(lib.path); ctx->currentSettings(); ctx->activeProfile(); ctx->save(); }
    const int subjects = 20, topicsPer = 10;
    const int concepts = int(20000 * scale), cards = int(100000 * scale), questions = int(50000 * scale),
              usage = int(50000 * scale), cached = int(5000 * scale), materials = int(200 * scale);
    const qint64 now = QDateTime::currentMSecsSinceEpoch(), day = 86'400'000;
    sqlite3* db = nullptr;
    sqlite3_open(lib.path.toUtf8().constData(), &db);
    execOrDie(db, "PRAGMA foreign_keys=ON; BEGIN");
    Stmt subject(db, "INSERT INTO Subject(_pk,name,colorHex,language,term,courseCode,gradeScaleMax,passGrade,targetGrade,"
                     "notes,archived,createdAt) VALUES(?,?,'#FFD23F','en','','',10,5.5,7,'',0,?)");
    Stmt exam(db, "INSERT INTO Exam(title,date,type,weight,passRule,allowedAids,isRetake,dateConfirmed,durationMinutes,"
                  "topicIDs,subject) VALUES(?,?,'written',1,'','',0,1,120,'[]',?)");
    Stmt topic(db, "INSERT INTO Topic(_pk,id,name,summary,\"order\",priority,examWeight,notes,subject) "
                   "VALUES(?,?,?,'',?,'auto',0.5,'',?)");
    Stmt conceptRowInsert(db, "INSERT INTO Concept(_pk,id,name,keyPoints,explanation,\"order\",priority,notes,corrections,sourceRefs,"
                     "attempts,correct,topic) VALUES(?,?,?,'[\"first point\",\"second point\"]',?,?,?,'','[]','[]',?,?,?)");
    Stmt card(db, "INSERT INTO Flashcard(front,back,stability,difficulty,due,lastReview,reps,lapses,concept) "
                  "VALUES(?,?,?,5,?,?,?,0,?)");
    Stmt material(db, "INSERT INTO Material(filename,folderPath,kind,kindDetectedAutomatically,status,storedPath,"
                      "extractedText,correctedText,weight,pageCount,importedAt,error,linkedMaterialID,contentHash,id,subject) "
                      "VALUES(?,'','notes',1,'mapped','',?,'',1,10,?,'','','',?,?)");
    qint64 topicRow = 0, conceptRow = 0;
    for (int s = 1; s <= subjects; ++s) {
        subject.num(1, s).text(2, QByteArray("Course ") + QByteArray::number(s)).num(3, now).run();
        for (int e = 0; e < 3; ++e) exam.text(1, "Exam").num(2, now + (7 * (e + 1) + s) * day).num(3, s).run();
        for (int t = 0; t < topicsPer; ++t) {
            topic.num(1, ++topicRow).text(2, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toUtf8())
                .text(3, "Topic").num(4, t).num(5, s).run();
            for (int c = 0; c < concepts / subjects / topicsPer; ++c) {
                conceptRowInsert.num(1, ++conceptRow).text(2, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toUtf8())
                    .text(3, QByteArray("Concept ") + QByteArray::number(c))
                    .text(4, QByteArray("An explanation of the concept, a paragraph long. ").repeated(6))
                    .num(5, c).text(6, c % 13 == 0 ? "skip" : "auto").num(7, c % 7).num(8, c % 4).num(9, topicRow).run();
                lib.conceptRows << conceptRow;
            }
        }
        for (int m = 0; m < materials / subjects; ++m)
            material.text(1, "lecture.pdf").text(2, QByteArray("Lecture text. ").repeated(4000)).num(3, now)
                .text(4, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toUtf8()).num(5, s).run();
    }
    for (int i = 0; i < cards; ++i) {
        card.text(1, QByteArray("Front ") + QByteArray::number(i)).text(2, QByteArray("Back ") + QByteArray::number(i))
            .real(3, 1 + i % 30).num(4, now + (i % 40 - 20) * day).num(5, now - (i % 20) * day).num(6, i % 5)
            .num(7, lib.conceptRows[i % lib.conceptRows.size()]).run();
    }
    execOrDie(db, "INSERT INTO StudySession(_pk,startedAt,plannedMinutes,goal,energy,profileName,subjectNames,conceptIDs,"
                  "modeMix,reportText,tokensUsed) VALUES(1,0,45,'','normal','Weekly','[]','[]','[]','',0)");
    execOrDie(db, "INSERT INTO StudyBlock(_pk,\"order\",type,minutes,conceptIDs,state,userText,aiText,chat,session) "
                  "VALUES(1,0,'quiz',10,'[]','done','','','[]',1)");
    Stmt question(db, "INSERT INTO Question(_pk,\"order\",type,prompt,options,answer,markingScheme,explanation,hint,"
                      "conceptIDs,difficulty,block) VALUES(?,?,'shortAnswer',?,'[]','[]','[]','','','[]',2,1)");
    Stmt answer(db, "INSERT INTO Answer(text,selected,createdAt,awards,score,maxScore,mistakeTypes,feedback,gradedBy,"
                    "regradeRequested,regradeReason,usedHint,question) VALUES(?,'[]',?,'[]',?,1,'[]','','local',0,'',0,?)");
    for (int q = 1; q <= questions; ++q) {
        question.num(1, q).num(2, q).text(3, QByteArray("Question ") + QByteArray::number(q)).run();
        lib.questionRows << q;
        for (int a = 0; a < 4; ++a) answer.text(1, "An answer").num(2, now).real(3, a % 2).num(4, q).run();
    }
    Stmt use(db, "INSERT INTO AIUsage(date,providerID,model,task,inputTokens,outputTokens,cachedTokens,costUSD,subscription,"
                 "milliseconds,success,userRating,cacheHit) VALUES(?,'claude','sonnet',?,?,300,0,0.001,0,900,1,0,0)");
    for (int u = 0; u < usage; ++u) use.num(1, now - (u % 90) * day).text(2, u % 3 ? "explain" : "grade").num(3, u).run();
    Stmt cache(db, "INSERT INTO CachedResponse(key,text,createdAt) VALUES(?,?,?)");
    for (int c = 0; c < cached; ++c) {
        const QByteArray key = QByteArray::number(c).toHex().rightJustified(64, '0');
        lib.cacheKeys << QString::fromLatin1(key);
        cache.text(1, key).text(2, QByteArray("A cached explanation. ").repeated(100)).num(3, now).run();
    }
    execOrDie(db, "COMMIT; PRAGMA wal_checkpoint(TRUNCATE);");
    sqlite3_close(db);
    return lib;
}

// ---- 1. open + mastery, next exam and due cards ----

double layerOverview(const QString& path) {
    auto ctx = ModelContext::open(path);
    ctx->setAutosaveEnabled(false);
    const QDateTime now = Clock::now();
    double check = 0;
    for (Subject* s : ctx->fetch<Subject>()) {
        check += s->mastery(now);
        if (Exam* e = s->nextExam()) check += double(e->daysUntil());
    }
    const QDateTime endOfToday = Clock::startOfDay(now).addDays(1);
    check += double(ctx->count<Flashcard>(Where::gt(QStringLiteral("reps"), qint64(0))
                                          && Where::lt(QStringLiteral("due"), endOfToday)));
    return check;
}

double bareOverview(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    execOrDie(db, "PRAGMA foreign_keys=ON");
    const QDateTime nowTime = Clock::now();
    const qint64 now = nowTime.toMSecsSinceEpoch();
    const qint64 startOfToday = Clock::startOfDay(nowTime).toMSecsSinceEpoch();
    struct Sum { double sum = 0; qint64 n = 0; };
    QHash<qint64, Sum> recall;
    {
        Stmt s(db, "SELECT concept, stability, lastReview FROM Flashcard");
        while (sqlite3_step(s.s) == SQLITE_ROW) {
            Sum& r = recall[sqlite3_column_int64(s.s, 0)];
            ++r.n;
            if (sqlite3_column_type(s.s, 2) != SQLITE_NULL)
                r.sum += Flashcard::retrievability(sqlite3_column_double(s.s, 1), sqlite3_column_int64(s.s, 2), now);
        }
    }
    QHash<qint64, Sum> subjects;
    {
        Stmt s(db, "SELECT c._pk, c.priority, c.attempts, c.correct, t.priority, t.subject FROM Concept c "
                   "JOIN Topic t ON c.topic = t._pk");
        while (sqlite3_step(s.s) == SQLITE_ROW) {
            const QByteArray own(reinterpret_cast<const char*>(sqlite3_column_text(s.s, 1)));
            const QByteArray topic(reinterpret_cast<const char*>(sqlite3_column_text(s.s, 4)));
            if ((own == "auto" ? topic : own) == "skip") continue;
            const Sum cards = recall.value(sqlite3_column_int64(s.s, 0));
            const qint64 attempts = sqlite3_column_int64(s.s, 2), correct = sqlite3_column_int64(s.s, 3);
            const double r = cards.n ? cards.sum / double(cards.n) : 0, acc = attempts ? double(correct) / double(attempts) : 0;
            Sum& sub = subjects[sqlite3_column_int64(s.s, 5)];
            sub.sum += cards.n && attempts ? 0.5 * r + 0.5 * acc : (cards.n ? r : acc);
            ++sub.n;
        }
    }
    double check = 0;
    {
        Stmt s(db, "SELECT _pk FROM Subject");
        while (sqlite3_step(s.s) == SQLITE_ROW) {
            const Sum sub = subjects.value(sqlite3_column_int64(s.s, 0));
            check += sub.n ? sub.sum / double(sub.n) : 0;
        }
    }
    {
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
    auto ctx = ModelContext::open(lib.path);
    ctx->setAutosaveEnabled(false);
    auto* rng = QRandomGenerator::global();
    for (int i = 0; i < count; ++i) {
        const qint64 q = lib.questionRows[rng->bounded(int(lib.questionRows.size()))];
        const qint64 c = lib.conceptRows[rng->bounded(int(lib.conceptRows.size()))];
        QElapsedTimer t;
        t.start();
        Question* question = ctx->byID<Question>(q);
        Concept* studied = ctx->byID<Concept>(c);
        auto* answer = new Answer(QStringLiteral("my answer"));
        answer->setScore(1);
        answer->setGradedBy(QStringLiteral("local"));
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
    execOrDie(db, "PRAGMA foreign_keys=ON; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    Stmt ins(db, "INSERT INTO Answer(text,selected,createdAt,awards,score,maxScore,mistakeTypes,feedback,gradedBy,"
                 "regradeRequested,regradeReason,usedHint,question) VALUES('my answer','[]',?,'[]',1,1,'[]','','local',0,'',0,?)");
    Stmt upd(db, "UPDATE Concept SET attempts = attempts + 1, correct = correct + 1, lastStudied = ? WHERE _pk = ?");
    auto* rng = QRandomGenerator::global();
    for (int i = 0; i < count; ++i) {
        const qint64 q = lib.questionRows[rng->bounded(int(lib.questionRows.size()))];
        const qint64 c = lib.conceptRows[rng->bounded(int(lib.conceptRows.size()))];
        QElapsedTimer t;
        t.start();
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
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

int openChild(const QString& path, bool bare) {
    QElapsedTimer t;
    t.start();
    std::unique_ptr<ModelContext> ctx;
    sqlite3* db = nullptr;
    if (bare) {
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        Stmt s(db, "SELECT * FROM AppSettings LIMIT 1");
        sqlite3_step(s.s);
        Stmt p(db, "SELECT * FROM StudyProfile WHERE name = 'Weekly'");
        sqlite3_step(p.s);
    } else {
        ctx = ModelContext::open(path);
        ctx->activeProfile();
    }
    std::printf("%f %lld\n", elapsed(t), static_cast<long long>(residentKiB()));
    if (db) sqlite3_close(db);
    return 0;
}

void openToReady(const QString& path, int runs, QList<double>& layer, QList<double>& bare, QList<double>& layerMiB,
                 QList<double>& bareMiB) {
    for (int i = 0; i < runs; ++i)
        for (bool isBare : {false, true}) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {isBare ? QStringLiteral("--open-bare") : QStringLiteral("--open-layer"), path});
            child.waitForFinished(120000);
            const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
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
        const qsizetype size = hit ? hit->text().size() : 0;
        times << elapsed(t);
        if (!size) std::fprintf(stderr, "cache miss\n");
    }
}

void bareCache(const Library& lib, int count, QList<double>& times) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(lib.path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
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
        sqlite3_reset(s.s);
        times << elapsed(t);
        if (!size) std::fprintf(stderr, "cache miss\n");
    }
    sqlite3_close(db);
}

void measure(const QString& dir, double scale, int runs) {
    const Library lib = writeLibrary(dir, scale);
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
    if (std::abs(layerCheck - bareCheck) > 1e-6 * std::max(1.0, std::abs(bareCheck)))
        std::printf("    (figures differ: layer %.6f, bare %.6f)\n", layerCheck, bareCheck);

    QList<double> layerAns, bareAns;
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
    if (args.size() == 3 && (args[1] == QLatin1String("--open-layer") || args[1] == QLatin1String("--open-bare")))
        return openChild(args[2], args[1] == QLatin1String("--open-bare"));
    int runs = 5;
    QList<double> sizes{0.25, 0.5, 1.0, 2.0};
    QString keep;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--keep")) keep = args[i + 1];
        if (args[i] == QLatin1String("--runs")) runs = std::max(5, args[i + 1].toInt());
        if (args[i] == QLatin1String("--sizes")) {
            sizes.clear();
            for (const QString& s : args[i + 1].split(QLatin1Char(','))) sizes << s.toDouble();
        }
    }
    std::printf("store-bench: %d runs per figure, each on a fresh connection; min / median / max; ratio of medians\n", runs);
    QTemporaryDir dir;
    for (double scale : sizes) measure(keep.isEmpty() ? dir.path() : keep, scale, runs);
    return 0;
}
