// The subject file: what each form carries, its exact text, reading it back as
// a new subject, refusing broken or oversized files without touching the
// store, bringing harmful values and overlong texts into range, reading only
// regular files, importing beside the GUI thread's context, and leaving
// nothing behind when saving fails.
#include "exchange/subject_file.h"
#include "model/generated.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "model/text_length.h"
#include "model/user_text.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>
#include <QThread>
#include <sys/stat.h>

namespace {

// The clock is fixed to this moment for the whole run. Creation times, card due times and the
// question whether a test's day has gone by all depend on it.
const QDateTime kNow(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC);

QByteArray fixture(const QString& name) {
    // A missing fixture ends the run at once. An empty result would otherwise pass for an empty
    // file, which is itself one of the inputs to be refused.
    QFile f(QStringLiteral(TOLVI_TEST_FIXTURES "/exchange/") + name);
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

// What is in a store, type by type, to see that a refused import changed nothing.
QList<qsizetype> counts(const ModelContext& c) {
    // The list follows the schema's order, so lists from two contexts on the same schema can be
    // compared directly. It shows records added or lost, not values changed within a record.
    QList<qsizetype> out;
    for (const EntityType* t : studySchema()) out << c.countOf(*t);
    return out;
}

// A course with everything the file carries and much that it must not:
// topics and concepts whose stored order differs from their list order, a card
// with review progress, a material, and a test dated in another time zone.
Subject* makeBiology(ModelContext& c) {
    // Only the subject is inserted by hand. Everything else joins the context through the parent
    // it is attached to, which is why each object below ends with a setSubject, setTopic or
    // setConcept.
    auto* s = c.insert(new Subject(QStringLiteral("Biology 101")));
    s->setLanguage(QStringLiteral("en"));
    s->setTerm(QStringLiteral("Spring 2026"));
    s->setCourseCode(QStringLiteral("BIO-101"));
    s->setGradeScaleMax(10);
    s->setPassGrade(5.5);
    // Differs from the default of 7, so a test can tell a target that was carried from one that
    // was filled in.
    s->setTargetGrade(8.5);
    s->setNotes(QStringLiteral("private course notes"));
    s->setColorHex(QStringLiteral("#3366FF"));
    s->setArchived(true);

    // 09:00:00.250 at two hours ahead of UTC, 7200 seconds, is written as 07:00:00Z. The quarter
    // second is there to show that the export drops fractions, although the import accepts them.
    auto* mid = new Exam(QStringLiteral("Midterm"), QDateTime(QDate(2026, 6, 19), QTime(9, 0, 0, 250), Qt::OffsetFromUTC, 7200));
    mid->setTypeRaw(QStringLiteral("multipleChoice"));
    mid->setWeight(0.4);
    mid->setPassRule(QStringLiteral("5.5 or more"));
    mid->setAllowedAids(QStringLiteral("calculator"));
    mid->setDurationMinutes(90);
    mid->setRealGrade(7.5);
    // The confirmation, the topic ids and the forecast belong to this store and aren't in the
    // file. They are set away from their defaults here so that the round trip can show they were
    // left behind.
    mid->setDateConfirmed(false);
    mid->setTopicIDs({QStringLiteral("0B5E6A2C-1111-4222-8333-944455556666")});
    mid->setForecastGrade(6.0);
    mid->setSubject(s);
    auto* retake = new Exam(QStringLiteral("Retake"), QDateTime(QDate(2026, 7, 1), QTime(9, 30), Qt::UTC));
    retake->setTypeRaw(QStringLiteral("oral"));
    retake->setWeight(0.6);
    retake->setIsRetake(true);
    retake->setDurationMinutes(30);
    retake->setSubject(s);

    // Cells is created first but has order 5 against 2 for Genes, so Genes leads the study map and
    // the file. After import the two orders are 0 and 1.
    auto* cells = new Topic(QStringLiteral("Cells"), 5);
    cells->setSummary(QStringLiteral("What cells are made of"));
    cells->setExamWeight(1.25);
    cells->setNotes(QStringLiteral("topic notes"));
    cells->setSubject(s);
    auto* genes = new Topic(QStringLiteral("Genes"), 2);
    genes->setExamWeight(0.5);
    genes->setSubject(s);

    // The same trap one level down: Membrane comes first here with order 3, yet Nucleus with order
    // 1 is listed before it. Tests that index topics[1].concepts[1] mean Membrane.
    auto* membrane = new Concept(QStringLiteral("Membrane"), 3);
    membrane->setKeyPoints({QStringLiteral("lipid bilayer"), QStringLiteral("selectively permeable")});
    membrane->setPriorityRaw(QStringLiteral("high"));
    membrane->setNotes(QStringLiteral("ask about \"channels\""));
    // The explanation and the two counters are the student's own progress, and even the personal
    // file leaves them out.
    membrane->setExplanation(QStringLiteral("not carried"));
    membrane->setAttempts(4);
    membrane->setCorrect(3);
    membrane->setTopic(cells);
    auto* card = new Flashcard(QStringLiteral("What is a membrane?"), QStringLiteral("A lipid bilayer"));
    // Review progress that must not travel: imported cards start again with no stability, no
    // repetitions and no last review.
    card->setStability(12);
    card->setReps(3);
    card->setLastReview(kNow.addDays(-2));
    card->setConcept(membrane);
    (new Flashcard(QStringLiteral("Permeable?"), QStringLiteral("Selectively")))->setConcept(membrane);
    auto* nucleus = new Concept(QStringLiteral("Nucleus"), 1);
    nucleus->setPriorityRaw(QStringLiteral("mustKnow"));
    nucleus->setTopic(cells);
    auto* dna = new Concept(QStringLiteral("DNA"), 0);
    dna->setKeyPoints({QStringLiteral("double helix")});
    dna->setTopic(genes);

    (new GeneratedDoc(GeneratedKind::cheatSheet, QStringLiteral("Cells on a page"), QStringLiteral("# Cells\n- membrane")))
        ->setSubject(s);
    (new Material(QStringLiteral("lecture1.pdf")))->setSubject(s);
    // Saving here leaves the context without pending changes, so a later hasChanges can only come
    // from the import under test.
    c.save();
    return s;
}

// A share file with `topics` topics of `concepts` concepts of `cards` cards each.
QByteArray generatedFile(int topics, int concepts, int cards, int keyPoints = 2) {
    // Apart from the counts asked for, the result is a valid file. When it is refused, the limit
    // being tested is the cause and not some missing key.
    QJsonArray topicList;
    for (int t = 0; t < topics; ++t) {
        QJsonArray conceptList;
        for (int c = 0; c < concepts; ++c) {
            QJsonArray cardList, points;
            for (int k = 0; k < cards; ++k) cardList.append(QJsonObject{{"front", "F"}, {"back", "B"}});
            for (int k = 0; k < keyPoints; ++k) points.append(QStringLiteral("point %1").arg(k));
            conceptList.append(QJsonObject{{"name", QStringLiteral("C%1").arg(c)}, {"keyPoints", points},
                                           {"cards", cardList}, {"priority", "auto"}});
        }
        topicList.append(QJsonObject{{"name", QStringLiteral("T%1").arg(t)}, {"summary", ""}, {"examWeight", 0.5},
                                     {"concepts", conceptList}});
    }
    // Every required key is present, even when its list is empty, since the reader refuses a file
    // that lacks one. There is no targetGrade because this is the share form, where it is left
    // out.
    const QJsonObject file{{"format", "tolvi-study-subject/1"}, {"name", "Generated"}, {"language", "en"},
                           {"term", ""}, {"courseCode", ""}, {"gradeScaleMax", 10}, {"passGrade", 5.5},
                           {"exams", QJsonArray()}, {"topics", topicList}, {"docs", QJsonArray()}};
    return QJsonDocument(file).toJson(QJsonDocument::Compact);
}

} // namespace

class SubjectFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // With autosave off nothing reaches the disk behind a test's back, and hasChanges reliably
    // shows what an import left unsaved. Calling this again with the same name opens the same
    // file, so tests that need an empty store use a name of their own.
    std::unique_ptr<ModelContext> openStore(const QString& name) {
        auto c = ModelContext::open(m_dir.filePath(name));
        c->setAutosaveEnabled(false);
        return c;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // Set before any test creates a record, because new subjects and cards take their times
        // from this clock.
        Clock::setFixed(kNow);
    }
    void cleanupTestCase() { Clock::setFixed(std::nullopt); }

    // The personal file is exactly the text below: keys sorted in every object,
    // indented, topics and concepts in study-map order, dates in UTC.
    void personalFileHasTheExpectedText() {
        auto c = openStore(QStringLiteral("golden.store"));
        const QByteArray out = SubjectFile::exportSubject(*makeBiology(*c), true);
        // The bytes are compared, so indentation, key order and number format are all part of the
        // file format. A change in any of them fails here even if the file would still read back.
        QCOMPARE(out, fixture(QStringLiteral("biology.personal.tolvistudy.json")));
    }

    void shareFileLeavesOutWhatIsPrivate() {
        auto c = openStore(QStringLiteral("share.store"));
        const QByteArray out = SubjectFile::exportSubject(*makeBiology(*c), false);
        QVERIFY(!out.contains("targetGrade"));
        QVERIFY(!out.contains("realGrade"));
        QVERIFY(!out.contains("\"notes\""));
        // This searches the whole text and not just the priority keys, so it relies on neither
        // word occurring elsewhere in the course, for instance in a summary or a card.
        QVERIFY(!out.contains("high") && !out.contains("mustKnow"));
        // One for each concept: Membrane and Nucleus lose the priorities they were given, and DNA
        // never had one set. The count also depends on the space after the colon in the indented
        // form.
        QCOMPARE(out.count("\"priority\": \"auto\""), 3);
        QCOMPARE(out, fixture(QStringLiteral("biology.share.tolvistudy.json")));

        auto target = openStore(QStringLiteral("share-import.store"));
        Subject* s = SubjectFile::importSubject(out, *target);
        // The file has no target, so the default of 7 applies. It stands because it fits the scale
        // of 10.
        QCOMPARE(s->targetGrade(), 7.0);
        for (const Exam* e : s->exams()) QVERIFY(!e->realGrade());
        for (const Topic* t : s->topics())
            for (const Concept* k : t->concepts()) {
                QCOMPARE(k->priorityRaw(), QStringLiteral("auto"));
                QCOMPARE(k->notes(), QString());
            }
    }

    void emptySubjectWritesEmptyLists() {
        auto c = openStore(QStringLiteral("empty.store"));
        auto* s = c->insert(new Subject(QStringLiteral("Empty")));
        for (bool personal : {false, true}) {
            const QJsonObject o = QJsonDocument::fromJson(SubjectFile::exportSubject(*s, personal)).object();
            for (const char* key : {"exams", "topics", "docs"}) {
                // Checked before the contents, because toArray gives an empty list for a missing
                // key too and the next check alone would pass without it.
                QVERIFY2(o.value(QLatin1String(key)).isArray(), key);
                QVERIFY(o.value(QLatin1String(key)).toArray().isEmpty());
            }
            QCOMPARE(o.value(QLatin1String("format")).toString(), QStringLiteral("tolvi-study-subject/1"));
        }
    }

    // Export, import into another store, export again: the same bytes; the new
    // subject has fresh ids, map orders 0, 1, 2 …, fresh cards and no materials,
    // and it is in the store file.
    void personalFileRoundTrips() {
        auto source = openStore(QStringLiteral("source.store"));
        Subject* original = makeBiology(*source);
        const QByteArray file = SubjectFile::exportSubject(*original, true);

        // The target store is opened in a scope of its own so that it is closed before the file is
        // opened again. What follows is then read from disk and not from records still held in
        // memory.
        const QString path = m_dir.filePath(QStringLiteral("target.store"));
        {
            auto target = openStore(QStringLiteral("target.store"));
            Subject* first = SubjectFile::importSubject(file, *target);
            Subject* second = SubjectFile::importSubject(file, *target);
            // No save is called here, so having no pending changes means that the import saved its
            // own work.
            QVERIFY(!target->hasChanges());
            QCOMPARE(SubjectFile::exportSubject(*first, true), file);
            QCOMPARE(SubjectFile::exportSubject(*second, true), file);
            // The same file taken in twice must give two separate subjects. Ids taken from the
            // file, or derived from its contents, would be equal here.
            QVERIFY(first->sortedTopics()[0]->id() != second->sortedTopics()[0]->id());
            QVERIFY(first->sortedTopics()[0]->sortedConcepts()[0]->id()
                    != second->sortedTopics()[0]->sortedConcepts()[0]->id());
        }
        auto reopened = ModelContext::open(path);
        QCOMPARE(reopened->count<Subject>(), 2);
        // Either of the two copies will do, since both were shown to export to the same bytes.
        Subject* s = reopened->fetch<Subject>().first();
        QCOMPARE(SubjectFile::exportSubject(*s, true), file);

        // The source had #3366FF, notes and the archived flag. None of them is in the file, so the
        // new subject has the defaults.
        QCOMPARE(s->colorHex(), QStringLiteral("#FFD23F"));
        QCOMPARE(s->notes(), QString());
        QVERIFY(!s->archived());
        QCOMPARE(s->createdAt(), kNow);
        QVERIFY(s->materials().isEmpty());
        QCOMPARE(s->targetGrade(), 8.5);
        const QList<Topic*> topics = s->sortedTopics();
        QCOMPARE(topics[0]->name(), QStringLiteral("Genes"));
        // The stored orders were 2 and 5. The import numbers by position in the file, so gaps in
        // the source don't carry over.
        QCOMPARE(topics[0]->order(), qint64(0));
        QCOMPARE(topics[1]->order(), qint64(1));
        // Topic notes stay behind even in the personal form, while the notes of a concept, checked
        // below, are carried.
        QCOMPARE(topics[1]->notes(), QString());
        const QList<Concept*> concepts = topics[1]->sortedConcepts();
        QCOMPARE(concepts[0]->name(), QStringLiteral("Nucleus"));
        QCOMPARE(concepts[1]->order(), qint64(1));
        QCOMPARE(concepts[1]->notes(), QStringLiteral("ask about \"channels\""));
        QCOMPARE(concepts[1]->priorityRaw(), QStringLiteral("high"));
        QCOMPARE(concepts[1]->explanation(), QString());
        QCOMPARE(concepts[1]->attempts(), qint64(0));
        for (const Flashcard* card : concepts[1]->cards()) {
            // These are the values of a card never reviewed. The source card had a stability of 12
            // and 3 repetitions, so any leak of progress would show.
            QCOMPARE(card->stability(), 0.0);
            QCOMPARE(card->difficulty(), 5.0);
            QCOMPARE(card->reps(), qint64(0));
            QVERIFY(!card->lastReview());
            QCOMPARE(card->due(), kNow);
        }
        for (const Exam* e : s->exams()) {
            // The midterm was unconfirmed in the source. Both tests lie ahead of the fixed clock,
            // so they come in confirmed, whatever the source said.
            QVERIFY(e->dateConfirmed());
            QVERIFY(e->topicIDs().isEmpty());
            QVERIFY(!e->forecastGrade());
        }
        // The midterm is picked by its title, so this test doesn't depend on the order in which
        // exams() lists them.
        const Exam* mid = s->exams()[0]->title() == QLatin1String("Midterm") ? s->exams()[0] : s->exams()[1];
        QCOMPARE(mid->date(), QDateTime(QDate(2026, 6, 19), QTime(7, 0), Qt::UTC));
        QCOMPARE(mid->realGrade(), std::optional<double>(7.5));
        QCOMPARE(s->generated().size(), 1);
        QCOMPARE(s->generated()[0]->kind(), GeneratedKind::cheatSheet);
    }

    // Files written elsewhere: other date forms, unknown keys, another format
    // text, null for an optional value.
    // A test whose day has gone by without a grade is likely stale: it comes
    // in for the student to check; the others come in as confirmed.
    void acceptsWhatOtherWritersMayWrite_data() {
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<QDateTime>("expected");
        QTest::addColumn<bool>("confirmed");
        const QDateTime seven(QDate(2026, 6, 19), QTime(7, 0), Qt::UTC);
        QTest::newRow("utc") << QByteArray("2026-06-19T07:00:00Z") << seven << true;
        QTest::newRow("offset") << QByteArray("2026-06-19T09:00:00+02:00") << seven << true;
        // The offset is subtracted, so a negative one moves the time forward: 03:30 plus 3:30 is
        // 07:00. The half hour catches a reader that handles whole hours only.
        QTest::newRow("negative offset") << QByteArray("2026-06-19T03:30:00-03:30") << seven << true;
        // .25 is a fraction of a second, so it must read as 250 milliseconds and not as 25.
        QTest::newRow("fraction") << QByteArray("2026-06-19T07:00:00.25Z") << seven.addMSecs(250) << true;
        QTest::newRow("lower case") << QByteArray("2026-06-19t07:00:00z") << seven << true;
        // Two hours before the fixed clock but on the same day. What counts is the day, not the
        // moment, so the test is still taken as confirmed.
        QTest::newRow("today, earlier") << QByteArray("2026-05-04T08:00:00Z") << kNow.addSecs(-7200) << true;
        // 90000 seconds are 25 hours, which goes back from 10:00 on 4 May to 09:00 on 3 May. That
        // day has gone by, and with no grade the date needs checking.
        QTest::newRow("yesterday") << QByteArray("2026-05-03T09:00:00Z") << kNow.addSecs(-90000) << false;
        QTest::newRow("half a year ago") << QByteArray("2025-11-04T10:00:00Z") << kNow.addDays(-181) << false;
    }
    void acceptsWhatOtherWritersMayWrite() {
        QFETCH(QByteArray, date);
        QFETCH(QDateTime, expected);
        QFETCH(bool, confirmed);
        QByteArray file = fixture(QStringLiteral("other-writer.json"));
        // The placeholder is replaced in the raw bytes before anything is parsed, so the reader
        // sees each date form exactly as another writer would have put it.
        file.replace("@DATE@", date);
        // Each row gets a store of its own, named after its tag, so the subject found is the one
        // this row imported.
        auto c = openStore(QStringLiteral("other-%1.store").arg(QTest::currentDataTag()));
        Subject* s = SubjectFile::importSubject(file, *c);
        QCOMPARE(s->name(), QStringLiteral("Chemistry"));
        QCOMPARE(s->targetGrade(), 5.0);  // no target in the file: the default 7, within the scale of 5
        QCOMPARE(s->exams().size(), 1);
        QCOMPARE(s->exams()[0]->date(), expected);
        QCOMPARE(s->exams()[0]->dateConfirmed(), confirmed);
        QCOMPARE(s->exams()[0]->durationMinutes(), qint64(45));
        QVERIFY(!s->exams()[0]->realGrade());
    }

    void refusedFilesLeaveTheStoreAlone_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        const QByteArray good = fixture(QStringLiteral("biology.personal.tolvistudy.json"));
        // Each row breaks one thing in a file that is otherwise accepted. If the text to replace
        // isn't found the run stops, because the unbroken file would then be tested under the
        // wrong name.
        auto edit = [&](const char* from, const char* to) {
            QByteArray f = good;
            if (!f.contains(from)) qFatal("fixture lacks %s", from);
            return f.replace(from, to);
        };
        QTest::newRow("empty") << QByteArray() << "not valid JSON";
        QTest::newRow("cut short") << good.left(good.size() / 2) << "not valid JSON";
        QTest::newRow("list") << QByteArray("[1, 2]") << "does not hold a JSON object";
        // 1e400 is beyond what a double can hold. The parser already refuses it, so the message is
        // about the JSON and names no field.
        QTest::newRow("huge number") << edit("\"weight\": 0.4", "\"weight\": 1e400") << "not valid JSON";
        QTest::newRow("no name") << edit("\"name\": \"Biology 101\",", "") << "missing \"name\"";
        QTest::newRow("no exam date") << edit("\"date\": \"2026-06-19T07:00:00Z\",", "") << "missing \"exams[0].date\"";
        // The path in a message counts from 0 in the order of the file. Cells is the second topic
        // and Membrane its second concept, so this card is reached through topics[1].concepts[1].
        QTest::newRow("no card back")
            << edit("\"back\": \"A lipid bilayer\",", "") << "missing \"topics[1].concepts[1].cards[0].back\"";
        QTest::newRow("weight as text") << edit("\"weight\": 0.4", "\"weight\": \"0.4\"") << "\"exams[0].weight\" should be a number";
        QTest::newRow("retake as number") << edit("\"isRetake\": false", "\"isRetake\": 0") << "\"exams[0].isRetake\" should be true or false";
        QTest::newRow("fractional minutes")
            << edit("\"durationMinutes\": 90", "\"durationMinutes\": 90.5") << "\"exams[0].durationMinutes\" should be a whole number";
        QTest::newRow("date without zone")
            << edit("2026-06-19T07:00:00Z", "2026-06-19T07:00:00") << "\"exams[0].date\" should be a date and time";
        QTest::newRow("date only") << edit("2026-06-19T07:00:00Z", "2026-06-19") << "\"exams[0].date\" should be a date and time";
        // The form is right but February has no 30th. The date must be refused and not rolled over
        // into March.
        QTest::newRow("impossible date")
            << edit("2026-06-19T07:00:00Z", "2026-02-30T07:00:00Z") << "\"exams[0].date\" should be a date and time";
        // 23:00 at two hours behind UTC is 01:00 on the next day in UTC, which falls in the year
        // 10000. The date as written is fine, so the check has to come after the conversion.
        QTest::newRow("past year 9999 in UTC")
            << edit("2026-06-19T07:00:00Z", "9999-12-31T23:00:00-02:00") << "\"exams[0].date\" should be a date and time";
        QTest::newRow("number in key points")
            << edit("\"double helix\"", "42") << "\"topics[0].concepts[0].keyPoints[0]\" should be text";
        // The line break and the spaces are the exact indentation of an empty list in the fixture.
        // DNA and Nucleus both have one, so both are replaced, and the message names the first in
        // file order.
        QTest::newRow("card not an object")
            << edit("\"cards\": [\n                    ]", "\"cards\": [7]") << "\"topics[0].concepts[0].cards[0]\" should be an object";
        // The real list moves to the key old, which is ignored as unknown. The file stays valid
        // JSON, and topics holding text is the one fault left.
        QTest::newRow("topics not a list")
            << edit("\"topics\": [", "\"topics\": \"none\", \"old\": [") << "\"topics\" should be a list";
        QTest::newRow("real grade as text")
            << edit("\"realGrade\": 7.5", "\"realGrade\": \"7.5\"") << "\"exams[0].realGrade\" should be a number";
        // Null stands for "no value" only where a value is optional, as with a real grade. A
        // required text must be text, even if it is empty.
        QTest::newRow("null required") << edit("\"term\": \"Spring 2026\"", "\"term\": null") << "\"term\" should be text";
        // Spaces after the closing brace don't make JSON invalid, so nothing but the size can be
        // the reason for refusing this file.
        QByteArray padded = good;
        padded.append(QByteArray(SubjectFile::kMaxFileBytes, ' '));
        QTest::newRow("too large") << padded << "too large";
        // More than one subject may bring, however small the file.
        QTest::newRow("too many topics") << generatedFile(SubjectFile::kMaxTopics + 1, 0, 0)
                                         << "has 1001 topics; a subject file may bring at most 1000";
        // 101 topics are well within the limit of 1000, but 101 × 100 concepts make 10100. The
        // limit holds for the whole subject, not for each topic.
        QTest::newRow("too many concepts") << generatedFile(101, 100, 0)
                                           << "has 10100 concepts; a subject file may bring at most 10000";
        // 10 × 100 × 51 makes 51000 cards, while the 1000 concepts stay within their own limit.
        // Key points are left out to keep the file small.
        QTest::newRow("too many cards") << generatedFile(10, 100, 51, 0)
                                        << "has 51000 flashcards; a subject file may bring at most 50000";
        // Unlike the three limits above, this one is counted for each concept, so a single concept
        // is enough to exceed it.
        QTest::newRow("too many key points") << generatedFile(1, 1, 0, SubjectFile::kMaxKeyPoints + 1)
                                             << "has 51 key points; a concept may bring at most 50";
    }
    void refusedFilesLeaveTheStoreAlone() {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        auto c = openStore(QStringLiteral("refuse.store"));
        // The rows share one store file. The first row fills it and the later ones find the course
        // there, so a file that left something behind would also upset the rows after it.
        if (c->count<Subject>() == 0) makeBiology(*c);
        const QList<qsizetype> before = counts(*c);
        try {
            SubjectFile::importSubject(file, *c);
            QFAIL("the file was accepted");
        } catch (const ExchangeError& e) {
            // Only a part of the message is compared, which lets the wording around it change
            // without breaking every row.
            QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        }
        // The counts cover records that were added, and hasChanges covers records that were
        // created or altered but not saved. A refused import must leave neither.
        QCOMPARE(counts(*c), before);
        QVERIFY(!c->hasChanges());
    }

    // Values that would upset the program are brought into range; unusual but
    // harmless ones (a weight above 1, an oral test) are taken as written.
    void harmfulValuesAreBroughtIntoRange() {
        auto c = openStore(QStringLiteral("range.store"));
        Subject* s = SubjectFile::importSubject(fixture(QStringLiteral("out-of-range.json")), *c);
        QCOMPARE(s->gradeScaleMax(), 10.0);   // was 0
        // The bounds depend on the scale, so the scale has to be settled first. Its 0 becomes 10,
        // and only then is 55 cut to 10; cutting to the scale as written would give 0.
        QCOMPARE(s->passGrade(), 10.0);       // was 55
        QCOMPARE(s->targetGrade(), 0.0);      // was -2
        QCOMPARE(s->exams().size(), 3);
        const Exam* a = s->exams()[0];
        QCOMPARE(a->weight(), 0.0);           // was -1
        QCOMPARE(a->durationMinutes(), qint64(0));    // was -30
        QCOMPARE(a->realGrade(), std::optional<double>(10.0)); // was 12
        QCOMPARE(a->typeRaw(), QStringLiteral("written"));      // was "quiz"
        const Exam* b = s->exams()[1];
        // Far too large a number is cut to the cap and not refused, just as a negative one is
        // raised to 0. The import doesn't fail over a value that can be put right.
        QCOMPARE(b->durationMinutes(), SubjectFile::kMaxDurationMinutes);  // was 10^15
        QCOMPARE(b->weight(), SubjectFile::kMaxMagnitude);                 // was 1e300
        QCOMPARE(b->realGrade(), std::optional<double>(0.0));           // was -3
        const Exam* c3 = s->exams()[2];
        // Known types and kinds pass unchanged; an unknown one falls back to a fixed choice, such
        // as written for quiz above.
        QCOMPARE(c3->typeRaw(), QStringLiteral("oral"));
        QCOMPARE(c3->weight(), 2.5);
        QCOMPARE(c3->durationMinutes(), qint64(240));
        const QList<Topic*> topics = s->sortedTopics();
        QCOMPARE(topics[0]->examWeight(), 0.0);  // was -0.5
        QCOMPARE(topics[1]->examWeight(), 1.7);
        QCOMPARE(topics[0]->sortedConcepts()[0]->priorityRaw(), QStringLiteral("auto"));  // was "urgent"
        QCOMPARE(topics[0]->sortedConcepts()[1]->priorityRaw(), QStringLiteral("skip"));
        QCOMPARE(s->generated()[0]->kindRaw(), QStringLiteral("summary"));    // was "poem"
        QCOMPARE(s->generated()[1]->kindRaw(), QStringLiteral("glossary"));
        // Grades that the scale sets the bounds for follow the scale.
        QByteArray wide = fixture(QStringLiteral("out-of-range.json"));
        // Only the scale changes. With 100 as the upper bound the same 55 and 12 that were cut to
        // 10 before are now within range and stay as written.
        wide.replace("\"gradeScaleMax\": 0", "\"gradeScaleMax\": 100");
        Subject* w = SubjectFile::importSubject(wide, *c);
        QCOMPARE(w->gradeScaleMax(), 100.0);
        QCOMPARE(w->passGrade(), 55.0);
        QCOMPARE(w->exams()[0]->realGrade(), std::optional<double>(12.0));
    }

    // Names, titles, key points and the longer texts (a summary, a card, a
    // document) beyond what the program takes are cut to its limits, whole
    // characters only, by characters and by code points, and the student is
    // told; a text within them arrives whole.
    void overlongNamesAreCutWithANote() {
        QByteArray file = fixture(QStringLiteral("biology.personal.tolvistudy.json"));
        // Each repeat is four code units but three characters, since the accent belongs to the o
        // before it. The limit of 200 characters is then 66 repeats and "Bi", 266 code units, so a
        // cut by code units would come out too short.
        const QString hugeName = QStringLiteral("Bio\u0301").repeated(5 * 1024 * 1024 / 4);
        // One character of 2.5 million combining marks (5 MB).
        const QString hugeCharacter = QLatin1Char('G') + QString(2500000, QChar(0x0301));
        const QString longSummary = QString(100000, QLatin1Char('s'));
        // Exactly at the limit. Used as the front of one card it must stay whole, and with one x
        // added as the back of another it must be cut to this same text.
        const QString longCard = QString(SubjectFile::kMaxTextCharacters, QLatin1Char('c'));
        // The check fails if the fixture doesn't hold the text, since an edit that silently did
        // nothing would leave that limit untested. The text is written as UTF-8, so an accent
        // takes two bytes in the file.
        auto replace = [&file](const char* from, const QString& to) {
            QVERIFY2(file.contains(from), from);
            file.replace(from, to.toUtf8());
        };
        replace("\"name\": \"Biology 101\"", QStringLiteral("\"name\": \"%1\"").arg(hugeName));
        replace("\"title\": \"Midterm\"", QStringLiteral("\"title\": \"%1\"").arg(QString(201, QLatin1Char('t'))));
        replace("\"summary\": \"What cells are made of\"", QStringLiteral("\"summary\": \"%1\"").arg(longSummary));
        replace("\"double helix\"", QStringLiteral("\"%1\"").arg(QString(3000, QLatin1Char('h'))));
        replace("\"name\": \"Genes\"", QStringLiteral("\"name\": \"%1\"").arg(hugeCharacter));
        replace("\"What is a membrane?\"", QStringLiteral("\"%1\"").arg(longCard));
        replace("\"Selectively\"", QStringLiteral("\"%1\"").arg(longCard + QLatin1Char('x')));
        // The doubled backslash stands for the two characters \n in the file, which is how JSON
        // writes the line break in the document.
        replace("\"# Cells\\n- membrane\"",
                QStringLiteral("\"%1\"").arg(QString(SubjectFile::kMaxDocumentCharacters + 5, QLatin1Char('m'))));
        auto c = openStore(QStringLiteral("long-names.store"));
        QStringList notes;
        Subject* s = SubjectFile::importSubject(file, *c, &notes);
        QCOMPARE(characterCount(s->name()), kMaxNameCharacters);
        QVERIFY(hugeName.startsWith(s->name()));
        // The character after the cut isn't a combining mark, so no accent was parted from its
        // letter.
        QVERIFY(!hugeName.at(s->name().size()).isMark());
        QCOMPARE(s->exams()[0]->title(), QString(kMaxNameCharacters, QLatin1Char('t')));
        QCOMPARE(s->sortedTopics()[1]->summary(), QString(SubjectFile::kMaxTextCharacters, QLatin1Char('s')));
        QCOMPARE(s->sortedTopics()[1]->name(), QStringLiteral("Cells"));
        // The one character keeps as many code points as a name may have.
        QCOMPARE(s->sortedTopics()[0]->name(), hugeCharacter.left(kMaxNameCharacters * kCodePointsPerCharacter));
        QCOMPARE(s->sortedTopics()[0]->sortedConcepts()[0]->keyPoints(), QStringList{QString(kMaxLineCharacters, QLatin1Char('h'))});
        const Concept* membrane = s->sortedTopics()[1]->sortedConcepts()[1];
        QStringList sides;
        for (const Flashcard* card : membrane->cards()) sides << card->front() + QLatin1Char('/') + card->back();
        // Sorting makes the comparison independent of the order of the cards. A capital P sorts
        // before a small c, which puts the "Permeable?" card first.
        sides.sort();
        QCOMPARE(sides, (QStringList{QStringLiteral("Permeable?/") + longCard, longCard + QStringLiteral("/A lipid bilayer")}));
        QCOMPARE(s->generated()[0]->markdown().size(), SubjectFile::kMaxDocumentCharacters);
        // The three names are the subject, the midterm and the Genes topic. The three long texts
        // are the summary, the back of the "Permeable?" card and the document; the front at
        // exactly the limit isn't counted. Notes are gathered by kind, so a file with many long
        // names gives one line and not hundreds.
        QCOMPARE(notes, (QStringList{QStringLiteral("3 names or titles in this subject file were longer than 200 "
                                                    "characters; they were cut to fit."),
                                     QStringLiteral("A key point in this subject file was longer than 2000 "
                                                    "characters; it was cut to fit."),
                                     QStringLiteral("3 long texts in this subject file (summaries, notes, flashcards "
                                                    "or documents) were cut to fit.")}));
        // A name of exactly the limit is kept, with no note.
        notes.clear();
        QByteArray fits = fixture(QStringLiteral("biology.personal.tolvistudy.json"));
        // The length that just fits is the edge to check: a limit that is off by one would cut the
        // last letter and add a note.
        fits.replace("\"name\": \"Biology 101\"", "\"name\": \"" + QByteArray(kMaxNameCharacters, 'n') + '"');
        QCOMPARE(SubjectFile::importSubject(fits, *c, &notes)->name(), QString(kMaxNameCharacters, QLatin1Char('n')));
        QVERIFY(notes.isEmpty());
    }

    // A save that fails half-way leaves nothing of the file in the store or
    // the context, and a second try makes exactly one subject.
    void failedSaveLeavesNoHalfCopy() {
        const QString path = m_dir.filePath(QStringLiteral("failing.store"));
        auto c = ModelContext::open(path);
        c->setAutosaveEnabled(false);
        makeBiology(*c);
        const QList<qsizetype> before = counts(*c);
        const QByteArray file = fixture(QStringLiteral("biology.personal.tolvistudy.json"));

        // A second connection to the same database file, beside the context, plants the failure
        // where the import can't know of it.
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        auto sql = [&](const char* q) { QCOMPARE(sqlite3_exec(db, q, nullptr, nullptr, nullptr), SQLITE_OK); };
        // The trigger aborts the first flashcard insert. The error thus comes from the database in
        // the middle of a save, after the file itself has been read without complaint.
        sql("CREATE TRIGGER refuse_cards BEFORE INSERT ON \"Flashcard\" BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
        // The type matters to the caller: ExchangeError means the file is at fault, StoreError
        // that the store couldn't be written.
        QVERIFY_THROWS_EXCEPTION(StoreError, SubjectFile::importSubject(file, *c));
        QCOMPARE(counts(*c), before);
        // If the records stayed in the context as unsaved changes, the next save would write them
        // and the second try below would make a third subject.
        QVERIFY(!c->hasChanges());

        // The trigger is removed and the connection closed before the second try, so that nothing
        // stands in its way.
        sql("DROP TRIGGER refuse_cards");
        sqlite3_close(db);
        Subject* s = SubjectFile::importSubject(file, *c);
        QCOMPARE(c->count<Subject>(), 2);
        QCOMPARE(SubjectFile::exportSubject(*s, true), file);
        // The context is closed first, so the count that follows comes from the file and not from
        // memory.
        c.reset();
        QCOMPARE(ModelContext::open(path)->count<Subject>(), 2);
    }

    // The file is read from disk as a regular file, up to the cap: a pipe or
    // a device behind a link is refused at once, never waited for or read
    // without end.
    void readsOnlyRegularFilesUpToTheCap() {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("pipe.json"));
        // Opening a pipe for reading normally waits until someone writes to it. Nobody does here,
        // so a reader that opened it plainly would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString device = dir.filePath(QStringLiteral("zero.json"));
        // The link has an ordinary name but leads to a device that yields zeros without end. The
        // check must look at what the link points to, not at the name.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), device));
        const QString large = dir.filePath(QStringLiteral("large.json"));
        {
            QFile f(large);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Growing the file by resize gives it the size without writing the bytes. One byte
            // over the cap is enough to be refused.
            QVERIFY(f.resize(SubjectFile::kMaxFileBytes + 1));
        }
        // A folder is refused with the same message as the pipe and the device.
        for (const QString& path : {fifo, device, dir.path()}) {
            try {
                SubjectFile::readFile(path);
                QFAIL(qPrintable(path + QStringLiteral(" was read")));
            } catch (const ExchangeError& e) {
                QVERIFY2(e.message().contains(QLatin1String("not a file that can be read")), qPrintable(e.message()));
            }
        }
        QVERIFY_THROWS_EXCEPTION(ExchangeError, SubjectFile::readFile(large));
        QVERIFY_THROWS_EXCEPTION(ExchangeError, SubjectFile::readFile(dir.filePath(QStringLiteral("missing.json"))));
        const QString good = dir.filePath(QStringLiteral("good.json"));
        {
            QFile f(good);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(fixture(QStringLiteral("biology.personal.tolvistudy.json")));
        }
        // The bytes come back exactly as they are on disk; parsing and cutting to the limits are
        // steps for the import.
        QCOMPARE(SubjectFile::readFile(good), fixture(QStringLiteral("biology.personal.tolvistudy.json")));
    }

    // Imported through a writer of its own off the GUI thread's context: the
    // holder takes the new rows in and goes on with keys of its own; a
    // stopped import writes nothing.
    void importsBesideTheHolder() {
        const QString path = m_dir.filePath(QStringLiteral("writer.store"));
        auto holder = ModelContext::open(path);
        holder->setAutosaveEnabled(false);
        makeBiology(*holder);
        const QList<qsizetype> before = counts(*holder);
        // Reading the file needs no store, so the parsed subject can be made once and used for
        // both imports below. It holds 3 topics, 3 × 4 = 12 concepts and 12 × 2 = 24 cards.
        const SubjectFile::SubjectDTO dto = SubjectFile::readSubject(generatedFile(3, 4, 2));

        // Stopped as the records are written: the transaction goes.
        QList<qsizetype> seen;
        // The callback returns true to go on. It agrees while nothing has been written and refuses
        // at the first report after that.
        QVERIFY_THROWS_EXCEPTION(ExchangeError, SubjectFile::importSubject(dto, path, [&](qsizetype done, qsizetype) {
                                     seen << done;
                                     return done == 0;
                                 }));
        // The first report above 0 already counts all 40 records: 1 subject, 3 topics, 12 concepts
        // and 24 cards. The stop therefore comes after they were written but before they are
        // committed.
        QCOMPARE(seen.last(), qsizetype(1 + 3 + 12 + 24));
        // The stored file is read through a separate context, because the holder wouldn't see rows
        // that another writer left there.
        QCOMPARE(counts(*ModelContext::openReadOnly(path)), before);

        SubjectFile::Imported made;
        // The worker gets only the parsed subject and the path, never the holder, and opens the
        // store for itself. It fills made by reference, so made may be read only after the wait
        // has succeeded.
        std::unique_ptr<QThread> worker(QThread::create([&] { made = SubjectFile::importSubject(dto, path); }));
        worker->start();
        QVERIFY(worker->wait(60000));
        // The rows are keys grouped by type name, which is all that the holder needs to load them.
        QCOMPARE(made.rows.value(QStringLiteral("Flashcard")).size(), 24);
        // Until this call the holder doesn't know of the new rows. The subject is then looked up
        // by its id, since a pointer from the writer's context would be of no use here.
        holder->takeInStored(made.rows);
        const Subject* s = holder->byID<Subject>(made.subjectID);
        QVERIFY(s);
        QCOMPARE(s->sortedTopics().size(), 3);
        QCOMPARE(s->sortedTopics()[2]->sortedConcepts()[3]->cards().size(), 2);
        // The holder's next records take keys the writer left free.
        auto* topic = holder->insert(new Topic(QStringLiteral("Mine"), 3));
        topic->setSubject(holder->byID<Subject>(made.subjectID));
        // The writer took keys while the holder was open. If the holder went on from its own old
        // count, it would hand out the same keys again and the save below would clash.
        for (const qint64 key : made.rows.value(QStringLiteral("Topic"))) QVERIFY(topic->persistentID() > key);
        holder->save();
        holder.reset();
        // The three imported topics and the one added through the holder. Reading the file afresh
        // shows that both writers' work was stored under the same subject.
        QCOMPARE(ModelContext::open(path)->byID<Subject>(made.subjectID)->topics().size(), 4);
    }

    void fileNameFollowsTheSubject_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Biology 101" << "Biology 101.tolvistudy.json";
        QTest::newRow("accents") << "Économie" << "Économie.tolvistudy.json";
        // A slash would split the name into a folder and a file, so it becomes a hyphen. The line
        // break in the next row is treated the same way.
        QTest::newRow("slash") << "Maths I/II" << "Maths I-II.tolvistudy.json";
        QTest::newRow("line break") << "Stats\nintro" << "Stats-intro.tolvistudy.json";
        QTest::newRow("blank") << "" << "Untitled subject.tolvistudy.json";
        QTest::newRow("spaces") << "   " << "Untitled subject.tolvistudy.json";
        // Two dots stand for the parent folder. Once leading dots are dropped nothing is left, so
        // the fallback name is used, as for a blank one.
        QTest::newRow("dots") << ".." << "Untitled subject.tolvistudy.json";
        // A leading dot would hide the file on Unix systems, so it is dropped and the rest of the
        // name is kept.
        QTest::newRow("leading dot") << ".NET basics" << "NET basics.tolvistudy.json";
        // File systems commonly allow 255 bytes for a name. The ending takes 16 of them, which
        // leaves 239 for the subject.
        QTest::newRow("300 letters") << QString(300, QLatin1Char('a'))
                                     << QString(255 - 16, QLatin1Char('a')) + ".tolvistudy.json";
        // The limit is in bytes, not letters. Each é takes two in UTF-8, so 239 bytes hold 119
        // whole letters and the odd byte is left unused.
        QTest::newRow("300 two-byte letters") << QString(300, QChar(0x00E9))
                                              << QString(119, QChar(0x00E9)) + ".tolvistudy.json";
    }
    void fileNameFollowsTheSubject() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(SubjectFile::fileName(name), file);
        // The name can be written.
        QTemporaryDir folder;
        QFile written(folder.filePath(file));
        // Comparing strings can't show that the system takes the name, so a file is created under
        // it. For the longest names this checks the byte limit for real.
        QVERIFY2(written.open(QIODevice::WriteOnly), qPrintable(written.errorString()));
    }
};

// These tests need an event loop and threads but no windows, so they run without a display.
QTEST_GUILESS_MAIN(SubjectFileTest)
#include "test_subject_file.moc"
