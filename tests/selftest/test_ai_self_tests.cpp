// The AI self-tests end to end: the real program in a home of its own, with a
// loopback OpenAI-compatible server (or a stand-in `claude` tool) configured as
// its only provider; checks their lines, files and exit codes.
#include "program_run.h"
#include "stand_in_providers.h"
#include "materials/kind_guessing.h"
#include "model/model_context.h"
#include "model/subject.h"

#include <QDirIterator>
#include <QLocale>

#include <QTest>

namespace {

// Holds a formula and a plot block but no mermaid block, which is what the true, false, true flags
// in the expected output rest on.
const QString kExplanation = QStringLiteral(
    "Een **lineaire transformatie** voldoet aan $T(u+v) = T(u) + T(v)$.\n\n```plot\n{\"fn\": \"x\"}\n```\n");

// The way the program names who answered, such as "… → Test model via Loopback". "Test model" is
// the label that standInModel() sets, not the model's name.
QString decision(AITask task, const QString& provider = QStringLiteral("Loopback")) {
    return Enums::label(task) + QStringLiteral(" → Test model via ") + provider;
}

// One answer for every study task of the self-tests: each task reads the keys
// of its own schema (questions, grades, recall) and passes over the others.
const QString kStudyAnswer = QString::fromUtf8(R"({
 "name": "Statistiek 1", "courseCode": "STAT1", "language": "nl", "term": "Blok 3", "gradeScaleMax": 10, "passGrade": 5.5,
 "summary": "",
 "exams": [
  {"title": "Tentamen", "type": "written", "date": "2027-03-01", "weight": 0.7, "durationMinutes": 180,
   "allowedAids": "rekenmachine", "passRule": "", "isRetake": false},
  {"title": "Deeltoets", "type": "multipleChoice", "date": "2027-02-01", "weight": 0.3, "durationMinutes": 60,
   "allowedAids": "", "passRule": "", "isRetake": false}
 ],
 "kind": "lectureNotes",
 "topics": [
  {"name": "Hypothesis tests", "summary": "", "examWeight": 0.6, "concepts": [
    {"name": "p-value", "keyPoints": ["Probability of data at least as extreme as observed", "Reject H0 when p < alpha",
                                      "Not the chance that H0 is true"],
     "cards": [{"front": "What is a p-value?", "back": "The probability of data at least as extreme, under H0."}]},
    {"name": "Type I error", "keyPoints": ["Rejecting a true H0"], "cards": [{"front": "Type I error?", "back": "A false positive."}]}]},
  {"name": "Power", "summary": "", "examWeight": 0.4, "concepts": [
    {"name": "Power", "keyPoints": [], "cards": [{"front": "Power?", "back": "1 - beta"}]}]}
 ],
 "questions": [
  {"type": "multipleChoice", "prompt": "Wat is $u \\cdot v$ voor u = (1,2) en v = (3,4)?", "options": ["11", "$5$", "u·v = 10"],
   "answer": ["11"], "scheme": [{"criterion": "Juiste waarde", "points": 1}], "explanation": "", "conceptIds": []},
  {"type": "shortAnswer", "prompt": "Bereken u·v voor twee loodrechte vectoren.", "options": [], "answer": ["$0$"],
   "scheme": [{"criterion": "Nul", "points": 1}], "explanation": "", "conceptIds": []},
  {"type": "essayish", "prompt": "Noem $\\theta$ de hoek; wat is $\\cos\\theta$?", "options": [], "answer": ["cos θ"],
   "scheme": [], "explanation": "", "conceptIds": []}
 ],
 "results": [
  {"n": 1, "awards": [{"criterion": "Ae₁ = eerste kolom", "awarded": 1, "max": 1, "comment": ""},
                      {"criterion": "Ae₂ = tweede kolom", "awarded": 1, "max": 1, "comment": ""}],
   "mistakes": [], "feedback": "Goed, al is het informeel."},
  {"n": 2, "awards": [{"criterion": "Juiste waarde −2", "awarded": 0, "max": 1, "comment": ""}],
   "mistakes": ["calculation"], "feedback": "De determinant is −2."}
 ],
 "awards": [{"criterion": "Nul", "awarded": 0.5, "max": 1, "comment": ""}], "mistakes": ["incomplete"], "feedback": "Half.",
 "covered": ["p < 0.05"], "missed": [{"point": "Type II error", "explanation": "Failing to reject a false H0."}],
 "wrong": [], "score": 0.5
})");

// A run of the program whose only provider is a stand-in answering `answer`:
// the loopback server ("loopback") or the stand-in tool ("claude").
struct StandIn {
    // Declared first and so destroyed last: the home's folder is still there while the server is
    // torn down.
    ProgramHome home;
    std::unique_ptr<LoopbackProvider> loopback;
    // Must match the name in the provider's config, because the program prints it in its decision
    // lines.
    QString providerName = QStringLiteral("Loopback");

    // Only "claude" selects the tool; any other value starts the loopback server.
    StandIn(const QString& which, const QString& answer) {
        if (which == QLatin1String("claude")) {
            configureOnlyProvider(home, installStandInClaude(home, answer));
            providerName = QStringLiteral("Claude (subscription)");
        } else {
            loopback = std::make_unique<LoopbackProvider>(answer);
            // The config carries the base URL of the running server, so the server has to exist
            // before the preferences are written.
            configureOnlyProvider(home, loopback->config());
        }
    }
    // The member hides the free function of the same name, so the :: is needed; without it the
    // call would not find the two-argument version.
    QString decision(AITask task) const { return ::decision(task, providerName); }
};

// A small course folder: lectures, a practice exam with its answer key, a
// short note and an empty file.
QString writeCourseFolder(const ProgramHome& home) {
    // The folder lies directly in the home, which is also the default working folder of a run, so
    // a test can pass just "Course".
    const QString course = home.path("Course");
    const auto write = [&](const QString& relative, const QByteArray& text) {
        const QString path = course + '/' + relative;
        // Creates the parent folders first, as QFile does not make them when it opens a file for
        // writing.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
    };
    // The lengths matter: 4 × 62 = 248 characters here, then 73, 60, 13 and 0 in the files below,
    // make the 394 that kImportLines expects. A change to any of these texts changes that total.
    write("Hoorcolleges/HC01 Inleiding.txt", QByteArray("Een p-waarde is de kans op data die minstens zo extreem zijn. ")
                                                 .repeated(4));
    write("Oefententamens/Oefententamen 2024.txt", "Vraag 1. Wat is een type I fout? Vraag 2. Wat is onderscheidend vermogen?");
    write("Oefententamens/Antwoorden 2024.txt", "Antwoord 1: H0 ten onrechte verwerpen. Antwoord 2: 1 - beta.");
    write("notes.txt", "korte notitie");
    write("leeg.txt", "");
    return course;
}

// Shared rows for the tests that run once per provider. The column name must equal the name in
// their QFETCH, and the values are what StandIn takes as `which`.
void addProviderRows() {
    QTest::addColumn<QString>("provider");
    QTest::newRow("loopback server") << "loopback";
    QTest::newRow("stand-in claude") << "claude";
}

// Returns the content of the first system message in a request.
QString systemMessage(const QJsonObject& completion) {
    for (const QJsonValue& m : completion.value("messages").toArray())
        if (m.toObject().value("role").toString() == QLatin1String("system")) return m.toObject().value("content").toString();
    // With no system message the result is empty, so two such requests would compare as equal; a
    // caller should also check for expected words.
    return {};
}

} // namespace

// Qt Test calls each private slot as a test and runs a slot ending in _data first to fill the rows
// of its namesake. Each test makes its own home, so no preferences, store or files carry over and
// the order of the slots does not matter.
class TestAISelfTests : public QObject {
    Q_OBJECT
private slots:
    void explainWritesTheFirstExplanation();
    void explainFailures_data();
    void explainFailures();
    void explainThroughStandInClaude();
    void quizListsQuestionsAndCountsPlainMaths_data() { addProviderRows(); }
    void quizListsQuestionsAndCountsPlainMaths();
    void gradeShowsBothAnswers_data() { addProviderRows(); }
    void gradeShowsBothAnswers();
    void gradeWithAnAnswerLeftUngradedEndsWith1();
    void importListsWhatWasRead();
    void setupWritesCourseTestsAndMap_data() { addProviderRows(); }
    void setupWritesCourseTestsAndMap();
    void fullRunsTheWholeRoad_data() { addProviderRows(); }
    void fullRunsTheWholeRoad();
    void withoutAReadyProviderEachTestFails_data();
    void withoutAReadyProviderEachTestFails();
};

// Follows a successful run through all it leaves behind: the exit code, the written file, the
// lines on standard error and the requests the server received.
void TestAISelfTests::explainWritesTheFirstExplanation() {
    ProgramHome home;
    LoopbackProvider provider(kExplanation);
    configureOnlyProvider(home, provider.config());
    const QString out = home.path("explanation.md");
    // The target exists beforehand, so the comparison of the whole file also shows that nothing of
    // the old text is left.
    QFile old(out);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older, longer file that is replaced as a whole");
    old.close();

    const ProgramRun run = home.run({"--selftest-explain", out});
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(readTextFile(out), kExplanation);
    const QString figures = QStringLiteral("in %1 cached 0 out %2").arg(kPromptTokens).arg(kAnswerTokens);
    QCOMPARE(run.errLines(),
             (QStringList{QStringLiteral("explain: 0s · %1 · %2").arg(decision(AITask::explain), figures),
                          "has plot: true · has mermaid: false · has math: true",
                          QStringLiteral("second explain: %1 · visual: true").arg(figures)}));

    // Both calls carry both concepts as course notes: the same system prompt, in Dutch.
    const QList<QJsonObject> calls = provider.completions();
    QCOMPARE(calls.size(), 2);
    QCOMPARE(systemMessage(calls[0]), systemMessage(calls[1]));
    // Also rules out that the two prompts above were equal only because both were empty.
    for (const char* name : {"Lineaire transformatie", "Rotatiematrix", "Dutch"})
        QVERIFY2(systemMessage(calls[0]).contains(name), name);
}

// Targets are relative to the home. In the first two rows the provider works and writing the file
// fails, so one request is made and the second explanation is never asked for. "runtime" is a
// folder that ProgramHome always creates.
void TestAISelfTests::explainFailures_data() {
    QTest::addColumn<bool>("serverUp");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("calls");
    QTest::newRow("folder that does not exist") << true << "missing/explanation.md" << 1;
    QTest::newRow("target is a folder") << true << "runtime" << 1;
    QTest::newRow("no provider ready") << false << "explanation.md" << 0;
}

void TestAISelfTests::explainFailures() {
    QFETCH(bool, serverUp);
    QFETCH(QString, target);
    QFETCH(int, calls);
    ProgramHome home;
    auto provider = std::make_unique<LoopbackProvider>(kExplanation);
    // The preferences are written while the server is up, so they hold a real address; dropping
    // the server afterwards leaves a provider that is configured but does not answer.
    configureOnlyProvider(home, provider->config());
    if (!serverUp) provider.reset();

    const ProgramRun run = home.run({"--selftest-explain", home.path(target)});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.errLines().size(), 1);
    QVERIFY2(run.err.startsWith("EXPLAIN FAILED: "), qPrintable(run.err));
    // Requests can be counted only while the server object exists.
    if (provider) QCOMPARE(provider->completions().size(), calls);
    // The program must report the absent folder and not create it.
    QVERIFY(!QFile::exists(home.path("missing")));
    // The patterns cover both target names, so a temporary file named after its target would be
    // found as well, hidden files included only if their name begins with one of these patterns.
    QVERIFY2(QDir(home.path()).entryList({"explanation*", "runtime.*"}, QDir::Files | QDir::Hidden).isEmpty(),
             "no file, and no temporary file, is left behind");
}

// The same explanation by way of a child process instead of HTTP. There are no requests to look
// at, so the file and the provider named in the first line show which way the answer came.
void TestAISelfTests::explainThroughStandInClaude() {
    ProgramHome home;
    configureOnlyProvider(home, installStandInClaude(home, kExplanation));
    const QString out = home.path("explanation.md");
    const ProgramRun run = home.run({"--selftest-explain", out});
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(readTextFile(out), kExplanation);
    QVERIFY2(run.errLines().value(0).contains(decision(AITask::explain, "Claude (subscription)")), qPrintable(run.err));
}

// Both switches are given, yet only the quiz's lines are expected and only one request: the quiz
// takes precedence and no grading runs.
void TestAISelfTests::quizListsQuestionsAndCountsPlainMaths() {
    QFETCH(QString, provider);
    StandIn run(provider, kStudyAnswer);
    const ProgramRun result = run.home.run({"--selftest-quiz", "--selftest-grade"});
    QVERIFY2(result.finished && result.exitCode == 0, qPrintable(result.err));
    // Three fields of kStudyAnswer have maths outside dollar signs: an option, a prompt and an
    // answer. Each is reported just before its question, while "$5$" and "$0$" pass. The unknown
    // type "essayish" is listed as shortAnswer.
    QCOMPARE(result.errLines(), (QStringList{"  PLAIN MATHS: u·v = 10",
                                             "[multipleChoice] Wat is $u \\cdot v$ voor u = (1,2) en v = (3,4)?",
                                             "    - 11", "    - $5$", "    - u·v = 10",
                                             "  PLAIN MATHS: Bereken u·v voor twee loodrechte vectoren.",
                                             "[shortAnswer] Bereken u·v voor twee loodrechte vectoren.",
                                             "  PLAIN MATHS: cos θ",
                                             "[shortAnswer] Noem $\\theta$ de hoek; wat is $\\cos\\theta$?",
                                             "fields with plain-text maths: 3"}));
    if (run.loopback) {
        const QList<QJsonObject> calls = run.loopback->completions();
        QCOMPARE(calls.size(), 1);
        // The last message holds the task's own prompt; the system message is checked separately
        // below.
        const QString prompt = calls[0].value("messages").toArray().last().toObject().value("content").toString();
        QVERIFY2(prompt.contains("Inproduct (dot product)") && prompt.contains("u·v = |u||v|cos θ"), qPrintable(prompt));
        QVERIFY(systemMessage(calls[0]).contains("Dutch"));
    }
}

// Both answers are graded in a single request, so the token total is 120 + 80 = 200. The points
// are sums over the awards: 1 + 1 of 2 for q1, and 0 of 1 for q2.
void TestAISelfTests::gradeShowsBothAnswers() {
    QFETCH(QString, provider);
    StandIn run(provider, kStudyAnswer);
    const ProgramRun result = run.home.run({"--selftest-grade"});
    QVERIFY2(result.finished && result.exitCode == 0, qPrintable(result.err));
    QCOMPARE(result.errLines(),
             (QStringList{QStringLiteral("batch grade: 0s, 1 call(s), %1 tokens · %2")
                              .arg(kPromptTokens + kAnswerTokens)
                              .arg(run.decision(AITask::gradeAnswer)),
                          "  q1: 2.0/2.0 [] · Goed, al is het informeel.",
                          "  q2: 0.0/1.0 [\"calculation\"] · De determinant is −2."}));
}

void TestAISelfTests::gradeWithAnAnswerLeftUngradedEndsWith1() {
    QJsonObject answer = QJsonDocument::fromJson(kStudyAnswer.toUtf8()).object();
    // Keeps the result for question 1 and drops the one for question 2, as if the model had
    // skipped an answer.
    answer.insert("results", QJsonArray{answer.value("results").toArray().first()});
    StandIn run("loopback", QString::fromUtf8(QJsonDocument(answer).toJson()));
    const ProgramRun result = run.home.run({"--selftest-grade"});
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 1);
    // The batch line and one line per question: the ungraded answer is still listed.
    QCOMPARE(result.errLines().size(), 3);
    // No points, no mistakes and empty feedback. The maximum of 1.0 cannot come from the reply,
    // which no longer mentions question 2, so the program supplies it.
    QCOMPARE(result.errLines().last(), QStringLiteral("  q2: 0.0/1.0 [] · "));
}

// Expected by both the import and the setup test, for the files of writeCourseFolder(). The order
// ignores case (leeg, notes, Oefententamens), the exam and its key name each other, and only the
// texts of 0 and 13 characters are warned about, not those of 60 and 73. The space at the end of
// the warning lines is part of the comparison.
const QStringList kImportLines{
    "imported 5 files (natural order):",
    "  Course/Hoorcolleges/HC01 Inleiding.txt  [slides]",
    "  Course/leeg.txt  [lectureNotes]",
    "  Course/notes.txt  [ownNotes]",
    "  Course/Oefententamens/Antwoorden 2024.txt  [answerKey] ↔ Course/Oefententamens/Oefententamen 2024.txt",
    "  Course/Oefententamens/Oefententamen 2024.txt  [practiceExam] ↔ Course/Oefententamens/Antwoorden 2024.txt",
    "  ⚠︎ little or no text: Course/leeg.txt (0 chars) ",
    "  ⚠︎ little or no text: Course/notes.txt (13 chars) ",
    "text read on this computer: 394 characters"};

void TestAISelfTests::importListsWhatWasRead() {
    StandIn run("loopback", kStudyAnswer);
    writeCourseFolder(run.home);
    const ProgramRun result = run.home.run({"--selftest-import", "Course"}); // relative to the current folder
    QVERIFY2(result.finished && result.exitCode == 0, qPrintable(result.err));
    QCOMPARE(result.errLines(), kImportLines);
    // Importing and guessing the kinds happen without the provider: the server is up but receives
    // no completion request.
    QVERIFY(run.loopback->completions().isEmpty());

    // The copies go to the private test folder; the student's store and
    // material folder get nothing.
    QVERIFY(!QDir(run.home.dataFolder() + "/Material").exists()
            || QDir(run.home.dataFolder() + "/Material").isEmpty());
    // The private test folder lies somewhere below the runtime folder, so the search goes through
    // all subfolders. Five copies means that the empty file is copied too.
    QDirIterator copies(run.home.path("runtime"), QDir::Files, QDirIterator::Subdirectories);
    int copied = 0;
    for (; copies.hasNext(); copies.next()) ++copied;
    QCOMPARE(copied, 5);
    QCOMPARE(ModelContext::open(run.home.storePath())->count<Subject>(), 0);

    // A folder with nothing in it is not a failure: the program prints its two summary lines and
    // exits with 0.
    QDir(run.home.path()).mkdir("Nothing");
    const ProgramRun empty = run.home.run({"--selftest-import", run.home.path("Nothing")});
    QCOMPARE(empty.exitCode, 0);
    QCOMPARE(empty.errLines(), (QStringList{"imported 0 files (natural order):", "text read on this computer: 0 characters"}));
}

// The setup run prints the import lines first, then the course, its tests and the concept map, and
// last the usage of each call. The expected values come from kStudyAnswer.
void TestAISelfTests::setupWritesCourseTestsAndMap() {
    QFETCH(QString, provider);
    StandIn run(provider, kStudyAnswer);
    const ProgramRun result = run.home.run({"--selftest-setup", writeCourseFolder(run.home)});
    QVERIFY2(result.finished && result.exitCode == 0, qPrintable(result.err));
    const QStringList lines = result.errLines();
    QCOMPARE(lines.mid(0, kImportLines.size()), kImportLines);
    // The tests fall on the first of the month, so only the month varies: 2 for the Deeltoets, 3
    // for the Tentamen.
    const auto day = [](int month) { return QLocale().toString(QDate(2027, month, 1), QLocale::ShortFormat); };
    // Six lines: the course, two tests, the map and its two topics. The answer gives the topics
    // weights of 0.6 and 0.4 but 57% and 46% are expected, so the program does not print
    // examWeight as it stands.
    QCOMPARE(lines.mid(kImportLines.size(), 6),
             (QStringList{"setup (0s, " + run.decision(AITask::setupSubject)
                              + "): Statistiek 1 · STAT1 · lang nl · Blok 3 · scale 10.0 pass 5.5",
                          // Earliest test first, whatever order the answer gave.
                          "  test: Deeltoets · multipleChoice · " + day(2)
                              + " confirmed=true · 30% · 60m · aids:  · pass:  · retake=false",
                          "  test: Tentamen · written · " + day(3)
                              + " confirmed=true · 70% · 180m · aids: rekenmachine · pass:  · retake=false",
                          "map (0s, 1 batch call(s)): 2 topics, 3 concepts, 3 cards",
                          "  0. Hypothesis tests (57%): p-value, Type I error",
                          "  1. Power (46%): Power"}));
    // Usage lines show the model's name from the provider's config, unlike the decision lines,
    // which show its label.
    const QString model = run.loopback ? "test-model" : "haiku";
    // After the import lines come the six above, two usage lines and the total.
    QCOMPARE(lines.size(), kImportLines.size() + 9);
    // The duration differs from run to run, so this line is matched by pattern; 200 is 120 prompt
    // plus 80 answer tokens.
    QVERIFY(lines[kImportLines.size() + 6].contains(QRegularExpression("^usage setupSubject: " + model + " 200 tokens, \\d+ms$")));
    QVERIFY(lines[kImportLines.size() + 7].startsWith("usage mapConcepts: " + model + " 200 tokens, "));
    // Two calls of 200 tokens, one for the setup and one for the map.
    QCOMPARE(lines.last(), QStringLiteral("TOTAL tokens 400"));
}

// Runs the built-in lecture through status check, map, quiz, grading and recall. Every AI step
// gets the same reply and picks out its own keys: the open question takes the top-level "awards"
// (0.5 of 1), the recall takes "score", "missed" and "wrong".
void TestAISelfTests::fullRunsTheWholeRoad() {
    QFETCH(QString, provider);
    StandIn run(provider, kStudyAnswer);
    const ProgramRun result = run.home.run({"--selftest"});
    QVERIFY2(result.finished && result.exitCode == 0, qPrintable(result.err));
    const QString lecture = QStringLiteral("Lecture 3 hypothesis testing.txt");
    const QStringList lines = result.errLines();
    // The expected kind comes from the same function, called with the file name alone, so this
    // test checks that the guess is printed and not which kind it is.
    const QString kind = Enums::label(guessMaterialKind(lecture, QString(), QString()));
    QCOMPARE(lines.mid(0, 13),
             (QStringList{run.loopback ? "provider loopback: Local server is running"
                                       : "provider claude-sub: Ready · 2.0.0 (Claude Code)",
                          "detected kind locally: " + kind,
                          "map: 2 topics, 3 concepts, 3 cards · " + run.decision(AITask::mapConcepts) + " · 0s",
                          "  - p-value: Probability of data at least as extreme as observed | Reject H0 when p < alpha",
                          "  - Type I error: Rejecting a true H0",
                          "  - Power: ",
                          "quiz: 3 questions · " + run.decision(AITask::generateQuiz) + " · 0s",
                          "  [multipleChoice] Wat is $u \\cdot v$ voor u = (1,2) en v = (3,4)? → 11",
                          "  [shortAnswer] Bereken u·v voor twee loodrechte vectoren. → $0$",
                          "  [shortAnswer] Noem $\\theta$ de hoek; wat is $\\cos\\theta$? → cos θ",
                          "local grade (closed question): 1.0/1.0 by local",
                          "AI grade (open question): 0.5/1.0, mistakes [\"incomplete\"] · " + run.decision(AITask::gradeAnswer)
                              + " · 0s",
                          "recall: score 0.5, missed 1, wrong 0 · " + run.decision(AITask::recallGaps)}));
    // Thirteen lines above, four usage lines (indexes 13 to 16) and the total.
    QCOMPARE(lines.size(), 18);
    const QString model = run.loopback ? "loopback/test-model" : "claude-sub/haiku";
    // The plus sign is escaped because it is part of the printed text, "in 120+cached 0 out 80".
    QVERIFY2(lines[13].contains(QRegularExpression("^usage mapConcepts: " + model + " in 120\\+cached 0 out 80 · \\d+ms · ok true$")),
             qPrintable(lines[13]));
    QVERIFY(lines[16].startsWith("usage recallGaps: "));
    // Map, quiz, the open question and recall make four calls: 4 × 200 = 800 tokens.
    QCOMPARE(lines.last(), QStringLiteral("TOTAL tokens %1 across 4 calls").arg(4 * (kPromptTokens + kAnswerTokens)));

    if (run.loopback) { // the built-in lecture reaches the map request whole
        // The map is the first request. value(0) gives an empty object when there is none, so the
        // check below fails instead of the test crashing.
        const QString mapPrompt =
            run.loopback->completions().value(0).value("messages").toArray().last().toObject().value("content").toString();
        QVERIFY(mapPrompt.contains(QStringLiteral("A Type II error is failing to reject a false H0 (probability beta). "
                                                  "Power = 1 - beta.")));
    }
}

// The setup row names a folder that does not exist, yet the provider's message is expected, so the
// provider is checked before the folder is read.
void TestAISelfTests::withoutAReadyProviderEachTestFails_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("quiz") << QStringList{"--selftest-quiz"} << "QUIZ FAILED: ";
    QTest::newRow("grade") << QStringList{"--selftest-grade"} << "GRADE FAILED: ";
    QTest::newRow("full") << QStringList{"--selftest"} << "SELFTEST FAILED: ";
    QTest::newRow("setup") << QStringList{"--selftest-setup", "no-such-folder"} << "SETUP SELFTEST FAILED: ";
}

void TestAISelfTests::withoutAReadyProviderEachTestFails() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, prefix);
    StandIn run("loopback", kStudyAnswer);
    // The constructor has already saved the address, so the program finds a provider in its
    // preferences but cannot reach it.
    run.loopback.reset(); // configured, but no server answers
    const ProgramRun result = run.home.run(arguments);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 1);
    // Only the last line is compared, which leaves room for lines that a self-test prints before
    // it gives up.
    QCOMPARE(result.errLines().last(), prefix + QStringLiteral("No AI provider is connected. Open Settings → AI providers."));
    QVERIFY2(!result.err.contains("batch grade:"), "no line after the failure");
}

// Creates a QCoreApplication, which the event loops in ProgramHome need, without asking for a
// display.
QTEST_GUILESS_MAIN(TestAISelfTests)
#include "test_ai_self_tests.moc"
