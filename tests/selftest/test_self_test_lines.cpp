// The lines the setup and full self-tests write about records: files read
// with their pairs and warnings, course details, tests, the map, questions and
// AI usage.
#include "model/ai_records.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "selftest/self_test_lines.h"

#include <QLocale>
#include <QTest>

// Builds records by hand and compares the text made from them with exact strings, so a change of
// wording, spacing or order in those lines shows up here. The tests of file lists and course lines
// put their records in an in-memory store and link them through a subject, topic or concept. The
// tests of concept, question and usage lines use records on the stack, with no store.
class TestSelfTestLines : public QObject {
    Q_OBJECT
private slots:
    void importListsFilesPairsAndWarnings();
    void controlCharactersInNamesAreEscaped();
    void courseTestAndMapLines();
    void conceptLines_data();
    void conceptLines();
    void questionLines_data();
    void questionLines();
    void usageLines();
    void plainMathsOutsideFormulas_data();
    void plainMathsOutsideFormulas();
};

void TestSelfTestLines::importListsFilesPairsAndWarnings() {
    auto ctx = ModelContext::openInMemory();
    Subject* s = ctx->insert(new Subject("New subject"));
    const auto add = [&](const QString& name, const QString& folder, MaterialKind kind, const QString& text) {
        auto* m = ctx->insert(new Material(name));
        m->setFolderPath(folder);
        m->setKind(kind);
        m->setExtractedText(text);
        m->setSubject(s);
        return m;
    };
    // With 40 characters this file escapes the "little or no text" warning; the key below, with
    // 39, gets it.
    Material* exam = add("Oefententamen 2024.pdf", "Oefententamens", MaterialKind::practiceExam, QString(40, 'e'));
    Material* key = add("Antwoorden.pdf", "Oefententamens", MaterialKind::answerKey, QString(39, 'k'));
    Material* photo = add("bord.jpg", "", MaterialKind::image, QString(500, 'p'));
    // The emoji and its skin tone count as one character, so this text has 7: one for the emoji
    // and six for " short". Counted in UTF-16 units it would be 10.
    Material* strayLink = add("notes.txt", "", MaterialKind::ownNotes, "👍🏽 short");
    exam->setLinkedMaterialID(key->idText());
    // An unknown raw kind is listed as "other", yet the exam still shows this file as its partner.
    // The key's own line has no arrow, since the link is stored on the exam alone.
    key->setKindRaw("no such kind");
    key->setError("scanned pages");
    photo->setCorrectedText("fixed by hand"); // the correction counts, not the long extracted text
    // A fresh ID that belongs to none of the files, so the line of notes.txt shows no arrow.
    strayLink->setLinkedMaterialID(QUuid::createUuid().toString());

    // The total is 40 + 39 + 13 + 7 = 99, where 13 is the length of "fixed by hand". A material's
    // error text follows its count; without an error the warning line ends in a space.
    QCOMPARE(importLines({exam, key, photo, strayLink}, *s),
             (QStringList{"imported 4 files (natural order):",
                          "  Oefententamens/Oefententamen 2024.pdf  [practiceExam] ↔ Oefententamens/Antwoorden.pdf",
                          "  Oefententamens/Antwoorden.pdf  [other]",
                          "  bord.jpg  [image]",
                          "  notes.txt  [ownNotes]",
                          "  ⚠︎ little or no text: Oefententamens/Antwoorden.pdf (39 chars) scanned pages",
                          "  ⚠︎ little or no text: bord.jpg (13 chars) ",
                          "  ⚠︎ little or no text: notes.txt (7 chars) ",
                          "text read on this computer: 99 characters"}));
    QCOMPARE(importLines({}, *s),
             (QStringList{"imported 0 files (natural order):", "text read on this computer: 0 characters"}));
}

// A file name holding a terminal escape or a line break reaches the terminal
// written out, never obeyed.
void TestSelfTestLines::controlCharactersInNamesAreEscaped() {
    auto ctx = ModelContext::openInMemory();
    Subject* s = ctx->insert(new Subject("New subject"));
    // U+0085 is a control character outside ASCII, so escaping just the codes below 32 would let
    // it through.
    auto* m = ctx->insert(new Material(QStringLiteral("red\x1b[31m\nfake line\u0085.txt")));
    m->setFolderPath(QStringLiteral("Week\t1"));
    // The space after \x07 is needed: without it the "b" of "bell" would be read as another hex
    // digit.
    m->setError(QStringLiteral("bad \x07 bell"));
    m->setSubject(s);
    const QStringList lines = importLines({m}, *s);
    QCOMPARE(lines.value(1), QStringLiteral("  Week\\t1/red\\u{1b}[31m\\nfake line\\u{85}.txt  [other]"));
    QVERIFY2(lines.value(2).endsWith(QStringLiteral("(0 chars) bad \\u{7} bell")), qPrintable(lines.value(2)));
    for (const QString& line : lines)
        for (const QChar c : line) QVERIFY(c.category() != QChar::Other_Control);
}

void TestSelfTestLines::courseTestAndMapLines() {
    auto ctx = ModelContext::openInMemory();
    Subject* s = ctx->insert(new Subject("Lineaire Algebra"));
    s->setCourseCode("WISB107");
    s->setLanguage("nl");
    s->setTerm("Blok 2");
    // Scale and pass mark are not set above; 10.0 and 5.5 are what a new Subject starts with.
    QCOMPARE(setupLine("3", "Course setup → M via P", *s),
             QStringLiteral("setup (3s, Course setup → M via P): Lineaire Algebra · WISB107 · lang nl · Blok 2 · "
                            "scale 10.0 pass 5.5"));

    const QDateTime day(QDate(2027, 1, 20), QTime(9, 0));
    auto* exam = ctx->insert(new Exam("Tentamen", day));
    exam->setWeight(0.333);
    exam->setAllowedAids("rekenmachine");
    exam->setIsRetake(true);
    exam->setDateConfirmed(false);
    // "written", 120m and the empty pass mark are what a new Exam starts with. The expected date
    // is formatted with the default locale, so the comparison holds on machines with other date
    // formats.
    QCOMPARE(examLine(*exam), QStringLiteral("  test: Tentamen · written · %1 confirmed=false · 33% · 120m · aids: "
                                             "rekenmachine · pass:  · retake=true")
                                  .arg(QLocale().toString(day.date(), QLocale::ShortFormat)));
    exam->setWeight(0.25);
    QVERIFY(examLine(*exam).contains(" · 25% · "));

    // Topic numbers start at 0. This topic gets no weight and no concepts, so its line shows 50%
    // and ends right after the colon and a space.
    auto* later = ctx->insert(new Topic("Eigenwaarden", 1));
    later->setSubject(s);
    auto* first = ctx->insert(new Topic("Inproduct", 0));
    first->setSubject(s);
    first->setExamWeight(0.25);
    for (const char* name : {"Projectie", "Definitie"}) {
        // "Projectie" is inserted first but has position 1, so a list in order of insertion would
        // fail the check below.
        auto* c = ctx->insert(new Concept(name, QString(name) == "Definitie" ? 0 : 1));
        c->setTopic(first);
        ctx->insert(new Flashcard("f", "b"))->setConcept(c);
    }
    QCOMPARE(topicLine(*first), QStringLiteral("  0. Inproduct (25%): Definitie, Projectie"));
    QCOMPARE(topicLine(*later), QStringLiteral("  1. Eigenwaarden (50%): "));
    QCOMPARE(mapLine("12", 0, *s), QStringLiteral("map (12s, 0 batch call(s)): 2 topics, 2 concepts, 2 cards"));
}

void TestSelfTestLines::conceptLines_data() {
    QTest::addColumn<QStringList>("keyPoints");
    QTest::addColumn<QString>("expected");
    // The line stops after two key points, so "c" is dropped.
    QTest::newRow("three") << QStringList{"a", "b", "c"} << "  - p-value: a | b";
    QTest::newRow("one") << QStringList{"a"} << "  - p-value: a";
    QTest::newRow("none") << QStringList{} << "  - p-value: ";
}

void TestSelfTestLines::conceptLines() {
    QFETCH(QStringList, keyPoints);
    QFETCH(QString, expected);
    Concept c("p-value", 0);
    c.setKeyPoints(keyPoints);
    QCOMPARE(conceptLine(c), expected);
}

void TestSelfTestLines::questionLines_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("expected");
    const QString long100 = QString(100, 'p');
    const QString long70 = QString(70, 'a');
    // The prompt is cut from 100 to 90 characters and the first answer from 70 to 60, with no
    // ellipsis. Further answers, such as "b", are left out.
    QTest::newRow("cut") << "multipleChoice" << long100 << QStringList{long70, "b"}
                         << "  [multipleChoice] " + QString(90, 'p') + " → " + QString(60, 'a');
    QTest::newRow("no answer") << "open" << "Why?" << QStringList{} << "  [open] Why? → ";
    // A type that is not known falls back to shortAnswer.
    QTest::newRow("unknown type") << "essayish" << "Q" << QStringList{"A"} << "  [shortAnswer] Q → A";
}

void TestSelfTestLines::questionLines() {
    QFETCH(QString, type);
    QFETCH(QString, prompt);
    QFETCH(QStringList, answers);
    QFETCH(QString, expected);
    Question q;
    q.setTypeRaw(type);
    q.setPrompt(prompt);
    q.setAnswer(answers);
    QCOMPARE(questionLine(q), expected);
}

void TestSelfTestLines::usageLines() {
    AIUsage a("loopback", "test-model", "mapConcepts");
    a.setInputTokens(1200);
    a.setCachedTokens(300);
    a.setOutputTokens(80);
    a.setMilliseconds(950);
    AIUsage b("loopback", "test-model", "generateQuiz");
    b.setSuccess(false);
    // Tokens are input plus output: 1200 + 80 = 1280. The 300 cached tokens are not added, neither
    // here nor in totalTokens.
    QCOMPARE(setupUsageLine(a), QStringLiteral("usage mapConcepts: test-model 1280 tokens, 950ms"));
    QCOMPARE(fullUsageLine(a), QStringLiteral("usage mapConcepts: loopback/test-model in 1200+cached 300 out 80 · 950ms · ok true"));
    QCOMPARE(fullUsageLine(b), QStringLiteral("usage generateQuiz: loopback/test-model in 0+cached 0 out 0 · 0ms · ok false"));
    QCOMPARE(totalTokens({&a, &b}), 1280);
    QCOMPARE(totalTokens({}), 0);
}

void TestSelfTestLines::plainMathsOutsideFormulas_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("plain");
    QTest::newRow("inside a formula") << "Bereken $u·v = |u||v|cos θ$ nu." << false;
    QTest::newRow("middle dot outside") << "Bereken u·v nu." << true;
    // The $ is never closed, so the × counts as standing outside a formula.
    QTest::newRow("one dollar sign is no formula") << "Kost $5 × 3" << true;
    QTest::newRow("after a closed formula") << "$x$ en x² " << true;
    QTest::newRow("keyboard signs") << "a*b + c - d = e < f > g / h ^ 2" << false;
    // This is U+22C5, a different character from the middle dot in the rows above.
    QTest::newRow("every sign") << "⋅" << true;
    // The two dollar signs make an empty, closed formula, which leaves θ outside it.
    QTest::newRow("empty formula then theta") << "$$θ" << true;
}

void TestSelfTestLines::plainMathsOutsideFormulas() {
    QFETCH(QString, field);
    QFETCH(bool, plain);
    QCOMPARE(hasPlainMaths(field), plain);
}

QTEST_GUILESS_MAIN(TestSelfTestLines)
#include "test_self_test_lines.moc"
