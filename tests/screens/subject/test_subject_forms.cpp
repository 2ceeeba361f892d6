// The forms of a subject without a window: the tests' texts and order, the
// test editor with its grade, the new-subject sheet with its colours and
// imports, the settings form, the study documents with their job, and the
// language order; each change checked in the store file.
#include "screens/subject/document_files.h"
#include "screens/subject/exam_editor_model.h"
#include "screens/subject/exam_texts.h"
#include "screens/subject/new_subject_model.h"
#include "screens/subject/subject_documents_model.h"
#include "screens/subject/subject_page_model.h"
#include "screens/subject/subject_settings_model.h"
#include "study_ai/scripted_ai.h"
#include "subject_store_test.h"

#include "exchange/subject_file.h"
#include "materials/material_folder.h"
#include "model/clock.h"
#include "model/generated.h"
#include "model/localization.h"
#include "model/material.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "planning/planner.h"
#include "shell/languages.h"

#include <QFile>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

namespace {
// A subject with one topic of `concepts` concepts, each tried `attempts` times
// with `correct` right (enough evidence for a forecast from 8 attempts).
Subject* makeSubject(ModelContext& store, const QString& name, int concepts = 0, int attempts = 0, int correct = 0) {
    // Nothing is saved in this helper or in addExam. A test that reads through reopened() must
    // first call store->save() or a model method that saves.
    auto* s = store.insert(new Subject(name));
    // A subject without concepts gets no topic either, and the two counts are ignored. The
    // documents test relies on this for a subject nothing can be written about.
    if (concepts == 0) return s;
    auto* topic = store.insert(new Topic(QStringLiteral("Topic"), 0));
    topic->setSubject(s);
    for (int c = 0; c < concepts; ++c) {
        auto* concept_ = store.insert(new Concept(QStringLiteral("C%1").arg(c), c));
        // Both counts are per concept, so the evidence is concepts times attempts: 2 concepts with
        // 4 attempts each reach the 8 needed for a forecast.
        concept_->setAttempts(attempts);
        concept_->setCorrect(correct);
        concept_->setTopic(topic);
    }
    return s;
}

Exam* addExam(ModelContext& store, Subject* s, const QString& title, const QDateTime& date) {
    auto* e = store.insert(new Exam(title, date));
    e->setSubject(s);
    return e;
}

// Picks one key out of each map, in order, so that a row of figures compares as one string list. A
// missing key gives an empty string and shows up as a mismatch instead of shortening the list.
QStringList values(const QVariantList& figures, const char* key) {
    QStringList out;
    for (const QVariant& f : figures) out << f.toMap().value(QLatin1String(key)).toString();
    return out;
}
} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so records and
// files from one case don't reach the next. Models change records in memory, while reopened()
// shows what really arrived in the store file; many tests compare the two.
class TestSubjectForms : public SubjectStoreTest {
    Q_OBJECT

private slots:
    // Set once for the whole run, so texts and numbers that use the default locale don't depend on
    // the machine. Cases that need German pass their own QLocale.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void init() {
        // "--demo" keeps the material folder in a private temporary folder.
        openStore({QStringLiteral("test"), QStringLiteral("--demo")});
        // The tests' dates are counted from this moment: addDays(5) is 6 June at 10:00, and a test
        // made in the new-subject sheet takes over its 10:00.
        Clock::setFixed(QDateTime(QDate(2025, 6, 1), QTime(10, 0)));
    }
    void cleanup() {
        // The fixed time is static state and would outlast this case. It has to be released here,
        // not only replaced by the next init().
        Clock::setFixed(std::nullopt);
        closeStore();
    }

    void dateLabel_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("graded");
        QTest::addColumn<QString>("label");
        const QDateTime nine(QDate(2025, 6, 3), QTime(9, 0));
        QTest::newRow("written at nine") << "en_US" << nine << "written" << false
                                         << "Tue 3 Jun 2025, 09:00 · written, open questions";
        // A time of exactly 00:00 stands for a date without a time, so the label leaves the time
        // out.
        QTest::newRow("midnight, no time") << "en_US" << QDateTime(QDate(2025, 6, 20), QTime(0, 0)) << "multipleChoice"
                                           << false << "Fri 20 Jun 2025 · multiple choice";
        QTest::newRow("five past nine") << "en_US" << QDateTime(QDate(2025, 6, 3), QTime(9, 5)) << "oral" << false
                                        << "Tue 3 Jun 2025, 09:05 · oral";
        // The date still holds 09:00 here; it is the grade that drops the time from the label.
        QTest::newRow("graded, no time") << "en_US" << nine << "essay" << true << "Tue 3 Jun 2025 · essay";
        // The raw type takes any text, so an unknown one must still give a readable label.
        QTest::newRow("unknown type reads as written") << "en_US" << nine << "lab" << false
                                                       << "Tue 3 Jun 2025, 09:00 · written, open questions";
        const QLocale de(QStringLiteral("de_DE"));
        const QDate day(2025, 6, 3);
        // The short day and month names are taken from QLocale because their spelling, such as a
        // trailing dot, belongs to the locale data Qt uses. Only the order of the fields and the
        // 24-hour time are fixed here.
        QTest::newRow("German fields") << "de_DE" << nine << "oral" << false
                                       << QStringLiteral("%1 3 %2 2025, 09:00 · oral")
                                              .arg(de.toString(day, QStringLiteral("ddd")), de.toString(day, QStringLiteral("MMM")));
    }
    void dateLabel() {
        QFETCH(QString, locale);
        QFETCH(QDateTime, date);
        QFETCH(QString, type);
        QFETCH(bool, graded);
        QFETCH(QString, label);
        Exam exam(QStringLiteral("E"), date);
        exam.setTypeRaw(type);
        // Only the presence of a grade matters for the label; the 7.0 doesn't appear in it.
        if (graded) exam.setRealGrade(7.0);
        QCOMPARE(ExamTexts::examDateLabel(exam, QLocale(locale)), label);
    }

    void numbersAndCountdown() {
        const QLocale en(QStringLiteral("en_US")), de(QStringLiteral("de_DE"));
        QCOMPARE(ExamTexts::formatGrade(7.5, en), QStringLiteral("7.5"));
        QCOMPARE(ExamTexts::formatGrade(8, en), QStringLiteral("8.0"));
        QCOMPARE(ExamTexts::formatGrade(7.5, de), QStringLiteral("7,5"));
        QCOMPARE(ExamTexts::formatGrade(8, de), QStringLiteral("8,0"));
        // A grade that is not a number reads as a dash, never as "nan".
        QCOMPARE(ExamTexts::formatGrade(qQNaN(), en), QStringLiteral("–"));
        // Halves away from zero, one rule for the card and the editor.
        const QList<std::pair<double, QString>> weights{{0.125, "13%"}, {0.5, "50%"}, {1, "100%"}, {0.29, "29%"},
                                                        {qInf(), "–"},  {qQNaN(), "–"}, {1e300, "–"}};
        // 0.125 is 12.5 percent and rounds up to 13. 0.29 times 100 falls just below 29 in
        // floating point, so cutting off the decimals would show 28%. 1e300 is finite, but its
        // percentage is far beyond any integer type, so it gets the dash like infinity and NaN.
        for (const auto& [weight, text] : weights) QCOMPARE(ExamTexts::weightPercent(weight), text);
        QCOMPARE(ExamTexts::inDaysText(0), QStringLiteral("today"));
        QCOMPARE(ExamTexts::inDaysText(1), QStringLiteral("1 day"));
        QCOMPARE(ExamTexts::inDaysText(2), QStringLiteral("2 days"));
        // Only exactly 1 takes the singular; a day in the past keeps its minus sign and the
        // plural.
        QCOMPARE(ExamTexts::inDaysText(-1), QStringLiteral("-1 days"));
        // Target first, both tests with equality.
        QCOMPARE(ExamTexts::forecastRole(7.0, 5.5, 7.0), QStringLiteral("success"));
        // The arguments are forecast, pass mark and target. 5.5 equals the pass mark but is below
        // the target of 7.0, so it is a warning; 5.4 misses both and is a danger.
        QCOMPARE(ExamTexts::forecastRole(5.5, 5.5, 7.0), QStringLiteral("warning"));
        QCOMPARE(ExamTexts::forecastRole(5.4, 5.5, 7.0), QStringLiteral("danger"));
        QCOMPARE(ExamTexts::forecastRole(std::nullopt, 5.5, 7.0), QStringLiteral("muted"));
    }

    // The cards' order and figures before and after a grade.
    void cardsOrderAndFigures() {
        Subject* s = makeSubject(*store, QStringLiteral("Maths"));
        const QDateTime now = Clock::now();
        Exam* later = addExam(*store, s, QStringLiteral("Later"), now.addDays(10));
        Exam* graded = addExam(*store, s, QStringLiteral("Graded"), now.addDays(-30));
        graded->setRealGrade(8.0);
        Exam* soon = addExam(*store, s, QStringLiteral("Soon"), now.addDays(2));
        Exam* sameDay = addExam(*store, s, QStringLiteral("Same day"), now.addDays(2));
        // Tests without a grade come first, nearest date first, and graded ones go last. By date
        // alone "Graded", 30 days ago, would lead. "Soon" and "Same day" share one moment and keep
        // the order they were passed in.
        const QList<Exam*> sorted = ExamTexts::sortExamsForPage({later, graded, soon, sameDay});
        QCOMPARE(sorted, (QList<Exam*>{soon, sameDay, later, graded}));

        soon->setWeight(0.125);
        const QVariantList open = SubjectExams::figures(*soon, std::nullopt);
        QCOMPARE(values(open, "label"), (QStringList{"Weight", "Pass mark", "In", "Forecast"}));
        // The pass mark and the scale were not set, so "5.5 / 10" shows the values a new subject
        // starts with. The missing forecast gives the dash and its muted role.
        QCOMPARE(values(open, "value"), (QStringList{"13%", "5.5 / 10", "2 days", "–"}));
        QCOMPARE(values(open, "role"), (QStringList{"primary", "primary", "accent", "muted"}));
        // After a grade there are three figures instead of four: the countdown and the pass mark
        // go, and the grade takes their place.
        QCOMPARE(values(SubjectExams::figures(*graded, std::nullopt), "value"), (QStringList{"100%", "8.0", "–"}));
    }

    // Reading the grade field: decimal comma, strict numbers, the forecast
    // frozen by the first grade only; a text that is no number keeps the grade.
    void gradeText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<std::optional<double>>("grade");
        QTest::newRow("comma") << "7,5" << true << std::optional<double>(7.5);
        QTest::newRow("point") << "7.5" << true << std::optional<double>(7.5);
        // Empty text is a valid entry that removes the grade, so it must not be treated as a
        // number that failed to parse.
        QTest::newRow("empty removes") << "" << true << std::optional<double>();
        QTest::newRow("comma alone") << "," << false << std::optional<double>(6.0);
        QTest::newRow("blank before") << " 7.5" << false << std::optional<double>(6.0);
        QTest::newRow("out of ten") << "7.5/10" << false << std::optional<double>(6.0);
        QTest::newRow("not finite") << "inf" << false << std::optional<double>(6.0);
    }
    void gradeText() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(std::optional<double>, grade);
        Exam exam(QStringLiteral("E"), Clock::now());
        // The starting 6.0 tells the outcomes apart: a refused text leaves 6.0, the empty text
        // leaves no grade, and an accepted number replaces it.
        exam.setRealGrade(6.0);
        const auto reading = ExamTexts::applyGradeText(exam, text);
        QCOMPARE(reading.ok, ok);
        // A reading has an error text exactly when it is refused.
        QCOMPARE(reading.error.isEmpty(), ok);
        QCOMPARE(exam.realGrade(), grade);
    }

    void forecastFrozenByTheFirstGrade() {
        // 2 concepts with 4 attempts each make 8, just enough for a forecast, and all answers are
        // right.
        Subject* s = makeSubject(*store, QStringLiteral("Maths"), 2, 4, 4);
        Exam* e = addExam(*store, s, QStringLiteral("Final"), Clock::now().addDays(3));
        const auto forecast = Planner::examForecast(*e);
        // Without this check the comparisons below could pass with no forecast on either side.
        QVERIFY(forecast);
        QVERIFY(ExamTexts::applyGradeText(*e, QStringLiteral("6.5")).ok);
        QCOMPARE(e->forecastGrade(), forecast);
        // More practice changes the forecast; a changed grade keeps the frozen one.
        for (Concept* c : s->topics().first()->concepts()) c->setCorrect(0);
        // Proves that the live forecast has moved. If it had not, the next comparison couldn't
        // tell a frozen value from a recalculated one.
        QVERIFY(Planner::examForecast(*e) != forecast);
        QVERIFY(ExamTexts::applyGradeText(*e, QStringLiteral("7")).ok);
        QCOMPARE(e->forecastGrade(), forecast);
        // Removed and entered again: a new forecast.
        QVERIFY(ExamTexts::applyGradeText(*e, QString()).ok);
        // The empty text just before took the grade away, so this 7 counts as a first grade again
        // and freezes the forecast as it stands now.
        QVERIFY(ExamTexts::applyGradeText(*e, QStringLiteral("7")).ok);
        QCOMPARE(e->forecastGrade(), Planner::examForecast(*e));
        // Too little practice: no forecast to freeze.
        Exam* other = addExam(*store, makeSubject(*store, QStringLiteral("New")), QStringLiteral("T"), Clock::now());
        // A leftover value. The first grade stores the forecast of that moment even when there is
        // none, so the 5.0 must be cleared and not kept.
        other->setForecastGrade(5.0);
        QVERIFY(ExamTexts::applyGradeText(*other, QStringLiteral("7")).ok);
        QCOMPARE(other->forecastGrade(), std::nullopt);
        // The field's text keeps one decimal and is empty without a grade, the same empty text
        // that applyGradeText reads as "no grade".
        QCOMPARE(ExamTexts::gradeFieldText(8.0), QStringLiteral("8.0"));
        QCOMPARE(ExamTexts::gradeFieldText(7.5), QStringLiteral("7.5"));
        QCOMPARE(ExamTexts::gradeFieldText(std::nullopt), QString());
    }

    // The editor: topics ticked and unticked, a bad grade keeps the sheet
    // open, "Done" confirms the date and saves, "Delete test" removes it.
    void editorDoneAndDelete() {
        Subject* s = makeSubject(*store, QStringLiteral("Maths"), 1);
        auto* second = store->insert(new Topic(QStringLiteral("Second"), 1));
        second->setSubject(s);
        Exam* e = addExam(*store, s, QStringLiteral("Final"), Clock::now().addDays(5));
        // The date starts unconfirmed so that the confirmation made by done() can be seen. The
        // grade is there before the editor loads, which matters for the forecast checked further
        // down.
        e->setDateConfirmed(false);
        e->setRealGrade(8.0);
        store->save();
        auto editor = started<ExamEditorModel>();
        editor->load(e->persistentID());
        QCOMPARE(editor->gradeText(), QStringLiteral("8.0"));
        QCOMPARE(editor->topics().size(), 2);

        const qint64 topicID = second->persistentID();
        const QString uuid = uuidText(second->id());
        // The list holds the topic twice and an ID that belongs to no topic here. Unticking must
        // remove both copies and leave "OTHER" alone; ticking again adds the topic once, at the
        // end.
        e->setTopicIDs({uuid, QStringLiteral("OTHER"), uuid});
        editor->setTopicCovered(topicID, false);
        QCOMPARE(e->topicIDs(), QStringList{"OTHER"});
        editor->setTopicCovered(topicID, true);
        QCOMPARE(e->topicIDs(), (QStringList{"OTHER", uuid}));

        editor->setWeight(0.29);
        // The editor rounds the weight to a coarser step before storing it: 0.29 becomes 30%,
        // while weightPercent alone would show 29%.
        QCOMPARE(editor->weightText(), QStringLiteral("30%"));
        editor->setDurationMinutes(1000);
        // Durations are capped at 480 minutes; a larger entry is brought down to the cap, not
        // refused.
        QCOMPARE(e->durationMinutes(), qint64(480));
        QVERIFY(!editor->setDateText(QStringLiteral("3 June")));
        QVERIFY(!editor->dateError().isEmpty());
        QVERIFY(editor->setTimeText(QStringLiteral("9:05")));
        // The refused "3 June" left the day at 6 June, five days after the fixed clock. The time
        // field replaces only the time and accepts an hour of one digit.
        QCOMPARE(e->date(), QDateTime(QDate(2025, 6, 6), QTime(9, 5)));

        editor->setGradeText(QStringLiteral("7.5/10"));
        QVERIFY(!editor->done());
        QVERIFY(!editor->gradeError().isEmpty());
        // done() must refuse the bad grade before it changes anything, so the date is still
        // unconfirmed after the failed attempt.
        QVERIFY(!e->dateConfirmed());
        // The same grade as the stored one. It makes the text valid again without counting as a
        // first grade.
        editor->setGradeText(QStringLiteral("8.0"));
        QVERIFY(editor->done());
        auto file = reopened();
        const Exam* saved = file->byID<Exam>(e->persistentID());
        QVERIFY(saved->dateConfirmed());
        QCOMPARE(saved->realGrade(), std::optional<double>(8.0));
        QCOMPARE(saved->forecastGrade(), std::nullopt);   // the grade was already set: no new forecast
        // Lets go of the second store before the editor changes the file again; the record read
        // from it is not used after this.
        file.reset();

        editor->deleteTest();
        QVERIFY(!editor->exists());
        // There is no store->save() in between: deleteTest() writes the removal to the file
        // itself.
        QCOMPARE(reopened()->count<Exam>(), 0);
    }

    void newSubjectColours() {
        QCOMPARE(NewSubjectModel::colorForCount(0), QStringLiteral("#FFD23F"));
        QCOMPARE(NewSubjectModel::colorForCount(1), QStringLiteral("#3DD68C"));
        QCOMPARE(NewSubjectModel::colorForCount(5), QStringLiteral("#FF6369"));
        // There are six colours and the count wraps around, so a seventh subject, with count 6,
        // gets the first colour again.
        QCOMPARE(NewSubjectModel::colorForCount(6), QStringLiteral("#FFD23F"));
    }

    void createSubjectWithAndWithoutTest() {
        makeSubject(*store, QStringLiteral("Old"))->setArchived(true);
        store->save();
        state->openSheet(ScreenSlots::newSubject);
        auto sheet = started<NewSubjectModel>();
        QVERIFY(!sheet->canCreate());
        // An ID of 0 means that nothing was created; here the missing name is the reason.
        QCOMPARE(sheet->create(), qint64(0));
        // Blanks are enough for a name, and they are stored as typed, not trimmed.
        sheet->setName(QStringLiteral("  "));
        sheet->setLanguage(QStringLiteral("de"));
        QVERIFY(sheet->setExamDateText(QStringLiteral("2025-07-01")));
        const qint64 id = sheet->create();
        QVERIFY(id);
        // One call to create() does it all: it saves the subject, moves the route to it and closes
        // the sheet.
        QCOMPARE(state->route(), Route::subject(id));
        QVERIFY(!state->isOpen(ScreenSlots::newSubject));
        {
            // The inner block closes this second store before the next sheet writes to the file.
            auto file = reopened();
            const Subject* s = file->byID<Subject>(id);
            QCOMPARE(s->name(), QStringLiteral("  "));
            QCOMPARE(s->language(), QStringLiteral("de"));
            QCOMPARE(s->colorHex(), QStringLiteral("#3DD68C"));   // the archived one counts
            QCOMPARE(s->exams().size(), 1);
            QCOMPARE(s->exams().first()->title(), localizedText("Exam"));
            // The day typed, the time of the moment the sheet opened.
            QCOMPARE(s->exams().first()->date(), QDateTime(QDate(2025, 7, 1), QTime(10, 0)));
        }
        auto noTest = started<NewSubjectModel>();
        noTest->setName(QStringLiteral("Physics"));
        noTest->setHasExam(false);
        const qint64 physics = noTest->create();
        QCOMPARE(reopened()->byID<Subject>(physics)->exams().size(), 0);
    }

    // A refused file says why and makes nothing; a good one opens its subject.
    void importSharedSubject() {
        Subject* source = makeSubject(*store, QStringLiteral("Shared"), 2);
        const QByteArray data = SubjectFile::exportSubject(*source, false);
        // The source is removed after its export, so the import has only the file's bytes to
        // rebuild it from, and a count of 0 can show that a refused file made nothing.
        store->remove(source);
        store->save();
        // This file will hold valid JSON with a foreign format name, so it is refused for its
        // format and not for broken syntax.
        const QString bad = dir.filePath(QStringLiteral("bad.json"));
        const QString good = dir.filePath(QStringLiteral("good.json"));
        { QFile f(bad); f.open(QIODevice::WriteOnly); f.write("{\"format\": \"something else\"}"); }
        { QFile f(good); f.open(QIODevice::WriteOnly); f.write(data); }
        state->openSheet(ScreenSlots::newSubject);
        auto sheet = started<NewSubjectModel>();
        QCOMPARE(sheet->importFile(QUrl::fromLocalFile(bad)), qint64(0));
        QVERIFY2(sheet->error().startsWith(localizedText("This file can't be imported: ")), qPrintable(sheet->error()));
        // The fixed opening words are not enough; a reason must follow them.
        QVERIFY(sheet->error().size() > localizedText("This file can't be imported: ").size());
        QCOMPARE(sheet->importFile(QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.json")))), qint64(0));
        QVERIFY(!sheet->error().isEmpty());
        QVERIFY(state->isOpen(ScreenSlots::newSubject));
        QCOMPARE(reopened()->count<Subject>(), 0);

        const qint64 id = sheet->importFile(QUrl::fromLocalFile(good));
        QVERIFY(id);
        // The same sheet stays usable after two refusals, and a successful import clears the
        // earlier error.
        QCOMPARE(sheet->error(), QString());
        QCOMPARE(state->route(), Route::subject(id));
        QVERIFY(!state->isOpen(ScreenSlots::newSubject));
        QCOMPARE(reopened()->byID<Subject>(id)->name(), QStringLiteral("Shared"));

        // The sheet's way: read on a worker thread, busy meanwhile; a let-go
        // import makes nothing, a refused one says why.
        state->openSheet(ScreenSlots::newSubject);
        auto async = started<NewSubjectModel>();
        // The signal carries the new subject's ID, or 0 for a refused file.
        QSignalSpy finished(async.get(), &NewSubjectModel::importFinished);
        QVERIFY(async->startImport(QUrl::fromLocalFile(good)));
        QVERIFY(async->importing());
        // Only one import may run at a time; a second start is turned down and does not disturb
        // the first.
        QVERIFY(!async->startImport(QUrl::fromLocalFile(good)));
        async->cancelImport();
        // Letting go takes effect at once, without waiting for the worker thread, so the next
        // import can start right away.
        QVERIFY(!async->importing());
        QVERIFY(async->startImport(QUrl::fromLocalFile(bad)));
        QTRY_COMPARE(finished.size(), 1);
        // The first signal belongs to the bad file. The import let go of had a good file and would
        // have reported an ID other than 0, so it sent no signal of its own.
        QCOMPARE(finished.last().at(0).toLongLong(), qint64(0));
        QVERIFY(async->error().startsWith(localizedText("This file can't be imported: ")));
        QVERIFY(async->startImport(QUrl::fromLocalFile(good)));
        QTRY_COMPARE(finished.size(), 2);
        const qint64 second = finished.last().at(0).toLongLong();
        // Importing the same file twice makes a second subject with its own ID; the first one is
        // not replaced.
        QVERIFY(second && second != id);
        QCOMPARE(state->route(), Route::subject(second));
        QCOMPARE(reopened()->count<Subject>(), 2);   // the import let go of made nothing
    }

    void settingsForm() {
        Subject* s = makeSubject(*store, QStringLiteral("Maths"));
        s->setColorHex(QStringLiteral("#ffd23f"));
        s->setGradeScaleMax(20);
        store->save();
        auto form = started<SubjectSettingsModel>();
        form->setSubjectIDNumber(double(s->persistentID()));
        QVERIFY(!SubjectSettingsModel::colorChoices().contains(form->colorHex()));   // lower case: no ring
        // The form writes each valid change straight into the subject, as the next check shows;
        // only the file waits for store->save().
        form->setColorHex(SubjectSettingsModel::colorChoices().at(1));
        QCOMPARE(s->colorHex(), QStringLiteral("#5B8CFF"));
        QVERIFY(!form->setPassGradeText(QStringLiteral("five")));
        QCOMPARE(s->passGrade(), 5.5);
        // A refused text leaves the old number in place and sets the error, and the next valid
        // number clears it.
        QVERIFY(!form->numberError().isEmpty());
        QVERIFY(form->setPassGradeText(QStringLiteral("25")));   // stored as typed, above the scale
        QCOMPARE(s->passGrade(), 25.0);
        QVERIFY(form->numberError().isEmpty());
        QVERIFY(!form->setTargetGradeText(QStringLiteral("nan")));
        QCOMPARE(s->targetGrade(), 7.0);
        QCOMPARE(SubjectSettingsModel::parseNumber(QStringLiteral("7,5"), QLocale(QStringLiteral("de_DE"))), 7.5);
        form->setLanguage(QString());
        // An empty name is stored here, while the new-subject sheet doesn't create a subject
        // without one.
        form->setName(QString());
        store->save();
        QCOMPARE(reopened()->byID<Subject>(s->persistentID())->name(), QString());
    }

    // Exports: the names proposed, "Exported" only after a written file, and
    // nothing written into a folder that can't be.
    void exportsAndTheirFailures() {
        QCOMPARE(SubjectFile::fileName(QStringLiteral("Physics")), QStringLiteral("Physics.tolvistudy.json"));
        // The slash becomes a hyphen because it would separate folders in a path; the colon stays.
        QCOMPARE(DocumentFiles::markdownFileName(QStringLiteral("Summary: A/B")), QStringLiteral("Summary: A-B.md"));
        Subject* s = makeSubject(*store, QStringLiteral("Physics"), 1);
        store->save();
        auto page = started<SubjectPageModel>();
        page->setSubjectIDNumber(double(s->persistentID()));
        QCOMPARE(page->suggestedFileName(), QStringLiteral("Physics.tolvistudy.json"));
        // A file where a folder should be: no folder can be made there.
        const QString blocker = dir.filePath(QStringLiteral("blocker"));
        { QFile f(blocker); QVERIFY(f.open(QIODevice::WriteOnly)); }
        QVERIFY(!page->exportTo(QUrl::fromLocalFile(blocker + QStringLiteral("/Physics.tolvistudy.json")), true));
        QVERIFY(!state->toast().startsWith(QStringLiteral("Exported")));
        QVERIFY(!DocumentFiles::saveMarkdown(context.get(), QStringLiteral("# x"),
                                             QUrl::fromLocalFile(blocker + QStringLiteral("/doc.md"))));
        // saveMarkdown() reports its failure through the toast as well as its return value, which
        // is why it needs the context.
        QVERIFY(state->toast().startsWith(localizedText("Couldn't save the file")));
        const QString md = dir.filePath(QStringLiteral("doc.md"));
        // Letters outside ASCII show whether the text is written as UTF-8; the bytes are read back
        // and decoded to compare them.
        QVERIFY(DocumentFiles::saveMarkdown(context.get(), QStringLiteral("# Ünïcode"), QUrl::fromLocalFile(md)));
        QFile written(md);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(written.readAll()), QStringLiteral("# Ünïcode"));
    }

    // Deleting a subject removes its copies in the material folder, never a
    // file elsewhere.
    void deleteRemovesOnlyMaterialCopies() {
        // The folder follows from the start arguments, so "--demo" keeps the files made and
        // deleted here away from real material.
        const QString folder = materialFolder(context->arguments());
        const QString inside = folder + QStringLiteral("/") + QUuid::createUuid().toString(QUuid::WithoutBraces)
                               + QStringLiteral("-notes.pdf");
        const QString outside = dir.filePath(QStringLiteral("keep.pdf"));
        for (const QString& path : {inside, outside}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Subject* s = makeSubject(*store, QStringLiteral("Maths"));
        // The third path begins with the folder's name but leaves it again through "..". Comparing
        // only the beginning of the path would wrongly count it as a copy inside the folder.
        for (const QString& path : {inside, outside, folder + QStringLiteral("/../keep.pdf")}) {
            auto* m = store->insert(new Material(QStringLiteral("f.pdf")));
            m->setStoredPath(path);
            m->setSubject(s);
        }
        store->save();
        // The subject's page is opened first so that the return to Today after deleting is a
        // visible change.
        state->openSubject(s->persistentID());
        auto page = started<SubjectPageModel>();
        page->setSubjectIDNumber(double(s->persistentID()));
        page->deleteSubject();
        QVERIFY(!QFile::exists(inside));
        QVERIFY(QFile::exists(outside));
        QCOMPARE(state->route().page, RoutePage::Today);
        // The records of all three materials go with their subject, including the ones whose files
        // are not touched.
        QCOMPARE(reopened()->count<Material>(), 0);
    }

    // A document written as a job: the title, the viewer opening on it, the
    // list newest first; a failure says why and makes nothing; cancel makes nothing.
    void documentsAreWrittenAsJobs() {
        ScriptedAI ai;
        Subject* bare = makeSubject(*store, QStringLiteral("Bare"));
        Subject* s = makeSubject(*store, QStringLiteral("Maths"), 2);
        store->save();
        auto docs = started<SubjectDocumentsModel>();
        docs->setSubjectIDNumber(double(bare->persistentID()));
        // This subject has no topics, so there is nothing to write a document from.
        QVERIFY(!docs->canMake());
        docs->setSubjectIDNumber(double(s->persistentID()));
        QVERIFY(docs->canMake());
        QCOMPARE(docs->kinds().size(), 8);

        // The answer is scripted before generate() is called, so it is ready when the job asks for
        // it.
        ai.answerText(QStringLiteral("# Sheet"));
        docs->generate(QStringLiteral("cheatSheet"));
        // working() names the kind being written and is empty once the job has ended, whether it
        // succeeded, failed or was cancelled. The tests wait on it for that reason, and no second
        // document can be started meanwhile.
        QCOMPARE(docs->working(), QStringLiteral("cheatSheet"));
        QVERIFY(!docs->canMake());
        QVERIFY(!docs->progressText().isEmpty());
        QTRY_COMPARE(docs->working(), QString());
        // The finished document opens by itself. Its ID is handed over as a double, and 0 means
        // that no document is open.
        QVERIFY(docs->openIDNumber() > 0);
        QCOMPARE(docs->openTitle(), QStringLiteral("Cheat sheet: Maths"));
        QCOMPARE(docs->openMarkdown(), QStringLiteral("# Sheet"));
        QVERIFY(!docs->editing());
        QCOMPARE(reopened()->count<GeneratedDoc>(), 1);

        ai.fail(AIError::noProvider());
        docs->generate(QStringLiteral("glossary"));
        QTRY_COMPARE(docs->working(), QString());
        QVERIFY(!state->toast().isEmpty());
        QCOMPARE(store->count<GeneratedDoc>(), 1);

        ai.answerText(QStringLiteral("never"));
        docs->generate(QStringLiteral("summary"));
        docs->cancelGeneration();
        QTRY_COMPARE(docs->working(), QString());
        QCOMPARE(store->count<GeneratedDoc>(), 1);

        // Newest first; the viewer's edits and delete reach the file.
        auto* older = store->insert(new GeneratedDoc(GeneratedKind::summary, QStringLiteral("Old"), QStringLiteral("x")));
        // Inserted last but dated a day earlier, so it comes second only if the list sorts by
        // creation time and not by insertion.
        older->setCreatedAt(Clock::now().addDays(-1));
        older->setSubject(s);
        store->save();
        // The list follows the store with a delay, so this waits for the second entry before
        // reading rows by position.
        QTRY_COMPARE(docs->documents()->count(), 2);
        QCOMPARE(docs->documents()->recordAt(1), older);
        // The cheat sheet is still the open document: neither the failed job, the cancelled one
        // nor the inserted record changed that. The rename and the delete therefore both act on
        // it, and "Old" is what remains.
        docs->setOpenTitle(QStringLiteral("Renamed"));
        store->save();
        docs->deleteOpen();
        QCOMPARE(docs->openIDNumber(), 0.0);
        auto file = reopened();
        QCOMPARE(file->count<GeneratedDoc>(), 1);
        QCOMPARE(file->first<GeneratedDoc>()->title(), QStringLiteral("Old"));
    }

    // A document still being written when its list goes away is made anyway.
    void documentOutlivesItsSheet() {
        // Declared outside the inner block, so it is still there to answer after the documents
        // model is gone.
        ScriptedAI ai;
        Subject* s = makeSubject(*store, QStringLiteral("Maths"), 1);
        store->save();
        ai.answerText(QStringLiteral("text"));
        {
            auto docs = started<SubjectDocumentsModel>();
            docs->setSubjectIDNumber(double(s->persistentID()));
            docs->generate(QStringLiteral("summary"));
        }
        // The model was destroyed at the end of the block with its job still running. The wait
        // keeps the event loop going until the job has stored its document.
        QTRY_COMPARE(store->count<GeneratedDoc>(), qsizetype(1));
        // Nothing here calls save() after the job has started, so finding the title in the file
        // shows that the job saves its own result.
        QCOMPARE(reopened()->first<GeneratedDoc>()->title(), QStringLiteral("Summary: Maths"));
    }

    void languagesByScalarOrder() {
        // Latin capitals first, then an accented capital, then other scripts by code point.
        const QStringList codes{"ja", "cs", "ru", "el", "fr", "en", "de"};
        // Names are compared by code point and not by a language's own rules. The accented capital
        // lies beyond all plain Latin letters, so "cs" comes after "fr", where a dictionary order
        // would put it first.
        QCOMPARE(Languages::sortLanguagesByName(codes), (QStringList{"de", "en", "fr", "cs", "el", "ru", "ja"}));
        const QVariantList withDefault = Languages::studyOptions(true);
        // 49 languages plus the default entry, which stands first and has an empty value.
        QCOMPARE(withDefault.size(), 50);
        QCOMPARE(withDefault.first().toMap().value("value").toString(), QString());
        QCOMPARE(Languages::studyOptions(false).size(), 49);
    }
};

// QTEST_MAIN supplies main() with an application object, which the waiting checks need for their
// events. The moc file is included below because the class with Q_OBJECT is declared in a source
// file, not in a header.
QTEST_MAIN(TestSubjectForms)
#include "test_subject_forms.moc"
