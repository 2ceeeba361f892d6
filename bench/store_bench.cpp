// Store benchmark: what the record layer costs over bare SQLite.
//
//   store-bench [--cards N] [--scale F]
//
// 1. Insert and save N flashcards (default 100,000) through the main context,
//    reopen the file and read them back; the same work with bare SQLite
//    statements on a table of the same shape.
// 2. A large library (20 subjects, 20,000 concepts, 100,000 flashcards,
//    200,000 answers, 50,000 usage rows, times F): open the file and compute
//    every subject's mastery and next exam, beside the time SQLite alone
//    needs to read the same rows.
#include "model/ai_records.h"
#include "model/model_context.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "model/subject.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

double seconds(QElapsedTimer& t) { return t.nsecsElapsed() / 1e9; }

void report(const char* what, double layer, double bare) {
    std::printf("%-44s layer %8.3f s   bare SQLite %8.3f s   ratio %5.2f\n", what, layer, bare,
                bare > 0 ? layer / bare : 0.0);
}

void execOrDie(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "sqlite: %s\n", err);
        std::exit(1);
    }
}

// Reads every column of every row of `table`, as a plain reader would.
qint64 readAllRows(sqlite3* db, const char* table) {
    sqlite3_stmt* s = nullptr;
    const QByteArray sql = QByteArray("SELECT * FROM \"") + table + "\"";
    sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr);
    qint64 rows = 0, bytes = 0;
    const int columns = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(s, c) == SQLITE_TEXT) bytes += sqlite3_column_bytes(s, c);
            else bytes += sqlite3_column_int64(s, c);
        }
    }
    sqlite3_finalize(s);
    return rows + (bytes & 1);
}

void flashcards(const QString& dir, int n) {
    const QString path = dir + QStringLiteral("/cards.store");
    QElapsedTimer t;
    t.start();
    {
        auto ctx = ModelContext::open(path);
        ctx->setAutosaveEnabled(false);
        auto* conceptRecord = ctx->insert(new Concept());
        for (int i = 0; i < n; ++i) {
            auto* card = new Flashcard();
            card->setFront(QStringLiteral("Front of card %1").arg(i));
            card->setBack(QStringLiteral("Back of card %1 with a longer answer text").arg(i));
            card->setConcept(conceptRecord);
        }
        ctx->save();
    }
    const double layerWrite = seconds(t);
    t.restart();
    qint64 read = 0;
    {
        auto ctx = ModelContext::open(path);
        for (Flashcard* c : ctx->fetch<Flashcard>()) read += c->front().size() > 0;
    }
    const double layerRead = seconds(t);
    if (read != n) std::fprintf(stderr, "read back %lld of %d cards\n", static_cast<long long>(read), n);

    sqlite3* db = nullptr;
    sqlite3_open((dir + QStringLiteral("/bare.sqlite")).toUtf8().constData(), &db);
    execOrDie(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    execOrDie(db, "CREATE TABLE card(id INTEGER PRIMARY KEY, front TEXT, back TEXT, stability REAL, "
                  "difficulty REAL, due INTEGER, lastReview INTEGER, reps INTEGER, lapses INTEGER, conceptRecord INTEGER)");
    t.restart();
    execOrDie(db, "BEGIN");
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO card VALUES(?,?,?,?,?,?,?,?,?,?)", -1, &ins, nullptr);
    for (int i = 0; i < n; ++i) {
        const QByteArray front = QStringLiteral("Front of card %1").arg(i).toUtf8();
        const QByteArray back = QStringLiteral("Back of card %1 with a longer answer text").arg(i).toUtf8();
        sqlite3_bind_int64(ins, 1, i + 1);
        sqlite3_bind_text(ins, 2, front.constData(), int(front.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(ins, 3, back.constData(), int(back.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(ins, 4, 0);
        sqlite3_bind_double(ins, 5, 5);
        sqlite3_bind_int64(ins, 6, 0);
        sqlite3_bind_null(ins, 7);
        sqlite3_bind_int64(ins, 8, 0);
        sqlite3_bind_int64(ins, 9, 0);
        sqlite3_bind_int64(ins, 10, 1);
        sqlite3_step(ins);
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    execOrDie(db, "COMMIT");
    const double bareWrite = seconds(t);
    t.restart();
    readAllRows(db, "card");
    const double bareRead = seconds(t);
    sqlite3_close(db);

    std::printf("%d flashcards\n", n);
    report("  insert and save", layerWrite, bareWrite);
    report("  open and read back", layerRead, bareRead);
}

void library(const QString& dir, double scale) {
    const int subjects = 20;
    const int concepts = int(20000 * scale), cards = int(100000 * scale), answers = int(200000 * scale),
              usage = int(50000 * scale);
    const QString path = dir + QStringLiteral("/library.store");
    {
        auto ctx = ModelContext::open(path);
        ctx->setAutosaveEnabled(false);
        const QDateTime now = QDateTime::currentDateTime();
        QList<Concept*> allConceptsList;
        for (int s = 0; s < subjects; ++s) {
            auto* subject = ctx->insert(new Subject());
            subject->setName(QStringLiteral("Course %1").arg(s));
            for (int e = 0; e < 3; ++e) {
                auto* exam = new Exam();
                exam->setTitle(QStringLiteral("Exam %1").arg(e));
                exam->setDate(now.addDays(7 * (e + 1) + s));
                exam->setSubject(subject);
            }
            for (int tIndex = 0; tIndex < 10; ++tIndex) {
                auto* topic = new Topic();
                topic->setName(QStringLiteral("Topic %1").arg(tIndex));
                topic->setOrder(tIndex);
                topic->setSubject(subject);
                for (int c = 0; c < concepts / subjects / 10; ++c) {
                    auto* conceptRecord = new Concept();
                    conceptRecord->setName(QStringLiteral("Concept %1").arg(c));
                    conceptRecord->setKeyPoints({QStringLiteral("first point"), QStringLiteral("second point")});
                    conceptRecord->setOrder(c);
                    conceptRecord->setAttempts(c % 7);
                    conceptRecord->setCorrect(c % 4);
                    conceptRecord->setTopic(topic);
                    allConceptsList << conceptRecord;
                }
            }
        }
        for (int i = 0; i < cards; ++i) {
            auto* card = new Flashcard();
            card->setFront(QStringLiteral("Front %1").arg(i));
            card->setBack(QStringLiteral("Back %1").arg(i));
            card->setStability(1 + i % 30);
            card->setLastReview(now.addDays(-(i % 20)));
            card->setReps(i % 5);
            card->setConcept(allConceptsList[i % allConceptsList.size()]);
        }
        auto* session = ctx->insert(new StudySession());
        auto* block = new StudyBlock();
        block->setSession(session);
        for (int q = 0; q < answers / 4; ++q) {
            auto* question = new Question();
            question->setPrompt(QStringLiteral("Question %1").arg(q));
            question->setBlock(block);
            for (int a = 0; a < 4; ++a) {
                auto* answer = new Answer();
                answer->setText(QStringLiteral("Answer %1").arg(a));
                answer->setScore(a % 2);
                answer->setQuestion(question);
            }
        }
        for (int u = 0; u < usage; ++u) {
            auto* row = ctx->insert(new AIUsage(QStringLiteral("claude"), QStringLiteral("sonnet"),
                                                QStringLiteral("explain")));
            row->setInputTokens(u);
        }
        ctx->save();
    }

    QElapsedTimer t;
    t.start();
    double total = 0;
    {
        auto ctx = ModelContext::open(path);
        for (Subject* s : ctx->fetch<Subject>()) {
            total += s->mastery();
            if (Exam* e = s->nextExam()) total += e->daysUntil();
        }
    }
    const double layer = seconds(t);

    t.restart();
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    qint64 rows = 0;
    for (const EntityType* type : studySchema()) rows += readAllRows(db, type->name.toUtf8().constData());
    sqlite3_close(db);
    const double bare = seconds(t);

    std::printf("library: %d subjects, %d concepts, %d cards, %d answers, %d usage rows (%lld rows read; check %.1f)\n",
                subjects, concepts, cards, answers, usage, static_cast<long long>(rows), total);
    report("  open + every subject's mastery and next exam", layer, bare);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int cards = 100000;
    double scale = 1.0;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--cards")) cards = args[i + 1].toInt();
        if (args[i] == QLatin1String("--scale")) scale = args[i + 1].toDouble();
    }
    QTemporaryDir dir;
    flashcards(dir.path(), cards);
    library(dir.path(), scale);
    return 0;
}
