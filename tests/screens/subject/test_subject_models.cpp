// The subject page, the concept map card and the concept sheet without a
// window: the summary line, the order of tests, which files a rebuild reads,
// its progress lines, the map's percentages and chips, editing the map on a
// real store file, the sheet's edits, reports and AI failures.
#include "screens/subject/concept_map_model.h"
#include "screens/subject/concept_sheet_model.h"
#include "screens/subject/subject_page_model.h"
#include "subject_store_test.h"
#include "study_ai/scripted_ai.h"
#include "ai/router_fixture.h"

#include "model/ai_records.h"
#include "model/app_settings.h"
#include "model/clock.h"
#include "model/material.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "planning/planner.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace {
// A subject with topics and concepts as "Topic:n" lists.
Subject* makeSubject(ModelContext& store, const QString& name, const QList<int>& conceptsPerTopic = {}) {
    // The index t gives a topic both its name and its order, and c does the same for concepts: {2,
    // 0, 0} makes T0 with C0.0 and C0.1, then T1 and T2 without concepts. Nothing is saved here,
    // so a test that looks at the file has to see to the save itself.
    auto* s = store.insert(new Subject(name));
    for (int t = 0; t < conceptsPerTopic.size(); ++t) {
        auto* topic = store.insert(new Topic(QStringLiteral("T%1").arg(t), t));
        topic->setSubject(s);
        for (int c = 0; c < conceptsPerTopic[t]; ++c) {
            auto* concept_ = store.insert(new Concept(QStringLiteral("C%1.%2").arg(t).arg(c), c));
            concept_->setTopic(topic);
        }
    }
    return s;
}
} // namespace

// Tests that edit records do so through a page model on store and then read the result back with
// reopened(), which shows what reached the file: in failedSaveIsShownAndKeptPending the renamed
// concept still has its old name there. A failed QCOMPARE or QVERIFY returns from the function it
// stands in, so the checks after it don't run.
class TestSubjectModels : public SubjectStoreTest {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every test function and, where there is a data
    // table, around every row of it, so the store is opened and closed once per row.
    void init() { openStore(); }
    void cleanup() { closeStore(); }

    void summaryLine_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("term");
        QTest::addColumn<double>("target");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("line");
        // Empty parts vanish together with their separator: without language, code and term the
        // line starts at the target grade. The grade loses its decimals when it is whole, so 7.0
        // reads "7" and 7.5 stays "7.5".
        QTest::newRow("new subject") << "" << "" << "" << 7.0 << "en_US" << "target grade 7 · 0 concepts from 0 files";
        QTest::newRow("all parts") << "nl" << "WISB123" << "Fall" << 7.0 << "en_US"
                                   << "Dutch · \u2068WISB123\u2069 · \u2068Fall\u2069 · target grade 7 · 2 concepts from 1 file";
        QTest::newRow("half grade, English") << "" << "" << "" << 7.5 << "en_US"
                                             << "target grade 7.5 · 0 concepts from 0 files";
        // The decimal sign comes from the locale that is passed in, while the words stay English.
        QTest::newRow("half grade, Dutch") << "" << "" << "" << 7.5 << "nl_NL"
                                           << "target grade 7,5 · 0 concepts from 0 files";
        QTest::newRow("unknown code kept") << "qq" << "" << "" << 7.0 << "en_US"
                                           << "qq · target grade 7 · 2 concepts from 1 file";
    }
    void summaryLine() {
        QFETCH(QString, language);
        QFETCH(QString, code);
        QFETCH(QString, term);
        QFETCH(double, target);
        QFETCH(QString, locale);
        QFETCH(QString, line);
        // The language column doubles as a switch: a row with a language gets one topic with two
        // concepts and, further down, one file; a row without gets neither. A new row with a
        // language must therefore expect "2 concepts from 1 file".
        Subject* s = makeSubject(*store, QStringLiteral("Maths"), language.isEmpty() ? QList<int>{} : QList<int>{2});
        s->setLanguage(language);
        s->setCourseCode(code);
        s->setTerm(term);
        s->setTargetGrade(target);
        if (!language.isEmpty()) store->insert(new Material(QStringLiteral("a.pdf")))->setSubject(s);
        QCOMPARE(SubjectPageModel::summaryLine(*s, QLocale(locale)), line);
    }

    void testsUngradedFirstThenByDate() {
        Subject* s = makeSubject(*store, QStringLiteral("Maths"));
        const QDateTime now = Clock::now();
        // Tests are added out of order on purpose. A and C have no grade and sort by date, 2 days
        // before 10, and the graded B comes after them although its date is the earliest.
        auto add = [&](const QString& title, int days, std::optional<double> grade) {
            auto* e = store->insert(new Exam(title, now.addDays(days)));
            e->setRealGrade(grade);
            e->setSubject(s);
        };
        add(QStringLiteral("A"), 10, std::nullopt);
        add(QStringLiteral("B"), -30, 8.0);
        add(QStringLiteral("C"), 2, std::nullopt);
        store->save();
        auto page = started<SubjectPageModel>();
        // The id is passed as a double, the number type of QML's JavaScript, which holds whole
        // numbers exactly up to 2^53.
        page->setSubjectIDNumber(double(s->persistentID()));
        QStringList titles;
        for (int row = 0; row < page->exams()->count(); ++row)
            titles << static_cast<Exam*>(page->exams()->recordAt(row))->title();
        QCOMPARE(titles, (QStringList{"C", "A", "B"}));

        const qint64 added = page->addTest();
        Exam* exam = store->byID<Exam>(added);
        QCOMPARE(exam->title(), QStringLiteral("Exam"));
        // 1'814'400 seconds are 21 days of 86'400 seconds. The five seconds of slack cover the
        // time that passes between addTest() reading the clock and this line reading it again.
        QVERIFY(qAbs(Clock::now().addSecs(1'814'400).secsTo(exam->date())) < 5);
        // Three tests from above plus the new one, counted in the file: addTest() saves by itself,
        // as no save is called here.
        QCOMPARE(reopened()->count<Exam>(), 4);
        // The limit is exclusive: at 900 the cards are still stacked, from 901 they stand side by
        // side.
        QVERIFY(!SubjectPageModel::cardsSideBySide(900));
        QVERIFY(SubjectPageModel::cardsSideBySide(901));
    }

    // A test's forecast walks the whole map: it is read from the saved file
    // beside the GUI thread, shown once read, and read again after a change.
    void forecastsFollowTheSavedStore() {
        Subject* s = makeSubject(*store, QStringLiteral("Maths"), {6, 6});
        auto* exam = store->insert(new Exam(QStringLiteral("Final"), Clock::now().addDays(10)));
        exam->setSubject(s);
        store->save();
        auto page = started<SubjectPageModel>();
        page->setSubjectIDNumber(double(s->persistentID()));
        const QModelIndex row = page->exams()->index(0);
        // The forecast is the last of a test's figures. An empty list gives an empty string rather
        // than the dash, so figures that haven't been read yet can't pass for "no forecast".
        auto forecast = [&] {
            const QVariantList figures = row.data(SubjectExams::FiguresRole).toList();
            return figures.isEmpty() ? QString() : figures.last().toMap().value(QStringLiteral("value")).toString();
        };
        // Without evidence there is no forecast.
        QCOMPARE(forecast(), QStringLiteral("–"));

        // One correct attempt on every concept is the evidence that gives the test a forecast. The
        // page isn't told about it: the save below is what makes it read again.
        for (Topic* t : s->topics())
            for (Concept* c : t->concepts()) {
                c->setAttempts(1);
                c->setCorrect(1);
            }
        store->save();
        // Guards the wait below. If the planner found no forecast for this evidence, expected
        // would be the dash that the page already shows, and the comparison would pass without any
        // new reading.
        QVERIFY(Planner::examForecast(*exam).has_value());
        const QString expected = SubjectExams::figures(*exam, Planner::examForecast(*exam)).last().toMap().value(QStringLiteral("value")).toString();
        QVERIFY(expected != QStringLiteral("–"));
        // The reading happens on another thread, so its result arrives through the event loop.
        // QTRY_COMPARE keeps that loop running until the value matches or its timeout ends; a
        // plain QCOMPARE here would see the old dash.
        QTRY_COMPARE(forecast(), expected);

        // Another subject's page reads its own tests.
        Subject* other = makeSubject(*store, QStringLiteral("Physics"), {1});
        store->insert(new Exam(QStringLiteral("Midterm"), Clock::now().addDays(5)))->setSubject(other);
        store->save();
        page->setSubjectIDNumber(double(other->persistentID()));
        QCOMPARE(page->exams()->count(), 1);
        // The figures of the new subject's test arrive later too. Waiting for a list that isn't
        // empty comes first, because last() on an empty list is not allowed.
        QTRY_VERIFY(!page->exams()->index(0).data(SubjectExams::FiguresRole).toList().isEmpty());
        QCOMPARE(page->exams()->index(0).data(SubjectExams::FiguresRole).toList().last().toMap().value(QStringLiteral("value")).toString(),
                 QStringLiteral("–"));
    }

    void exportSaysExportedOnlyOnceWritten() {
        Subject* s = makeSubject(*store, QStringLiteral("Maths"), {1});
        store->save();
        auto page = started<SubjectPageModel>();
        page->setSubjectIDNumber(double(s->persistentID()));
        const QString good = dir.filePath(QStringLiteral("out.json"));
        QVERIFY(page->exportTo(QUrl::fromLocalFile(good), false));
        QCOMPARE(state->toast(), QStringLiteral("Exported \u2068Maths\u2069"));
        QVERIFY(QFile(good).size() > 0);

        // No such folder: the write fails and says so.
        QVERIFY(!page->exportTo(QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing/out.json"))), true));
        QVERIFY2(state->toast().startsWith(QStringLiteral("Couldn't export the subject: ")), qPrintable(state->toast()));

        // A test without a date cannot be encoded: no file, no "Exported".
        store->insert(new Exam(QStringLiteral("Undated"), QDateTime()))->setSubject(s);
        const QString bad = dir.filePath(QStringLiteral("bad.json"));
        QVERIFY(!page->exportTo(QUrl::fromLocalFile(bad), false));
        // A failed export leaves nothing behind, not even an empty or half-written file under the
        // chosen name.
        QVERIFY(!QFile::exists(bad));
        QVERIFY(!state->toast().startsWith(QStringLiteral("Exported")));
    }

    void archiveAndDeleteLeaveForToday() {
        Subject* s = makeSubject(*store, QStringLiteral("Maths"), {2, 1});
        store->insert(new Flashcard(QStringLiteral("f"), QStringLiteral("b")))
            ->setConcept(s->sortedTopics().first()->sortedConcepts().first());
        store->save();
        // Brings the route to the subject first, so that finding Today after archive() shows that
        // archive() moved it.
        state->openSubject(s->persistentID());
        auto page = started<SubjectPageModel>();
        page->setSubjectIDNumber(double(s->persistentID()));
        page->archive();
        QVERIFY(reopened()->first<Subject>()->archived());
        QCOMPARE(state->route().page, RoutePage::Today);
        page->deleteSubject();
        auto file = reopened();
        // The delete runs down the whole chain: the subject takes its two topics, they take their
        // three concepts, and the one flashcard goes with its concept. An orphan at any level
        // would show up in these counts.
        QCOMPARE(file->count<Subject>(), 0);
        QCOMPARE(file->count<Topic>(), 0);
        QCOMPARE(file->count<Concept>(), 0);
        QCOMPARE(file->count<Flashcard>(), 0);
    }

    void materialChoice_data() {
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QStringList>("chosen");
        // One extracted file is enough to leave the mapped ones out: of f0 to f4, f1 and f3 are
        // read. Mapped files are taken when none is extracted, and failed or merely imported ones
        // in neither case.
        QTest::newRow("extracted first") << QStringList{"mapped", "extracted", "mapped", "extracted", "mapped"}
                                         << QStringList{"f1", "f3"};
        QTest::newRow("else mapped") << QStringList{"mapped", "failed", "mapped"} << QStringList{"f0", "f2"};
        QTest::newRow("else nothing") << QStringList{"failed", "imported"} << QStringList{};
    }
    void materialChoice() {
        QFETCH(QStringList, statuses);
        QFETCH(QStringList, chosen);
        Subject* s = makeSubject(*store, QStringLiteral("Maths"));
        for (int i = 0; i < statuses.size(); ++i) {
            auto* m = store->insert(new Material(QStringLiteral("f%1").arg(i)));
            m->setStatus(statuses[i]);
            m->setSubject(s);
        }
        QStringList names;
        for (const Material* m : ConceptMapModel::materialsToMap(*s)) names << m->filename();
        // The test settles which files are chosen, not in what order, so the names are sorted
        // before the comparison.
        names.sort();
        QCOMPARE(names, chosen);
    }

    void progressAndPercentTexts() {
        // With a total of 0 the number of parts isn't known yet, and the line leaves the count
        // out.
        QCOMPARE(ConceptMapModel::progressLine(0, 0), QStringLiteral("Building the map…"));
        QCOMPARE(ConceptMapModel::progressLine(2, 3), QStringLiteral("Building the map: part 2 of 3"));
        // A half rounds up: 12.5 becomes 13, where rounding half to even would give 12.
        QCOMPARE(ConceptMapModel::percentText(0.125), QStringLiteral("13%"));
        QCOMPARE(ConceptMapModel::percentText(0.375), QStringLiteral("38%"));
        // In binary floating point 0.575 * 100 comes out just below 57.5, so rounding the bare
        // product would give 57. The expected 58 is the rounding of the decimal number a reader
        // sees.
        QCOMPARE(ConceptMapModel::percentText(0.575), QStringLiteral("58%"));
        // The opposite trap: 0.57 * 100 is just below 57, and cutting off the decimals would show
        // 56.
        QCOMPARE(ConceptMapModel::percentText(0.57), QStringLiteral("57%"));
        QCOMPARE(ConceptMapModel::percentText(0), QStringLiteral("0%"));
    }

    void editingTheMapReachesTheFile() {
        Subject* s = makeSubject(*store, QStringLiteral("Maths"), {2, 0, 0});
        Topic* first = s->sortedTopics().first();
        for (int i = 0; i < 3; ++i)
            store->insert(new Flashcard(QStringLiteral("q%1").arg(i), QStringLiteral("a")))
                ->setConcept(first->sortedConcepts().first());
        store->save();
        auto map = started<ConceptMapModel>();
        map->setSubjectIDNumber(double(s->persistentID()));
        QCOMPARE(map->countsText(), QStringLiteral("3 topics · 2 concepts"));

        // Chips: the first says "3 cards", the next only its number.
        TopicChips* chips = map->chipsOf(first->persistentID());
        QCOMPARE(chips->count(), 2);
        QCOMPARE(chips->index(0).data(TopicChips::CountTextRole).toString(), QStringLiteral("3 cards"));
        QCOMPARE(chips->index(1).data(TopicChips::CountTextRole).toString(), QStringLiteral("0"));

        // A new topic comes last, open and offered for renaming; an empty name is kept.
        const qint64 topicID = map->newTopic();
        // The three topics hold the orders 0 to 2, so the new one gets 3.
        QCOMPARE(store->byID<Topic>(topicID)->order(), 3);
        QVERIFY(map->isExpanded(topicID));
        QCOMPARE(map->renameText(), QStringLiteral("New topic"));
        // Cancelling keeps the topic and its first name. Both are already in the file, so
        // newTopic() saves before the user has decided on a name.
        map->cancelRename();
        QCOMPARE(reopened()->byID<Topic>(topicID)->name(), QStringLiteral("New topic"));
        map->startRename(topicID);
        map->saveRename(QString());
        QCOMPARE(reopened()->byID<Topic>(topicID)->name(), QString());

        // A new concept opens the sheet on it.
        const qint64 conceptID = map->newConcept(first->persistentID());
        // Counted within its own topic: C0.0 and C0.1 hold 0 and 1.
        QCOMPARE(store->byID<Concept>(conceptID)->order(), 2);
        QCOMPARE(state->focusedConceptID(), conceptID);

        map->setTopicPriority(first->persistentID(), QStringLiteral("mustKnow"));
        map->setTopicPriority(first->persistentID(), QStringLiteral("urgent")); // no priority: ignored
        QCOMPARE(reopened()->byID<Topic>(first->persistentID())->priorityRaw(), QStringLiteral("mustKnow"));

        // "Study this topic" sends the ids in the stored order.
        map->studyTopic(first->persistentID());
        // Taken from concepts() and not sortedConcepts(), since the order of the ids is part of
        // the comparison. The concept made above is among them.
        QStringList ids;
        for (const Concept* c : first->concepts()) ids << c->idText();
        QCOMPARE(state->sheetArgs(ScreenSlots::setup).value("conceptIDs").toStringList(), ids);

        // Deleting a topic takes its concepts and their cards along.
        map->deleteTopic(first->persistentID());
        auto file = reopened();
        // Four topics less one. All three concepts, the new one included, and all three cards hung
        // from the deleted topic, so none are left.
        QCOMPARE(file->count<Topic>(), 3);
        QCOMPARE(file->count<Concept>(), 0);
        QCOMPARE(file->count<Flashcard>(), 0);
    }

    void sheetEditsAndBounds() {
        Subject* s = makeSubject(*store, QStringLiteral("Maths"), {2});
        Concept* c = s->sortedTopics().first()->sortedConcepts().first();
        c->setKeyPoints({QStringLiteral("one"), QStringLiteral("two")});
        store->save();
        auto sheet = started<ConceptSheetModel>();
        sheet->setConceptIDNumber(double(c->persistentID()));
        QCOMPARE(sheet->contextLine(), QStringLiteral("\u2068Maths\u2069 · \u2068T0\u2069 · 0% mastered"));
        sheet->setName(QStringLiteral("Limits"));
        // An empty key point is refused, but text with spaces around it is taken as typed: the
        // file check below expects "  three " with its spaces.
        QVERIFY(!sheet->addKeyPoint(QString()));
        QVERIFY(sheet->addKeyPoint(QStringLiteral("  three ")));
        sheet->removeKeyPoint(7);   // a row that is gone: nothing happens
        sheet->removeKeyPoint(-1);
        sheet->setKeyPointText(9, QStringLiteral("x"));
        QCOMPARE(sheet->keyPointText(9), QString());
        // Removes "one", the first of three, which leaves "two" and "  three ". The calls with
        // rows 7, -1 and 9 before it must not have changed the list for this to hold.
        sheet->removeKeyPoint(0);
        sheet->setNotes(QStringLiteral("my notes"));
        sheet->addCard();
        QTRY_COMPARE(sheet->cardsTitle(), QStringLiteral("1 flashcards"));
        // The topic has two concepts and the sheet's own is no candidate, which leaves one.
        QCOMPARE(sheet->compareCandidates().size(), 1);
        // The other concept renamed: the candidates follow.
        s->sortedTopics().first()->sortedConcepts().last()->setName(QStringLiteral("Derivatives"));
        QTRY_COMPARE(sheet->compareCandidates().value(0).toMap().value("name").toString(), QStringLiteral("Derivatives"));
        // Closing the sheet writes its edits, so the file is read after it.
        sheet->close();
        // The reopened store stays in a variable because back points to a record read from it and
        // is used over several lines.
        auto file = reopened();
        Concept* back = file->byID<Concept>(c->persistentID());
        QCOMPARE(back->name(), QStringLiteral("Limits"));
        QCOMPARE(back->keyPoints(), (QStringList{"two", "  three "}));
        QCOMPARE(back->notes(), QStringLiteral("my notes"));
        QCOMPARE(back->cards().size(), 1);
        // With 0 as the first argument the date doesn't count: a card three days past its date
        // still reads "new". With 2 the date decides.
        QCOMPARE(ConceptCards::dueText(0, Clock::now().addDays(-3), Clock::now()), QStringLiteral("new"));
        QCOMPARE(ConceptCards::dueText(2, Clock::now().addDays(1), Clock::now()), QStringLiteral("due tomorrow"));

        sheet->quizMe();
        QVERIFY(!state->isOpen(ScreenSlots::conceptSheet));
        // The quiz is set up for this one concept and its subject, unlike studyTopic() on the map,
        // which sends all concepts of a topic.
        QCOMPARE(state->sheetArgs(ScreenSlots::setup).value("conceptIDs").toStringList(), QStringList{c->idText()});
        QCOMPARE(state->sheetArgs(ScreenSlots::setup).value("subjectID").toLongLong(), s->persistentID());
    }

    // A save the file refuses is shown and kept pending: the next save writes it.
    void failedSaveIsShownAndKeptPending() {
        Subject* s = makeSubject(*store, QStringLiteral("Maths"), {1});
        Topic* topic = s->sortedTopics().first();
        Concept* c = topic->sortedConcepts().first();
        store->save();
        // Another writer of the file refuses every change to topics and concepts.
        auto refuse = [this](const char* sql) {
            // Opens the same file over a second connection. A trigger is part of the file's
            // schema, so it also acts on what the store's own connection writes later. The
            // QCOMPAREs here leave just the lambda when they fail, not the test.
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(dir.filePath(QStringLiteral("study.store")).toUtf8().constData(), &db), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        };
        // RAISE(ABORT) in a BEFORE UPDATE trigger makes the UPDATE fail and undoes what the
        // statement did. Inserts aren't touched, which is why the records are saved before the
        // triggers are made.
        refuse("CREATE TRIGGER refuseConcepts BEFORE UPDATE ON \"Concept\" BEGIN SELECT RAISE(ABORT, 'refused'); END;"
               "CREATE TRIGGER refuseTopics BEFORE UPDATE ON \"Topic\" BEGIN SELECT RAISE(ABORT, 'refused'); END;");

        auto sheet = started<ConceptSheetModel>();
        sheet->setConceptIDNumber(double(c->persistentID()));
        sheet->setName(QStringLiteral("Limits"));
        sheet->close();
        QVERIFY2(state->toast().startsWith(QStringLiteral("Couldn't save your changes: ")), qPrintable(state->toast()));
        // The refused name stays on the record as an unsaved change; rolling it back would lose
        // what the user typed.
        QVERIFY(c->hasChanges());
        // Cleared so that the check after saveRename() can't pass on the message the sheet left.
        state->setToast(QString());
        auto map = started<ConceptMapModel>();
        map->setSubjectIDNumber(double(s->persistentID()));
        map->startRename(topic->persistentID());
        map->saveRename(QStringLiteral("Sequences"));
        QVERIFY2(state->toast().startsWith(QStringLiteral("Couldn't save your changes: ")), qPrintable(state->toast()));
        QVERIFY(topic->hasChanges());
        QCOMPARE(reopened()->byID<Concept>(c->persistentID())->name(), QStringLiteral("C0.0"));

        refuse("DROP TRIGGER refuseConcepts; DROP TRIGGER refuseTopics;");
        // No edit is repeated here: one save writes both the concept's and the topic's pending
        // name.
        QVERIFY(context->saveNow());
        auto file = reopened();
        QCOMPARE(file->byID<Concept>(c->persistentID())->name(), QStringLiteral("Limits"));
        QCOMPARE(file->byID<Topic>(topic->persistentID())->name(), QStringLiteral("Sequences"));
    }

    // A report rates the usage rows that wrote this concept's explanation and
    // map entry, not the newest rows of those tasks.
    void reportRatesTheRowsThatWroteTheText() {
        RouterFixture f(false);
        // The router has to work on this test's store, because the usage rows to be rated are in
        // there.
        f.router->setContainer(store.get());
        ScreenContext withRouter(store.get(), state.get(), f.router.get());
        Subject* s = makeSubject(*store, QStringLiteral("Maths"), {1});
        Concept* c = s->sortedTopics().first()->sortedConcepts().first();
        auto usage = [&](AITask task) {
            auto* row = store->insert(new AIUsage(QStringLiteral("p"), QStringLiteral("m"), Enums::rawValue(task)));
            return row;
        };
        // Two older rows that the concept points to, then a newer one for each of the same tasks.
        // Looking up the latest row by task would rate the wrong pair.
        AIUsage* explainRow = usage(AITask::explain);
        AIUsage* mapRow = usage(AITask::mapConcepts);
        AIUsage* newerExplain = usage(AITask::explain);
        AIUsage* newerMap = usage(AITask::mapConcepts);
        c->setExplanation(QStringLiteral("Wrong."));
        // The ids are stored before the save and looked up in the file after it, so a record's id
        // has to be final from insert() on.
        c->setExplanationUsageID(explainRow->persistentID());
        c->setMapUsageID(mapRow->persistentID());
        store->save();
        // Started by hand, since it needs the context with the router. Declared after withRouter,
        // it is destroyed before it and never outlives the context it was started with.
        ConceptSheetModel sheet;
        sheet.startWith(&withRouter);
        sheet.setConceptIDNumber(double(c->persistentID()));
        QVERIFY(sheet.reportWrongInformation(QStringLiteral("It is right.")));
        auto file = reopened();
        QCOMPARE(file->byID<AIUsage>(explainRow->persistentID())->userRating(), -1);
        QCOMPARE(file->byID<AIUsage>(mapRow->persistentID())->userRating(), -1);
        QCOMPARE(file->byID<AIUsage>(newerExplain->persistentID())->userRating(), 0);
        QCOMPARE(file->byID<AIUsage>(newerMap->persistentID())->userRating(), 0);
        // The report also clears the wrong explanation and keeps the user's correction with the
        // concept.
        QCOMPARE(file->byID<Concept>(c->persistentID())->explanation(), QString());
        QCOMPARE(file->byID<Concept>(c->persistentID())->corrections(), QStringList{"It is right."});
    }

    // "Explain differently" keeps the old text on screen while it runs, and a
    // failure leaves it there with the error line.
    void explainDifferentlyKeepsTheOldText() {
        ScriptedAI ai;
        Subject* s = makeSubject(*store, QStringLiteral("Maths"), {1});
        Concept* c = s->sortedTopics().first()->sortedConcepts().first();
        c->setExplanation(QStringLiteral("Old text"));
        store->save();
        auto sheet = started<ConceptSheetModel>();
        sheet->setConceptIDNumber(double(c->persistentID()));
        // The outcome is scripted before the call that will use it. The sheet is still working
        // when explainDifferently() returns, so the old text can be checked in mid-run, before the
        // event loop delivers the failure.
        ai.fail(AIError::noProvider());
        sheet->explainDifferently();
        QVERIFY(sheet->working());
        QCOMPARE(sheet->shownText(), QStringLiteral("Old text"));
        QTRY_VERIFY(!sheet->working());
        QCOMPARE(sheet->shownText(), QStringLiteral("Old text"));
        QVERIFY(sheet->errorLine().startsWith(QStringLiteral("⚠︎ ")));
        QCOMPARE(c->explanation(), QStringLiteral("Old text"));

        ai.answerText(QStringLiteral("New text"));
        // Any number would do; it has to come back below as the explanation's usage id, which
        // reportWrongInformation() relies on to find the row to rate.
        ai.usageID = 42;
        sheet->explainDifferently();
        QTRY_VERIFY(!sheet->working());
        QCOMPARE(sheet->shownText(), QStringLiteral("New text"));
        // A successful run also clears the error line of the failed one.
        QCOMPARE(sheet->errorLine(), QString());
        // The stored text keeps the usage row of the call that wrote it.
        auto file = reopened();
        QCOMPARE(file->byID<Concept>(c->persistentID())->explanation(), QStringLiteral("New text"));
        QCOMPARE(file->byID<Concept>(c->persistentID())->explanationUsageID(), qint64(42));
    }
};

// QTEST_MAIN creates the application object and event loop the QTRY macros need. The moc file is
// included below because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TestSubjectModels)
#include "test_subject_models.moc"
