// "Search everything" and quick capture over a real in-memory store: the query
// rules, the sub-lines and their parts, group order and the cap, the concept
// context, recent searches, the demo's initial query, and the subject a
// capture is filed under.
#include "app/quick_capture.h"
#include "model/search_index.h"

#include "model/clock.h"
#include "model/generated.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/subject.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

using namespace search;

namespace {
// The fixed present of all the tests. Ages are counted back from it, so no result depends on the
// day the tests run.
const QDateTime kNow(QDate(2025, 5, 12), QTime(9, 30));

// The age is in days, so a larger number makes an older subject. Tests rely on it where the
// creation date decides between subjects.
Subject* addSubject(ModelContext& ctx, const QString& name, const QString& code = {}, int age = 0) {
    auto* s = ctx.insert(new Subject(name));
    s->setCourseCode(code);
    s->setCreatedAt(kNow.addDays(-age));
    return s;
}

// Topic and concept aren't inserted by hand: linking them to a subject that is in the store is
// enough for them to be found there. Each call makes a new topic, even for a name used before.
Concept* addConcept(Subject* s, const QString& topic, const QString& name) {
    auto* t = new Topic(topic, 0);
    t->setSubject(s);
    auto* c = new Concept(name, 0);
    c->setTopic(t);
    return c;
}

// Comparing the whole list of titles checks order, number and content of the hits at once.
QStringList titles(const QList<Hit>& hits) {
    QStringList out;
    for (const Hit& h : hits) out << h.title;
    return out;
}
} // namespace

class SearchTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ModelContext> ctx;

private slots:
    void initTestCase() { Clock::setFixed(kNow); }
    // Each test starts with an empty store in memory; those that need a file replace it. With
    // autosave off, changes stay unsaved until the test saves them.
    void init() {
        ctx = ModelContext::openInMemory();
        ctx->setAutosaveEnabled(false);
    }

    void queryRules_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("trimmed");
        QTest::addColumn<bool>("hasHits");
        // Tabs are trimmed like spaces. The one letter left is below the minimum of two, so there
        // are no hits although the subject's name contains it.
        QTest::newRow("one letter in spaces") << " a\t " << "a" << false;
        QTest::newRow("two letters") << "ab" << "ab" << true;
        // trimmedQuery leaves the line break in, while QString::trimmed removes it from the
        // subject's name below, so the name doesn't contain the query.
        QTest::newRow("line break kept, so nothing matches") << "\nab" << "\nab" << false;
        // The minimum counts characters as a reader sees them, not code points: thumb and skin
        // tone make one, as do the letter and its accent in the next row.
        QTest::newRow("one emoji of two code points") << "\U0001F44D\U0001F3FD" << "\U0001F44D\U0001F3FD" << false;
        QTest::newRow("letter and combining accent") << "e\u0301" << "e\u0301" << false;
    }
    void queryRules() {
        QFETCH(QString, typed);
        QFETCH(QString, trimmed);
        QFETCH(bool, hasHits);
        QCOMPARE(trimmedQuery(typed), trimmed);
        // The name contains the typed text in every row but the one with the line break, so a
        // short query without hits was refused for its length and not for want of a match.
        addSubject(*ctx, typed.trimmed() + QStringLiteral(" and more"));
        SearchIndex index(*ctx);
        QCOMPARE(!index.hits(typed).isEmpty(), hasHits);
    }

    void smallTexts_data() {
        // The functions are called while the table is built, so one comparison serves three
        // different functions.
        QTest::addColumn<QString>("got");
        QTest::addColumn<QString>("expected");
        QTest::newRow("percent rounds half up") << percentText(0.455) << "46%";
        QTest::newRow("percent of 0.456") << percentText(0.456) << "46%";
        QTest::newRow("percent of 1") << percentText(1.0) << "100%";
        QTest::newRow("999 characters") << sizeText(999) << "999 characters";
        QTest::newRow("1000 characters") << sizeText(1000) << "1k characters";
        // Thousands are cut, not rounded: 1999 gives 1k, not 2k.
        QTest::newRow("1999 characters") << sizeText(1999) << "1k characters";
        // Hyphen, comma and brackets separate words and vanish, digits stay within a word, and "ü"
        // counts as a letter. Case is kept.
        QTest::newRow("split words") << splitWords(QStringLiteral("A linear-map, x2 (über)!")).join(QLatin1Char('/'))
                                     << "A/linear/map/x2/über";
    }
    void smallTexts() {
        QFETCH(QString, got);
        QFETCH(QString, expected);
        QCOMPARE(got, expected);
    }

    void conceptContext_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected");
        // U+2068 and U+2069 are Unicode's isolate marks: they keep the writing direction of an
        // inserted name from disturbing the text around it.
        QTest::newRow("name match shows topic") << "eigen" << "\u2068Linear algebra\u2069";
        // The whole word around the match is shown, so "PRESERV" gives "preserves".
        QTest::newRow("key point word lower-cased") << "PRESERV" << "mentions \u201C\u2068preserves\u2069\u201D";
        // No single word can contain a query with a space, so the query itself is quoted, in lower
        // case.
        QTest::newRow("query with a space used itself") << "Linear Map" << "mentions \u201C\u2068linear map\u2069\u201D";
        // "Cramer's" is split at the apostrophe, which leaves "cramer" as the word shown.
        QTest::newRow("notes only, apostrophe splits") << "cramer" << "mentions \u201C\u2068cramer\u2069\u201D";
        QTest::newRow("word in the middle of a sentence") << "um" << "mentions \u201C\u2068sums\u2069\u201D";
        QTest::newRow("nothing matches") << "zzz" << "";
    }
    void conceptContext() {
        QFETCH(QString, query);
        QFETCH(QString, expected);
        auto* c = addConcept(addSubject(*ctx, QStringLiteral("Maths")), QStringLiteral("Linear algebra"),
                             QStringLiteral("Eigenvalues"));
        c->setKeyPoints({QStringLiteral("A linear map preserves sums")});
        c->setNotes(QStringLiteral("See Cramer's rule"));
        QCOMPARE(conceptHitContext(query, *c), expected);
    }

    void hitsAndSubLines() {
        auto* maths = addSubject(*ctx, QStringLiteral("Linear Algebra"), QStringLiteral("MATH101"), 3);
        auto* bio = addSubject(*ctx, QStringLiteral("Biology"), QStringLiteral("BIO-2"), 2);
        bio->setArchived(true);
        auto* c = addConcept(maths, QStringLiteral("Matrices"), QStringLiteral("Determinant"));
        (new Flashcard(QStringLiteral("det?"), QStringLiteral("ad-bc")))->setConcept(c);
        // This material has no subject, so nothing links it to the store and it must be inserted
        // directly. Its hit carries the subject ID 0.
        auto* loose = new Material(QStringLiteral("det-notes.txt"));
        loose->setExtractedText(QString(1500, QLatin1Char('x')));
        ctx->insert(loose);
        auto* slides = new Material(QStringLiteral("week1.pdf"));
        // A kind the program doesn't know is shown as "Other".
        slides->setKindRaw(QStringLiteral("no-such-kind"));
        slides->setFolderPath(QStringLiteral("Lectures"));
        // The file name lacks "det", so this material can be found by its text only. The text's 27
        // characters are the figure in its sub-line below.
        slides->setExtractedText(QStringLiteral("the determinant of a matrix"));
        slides->setSubject(maths);
        auto* doc = new GeneratedDoc(GeneratedKind::summary, QStringLiteral("Determinants"), QStringLiteral("# det"));
        doc->setSubject(maths);
        SearchIndex index(*ctx);

        const auto hits = index.hits(QStringLiteral("  DET "));
        // Concepts come before materials and materials before documents. The query is trimmed and
        // matched without regard to case.
        QCOMPARE(titles(hits), (QStringList{"Determinant", "det-notes.txt", "week1.pdf", "Determinants"}));
        QCOMPARE(hits[0].sub, QStringLiteral("Concept · \u2068Matrices\u2069 · 1 card"));
        QCOMPARE(hits[1].sub, QStringLiteral("Other · 1k characters"));
        QCOMPARE(hits[2].sub, QStringLiteral("Other · \u2068Lectures\u2069 · 27 characters"));
        // Only the fixed beginning is compared, because the rest tells when the document was made.
        QVERIFY(hits[3].sub.startsWith(QStringLiteral("Library · made ")));
        QCOMPARE(hits[0].subjectID, maths->persistentID());
        QCOMPARE(hits[1].subjectID, 0);

        // Course code alone, archived subjects included; topics before concepts.
        const auto bioHits = index.hits(QStringLiteral("bio-"));
        // The hyphen is in the course code "BIO-2" but not in the name, so the hit can come from
        // the code alone.
        QCOMPARE(titles(bioHits), QStringList{"Biology"});
        QCOMPARE(bioHits[0].sub, QStringLiteral("Subject · 0 topics · 0% mastery"));
        QVERIFY(bioHits[0].accent);
        const auto matHits = index.hits(QStringLiteral("matri"));
        // The concept "Determinant" is missing although its topic matches: a concept isn't a hit
        // through its topic's name. The file matches through "matrix" in its text.
        QCOMPARE(titles(matHits), (QStringList{"Matrices", "week1.pdf"}));
        QCOMPARE(matHits[0].sub, QStringLiteral("Topic · \u2068Linear Algebra\u2069 · 1 concept · 0% mastery"));
    }

    void indexFollowsTheStoreAndCaps() {
        SearchIndex index(*ctx);
        // Searching the empty store first makes the index exist before the subjects do, so the
        // later hits show that it follows changes.
        QVERIFY(index.hits(QStringLiteral("course")).isEmpty());
        for (int i = 0; i < 45; ++i) addSubject(*ctx, QStringLiteral("Course %1").arg(i));
        addConcept(ctx->fetch<Subject>().first(), QStringLiteral("t"), QStringLiteral("course concept"));
        // The index learns of changes through the event loop, which QTRY_COMPARE keeps running
        // while it tries again.
        QTRY_COMPARE(index.hits(QStringLiteral("course")).size(), kHitLimit);
        const auto hits = index.hits(QStringLiteral("course"));
        // Courses 0 to 39 fill the 40 places. Subjects come first, so five more of them and the
        // matching concept are cut off.
        QCOMPARE(hits.last().title, QStringLiteral("Course 39"));
        // Removes "Course 0"; the list then has to begin with "Course 1".
        ctx->remove(ctx->fetch<Subject>().first());
        QTRY_COMPARE(index.hits(QStringLiteral("course")).first().title, QStringLiteral("Course 1"));
    }

    // Long texts are tried in pieces side by side: the hits keep the store's
    // order, and the cap keeps the first ones.
    void longTextsKeepTheirOrder() {
        QStringList rare, common;
        for (int i = 0; i < 100; ++i) {
            // The number is padded to three digits, so 7 gives "notes 007.txt".
            const QString name = QStringLiteral("notes %1.txt").arg(i, 3, 10, QLatin1Char('0'));
            auto* m = new Material(name);
            const QString filler(40000, QLatin1Char('x'));
            // Every third text has "common" at its start and the others only after 40,000
            // characters, so some pieces can find their match much sooner than others. Hits
            // gathered in the order they were found could come out in the wrong order.
            m->setExtractedText(i % 3 == 0 ? QStringLiteral("common ") + filler + QStringLiteral(" rare")
                                           : filler + QStringLiteral(" common"));
            ctx->insert(m);
            if (i % 3 == 0) rare << name;
            if (common.size() < kHitLimit) common << name;
        }
        SearchIndex index(*ctx);
        // "rare" is in 34 texts, those numbered 0, 3 and so on to 99, which is below the cap, so
        // none may be missing.
        QCOMPARE(titles(index.hits(QStringLiteral("rare"))), rare);
        // All 100 texts match here, and the cap has to keep the first ones in store order.
        QCOMPARE(titles(index.hits(QStringLiteral("common"))), common);
    }

    // After the first search, edits reach the index row by row: renamed,
    // added and deleted concepts, saved or not, and a text read on demand.
    void indexTakesEditsRowByRow() {
        QTemporaryDir dir;
        ctx = ModelContext::open(dir.filePath(QStringLiteral("study.store")));
        ctx->setAutosaveEnabled(false);
        auto* maths = addSubject(*ctx, QStringLiteral("Linear Algebra"));
        auto* kept = addConcept(maths, QStringLiteral("Matrices"), QStringLiteral("Eigenvalue"));
        auto* gone = addConcept(maths, QStringLiteral("Vectors"), QStringLiteral("Eigenbasis"));
        ctx->save();
        SearchIndex index(*ctx);
        // This first search builds the index; everything below must reach it as an edit.
        QCOMPARE(titles(index.hits(QStringLiteral("eigen"))), (QStringList{"Eigenvalue", "Eigenbasis"}));

        kept->setName(QStringLiteral("Characteristic value"));
        ctx->remove(gone);
        auto* added = new Concept(QStringLiteral("Spectrum"), 1);
        // Only this key point contains "eigen", so the new concept is found through it and not
        // through its name.
        added->setKeyPoints({QStringLiteral("set of eigenvalues")});
        added->setTopic(kept->topic());
        // Nothing has been saved since the edits. The renamed concept and the deleted one must
        // both be gone from the hits.
        QTRY_COMPARE(titles(index.hits(QStringLiteral("eigen"))), QStringList{"Spectrum"});
        QCOMPARE(titles(index.hits(QStringLiteral("characteristic"))), QStringList{"Characteristic value"});

        ctx->save();
        kept->setExplanation(QStringLiteral("an eigenvalue by another name"));
        // The edited concept returns to its place before "Spectrum": a new match doesn't move a
        // record to the end.
        QTRY_COMPARE(titles(index.hits(QStringLiteral("eigen"))), (QStringList{"Characteristic value", "Spectrum"}));
    }

    // The texts read beside the store on a worker give the hits a read on this
    // thread gives: with an edit unsaved when the read began and saved while
    // it ran, records removed and added while it ran (saved or not), and a
    // material's text.
    void readOnAWorkerGivesTheSameHits() {
        QTemporaryDir dir;
        ctx = ModelContext::open(dir.filePath(QStringLiteral("study.store")));
        ctx->setAutosaveEnabled(false);
        auto* maths = addSubject(*ctx, QStringLiteral("Linear Algebra"));
        auto* topic = new Topic(QStringLiteral("Spaces"), 0);
        topic->setSubject(maths);
        QList<Concept*> concepts;
        for (int i = 0; i < 2000; ++i) {
            concepts << new Concept(QStringLiteral("Eigen %1").arg(i), i);
            concepts.last()->setTopic(topic);
        }
        auto* notes = new Material(QStringLiteral("notes.txt"));
        notes->setExtractedText(QStringLiteral("Eigen spaces, lecture one. ").repeated(400));
        notes->setSubject(maths);
        ctx->save();
        // Changed after the save, so the file still says "Eigen 0" while memory has the new name.
        // The worker's read of the file alone would give the old one.
        concepts[0]->setName(QStringLiteral("Renamed first"));

        SearchIndex index(*ctx);
        // The spy must exist before prepare starts the read, or the signal could be missed.
        QSignalSpy ready(&index, &SearchIndex::ready);
        // False means that the texts aren't ready yet and a read is under way.
        QVERIFY(!index.prepare());
        QVERIFY(!index.isReady());
        // The edits from here on are made before the event loop runs again, so the index can't
        // announce that it is ready until wait is called below.
        ctx->save();
        ctx->remove(concepts[1]);
        (new Concept(QStringLiteral("Eigen added and saved"), 2000))->setTopic(topic);
        ctx->save();
        ctx->remove(concepts[2]);
        (new Concept(QStringLiteral("Eigen added, unsaved"), 2001))->setTopic(topic);
        concepts[3]->setNotes(QStringLiteral("unsaved notes"));
        QVERIFY(ready.wait());
        QVERIFY(index.isReady());

        // A second index that is searched without prepare reads on this thread and gives the hits
        // to compare with.
        SearchIndex here(*ctx);
        for (const QString query : {"eigen 1", "eigen 2", "renamed", "added", "unsaved", "lecture", "spaces", "algebra"}) {
            QStringList got, expected;
            // Identities tell records apart even where titles are equal, and the list keeps their
            // order.
            for (const Hit& h : index.hits(query)) got << h.identity();
            for (const Hit& h : here.hits(query)) expected << h.identity();
            QCOMPARE(got, expected);
            // Two empty lists would be equal too, so each query must also find something.
            QVERIFY2(!got.isEmpty(), qPrintable(query));
        }
        // "Eigen 3" matches through its unsaved notes. "Eigen added and saved" doesn't contain the
        // word "unsaved" and stays out.
        QCOMPARE(titles(index.hits(QStringLiteral("unsaved"))), (QStringList{"Eigen 3", "Eigen added, unsaved"}));
    }

    // On a machine with one core the texts are read and searched with a
    // pool of one thread: the read must not wait for work queued behind it.
    void searchWithOneThread() {
        QThreadPool* pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        // The pool is shared by the whole process. The guard restores its size on every way out,
        // also when a failed check leaves the method early.
        auto restore = qScopeGuard([&] { pool->setMaxThreadCount(threads); });
        pool->setMaxThreadCount(1);
        QTemporaryDir dir;
        ctx = ModelContext::open(dir.filePath(QStringLiteral("study.store")));
        auto* maths = addSubject(*ctx, QStringLiteral("Linear Algebra"));
        for (int i = 0; i < 300; ++i) addConcept(maths, QStringLiteral("Topic %1").arg(i), QStringLiteral("Eigen %1").arg(i));
        auto* notes = new Material(QStringLiteral("notes.txt"));
        notes->setExtractedText(QStringLiteral("Eigen spaces, lecture one. ").repeated(5000));
        notes->setSubject(maths);
        ctx->save();
        SearchIndex index(*ctx);
        QSignalSpy ready(&index, &SearchIndex::ready);
        QVERIFY(!index.prepare());
        // If the read waited for work queued in the same one-thread pool, neither could go on and
        // this would run out after 20 seconds.
        QVERIFY(ready.wait(20000));
        // "Eigen 29" and "Eigen 290" to "Eigen 299" make 11. The notes contain "Eigen spaces" and
        // don't match.
        QCOMPARE(index.hits(QStringLiteral("eigen 29")).size(), 11);
        QVERIFY(!index.hits(QStringLiteral("lecture")).isEmpty());
    }

    // A store closed while its texts are read: the read ends with nothing
    // left to call back, and the store opens and searches again.
    void storeClosedDuringARead() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("study.store"));
        ctx = ModelContext::open(path);
        auto* maths = addSubject(*ctx, QStringLiteral("Linear Algebra"));
        for (int i = 0; i < 500; ++i) addConcept(maths, QStringLiteral("Topic %1").arg(i), QStringLiteral("Concept %1").arg(i));
        ctx->save();
        QVERIFY(!SearchIndex::forStore(*ctx).prepare());
        // Closes the store right after the read was started, so the worker may still be busy with
        // it.
        ctx.reset();
        // Waits for the worker first and then runs the event loop, so that a result still queued
        // for the closed store would be delivered here, within this test.
        SearchIndex::readPool().waitForDone();
        QCoreApplication::processEvents();
        ctx = ModelContext::open(path);
        QCOMPARE(titles(SearchIndex::forStore(*ctx).hits(QStringLiteral("algebra"))), QStringList{"Linear Algebra"});
    }

    void recentSearches_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << "" << " Eigen\t" << "Eigen";
        // The stored text has one search per line, newest first. The old spelling is taken out of
        // the middle and the new one goes to the front.
        QTest::newRow("case-insensitive duplicate replaced") << "a1\neigen\nb2" << "Eigen" << "Eigen\na1\nb2";
        QTest::newRow("too short does nothing") << "a1" << " x " << "a1";
        // Eight searches are kept: the new one and 1a to 7a, so 8a falls out.
        QTest::newRow("ninth drops the oldest") << "1a\n2a\n3a\n4a\n5a\n6a\n7a\n8a" << "new" << "new\n1a\n2a\n3a\n4a\n5a\n6a\n7a";
    }
    void recentSearches() {
        QFETCH(QString, stored);
        QFETCH(QString, query);
        QFETCH(QString, expected);
        QCOMPARE(rememberedSearches(stored, query), expected);
        // The test method has the same name and would hide the function, hence the namespace.
        // Empty lines are skipped.
        QCOMPARE(search::recentSearches(QStringLiteral("a\n\nb\n")), (QStringList{"a", "b"}));
    }

    void initialQuery_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("demo") << QStringList{"tolvi-study", "--demo", "--search=det"} << "det";
        // The switch may stand before "--demo", its value may contain a space, and a second one is
        // ignored.
        QTest::newRow("first switch counts") << QStringList{"p", "--search=a b", "--demo", "--search=x"} << "a b";
        QTest::newRow("not in demo") << QStringList{"tolvi-study", "--search=det"} << "";
        QTest::newRow("no switch") << QStringList{"tolvi-study", "--demo"} << "";
    }
    void initialQuery() {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        QCOMPARE(initialSearchQuery(args), expected);
        // The demo keeps its recent searches under a key of its own, so they don't mix with the
        // user's.
        QCOMPARE(recentSearchesKey(args.contains("--demo")),
                 args.contains("--demo") ? QStringLiteral("search.recent.demo") : QStringLiteral("search.recent"));
    }

    void captureSubject_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("expected");
        // Biology comes first in the note, but Chemistry is five days old and Biology three, so
        // age decides and not the position in the text.
        QTest::newRow("two names: the older wins") << "biology or CHEMISTRY?" << "" << "Chemistry";
        QTest::newRow("course code in other case") << "ask about bio-2 exam" << "" << "Biology";
        // Every text contains the empty string, so a subject without a course code must not match
        // through it. The "buy coffee" row would otherwise be filed under Physics.
        QTest::newRow("empty code matches by name only") << "physics lab" << "" << "Physics";
        QTest::newRow("nothing mentioned") << "buy coffee" << "" << "";
        QTest::newRow("picked wins") << "biology" << "Physics" << "Physics";
        QTest::newRow("archived never matched") << "History essay" << "" << "";
    }
    void captureSubject() {
        QFETCH(QString, note);
        QFETCH(QString, picked);
        QFETCH(QString, expected);
        addSubject(*ctx, QStringLiteral("Chemistry"), QStringLiteral("CH1"), 5);
        addSubject(*ctx, QStringLiteral("Biology"), QStringLiteral("BIO-2"), 3);
        addSubject(*ctx, QStringLiteral("Physics"), QString(), 1);
        // History is the oldest subject, so it would win its row if archived subjects weren't left
        // out.
        addSubject(*ctx, QStringLiteral("History"), QString(), 9)->setArchived(true);
        // Stays null when the row picks nothing, as no subject has an empty name; saveCapture then
        // has to find the subject from the note.
        Subject* pick = nullptr;
        for (Subject* s : ctx->fetch<Subject>())
            if (s->name() == picked) pick = s;
        const auto result = capture::saveCapture(*ctx, QStringLiteral("  ") + note + QStringLiteral("\n"), pick);
        QVERIFY(result.ok());
        // The spaces and the line break added around the note must not be stored.
        QCOMPARE(result.capture->text(), note);
        QCOMPARE(result.capture->subject() ? result.capture->subject()->name() : QString(), expected);
    }

    void blankCaptureStoresNothing() {
        QVERIFY(!capture::saveCapture(*ctx, QStringLiteral(" \n\t "), nullptr).capture);
        // The null result alone wouldn't show that no empty record was left in the store.
        QCOMPARE(ctx->count<Capture>(), 0);
    }
};

QTEST_GUILESS_MAIN(SearchTest)
#include "test_search.moc"
