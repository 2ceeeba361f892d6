// Course setup: the request built from excerpts of the course files, and the
// answer written into the subject and its new exams. Runs west of UTC (see
// CMakeLists) so that calendar days and UTC days differ in the evening.
#include "study_ai/course_setup.h"
#include "study_ai/frame.h"
#include "study_ai/setup_run.h"

#include "scripted_ai.h"
#include "study_fixture.h"

#include <QTest>

namespace {

// Checks both halves of course setup: the exact prompt built from the course files, and what a
// JSON answer leaves behind in the subject and its exams. Tests that need a subject build their
// own in-memory store with StudyFixture. Tests that send a request also create a ScriptedAI, which
// registers itself as the AI access for as long as it lives, and queue its replies beforehand in
// the order they will be taken. The clock is held at kNow during a test, so default exam dates are
// checked as offsets from that instant. The last tests drive the whole setup run, from details to
// map.
const QString kInstruction = QStringLiteral(
    "\nFrom these course files, set up the course: its name, code, the language of the material (ISO code), term, grade "
    "scale (10 for the Dutch 1-10 scale, 100 for percentages, 4 for GPA) and pass grade, a one-sentence summary, and "
    "every test or exam that counts (title, type, date if stated, share of the final grade 0-1, duration, allowed aids, "
    "pass rule, retake). If nothing is said about tests, give one final exam with weight 1 and an empty date. Use the "
    "student's date for the first test if given.\n\n");

// 20:00 on 10 March in Los Angeles: already 11 March in UTC.
const QDateTime kNow(QDate(2025, 3, 10), QTime(20, 0));

// Fills each file with one repeated character, so a prompt shows both which file an excerpt came
// from and how long it is.
QString text(qsizetype n, char c) { return QString(n, QLatin1Char(c)); }

// Malformed JSON gives an empty object here, not an error, so a typo in a test's literal shows up
// only as fields that were not applied.
QJsonObject parse(const char* json) { return QJsonDocument::fromJson(json).object(); }

} // namespace

class CourseSetupTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the other tests, and a failure here stops them from running. In a zone
    // where local and UTC days agree at this hour, a mix-up of the two would go unnoticed.
    void initTestCase()
    {
        // Daylight time is in force on this day in Los Angeles, so 20:00 at UTC-7 is 03:00 UTC on
        // 11 March.
        QCOMPARE(QDateTime(QDate(2025, 3, 10), QTime(20, 0)).toUTC().date(), QDate(2025, 3, 11));
    }
    // Qt Test calls this before each test function and before each row of a data-driven one, so
    // expected dates can be written relative to kNow.
    void init() { Clock::setFixed(kNow); }
    // Runs after a failed test as well, so the fixed time does not outlive the test that used it.
    void cleanup() { Clock::setFixed(std::nullopt); }

    // Rows 1 to 5 each give one reason to count as a course guide while the other columns give
    // none. The last row has no such reason and must be refused.
    void courseGuides_data()
    {
        QTest::addColumn<QString>("filename");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("guide");
        QTest::newRow("kind") << "a.pdf" << "" << "courseGuide" << true << true;
        // Only the missing stored path makes this a guide: the kind is plain lecture notes.
        QTest::newRow("pasted text") << "Pasted text" << "" << "lectureNotes" << false << true;
        // The file name says nothing about planning, so the folder has to be searched too.
        QTest::newRow("keyword in folder") << "week1.pdf" << "Planning" << "slides" << true << true;
        QTest::newRow("keyword inside a word") << "Introduction.pdf" << "" << "slides" << true << true;
        QTest::newRow("two-word keyword") << "Course Info.docx" << "" << "slides" << true << true;
        QTest::newRow("plain lecture") << "Lecture 1.pdf" << "Week 1" << "slides" << true << false;
    }
    void courseGuides()
    {
        QFETCH(QString, filename);
        QFETCH(QString, folder);
        QFETCH(QString, kind);
        QFETCH(bool, stored);
        QFETCH(bool, guide);
        Material m(filename);
        m.setFolderPath(folder);
        m.setKindRaw(kind);
        // Without this call the material has no stored path, which is how pasted text is told from
        // an imported file.
        if (stored) m.setStoredPath("/data/Material/x");
        QCOMPARE(StudyAI::isCourseGuide(m), guide);
    }

    // Covers the order of files and the length of excerpts. The three texts have 10000 characters
    // each, more than the largest excerpt, so each cut shows: 8000 for the course info, 2000 for
    // the practice exam and 500 for the lecture. The info file has the kind slides and is put
    // first on its name alone.
    void requestOrdersFilesAndCutsExcerpts()
    {
        StudyFixture f;
        Subject* s = f.subject();
        Material* lecture = f.material(s, "Lecture 1.pdf", MaterialKind::slides, text(10000, 'l'));
        Material* exam = f.material(s, "exam.pdf", MaterialKind::practiceExam, text(10000, 'e'));
        Material* info = f.material(s, "Course info.pdf", MaterialKind::slides, text(10000, 'i'));
        Material* empty = f.material(s, "Lecture 2.pdf", MaterialKind::slides, "");
        empty->setKindRaw("deck");  // no kind: shown as other

        ScriptedAI ai;
        ai.answerJSON(R"({"name":"Cell Biology"})");
        // The files go in out of order, so the order in the prompt must come from setup itself.
        // The student's 23:30 on 2 April is already 3 April in UTC, yet the prompt must say 2
        // April.
        const QJsonObject answer = await(StudyAI::setUpCourse({lecture, empty, exam, info}, "Bio 1",
                                                                      QDateTime(QDate(2025, 4, 2), QTime(23, 30))));
        QCOMPARE(answer.value("name").toString(), QStringLiteral("Cell Biology"));

        QCOMPARE(ai.requests.size(), 1);
        const AIRequest& r = ai.requests.first();
        QCOMPARE(r.task, AITask::setupSubject);
        QCOMPARE(r.system, QStringLiteral("You read course material and fill in course and exam details. Only state what "
                                          "the material supports; leave unknown fields empty."));
        QCOMPARE(r.schema, std::optional<QString>(StudyAI::setupSchema()));
        QVERIFY(r.images.isEmpty() && !r.maxOutputTokens && !r.pinnedModel);
        // Local calendar days, both for today and for the student's date.
        QCOMPARE(r.prompt, "Today is 2025-03-10. The student calls this course \"Bio 1\". The student says the first test "
                           "is on 2025-04-02."
                               + kInstruction + "=== Course info.pdf (slides) ===\n" + text(8000, 'i')
                               + "\n\n=== exam.pdf (practiceExam) ===\n" + text(2000, 'e')
                               + "\n\n=== Lecture 1.pdf (slides) ===\n" + text(500, 'l')
                               + "\n\n=== Lecture 2.pdf (other) ===\n");
    }

    // The excerpts share 30000 characters. Three guides take 8000 each, which leaves 6000 for the
    // fourth and nothing for the fifth. A file that gets no text still keeps its heading, so the
    // model knows it exists.
    void excerptBudgetRunsOut()
    {
        StudyFixture f;
        Subject* s = f.subject();
        QList<Material*> files;
        for (int i = 1; i <= 5; ++i)
            files << f.material(s, QString("guide %1.pdf").arg(i), MaterialKind::courseGuide, text(10000, char('0' + i)));
        // Put first in the list but expected last. Its ten characters would fit any single
        // excerpt, so its empty section shows that the shared budget is spent.
        files.prepend(f.material(s, "notes.txt", MaterialKind::lectureNotes, "some notes"));

        ScriptedAI ai;
        ai.answerJSON("{}");
        await(StudyAI::setUpCourse(files, {}, std::nullopt));
        // With no course name and no date from the student, both sentences about them drop out and
        // only today's date is left before the instruction.
        QString expected = "Today is 2025-03-10." + kInstruction;
        const int sizes[] = {8000, 8000, 8000, 6000, 0};
        for (int i = 1; i <= 5; ++i)
            expected += QString("=== guide %1.pdf (courseGuide) ===\n").arg(i) + text(sizes[i - 1], char('0' + i)) + "\n\n";
        expected += "=== notes.txt (lectureNotes) ===\n";
        QCOMPARE(ai.requests.first().prompt, expected);
    }

    // An answer of the wrong shape and an error from the request must both reach the caller as an
    // AIError, each still recognisable.
    void answerMustBeAnObject()
    {
        ScriptedAI ai;
        // The scripted AI passes on an array as valid JSON, so the refusal has to come from setup,
        // which puts its own name at the end of the message.
        ai.answerJSON("[1, 2]");
        try {
            await(StudyAI::setUpCourse({}, {}, std::nullopt));
            QFAIL("an array was accepted");
        } catch (const AIError& e) {
            QCOMPARE(e.errorDescription(), QStringLiteral("The AI's answer couldn't be read: setup"));
        }
        // The array reply has already been taken from the queue, so this error meets the second
        // call. Its kind must arrive unchanged, not turned into an unreadable answer.
        ai.fail(AIError::overBudget());
        try {
            await(StudyAI::setUpCourse({}, {}, std::nullopt));
            QFAIL("the router's error was lost");
        } catch (const AIError& e) {
            QCOMPARE(e.kind(), AIError::Kind::overBudget);
        }
    }

    // The columns after the answer are the expected state of a subject that starts as "Biology",
    // in French, with target grade 9. The target is set anew in each row: 7.5 on the scale of 10,
    // 75 on the scale of 100 and 4 on the scale of 4.
    void applyWritesSubjectFields_data()
    {
        QTest::addColumn<QString>("courseName");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("pass");
        QTest::addColumn<double>("target");

        QTest::newRow("answer names the course") << "" << QByteArray(R"({"name":"Genetics","language":"NL"})")
                                                 << "Genetics" << "nl" << 10.0 << 5.5 << 7.5;
        // A course name from the student blocks the answer's name, but is not written either: the
        // subject stays "Biology", not "Bio".
        QTest::newRow("student's name is kept") << "Bio" << QByteArray(R"({"name":"Genetics","language":"english"})")
                                                << "Biology" << "en" << 10.0 << 5.5 << 7.5;
        QTest::newRow("empty answer name") << "" << QByteArray(R"({"name":"","language":"en-GB"})")
                                           << "Biology" << "en" << 10.0 << 5.5 << 7.5;
        // An unusable language leaves the subject's own "fr" in place instead of clearing it.
        QTest::newRow("a word is no code") << "" << QByteArray(R"({"language":"Dutch"})")
                                           << "Biology" << "fr" << 10.0 << 5.5 << 7.5;
        QTest::newRow("percentages") << "" << QByteArray(R"({"gradeScaleMax":100,"passGrade":55})")
                                     << "Biology" << "fr" << 100.0 << 55.0 << 75.0;
        QTest::newRow("GPA") << "" << QByteArray(R"({"gradeScaleMax":4,"passGrade":2})")
                             << "Biology" << "fr" << 4.0 << 2.0 << 4.0;
        // The target may not lie below the pass grade, so a pass grade of 8 lifts it from 7.5 to
        // 8.
        QTest::newRow("high pass grade") << "" << QByteArray(R"({"passGrade":8})")
                                         << "Biology" << "fr" << 10.0 << 8.0 << 8.0;
        QTest::newRow("zero and negative ignored") << "" << QByteArray(R"({"gradeScaleMax":0,"passGrade":-1})")
                                                   << "Biology" << "fr" << 10.0 << 5.5 << 7.5;
        // Values of the wrong JSON type count as absent: the string "20" is not converted to a
        // number.
        QTest::newRow("wrong types ignored") << "" << QByteArray(R"({"name":5,"gradeScaleMax":"20","language":7})")
                                             << "Biology" << "fr" << 10.0 << 5.5 << 7.5;
    }
    void applyWritesSubjectFields()
    {
        QFETCH(QString, courseName);
        QFETCH(QByteArray, answer);
        StudyFixture f;
        Subject* s = f.subject("Biology");
        s->setLanguage("fr");
        // Differs from the target in each row, so a target left untouched would fail the test.
        s->setTargetGrade(9);
        StudyAI::applyCourseSetup(QJsonDocument::fromJson(answer).object(), *s, courseName, std::nullopt, *f.context);
        QTEST(s->name(), "name");
        QTEST(s->language(), "language");
        QTEST(s->gradeScaleMax(), "scale");
        QTEST(s->passGrade(), "pass");
        QTEST(s->targetGrade(), "target");
        // None of these answers has an exams field, and setup must not make up an exam to fill the
        // gap.
        QVERIFY(s->exams().isEmpty());
        QVERIFY(!f.context->hasChanges());  // saved
    }

    // An empty course code in the answer clears the old one, unlike an empty name, which is
    // ignored. The summary replaces the subject's notes and is not appended to them.
    void applyTextFields()
    {
        StudyFixture f;
        Subject* s = f.subject();
        s->setCourseCode("OLD");
        s->setNotes("old notes");
        s->setTerm("Q1");
        StudyAI::applyCourseSetup(parse(R"({"courseCode":"","term":"Q3","summary":"Cells and genes."})"), *s, {},
                                  std::nullopt, *f.context);
        QCOMPARE(s->courseCode(), QString());
        QCOMPARE(s->term(), QStringLiteral("Q3"));
        QCOMPARE(s->notes(), QStringLiteral("Cells and genes."));
    }

    // New exams are added after the one the subject already has. The first entry has numbers out
    // of range, the second an empty title, an unknown type and an unreadable date, and the third
    // values of the wrong type.
    void applyCreatesExams()
    {
        StudyFixture f;
        Subject* s = f.subject();
        auto* kept = f.context->insert(new Exam("Old test", kNow));
        kept->setSubject(s);
        StudyAI::applyCourseSetup(parse(R"({"exams":[
            {"title":"Midterm","type":"multipleChoice","date":"2025-06-20","weight":1.7,"durationMinutes":5,
             "allowedAids":"calculator","passRule":"5.5 or more","isRetake":true},
            {"title":"","type":"viva","date":"soon","weight":-0.2,"durationMinutes":90.5},
            {"weight":"half","durationMinutes":"long","isRetake":"yes","date":"2025-02-30"}]})"),
                                  *s, {}, std::nullopt, *f.context);
        QCOMPARE(s->exams().size(), 4);
        QCOMPARE(s->exams().first(), kept);
        const Exam* mid = s->exams()[1];
        QCOMPARE(mid->title(), QStringLiteral("Midterm"));
        // A day from the answer is the local calendar day, starting at local midnight.
        QCOMPARE(mid->date(), QDateTime(QDate(2025, 6, 20), QTime(0, 0)));
        QVERIFY(mid->dateConfirmed());
        QCOMPARE(mid->typeRaw(), QStringLiteral("multipleChoice"));
        // Weights are held between 0 and 1: 1.7 becomes 1 here, and -0.2 becomes 0 in the second
        // exam.
        QCOMPARE(mid->weight(), 1.0);
        // A whole number that is too small is raised to 10 minutes, not replaced by the default of
        // 120.
        QCOMPARE(mid->durationMinutes(), 10);
        QCOMPARE(mid->allowedAids(), QStringLiteral("calculator"));
        QCOMPARE(mid->passRule(), QStringLiteral("5.5 or more"));
        QVERIFY(mid->isRetake());

        const Exam* second = s->exams()[2];
        QCOMPARE(second->title(), QStringLiteral("Exam"));
        QCOMPARE(second->typeRaw(), QStringLiteral("written"));
        // An exam without a usable date gets a provisional one by its place in the answer: 42 days
        // ahead for the second entry and 56 for the third. The exam kept from before does not
        // shift this count.
        QCOMPARE(second->date(), kNow.addDays(42));
        QVERIFY(!second->dateConfirmed());
        QCOMPARE(second->weight(), 0.0);
        // 90.5 is not a whole number of minutes, so the default applies instead of a rounded
        // value.
        QCOMPARE(second->durationMinutes(), 120);

        const Exam* third = s->exams()[3];
        QCOMPARE(third->date(), kNow.addDays(56));  // 30 February is no date
        QVERIFY(!third->dateConfirmed());
        // A weight that is no number falls back to 1, whereas a negative number is held at 0.
        QCOMPARE(third->weight(), 1.0);
        QCOMPARE(third->durationMinutes(), 120);
        QVERIFY(!third->isRetake());
        QCOMPARE(third->allowedAids(), QString());
        QVERIFY(!f.context->hasChanges());
    }

    // A day the AI proposes that has already gone by is kept for the student
    // to check; today and later days are taken as stated.
    void pastDaysAreToBeChecked_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("half a year ago") << "2024-09-09" << false;
        QTest::newRow("yesterday") << "2025-03-09" << false;
        // At kNow it is already 11 March in UTC, so a comparison of UTC days would wrongly treat
        // this day as past.
        QTest::newRow("today") << "2025-03-10" << true;
        QTest::newRow("tomorrow") << "2025-03-11" << true;
    }
    void pastDaysAreToBeChecked()
    {
        QFETCH(QString, day);
        QFETCH(bool, confirmed);
        StudyFixture f;
        Subject* s = f.subject();
        const QByteArray json = QStringLiteral(R"({"exams":[{"title":"Final","date":"%1"}]})").arg(day).toUtf8();
        StudyAI::applyCourseSetup(parse(json.constData()), *s, {}, std::nullopt, *f.context);
        // A past day is kept as stated and only left unconfirmed, while an unreadable date is
        // replaced by a provisional one.
        QCOMPARE(s->exams().first()->date().date(), QDate::fromString(day, Qt::ISODate));
        QCOMPARE(s->exams().first()->dateConfirmed(), confirmed);
        // The student's own date stays confirmed, even one in the past.
        Subject* other = f.context->insert(new Subject(QStringLiteral("Other")));
        // The student's date is 7 March, three days before kNow. A fresh subject keeps this exam
        // apart from the one added above.
        StudyAI::applyCourseSetup(parse(json.constData()), *other, {}, kNow.addDays(-3), *f.context);
        QVERIFY(other->exams().first()->dateConfirmed());
    }

    // The student's date belongs to the first exam alone and keeps its time of 09:00. The second
    // still gets its provisional date, 42 days ahead.
    void firstTestDateFromStudent()
    {
        StudyFixture f;
        Subject* s = f.subject();
        const QDateTime studentDate(QDate(2025, 5, 1), QTime(9, 0));
        StudyAI::applyCourseSetup(parse(R"({"exams":[{"title":"Final","date":""},{"title":"Resit","date":""}]})"), *s, {},
                                  studentDate, *f.context);
        QCOMPARE(s->exams().size(), 2);
        QCOMPARE(s->exams()[0]->date(), studentDate);
        QVERIFY(s->exams()[0]->dateConfirmed());
        QCOMPARE(s->exams()[1]->date(), kNow.addDays(42));
        QVERIFY(!s->exams()[1]->dateConfirmed());
    }

    // One entry that is no object discards the whole list, including the valid "A" before it. An
    // object in place of the list adds nothing either. Both calls use the same subject, so the
    // check at the end covers them together.
    void examsMustBeObjects()
    {
        StudyFixture f;
        Subject* s = f.subject();
        StudyAI::applyCourseSetup(parse(R"({"exams":[{"title":"A"},"B"]})"), *s, {}, std::nullopt, *f.context);
        StudyAI::applyCourseSetup(parse(R"({"exams":{"title":"A"}})"), *s, {}, std::nullopt, *f.context);
        QVERIFY(s->exams().isEmpty());
    }

    // The setup run: the details, then the map of the files read and not yet
    // mapped, each step announced. Tests a subject has stay and none is added
    // twice; a stand-in gives way to the tests found, and stays when none is.
    void setupRun_data()
    {
        QTest::addColumn<QStringList>("before");  // "stand-in" or a test's title
        QTest::addColumn<QString>("examsAnswer");
        QTest::addColumn<QStringList>("after");
        const QString two = R"([{"title":"Midterm","date":"2025-04-01"},{"title":"Final","date":"2025-06-01"}])";
        QTest::newRow("new subject") << QStringList() << two << QStringList{"Midterm", "Final"};
        QTest::newRow("stand-in gives way") << QStringList{"stand-in"} << two << QStringList{"Midterm", "Final"};
        QTest::newRow("stand-in, none found") << QStringList{"stand-in"} << "[]" << QStringList{"stand-in"};
        QTest::newRow("tests kept") << QStringList{"Corrected final"} << two << QStringList{"Corrected final"};
    }
    void setupRun()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, examsAnswer);
        QFETCH(QStringList, after);
        StudyFixture f;
        Subject* s = f.subject();
        f.material(s, "Lecture 1.pdf", MaterialKind::slides, text(200, 'l'));
        // The fixture marks files as extracted. This one is set to mapped, so only Lecture 1 is
        // left for the map step.
        f.material(s, "Lecture 2.pdf", MaterialKind::slides, text(200, 'm'))->setStatus(QStringLiteral("mapped"));
        StudyAI::SetupRun run;
        run.subjectID = s->persistentID();
        for (const QString& title : before) {
            auto* e = f.context->insert(new Exam(title, kNow.addDays(28)));
            e->setSubject(s);
            if (title == QLatin1String("stand-in")) run.standInExamID = e->persistentID();
        }
        f.context->save();

        ScriptedAI ai;
        // The order of the two replies matters: the details are asked for first, then the map of
        // the one unmapped file. A third request would find the queue empty and throw.
        ai.answerJSON(QStringLiteral(R"({"name":"Cell Biology","exams":%1})").arg(examsAnswer).toUtf8());
        ai.answerJSON(R"({"kind":"slides","topics":[{"name":"Cells","examWeight":1,"concepts":[]}]})");
        QList<StudyAI::SetupStep> steps;
        StudyAI::SetupHooks hooks;
        hooks.step = [&steps](StudyAI::SetupStep step) { steps << step; };
        QVERIFY(await(StudyAI::runSetup(*f.context, run, hooks)));

        QCOMPARE(steps, (QList<StudyAI::SetupStep>{StudyAI::SetupStep::setUp, StudyAI::SetupStep::map}));
        QCOMPARE(s->name(), QStringLiteral("Cell Biology"));
        QStringList titles;
        for (const Exam* e : s->exams()) titles << e->title();
        QCOMPARE(titles, after);
        QCOMPARE(ai.requests.size(), 2);  // the mapped file is not mapped again
        QCOMPARE(s->topics().size(), 1);
    }

    // A subject deleted meanwhile ends the run without a step more.
    void setupRunOfADeletedSubject()
    {
        StudyFixture f;
        Subject* s = f.subject();
        f.material(s, "Lecture 1.pdf", MaterialKind::slides, text(200, 'l'));
        StudyAI::SetupRun run;
        run.subjectID = s->persistentID();
        ScriptedAI ai;
        ai.answerJSON(R"({"name":"Cell Biology"})");
        QList<StudyAI::SetupStep> steps;
        StudyAI::SetupHooks hooks;
        // Removes the subject while the first step is being announced, so the run has to notice
        // the loss by itself before it goes on to the map.
        hooks.step = [&](StudyAI::SetupStep step) {
            steps << step;
            if (step == StudyAI::SetupStep::setUp) f.context->remove(s);
        };
        // False tells the caller that the run did not finish. Only one reply is queued, so a map
        // request would have nothing to take.
        QVERIFY(!await(StudyAI::runSetup(*f.context, run, hooks)));
        QCOMPARE(steps, QList<StudyAI::SetupStep>{StudyAI::SetupStep::setUp});
    }
};

// The tests need no display, but await runs a nested event loop, which needs the core application
// created here.
QTEST_GUILESS_MAIN(CourseSetupTest)
#include "test_course_setup.moc"
