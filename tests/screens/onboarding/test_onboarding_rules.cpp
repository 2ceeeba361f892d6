// The rules of the first-run screens that need no display: the layouts'
// arithmetic, the footer of each step, the connect rows, the answers written
// into the profiles, the file groups, the review's sentences and lists and
// the test row's conversions.
#include "app/startup.h"
#include "materials/material_folder.h"
#include "model/app_settings.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/subject.h"
#include "screens/onboarding/connect_rows.h"
#include "screens/onboarding/exam_fields.h"
#include "screens/onboarding/flow_geometry.h"
#include "screens/onboarding/onboarding_footer.h"
#include "screens/onboarding/profile_answers.h"
#include "screens/onboarding/setup_review.h"
#include "screens/onboarding/subject_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

using namespace FlowGeometry;
using Footer = OnboardingFooter::Footer;
using Action = OnboardingFooter::Action;

// Lets a data row carry a limit that may be missing. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {
// Children of one height keep the expected sizes easy to work out: two rows with a gap of 10 make
// 20 + 10 + 20 = 50.
QList<Size> sized(const QList<double>& widths, double height = 20) {
    QList<Size> out;
    for (double w : widths) out.append({w, height});
    return out;
}

// True for an empty list as well, so the number of values has to be checked apart from this.
bool finite(const QList<double>& values) {
    return std::all_of(values.cbegin(), values.cend(), [](double v) { return std::isfinite(v); });
}

// Makes the parent folders first, since the paths name subfolders that do not exist yet. `QVERIFY`
// returns without a value when it fails, which is why this helper must return void.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}
} // namespace

// Each slot checks one group of rules by calling plain functions and comparing what they return. A
// slot with a `_data` partner runs once for each row that partner adds. Where records are needed,
// the slot opens a store itself, so the slots share no state and can run in any order.
class TestOnboardingRules : public QObject {
    Q_OBJECT
private slots:
    void flowMeasures_data();
    void flowMeasures();
    void flowPlacesWhereItMeasured();
    void weightedWidths_data();
    void weightedWidths();

    void footerPerStep_data();
    void footerPerStep();

    void connectRows();

    void profileAnswersInStoreFile_data();
    void profileAnswersInStoreFile();

    void fileGroupsFromFolder();

    void reviewSentenceAndLists();

    void examFieldConversions();
};

// ---- flow layout ----

void TestOnboardingRules::flowMeasures_data() {
    // `size` is what measuring must give and `places` where the same children must land when laid
    // out from the point 0, 0.
    QTest::addColumn<QList<double>>("widths");
    QTest::addColumn<std::optional<double>>("limit");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<Size>("size");
    QTest::addColumn<QList<Point>>("places");

    QTest::newRow("empty") << QList<double>{} << std::optional<double>(100) << 10.0 << Size{0, 0} << QList<Point>{};
    QTest::newRow("unspecified width: one row") << QList<double>{40, 60, 30} << std::optional<double>() << 10.0
                                                << Size{150, 20} << QList<Point>{{0, 0}, {50, 0}, {120, 0}};
    // The first child stays although it does not fit, because a new row would be no wider. The
    // reported width is the limit, 0, and not the 60 of the widest child.
    QTest::newRow("width 0: a row each") << QList<double>{40, 60} << std::optional<double>(0) << 10.0
                                         << Size{0, 50} << QList<Point>{{0, 0}, {0, 30}};
    // The third child would start at 100 and end at 140, past 130. The width is that of the widest
    // row, 40 + 10 + 40 = 90, and not the whole limit.
    QTest::newRow("third wraps at 130") << QList<double>{40, 40, 40} << std::optional<double>(130) << 10.0
                                        << Size{90, 50} << QList<Point>{{0, 0}, {50, 0}, {0, 30}};
    // 40 + 10 + 40 + 10 + 40 is 140: a child that ends right on the limit stays in its row. The
    // slot below relies on this when it places children within their own measured width.
    QTest::newRow("ends exactly at 140") << QList<double>{40, 40, 40} << std::optional<double>(140) << 10.0
                                         << Size{140, 20} << QList<Point>{{0, 0}, {50, 0}, {100, 0}};
    // A child of 200 in a row of 100 is kept in the first row, so no empty row comes before it,
    // and the reported width is held to 100.
    QTest::newRow("wide child first stays") << QList<double>{200, 40} << std::optional<double>(100) << 10.0
                                            << Size{100, 50} << QList<Point>{{0, 0}, {0, 30}};
    // Three rows of 20 and two gaps of 10 make a height of 80. The last child cannot join the
    // second row, which the wide child has overrun.
    QTest::newRow("wide child later wraps, so does the next")
        << QList<double>{40, 200, 40} << std::optional<double>(100) << 10.0 << Size{100, 80}
        << QList<Point>{{0, 0}, {0, 30}, {0, 60}};
    // The second child would start at 70, already past 50. The same spacing separates the rows, so
    // the height is 20 + 60 + 20 = 100.
    QTest::newRow("spacing wider than the row") << QList<double>{10, 10} << std::optional<double>(50) << 60.0
                                                << Size{10, 100} << QList<Point>{{0, 0}, {0, 80}};
    // Comparisons with a value that is not a number are false, so such a limit needs a meaning of
    // its own: it counts as no limit, and the row is 40 + 10 + 40 = 90 wide.
    QTest::newRow("not a number as limit: one row") << QList<double>{40, 40} << std::optional<double>(qQNaN())
                                                    << 10.0 << Size{90, 20} << QList<Point>{{0, 0}, {50, 0}};
}

void TestOnboardingRules::flowMeasures() {
    QFETCH(QList<double>, widths);
    QFETCH(std::optional<double>, limit);
    QFETCH(double, spacing);
    QFETCH(Size, size);
    QFETCH(QList<Point>, places);
    const Size measured = measureFlow(sized(widths), limit, spacing);
    QCOMPARE(measured.width, size.width);
    QCOMPARE(measured.height, size.height);
    // Placing needs a real right edge. Without a usable limit the measured width serves, and it
    // must bring back the same single row.
    const double right = limit && std::isfinite(*limit) ? *limit : measured.width;
    QCOMPARE(placeFlow(sized(widths), 0, 0, right, spacing), places);
}

void TestOnboardingRules::flowPlacesWhereItMeasured() {
    // Rows of mixed heights: children share their row's top edge, and the
    // placed rows fill exactly the measured height.
    const QList<Size> children{{60, 10}, {60, 30}, {60, 20}, {60, 15}};
    // Two children take 60 + 6 + 60 = 126 of the 140, and a third would end at 192, so there are
    // two rows. Their heights are 30 and 20, the tallest child of each, which makes 30 + 6 + 20 =
    // 56.
    const Size measured = measureFlow(children, 140.0, 6);
    // The fourth argument is the right edge as a coordinate and not a width: left edge 5 plus the
    // limit of 140 gives 145.
    const QList<Point> places = placeFlow(children, 5, 7, 145, 6);
    // The second column starts at 5 + 60 + 6 = 71 and the second row at 7 + 30 + 6 = 43. The child
    // of height 10 does not pull the next row up.
    QCOMPARE(places, (QList<Point>{{5, 7}, {71, 7}, {5, 43}, {71, 43}}));
    // The last row is as tall as its third child, 20, not its last, 15. So 43 + 20 - 7 = 56, the
    // measured height.
    QCOMPARE(places.last().y + 20 - 7, measured.height);
}

// ---- weighted row ----

void TestOnboardingRules::weightedWidths_data() {
    QTest::addColumn<QList<double>>("weights");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<QList<double>>("widths");

    // Two gaps of 10 leave 300 of the 320. The weights 2, 1 and an assumed 1 sum to 4, so one unit
    // is 75.
    QTest::newRow("missing weights count 1") << QList<double>{2, 1} << 3 << 320.0 << 10.0
                                             << QList<double>{150, 75, 75};
    // 400 is left after one gap and is shared over 1 + 3. Had the third weight counted, the two
    // children would get only a small part of the row.
    QTest::newRow("surplus weights ignored") << QList<double>{1, 3, 100} << 2 << 410.0 << 10.0
                                             << QList<double>{100, 300};
    QTest::newRow("no children") << QList<double>{1} << 0 << 300.0 << 10.0 << QList<double>{};
    // Two gaps of 20 already exceed the width of 10. The space left is held at 0, so no child gets
    // a negative width.
    QTest::newRow("spacing exceeds width") << QList<double>{1, 1, 1} << 3 << 10.0 << 20.0
                                           << QList<double>{0, 0, 0};
    // Dividing by a weight sum of 0 would give no usable number, so the 200 left after the gap is
    // split evenly.
    QTest::newRow("zero weight sum shares equally") << QList<double>{0, 0} << 2 << 210.0 << 10.0
                                                    << QList<double>{100, 100};
    // An infinite weight left in the sum would turn shares into values that are not numbers. With
    // both bad weights at 0, the last child takes all 100.
    QTest::newRow("negative and infinite weights count 0")
        << QList<double>{-1, std::numeric_limits<double>::infinity(), 2} << 3 << 100.0 << 0.0
        << QList<double>{0, 0, 100};
    QTest::newRow("not a number as width") << QList<double>{1, 1} << 2 << qQNaN() << 10.0 << QList<double>{0, 0};
    // Five gaps of 12 leave 600, and the weights sum to 6, so a weight of 1.1 becomes 110.
    QTest::newRow("exam row") << QList<double>{1.1, 1.2, 1.5, 0.7, 0.7, 0.8} << 6 << 660.0 << 12.0
                              << QList<double>{110, 120, 150, 70, 70, 80};
}

void TestOnboardingRules::weightedWidths() {
    QFETCH(QList<double>, weights);
    QFETCH(int, count);
    QFETCH(double, width);
    QFETCH(double, spacing);
    QFETCH(QList<double>, widths);
    // The namespace has to be spelled out here: inside the class the bare name means the test slot
    // itself.
    const QList<double> got = FlowGeometry::weightedWidths(weights, count, width, spacing);
    QVERIFY(finite(got));
    // Equal sizes are settled before the loop, which indexes the expected list by positions in the
    // result. The tolerance absorbs rounding from weights such as 1.1, which have no exact binary
    // form.
    QCOMPARE(got.size(), widths.size());
    for (qsizetype i = 0; i < got.size(); ++i) QVERIFY2(std::abs(got[i] - widths[i]) < 1e-9, qPrintable(QString::number(got[i])));
}

// ---- footer ----

void TestOnboardingRules::footerPerStep_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("phase");
    QTest::addColumn<bool>("aiReady");
    QTest::addColumn<bool>("canSetUp");
    QTest::addColumn<Footer>("footer");

    // The phase, the AI and the set-up flags should matter only on certain steps. The rows for the
    // other steps vary them to show that the footer stays the same.
    QTest::newRow("welcome") << 0 << 0 << false << false << Footer{false, false, false, "Get started", true, Action::next};
    QTest::newRow("languages") << 1 << 0 << false << false << Footer{true, false, false, "Continue", true, Action::next};
    QTest::newRow("preferences") << 3 << 0 << true << true << Footer{true, false, false, "Continue", true, Action::next};
    // Only the title depends on a ready AI. Both rows stay pressable and use the same action, so a
    // student can go on without one.
    QTest::newRow("connect, none ready") << 4 << 0 << false << false
                                         << Footer{true, false, false, "Continue without AI", true, Action::leaveConnect};
    QTest::newRow("connect, one ready") << 4 << 0 << true << false
                                        << Footer{true, false, false, "Continue", true, Action::leaveConnect};
    QTest::newRow("subject, nothing given") << 5 << 0 << true << false
                                            << Footer{true, true, false, "Set it up", false, Action::setUp};
    // Compared with the row above, only the flag after the title changes, following `canSetUp`.
    // Here no AI is ready and the phase is already 3, and neither holds the button back.
    QTest::newRow("subject, something given") << 5 << 3 << false << true
                                              << Footer{true, true, false, "Set it up", true, Action::setUp};
    // Until phase 5 the last step has no action, whether the run is at phase 3 or has not begun.
    // Phase 5 turns the same title into a working button.
    QTest::newRow("setup running") << 6 << 3 << true << true
                                   << Footer{false, false, false, "Start studying", false, Action::none};
    QTest::newRow("setup not started") << 6 << 0 << false << false
                                       << Footer{false, false, false, "Start studying", false, Action::none};
    QTest::newRow("review") << 6 << 5 << false << false
                            << Footer{true, false, true, "Start studying", true, Action::finish};
    // A stored step can be any number. Past the last step the footer falls back to a plain
    // "Continue", and phase 5 does not bring the finish action with it.
    QTest::newRow("stored step out of range") << 9 << 5 << true << true
                                              << Footer{false, false, false, "Continue", true, Action::next};
}

void TestOnboardingRules::footerPerStep() {
    QFETCH(int, step);
    QFETCH(int, phase);
    QFETCH(bool, aiReady);
    QFETCH(bool, canSetUp);
    QFETCH(Footer, footer);
    QCOMPARE(OnboardingFooter::footerFor(step, phase, aiReady, canSetUp), footer);
}

// ---- connect rows ----

void TestOnboardingRules::connectRows() {
    // The name is the ID in capitals, so a row that mixed up the two would be noticed.
    const auto provider = [](const QString& id, ProviderKind kind, bool enabled) {
        return ProviderConfig{id, kind, id.toUpper(), enabled, {}, {}, {}};
    };
    // "claude" occurs twice, first disabled and then enabled. Both entries get a row, and only
    // "off" is dropped, which leaves five of the six.
    const QList<ProviderConfig> providers{
        provider("claude", ProviderKind::claudeCode, false), provider("codex", ProviderKind::codexCLI, false),
        provider("gemini", ProviderKind::geminiCLI, true),   provider("key", ProviderKind::anthropicAPI, true),
        provider("off", ProviderKind::openAICompatible, false), provider("claude", ProviderKind::claudeCode, true)};
    // "claude" has no entry at all, as before its first check has answered. "codex" and "gemini"
    // differ in the last flag, which decides between logging in and installing.
    const QHash<QString, ProviderStatus> statuses{{"codex", {false, "Not logged in", true}},
                                                  {"gemini", {false, "Not installed", false}},
                                                  {"key", {true, "Key saved", true}}};
    const QList<ConnectRows::Row> rows = ConnectRows::rows(providers, statuses);
    // Tools are listed enabled or not; another kind only when enabled.
    QCOMPARE(rows.size(), 5);
    // A missing status reads as still checking and already offers the login, with the tool's own
    // command.
    QCOMPARE(rows[0], (ConnectRows::Row{"claude", "CLAUDE", false, "Checking…", "Log in", "claude"}));
    QCOMPARE(rows[1], (ConnectRows::Row{"codex", "CODEX", false, "Not logged in", "Log in", "codex"}));
    // With the last status flag false the command installs the tool and, because of `&&`, starts
    // it only if that worked.
    QCOMPARE(rows[2], (ConnectRows::Row{"gemini", "GEMINI", false, "Not installed", "Install",
                                        "npm i -g @google/gemini-cli && gemini"}));
    QCOMPARE(rows[3], (ConnectRows::Row{"key", "KEY", true, "Key saved", {}, {}}));

    // Only an enabled provider makes the AI ready.
    QVERIFY(ConnectRows::aiReady(providers, statuses));
    // "codex" is ready here but disabled, and the enabled providers have no status, so nothing
    // counts as ready.
    QHash<QString, ProviderStatus> disabledReady{{"codex", {true, "Logged in", true}}};
    QVERIFY(!ConnectRows::aiReady(providers, disabledReady));
    QVERIFY(!ConnectRows::aiReady(providers, {}));
    // A ready tool shows no button.
    QVERIFY(ConnectRows::rows(providers, disabledReady)[1].action.isEmpty());
}

// ---- the answers in the profiles ----

void TestOnboardingRules::profileAnswersInStoreFile_data() {
    QTest::addColumn<QStringList>("favourites");
    QTest::addColumn<QStringList>("extras");
    QTest::addColumn<QString>("tone");
    QTest::addColumn<QString>("rhythm");
    QTest::addColumn<QStringList>("storedFavourites");
    QTest::addColumn<QString>("cramTone");
    QTest::addColumn<qint64>("focus");
    QTest::addColumn<qint64>("pause");

    QTest::newRow("untouched") << QStringList{"recall", "quiz", "flashcards"} << QStringList{"examples"} << "direct"
                               << "25/5" << QStringList{"recall", "quiz", "flashcards"} << "direct" << 25LL << 5LL;
    // The favourites go in as an unordered set, so the stored order cannot be the order of
    // choosing: recall, flashcards, practiceExam comes from the blocks' own order. A Socratic tone
    // reaches "Weekly" only; "Cram" ends up direct.
    QTest::newRow("declaration order, Socratic") << QStringList{"practiceExam", "flashcards", "recall"}
                                                 << QStringList{"analogies", "mnemonics"} << "socratic" << "90/15"
                                                 << QStringList{"recall", "flashcards", "practiceExam"} << "direct"
                                                 << 90LL << 15LL;
    // Choosing nothing is an answer too: the list is stored empty and not filled up with defaults.
    // Unlike the Socratic tone, "coach" is taken over by "Cram".
    QTest::newRow("nothing chosen, coach") << QStringList{} << QStringList{} << "coach" << "45/10" << QStringList{}
                                           << "coach" << 45LL << 10LL;
    // The 90 is readable, but its partner is not. The text is then rejected as a whole and gives
    // 25 and 5, not 90 with a default pause.
    QTest::newRow("rhythm without two numbers") << QStringList{"tutor"} << QStringList{"examples"} << "friendly"
                                                << "90/x/" << QStringList{"tutor"} << "friendly" << 25LL << 5LL;
}

void TestOnboardingRules::profileAnswersInStoreFile() {
    QFETCH(QStringList, favourites);
    QFETCH(QStringList, extras);
    QFETCH(QString, tone);
    QFETCH(QString, rhythm);
    QFETCH(QStringList, storedFavourites);
    QFETCH(QString, cramTone);
    QFETCH(qint64, focus);
    QFETCH(qint64, pause);

    // The inner block closes the first store before the file is opened again, so the checks below
    // see what was written to disk and not objects still in memory.
    QTemporaryDir dir;
    const QString path = dir.filePath("study.store");
    {
        auto store = ModelContext::open(path);
        Startup::ensureDefaults(*store);
        // Set before the answers are applied. In the rows without "mnemonics", applying them would
        // switch this off if "Cram" took over that choice like the other two.
        store->profileNamed("Cram")->setUseMnemonics(true);
        ProfileAnswers answers;
        answers.studyLanguage = "nl";
        answers.favourites = QSet<QString>(favourites.cbegin(), favourites.cend());
        answers.extras = QSet<QString>(extras.cbegin(), extras.cend());
        answers.tone = readTone(tone);
        answers.rhythm = rhythm;
        ProfileQuestions::applyProfileAnswers(*store, answers);
        // A failed save ends the test here, before the checks could run against an incomplete
        // file.
        QVERIFY(store->trySave());
    }
    auto store = ModelContext::open(path);
    StudyProfile* weekly = store->profileNamed("Weekly");
    StudyProfile* cram = store->profileNamed("Cram");
    QCOMPARE(weekly->favouriteBlocks(), storedFavourites);
    QCOMPARE(weekly->useExamples(), extras.contains("examples"));
    QCOMPARE(weekly->useAnalogies(), extras.contains("analogies"));
    QCOMPARE(weekly->useMnemonics(), extras.contains("mnemonics"));
    QCOMPARE(weekly->toneRaw(), tone);
    QCOMPARE(weekly->focusMinutes(), focus);
    QCOMPARE(weekly->breakMinutes(), pause);
    // "Cram" is compared with "Weekly" for examples and analogies because it follows the answers
    // there. For mnemonics and tone it has values of its own.
    QCOMPARE(cram->useExamples(), weekly->useExamples());
    QCOMPARE(cram->useAnalogies(), weekly->useAnalogies());
    QCOMPARE(cram->useMnemonics(), true); // "Cram" keeps its own
    QCOMPARE(cram->toneRaw(), cramTone);
    QCOMPARE(store->currentSettings()->studyLanguage(), QStringLiteral("nl"));
    QCOMPARE(store->currentSettings()->activeProfileName(), QStringLiteral("Weekly"));
}

// ---- the files of the first subject ----

void TestOnboardingRules::fileGroupsFromFolder() {
    QTemporaryDir dir;
    const QString course = dir.filePath("Statistics");
    // Eight of these eleven names are course files. The other three stand for a hidden file, the
    // lock file an office program leaves beside an open document, and an archive.
    for (const char* name : {"Slides/week 1.pptx", "Slides/week 2.pptx", "Slides/week 10.pptx",
                             "Old exams/exam 2023.pdf", "Old exams/answers 2023.pdf", "Old exams/answers 2022.pdf",
                             "Old exams/exam 2022.pdf", ".hidden.pdf", "Slides/~$week 1.docx", "archive.zip",
                             "notes.txt"})
        touch(course + "/" + name);
    const QUrl folder = QUrl::fromLocalFile(course);
    const QUrl single = QUrl::fromLocalFile(course + "/notes.txt");

    // A duplicate in the same drop and one already accepted are left out.
    const QList<QUrl> urls = SubjectFiles::addUnique({folder}, {single, folder, single});
    QCOMPARE(urls, (QList<QUrl>{folder, single}));

    const QList<FileEntry> files = expandFolders(urls);
    QStringList names;
    for (const FileEntry& f : files) names << f.url.fileName();
    QVERIFY2(!names.contains(".hidden.pdf") && !names.contains("~$week 1.docx") && !names.contains("archive.zip"),
             qPrintable(names.join(", ")));
    QCOMPARE(files.size(), 9); // eight in the folder, the single file again on its own

    // The nine files split into three slide decks, two answer keys, two practice exams and
    // notes.txt twice. Keys and exams lie in the same folder, so only the file name can tell them
    // apart.
    const QList<SubjectFiles::KindGroup> groups = SubjectFiles::groupByKind(files);
    QStringList order;
    for (const auto& g : groups) order << Enums::rawValue(g.kind) + "=" + QString::number(g.items.size());
    // Equal counts go by raw value: answerKey before slides.
    // Three slide decks first; then equal counts by raw value, answer keys
    // before practice exams.
    QCOMPARE(order.first(), QStringLiteral("slides=3"));
    // Both groups are looked up first, because `indexOf` gives -1 for a missing one and a missing
    // answer key would then pass the order check. Only their relative order is checked, as the
    // notes form a further group.
    QVERIFY2(order.contains("answerKey=2") && order.contains("practiceExam=2")
                 && order.indexOf("answerKey=2") < order.indexOf("practiceExam=2"),
             qPrintable(order.join(", ")));
    QCOMPARE(SubjectFiles::kindTags(groups).first(), QStringLiteral("Slides · 3"));
}

// ---- the review ----

void TestOnboardingRules::reviewSentenceAndLists() {
    // Nothing here is read back from a file, so a store in memory is enough.
    auto store = ModelContext::openInMemory();
    auto* subject = store->insert(new Subject("Statistics"));
    // Kind and status are given as raw text, which lets a material carry a kind the program does
    // not know. A linked ID only has to be non-empty here; "A" and "B" name no stored material.
    const auto material = [&](const QString& name, const QString& kind, const QString& status = "extracted",
                              const QString& linked = {}) {
        auto* m = store->insert(new Material(name));
        m->setKindRaw(kind);
        m->setStatus(status);
        m->setLinkedMaterialID(linked);
        m->setSubject(subject);
    };
    // Without anything: no lines, no failures, the no-map tail.
    QCOMPARE(SetupReview::materialLines(*subject), QStringList());
    QVERIFY(!SetupReview::failureLine(*subject));
    // Without a folder the sentence leaves that part out, and without topics it ends in the advice
    // on getting a map.
    QCOMPARE(SetupReview::summary(*subject, std::nullopt, 0),
             QStringLiteral("I read 0 files. No map yet: connect an AI and press Rebuild map on the subject's page."));
    QCOMPARE(SetupReview::mapCounts(*subject), QStringLiteral("0 topics · 0 concepts · 0 flashcards"));

    material("w1.pdf", "slides");
    material("exam 1.pdf", "practiceExam", "extracted", "A");
    material("exam 2.pdf", "practiceExam", "extracted", "B");
    material("exam 3.pdf", "practiceExam");
    material("key.pdf", "answerKey");
    material("lecture.m4a", "audio", "failed");
    material("guide.pdf", "courseGuide", "failed");
    material("odd.bin", "notAKind");
    // The failed recording is still listed, so failing does not take a material out of the counts.
    // The unknown kind is no error either. "2 linked" counts only the practice exams with an ID,
    // leaving out "exam 3.pdf".
    QCOMPARE(SetupReview::materialLines(*subject),
             (QStringList{"1 slide deck", "3 practice exams, 2 linked to answer keys", "1 recording", "2 other files"}));
    // Both failures are counted but only the first in the list is named. The invisible marks
    // around the name isolate its writing direction, so a right-to-left file name cannot reorder
    // the sentence. `value_or` turns a missing line into a plain mismatch.
    QCOMPARE(SetupReview::failureLine(*subject).value_or(""), QString::fromUtf8("2 failed, first: \u2068lecture.m4a\u2069"));
    // The guide's name is found although reading that file failed.
    QCOMPARE(SetupReview::courseGuideName(*subject).value_or(""), QStringLiteral("guide.pdf"));

    auto* topic = store->insert(new Topic("Tests", 0));
    topic->setSubject(subject);
    // The topic and its concepts are what switch the sentence below from "No map yet" to "built a
    // map". Five concepts against one topic also test plural and singular.
    for (int i = 0; i < 5; ++i) store->insert(new Concept(QString("C%1").arg(i), i))->setTopic(topic);
    QCOMPARE(SetupReview::summary(*subject, QString("Course"), 8),
             QString::fromUtf8("I read 8 files from the folder “\u2068Course\u2069” and built a map. Fix anything "
                               "that looks off. You can change all of it later."));
    QCOMPARE(SetupReview::mapCounts(*subject), QStringLiteral("1 topic · 5 concepts · 0 flashcards"));
    // Up to four names are shown in full, with no "+0" behind them. Beyond that the last chip
    // counts the rest: 5 - 4 = 1 and 12 - 4 = 8.
    QCOMPARE(SetupReview::conceptChips({"a", "b", "c", "d"}), (QStringList{"a", "b", "c", "d"}));
    QCOMPARE(SetupReview::conceptChips({"a", "b", "c", "d", "e"}), (QStringList{"a", "b", "c", "d", "+1"}));
    QCOMPARE(SetupReview::conceptChips(QStringList(12, "x")).last(), QStringLiteral("+8"));

    // Graded tests are left out; equal dates keep the list order.
    const QDateTime day(QDate(2026, 6, 1), QTime(9, 0));
    // Attached as late, first, graded, second. By date the graded test would lead, so its absence
    // shows that it was filtered out. "First" and "Second" share a date and keep their order,
    // which needs a stable sort.
    auto* late = store->insert(new Exam("Late", day.addDays(3)));
    auto* first = store->insert(new Exam("First", day));
    auto* graded = store->insert(new Exam("Graded", day.addDays(-5)));
    auto* second = store->insert(new Exam("Second", day));
    graded->setRealGrade(7.5);
    for (Exam* e : {late, first, graded, second}) e->setSubject(subject);
    QCOMPARE(SetupReview::listedExams(*subject), (QList<Exam*>{first, second, late}));
}

// ---- the test row ----

void TestOnboardingRules::examFieldConversions() {
    // A fixed locale keeps month names and decimal signs independent of the machine the test runs
    // on.
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    QCOMPARE(ExamFields::dateLabel(QDateTime(QDate(2026, 5, 12), QTime(9, 0)), english), QStringLiteral("Tue 12 May 2026"));
    QCOMPARE(ExamFields::typeLabel("written"), QStringLiteral("Written, open questions"));
    // An unknown type gets the label of the written test, so the field is not left blank.
    QCOMPARE(ExamFields::typeLabel("nonsense"), QStringLiteral("Written, open questions"));
    QCOMPARE(ExamFields::typeLabel("multipleChoice"), QStringLiteral("Multiple choice"));

    QCOMPARE(ExamFields::weightPercent(1), std::optional<qint64>(100));
    // 0.125 is exact in binary, so 12.5 is a true half. It rounds away from zero on both sides, to
    // 13 and -13.
    QCOMPARE(ExamFields::weightPercent(0.125), std::optional<qint64>(13));
    QCOMPARE(ExamFields::weightPercent(-0.125), std::optional<qint64>(-13));
    QCOMPARE(ExamFields::weightPercent(qQNaN()), std::optional<qint64>());
    QCOMPARE(ExamFields::weightPercent(std::numeric_limits<double>::infinity()), std::optional<qint64>());
    // A finite number too, but its percentage is far beyond what `qint64` holds, and converting it
    // would be undefined. It gives no value, like the two above.
    QCOMPARE(ExamFields::weightPercent(1e300), std::optional<qint64>());
    // The entry is a percentage and the result a share from 0 to 1: 40 becomes 0.4, while 150 and
    // -5 are held to the ends of the range.
    QCOMPARE(ExamFields::weightFromEntry("150", english), std::optional<double>(1));
    QCOMPARE(ExamFields::weightFromEntry("-5", english), std::optional<double>(0));
    QCOMPARE(ExamFields::weightFromEntry("40", english), std::optional<double>(0.4));
    // Text that is only partly a number is refused whole and not read as 4. An empty entry also
    // gives no value, which a caller can tell apart from a weight of 0.
    QCOMPARE(ExamFields::weightFromEntry("4x", english), std::optional<double>());
    QCOMPARE(ExamFields::weightFromEntry("", english), std::optional<double>());

    QCOMPARE(ExamFields::passMarkText(5.5, english), QStringLiteral("5.5"));
    QCOMPARE(ExamFields::passMarkText(qQNaN(), english), QString());
    // The comma is the Dutch decimal sign, so the same locale has to be used for reading an entry
    // as for showing it.
    QCOMPARE(ExamFields::passMarkFromEntry("6,5", QLocale(QLocale::Dutch)), std::optional<double>(6.5));
    // Unlike the weight, a pass mark is not held to a range. It only has to be a finite number, so
    // "inf" and "nan" give no value.
    QCOMPARE(ExamFields::passMarkFromEntry("-3", english), std::optional<double>(-3));
    QCOMPARE(ExamFields::passMarkFromEntry("inf", english), std::optional<double>());
    QCOMPARE(ExamFields::passMarkFromEntry("nan", english), std::optional<double>());

    // Only 100 and 4 are checked as having a label of their own here. The other numbers tried, 7
    // and one that is not a number, fall back to 1–10.
    QCOMPARE(ExamFields::scaleLabel(100), QString::fromUtf8("0–100"));
    QCOMPARE(ExamFields::scaleLabel(4), QString::fromUtf8("A–F"));
    QCOMPARE(ExamFields::scaleLabel(7), QString::fromUtf8("1–10"));
    QCOMPARE(ExamFields::scaleLabel(qQNaN()), QString::fromUtf8("1–10"));
}

// Starts a core application without a window system, so the slots must not use anything that needs
// a GUI application.
QTEST_GUILESS_MAIN(TestOnboardingRules)
#include "test_onboarding_rules.moc"
