/*
 * Builds the benchmark library in two stages: the store is opened and saved once so that it
 * creates the schema, then a raw SQLite connection fills the tables inside one transaction.
 * Parents go in before their children because foreign keys are enforced: subjects, topics and
 * concepts first, then the cards that refer to them, and the session and block before the
 * questions and answers. Most row keys are assigned here rather than read back, and those of
 * concepts and questions, with the cache keys, are returned so that callers can address rows
 * directly.
 */
#include "large_library.h"

#include "model/model_context.h"

#include <QByteArray>
#include <QDateTime>
#include <QUuid>
#include <cstdio>
#include <cstdlib>

namespace bench {

// `sql` may hold several statements separated by semicolons; they run in order and the first
// failure ends the process.
void execOrDie(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "sqlite: %s (%s)\n", err, sql);
        std::exit(1);
    }
}

// Writes the library with bare statements into a file whose schema the store created.
Library writeLibrary(const QString& dir, double scale) {
    Library lib;
    // The scale is part of the file name, so libraries of different scales can share a directory:
    // 0.25 gives library-0.25.store.
    lib.path = dir + QStringLiteral("/library-%1.store").arg(scale);
    { auto ctx = ModelContext::open(lib.path); ctx->currentSettings(); ctx->activeProfile(); ctx->save(); }
    const int subjects = 20, topicsPer = 10;
    // Fractions are cut off here and again when concepts are shared out per topic. The scale must
    // leave at least one concept per topic (0.01 gives 200 / 20 / 10 = 1), since the cards take a
    // remainder by the number of concepts.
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
    // These run on across all subjects, so they serve as primary keys and as the foreign keys of
    // the rows below.
    qint64 topicRow = 0, conceptRow = 0;
    for (int s = 1; s <= subjects; ++s) {
        subject.num(1, s).text(2, QByteArray("Course ") + QByteArray::number(s)).num(3, now).run();
        // Exams fall a week apart, shifted a day per subject: 8, 15 and 22 days ahead for subject
        // 1, 27, 34 and 41 for subject 20.
        for (int e = 0; e < 3; ++e) exam.text(1, "Exam").num(2, now + (7 * (e + 1) + s) * day).num(3, s).run();
        for (int t = 0; t < topicsPer; ++t) {
            topic.num(1, ++topicRow).text(2, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toUtf8())
                .text(3, "Topic").num(4, t).num(5, s).run();
            for (int c = 0; c < concepts / subjects / topicsPer; ++c) {
                // A null QByteArray still binds as empty text, not as SQL NULL, because
                // constData() never returns a null pointer.
                conceptRowInsert.num(1, ++conceptRow).text(2, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toUtf8())
                    .text(3, QByteArray("Concept ") + QByteArray::number(c))
                    // As in a student's library: most concepts have no explanation yet (one is
                    // written when the student first asks), a few a long one.
                    .text(4, c % 10 == 0 ? QByteArray("An explanation of the concept, a paragraph long. ").repeated(30)
                                         : QByteArray())
                    .num(5, c).text(6, c % 13 == 0 ? "skip" : "auto").num(7, c % 7).num(8, c % 4).num(9, topicRow).run();
                lib.conceptRows << conceptRow;
            }
        }
        for (int m = 0; m < materials / subjects; ++m)
            material.text(1, "lecture.pdf").text(2, QByteArray("Lecture text. ").repeated(4000)).num(3, now)
                .text(4, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toUtf8()).num(5, s).run();
    }
    for (int i = 0; i < cards; ++i) {
        // Due dates run from 20 days ago to 19 days ahead, so about half the cards are overdue.
        // Concepts take cards in turn: at scale 1, five each.
        card.text(1, QByteArray("Front ") + QByteArray::number(i)).text(2, QByteArray("Back ") + QByteArray::number(i))
            .real(3, 1 + i % 30).num(4, now + (i % 40 - 20) * day).num(5, now - (i % 20) * day).num(6, i % 5)
            .num(7, lib.conceptRows[i % lib.conceptRows.size()]).run();
    }
    execOrDie(db, "INSERT INTO StudySession(_pk,startedAt,plannedMinutes,goal,energy,profileName,subjectNames,conceptIDs,"
                  "modeMix,reportText,tokensUsed) VALUES(1,0,45,'','normal','Weekly','[]','[]','[]','',0)");
    // Row 1 is the block that every question below names in its literal foreign key.
    execOrDie(db, "INSERT INTO StudyBlock(_pk,\"order\",type,minutes,conceptIDs,state,userText,aiText,chat,session) "
                  "VALUES(1,0,'quiz',10,'[]','done','','','[]',1)");
    Stmt question(db, "INSERT INTO Question(_pk,\"order\",type,prompt,options,answer,markingScheme,explanation,hint,"
                      "conceptIDs,difficulty,block) VALUES(?,?,'shortAnswer',?,'[]','[]','[]','','','[]',2,1)");
    Stmt answer(db, "INSERT INTO Answer(text,selected,createdAt,awards,score,maxScore,mistakeTypes,feedback,gradedBy,"
                    "regradeRequested,regradeReason,usedHint,question) VALUES(?,'[]',?,'[]',?,1,'[]','','local',0,'',0,?)");
    for (int q = 1; q <= questions; ++q) {
        question.num(1, q).num(2, q).text(3, QByteArray("Question ") + QByteArray::number(q)).run();
        lib.questionRows << q;
        // Scores alternate 0, 1, 0, 1 out of 1, so each question is half right.
        for (int a = 0; a < 4; ++a) answer.text(1, "An answer").num(2, now).real(3, a % 2).num(4, q).run();
    }
    Stmt use(db, "INSERT INTO AIUsage(date,providerID,model,task,inputTokens,outputTokens,cachedTokens,costUSD,subscription,"
                 "milliseconds,success,userRating,cacheHit) VALUES(?,'claude','sonnet',?,?,300,0,0.001,0,900,1,0,0)");
    for (int u = 0; u < usage; ++u) use.num(1, now - (u % 90) * day).text(2, u % 3 ? "explain" : "grade").num(3, u).run();
    Stmt cache(db, "INSERT INTO CachedResponse(key,text,createdAt) VALUES(?,?,?)");
    for (int c = 0; c < cached; ++c) {
        // Keys are 64 characters and distinct: 12 becomes the digits' hex, 3132, padded on the
        // left with zeros.
        const QByteArray key = QByteArray::number(c).toHex().rightJustified(64, '0');
        lib.cacheKeys << QString::fromLatin1(key);
        cache.text(1, key).text(2, QByteArray("A cached explanation. ").repeated(100)).num(3, now).run();
    }
    // The checkpoint must follow the commit. It moves any write-ahead log into the main file, so
    // that copying that file alone, as the import bench does, takes all the rows.
    execOrDie(db, "COMMIT; PRAGMA wal_checkpoint(TRUNCATE);");
    sqlite3_close(db);
    return lib;
}

} // namespace bench
