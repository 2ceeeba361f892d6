// A new student's first hour, given as a student gives it: the pointer and
// the keys at the display (XTEST), under a window manager that places the
// windows and hands out the focus, with the real file chooser, and the
// store file read after each step. One journey uses the pointer where a
// student would; the other the keyboard alone.
#include "../journey.h"

#include "design/rich_text_pool.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "support/fixtures.h"
#include "support/test_stores.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// How long a step may take on a busy machine before the journey gives up on
// it; each wait ends as soon as what it waits for has come.
constexpr int kPatience = 60000;

class TestRealInput : public QObject {
    Q_OBJECT
    Journey m_journey;
    Fixtures m_fixtures;

    QQuickItem* content() const { return m_journey.window() ? m_journey.window()->contentItem() : nullptr; }

    static QQuickItem* find(QQuickItem* root, const std::function<bool(QQuickItem*)>& test) {
        if (!root) return nullptr;
        for (QQuickItem* kid : root->childItems()) {
            if (!kid->isVisible()) continue;
            if (test(kid)) return kid;
            if (QQuickItem* deeper = find(kid, test)) return deeper;
        }
        return nullptr;
    }
    QQuickItem* named(const QString& name) const {
        return find(content(), [&](QQuickItem* item) { return item->objectName() == name; });
    }
    // The item once it shows, enabled and at rest (null after `timeout`).
    QQuickItem* shown(const QString& name, int timeout = kPatience) const {
        QQuickItem* item = nullptr;
        QPointF at(-1, -1);
        const bool settled = QTest::qWaitFor([&] {
            item = named(name);
            if (!item || !item->isEnabled()) return false;
            const QPointF now = item->mapToScene({0, 0});
            const bool still = now == at;
            at = now;
            return still;
        }, timeout);
        if (!settled) qWarning("journey: %s does not show, enabled and at rest", qPrintable(name));
        return settled ? item : nullptr;
    }
    bool click(const QString& name) { return m_journey.click(shown(name)); }
    QVariant query(const QString& sql) { return m_fixtures.queryStoreFile(m_journey.storePath(), sql); }
    QObject* flow() const {
        QQuickItem* slot = named(QStringLiteral("slot:full.onboarding"));
        auto* view = slot ? slot->property("item").value<QQuickItem*>() : nullptr;
        return view ? view->property("model").value<QObject*>() : nullptr;
    }
    QObject* appState() const {
        QObject* shell = m_journey.window() ? m_journey.window()->property("shell").value<QObject*>() : nullptr;
        return shell ? shell->property("state").value<QObject*>() : nullptr;
    }
    QString focused() const {
        QQuickItem* item = m_journey.window() ? m_journey.window()->activeFocusItem() : nullptr;
        for (; item; item = item->parentItem())
            if (!item->objectName().isEmpty()) return item->objectName();
        return {};
    }
    // Tab until the focus is in the item named `name` (at most 30 presses),
    // once it shows; each press is counted once the focus has moved.
    bool tabTo(const QString& name) {
        if (!shown(name)) return false;
        for (int i = 0; i < 30 && focused() != name; ++i) {
            const QQuickItem* before = m_journey.window()->activeFocusItem();
            if (!m_journey.press(QStringLiteral("Tab"))) return false;
            if (!QTest::qWaitFor([&] { return m_journey.window()->activeFocusItem() != before; }, kPatience)) {
                qWarning("journey: Tab does not move the focus from %s", qPrintable(focused()));
                return false;
            }
        }
        return focused() == name;
    }
    void writeFile(const QString& relative, const QByteArray& text) {
        QFile file(m_journey.homePath(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Launches the program in the current home and waits for its window to
    // have the focus (the window manager gives it) and for onboarding.
    void launch() {
        QVERIFY(m_journey.launch({}));
        QTRY_VERIFY_WITH_TIMEOUT(m_journey.window()->isActive(), kPatience);
        QTRY_VERIFY_WITH_TIMEOUT(flow(), kPatience);
    }
    int step() const { return flow()->property("step").toInt(); }
    QObject* modelOf(const QString& name) const {
        QQuickItem* item = named(name);
        return item ? item->property("model").value<QObject*>() : nullptr;
    }
    QObject* runner() const { return modelOf(QStringLiteral("sessionRunner")); }
    // Presses `keys` and waits until `done` holds (at most `timeout`).
    bool pressUntil(const QString& keys, const std::function<bool()>& done, int timeout = kPatience) {
        return m_journey.press(keys) && QTest::qWaitFor(done, timeout);
    }
    // The connect step's rows: "name: detail" each.
    QString connectRows() const {
        QStringList rows;
        for (const QVariant& row : flow()->property("providerRows").toList())
            rows << row.toMap().value(QStringLiteral("name")).toString() + QStringLiteral(": ") +
                        row.toMap().value(QStringLiteral("detail")).toString();
        return rows.join(QStringLiteral("; "));
    }

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == u"xcb", "the journeys need an X display of their own");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is installed");
    }

    // Each journey ends with the program closed, also when it stops early.
    void cleanup() { m_journey.quit(); }

    // The course server asks for a key: the student adds it in the settings,
    // opened over the connect step by Ctrl+Comma, and the step finds the
    // server ready once they close.
    void keyAddedOverTheConnectStep() {
        m_journey.useHome(1);
        m_journey.forgetConnection();
        m_journey.demandKey(QStringLiteral("sk-course-key"));
        launch();
        for (int next = 1; next <= 4; ++next) {
            QVERIFY(click(QStringLiteral("primaryButton")));
            QTRY_COMPARE_WITH_TIMEOUT(step(), next, kPatience);
        }
        QVERIFY(!flow()->property("aiReady").toBool());
        QCOMPARE(query(QStringLiteral("SELECT onboarded FROM AppSettings")).toInt(), 0);

        // The settings open over the flow and take the pointer.
        QVERIFY(m_journey.press(QStringLiteral("ctrl+comma")));
        QVERIFY(click(QStringLiteral("section_ai")));
        QVERIFY(click(QStringLiteral("addProvider")));
        const auto ownServer = [this] {
            return find(content(), [](QQuickItem* item) {
                return item->objectName().startsWith(u"preset") &&
                       item->property("text").toString() == u"Other OpenAI-compatible";
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(ownServer(), kPatience);
        QVERIFY(m_journey.click(ownServer()));
        QTRY_VERIFY_WITH_TIMEOUT(!ownServer(), kPatience);
        if (!named(QStringLiteral("providerDetails")))
            QVERIFY(m_journey.click(find(shown(QStringLiteral("providerRow_custom")), [](QQuickItem* item) {
                return item->objectName() == u"providerHeader";
            })));
        const std::pair<const char*, QString> fields[] = {{"baseURL", m_journey.aiServerURL()},
                                                          {"modelName", QStringLiteral("journey-model")},
                                                          {"modelQuality", QStringLiteral("9")},
                                                          {"apiKey", QStringLiteral("sk-course-key")}};
        for (const auto& [name, text] : fields) {
            QVERIFY(click(QString::fromLatin1(name)));
            QVERIFY(m_journey.press(QStringLiteral("ctrl+a")));
            QVERIFY(m_journey.write(text));
            QVERIFY(m_journey.press(QStringLiteral("Tab")));
        }
        QVERIFY(click(QStringLiteral("saveKey")));
        QTRY_VERIFY_WITH_TIMEOUT(named(QStringLiteral("apiKey"))->property("text").toString().isEmpty(), kPatience);
        QVERIFY(m_journey.press(QStringLiteral("Escape")));
        QTRY_VERIFY_WITH_TIMEOUT(!named(QStringLiteral("settingsCard")), kPatience);
        // The connect step asks again once the settings close: the server
        // answers to the key.
        QTRY_VERIFY2_WITH_TIMEOUT(flow()->property("aiReady").toBool(), qPrintable(connectRows()), kPatience);
        QVERIFY(click(QStringLiteral("primaryButton")));
        QTRY_COMPARE_WITH_TIMEOUT(step(), 5, kPatience);
        m_journey.quit();
    }

    // By pointer: the drop zone clicked, two files and the course folder
    // named in the file chooser in one trip, the setup run, the first
    // subject in the store file.
    void firstHourByPointer() {
        m_journey.useHome(2);
        m_journey.demandKey({});
        const int folderFiles = m_journey.writeCourseFolder(QStringLiteral("Cell Biology"));
        writeFile(QStringLiteral("syllabus.txt"), "Cell Biology BIO1. Final exam: written, 120 minutes.\n");
        writeFile(QStringLiteral("exam 2025.txt"), "1. Where does water move in osmosis?\n");
        launch();
        for (int next = 1; next <= 5; ++next) {
            QVERIFY(click(QStringLiteral("primaryButton")));
            QTRY_COMPARE_WITH_TIMEOUT(step(), next, kPatience);
        }
        QVERIFY(flow()->property("aiReady").toBool());

        QVERIFY(click(QStringLiteral("subjectName")));
        QVERIFY(m_journey.write(QStringLiteral("Cell Biology")));
        QTRY_COMPARE_WITH_TIMEOUT(flow()->property("subjectName").toString(), QStringLiteral("Cell Biology"), kPatience);
        QVERIFY(click(QStringLiteral("dropZone")));
        QTRY_COMPARE_WITH_TIMEOUT(m_journey.chooserTitle(), QStringLiteral("Choose course files"), kPatience);
        QVERIFY(m_journey.write(QStringLiteral("\"Cell Biology\" \"exam 2025.txt\" \"syllabus.txt\"")));
        QVERIFY(m_journey.press(QStringLiteral("Return")));
        QTRY_COMPARE_WITH_TIMEOUT(flow()->property("itemNames").toStringList(),
                                  (QStringList{QStringLiteral("Cell Biology"), QStringLiteral("exam 2025.txt"),
                                               QStringLiteral("syllabus.txt")}), kPatience);
        // The folder is counted off the GUI thread: on a busy machine that takes a while.
        QTRY_COMPARE_WITH_TIMEOUT(flow()->property("fileCount").toInt(), folderFiles + 2, kPatience);
        QVERIFY(m_journey.chooserTitle().isEmpty());

        QVERIFY(click(QStringLiteral("primaryButton")));
        QTRY_COMPARE_WITH_TIMEOUT(flow()->property("phase").toInt(), 5, 120000);
        QCOMPARE(query(QStringLiteral("SELECT name FROM Subject")).toString(), QStringLiteral("Cell Biology"));
        QCOMPARE(query(QStringLiteral("SELECT count(*) FROM Material")).toInt(), folderFiles + 2);
        QVERIFY(m_journey.aiRequests() > 0);
        QVERIFY(click(QStringLiteral("primaryButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!flow(), kPatience);
        QTRY_COMPARE_WITH_TIMEOUT(query(QStringLiteral("SELECT onboarded FROM AppSettings")).toInt(), 1, kPatience);
        m_journey.quit();
    }

    // A study session by the keys alone over a library set up before: each
    // answer field has the keys as its question shows and Tab leaves it,
    // letter keys choose, Space on "Move down" changes an order, number keys
    // rate the flashcards, Ctrl+Return checks a recall, Ctrl+P pauses; then
    // the end, the report while the open answers are graded, and Today. The
    // store file holds what was typed, and no block of the ended session is
    // left open.
    void studySessionByKeyboard() {
        m_journey.useHome(4);
        m_journey.demandKey({});
        QDir().mkpath(QFileInfo(m_journey.storePath()).absolutePath());
        TestStores::demoAt(m_journey.storePath());
        QVERIFY(m_journey.launch({}));
        QTRY_VERIFY_WITH_TIMEOUT(m_journey.window()->isActive(), kPatience);
        QVERIFY(shown(QStringLiteral("todayPage")));

        // "Study now": recall, a quiz and flashcards.
        QVERIFY(m_journey.press(QStringLiteral("ctrl+Return")));
        QVERIFY(shown(QStringLiteral("startSession")));
        const auto chip = [this](const QString& type) { return named(QStringLiteral("chip_") + type); };
        for (const QString& type : {QStringLiteral("recall"), QStringLiteral("quiz"), QStringLiteral("flashcards")})
            QVERIFY2(shown(QStringLiteral("chip_") + type), qPrintable(type));
        for (const QString& type : {QStringLiteral("recall"), QStringLiteral("quiz"), QStringLiteral("flashcards"),
                                   QStringLiteral("learn"), QStringLiteral("explainBack"), QStringLiteral("workedProblem"),
                                   QStringLiteral("tutor"), QStringLiteral("practiceExam"), QStringLiteral("review")}) {
            if (!chip(type)) continue;
            const bool wanted = type == u"recall" || type == u"quiz" || type == u"flashcards";
            if (chip(type)->property("marked").toBool() == wanted) continue;
            QVERIFY2(tabTo(QStringLiteral("chip_") + type), qPrintable(type));
            QVERIFY(pressUntil(QStringLiteral("space"), [&] { return chip(type)->property("marked").toBool() == wanted; }));
        }
        for (const QString& type : {QStringLiteral("recall"), QStringLiteral("quiz"), QStringLiteral("flashcards")})
            QVERIFY2(chip(type) && chip(type)->property("marked").toBool(), qPrintable(type));
        QVERIFY(tabTo(QStringLiteral("startSession")));
        QVERIFY(m_journey.press(QStringLiteral("Return")));
        QTRY_VERIFY_WITH_TIMEOUT(runner(), kPatience);

        const QString recallText = QStringLiteral("Water crosses a membrane towards more solute.");
        const QString openText = QStringLiteral("Water moves across a membrane to the side with more solute.");
        bool recalled = false, rated = false;
        int ratedCards = 0;
        QSet<QString> kinds;               // the question kinds answered
        QHash<QString, QStringList> orders; // question prompt -> the order handed in
        for (int block = 0; block < 30 && !(recalled && rated && kinds.size() == 3); ++block) {
            QTRY_VERIFY2_WITH_TIMEOUT(runner()->property("mode").toString() == u"block",
                                      qPrintable(QStringLiteral("%1 after: recall %2, cards %3, kinds %4")
                                                     .arg(runner()->property("mode").toString())
                                                     .arg(recalled).arg(ratedCards)
                                                     .arg(QStringList(kinds.values()).join(u','))), kPatience);
            const QString type = runner()->property("glyph").toString();
            qInfo("journey: block %d is %s", block, qPrintable(type));
            const QVariant blockID = runner()->property("currentBlockID");
            if (type == u"recall" && !recalled) {
                QTRY_COMPARE_WITH_TIMEOUT(focused(), QStringLiteral("recallEditor"), kPatience);
                QVERIFY(m_journey.write(recallText));
                QVERIFY(pressUntil(QStringLiteral("Tab"), [&] { return focused() != u"recallEditor"; }));
                QVERIFY(m_journey.press(QStringLiteral("shift+Tab")));
                // Escape does nothing here.
                QVERIFY(m_journey.press(QStringLiteral("Escape")));
                QVERIFY(pressUntil(QStringLiteral("ctrl+Return"), [&] { return named(QStringLiteral("recallPercent")); }, kPatience));
                QVERIFY(pressUntil(QStringLiteral("Return"), [&] { return runner()->property("currentBlockID") != blockID; }));
                recalled = true;
            } else if (type == u"quiz") {
                for (int q = 0; q < 12 && !named(QStringLiteral("summaryContinue")); ++q) {
                    QObject* card = nullptr;
                    QTRY_VERIFY_WITH_TIMEOUT(((card = modelOf(QStringLiteral("quizCard"))) &&
                                              card->property("exists").toBool()) || named(QStringLiteral("summaryContinue")),
                                             kPatience);
                    if (named(QStringLiteral("summaryContinue"))) break;
                    const QString kind = card->property("inputKind").toString();
                    if (kind == u"choice") {
                        const QString first = card->property("optionLabels").toStringList().value(0);
                        QVERIFY(pressUntil(QStringLiteral("a"), [&] {
                            return card->property("selected").toStringList() == QStringList{first};
                        }));
                    } else if (kind == u"ordering") {
                        // The keys are on the first row's "Move down": Space swaps the first two.
                        QTRY_COMPARE(focused(), QStringLiteral("orderRow0"));
                        QStringList order = card->property("order").toStringList();
                        order.swapItemsAt(0, 1);
                        QVERIFY(pressUntil(QStringLiteral("space"), [&] { return card->property("order").toStringList() == order; }));
                        orders.insert(card->property("prompt").toString(), order);
                    } else {
                        QTRY_COMPARE_WITH_TIMEOUT(focused(), QStringLiteral("answerEditor"), kPatience);
                        QVERIFY(m_journey.write(openText));
                        QVERIFY(pressUntil(QStringLiteral("Tab"), [&] { return focused() != u"answerEditor"; }));
                        QCOMPARE(card->property("text").toString(), openText);
                    }
                    kinds.insert(kind);
                    QVERIFY(pressUntil(QStringLiteral("ctrl+Return"), [&] { return card->property("answered").toBool(); }));
                    const QVariant question = card->property("questionID");
                    QVERIFY(pressUntil(QStringLiteral("ctrl+Return"), [&] {
                        QObject* next = modelOf(QStringLiteral("quizCard"));
                        return named(QStringLiteral("summaryContinue")) || (next && next->property("questionID") != question);
                    }));
                }
                QVERIFY(shown(QStringLiteral("summaryContinue"), kPatience));
                QVERIFY(pressUntil(QStringLiteral("ctrl+Return"), [&] { return runner()->property("currentBlockID") != blockID; }));
            } else if (type == u"flashcards") {
                for (int card = 0; card < 40 && !named(QStringLiteral("cardsEnd")); ++card) {
                    QVERIFY(pressUntil(QStringLiteral("space"), [&] { return named(QStringLiteral("rate3")) || named(QStringLiteral("cardsEnd")); }));
                    if (named(QStringLiteral("cardsEnd"))) break;
                    const QString front = named(QStringLiteral("cardFront"))->property("text").toString();
                    QVERIFY(pressUntil(QStringLiteral("3"), [&] {
                        return named(QStringLiteral("cardsEnd")) || named(QStringLiteral("showAnswer"));
                    }));
                    ++ratedCards;
                    Q_UNUSED(front);
                }
                QVERIFY(pressUntil(QStringLiteral("Return"), [&] { return runner()->property("currentBlockID") != blockID; }));
                rated = ratedCards > 0;
            } else {
                // Whatever else the session holds is skipped, with nothing typed in it.
                QVERIFY(pressUntil(QStringLiteral("ctrl+Right"), [&] { return runner()->property("currentBlockID") != blockID; }));
            }
        }
        QVERIFY2(recalled && rated && kinds.size() == 3,
                 qPrintable(QStringLiteral("recall %1, cards %2, kinds %3").arg(recalled).arg(ratedCards).arg(QStringList(kinds.values()).join(u','))));

        // A pause and back.
        QVERIFY(pressUntil(QStringLiteral("ctrl+p"), [&] { return runner()->property("paused").toBool(); }));
        QVERIFY(pressUntil(QStringLiteral("ctrl+p"), [&] { return !runner()->property("paused").toBool(); }));

        // The end and the report, which never says there was nothing.
        QVERIFY(tabTo(QStringLiteral("endSession")));
        QVERIFY(pressUntil(QStringLiteral("Return"), [&] { return named(QStringLiteral("backToToday")); }));
        QObject* report = modelOf(QStringLiteral("sessionReport"));
        QVERIFY(report);
        // The report speaks the session's language (the subject's, while the
        // session is on screen).
        QTRY_VERIFY_WITH_TIMEOUT(report->property("verdict").toString() != localizedText("Grading your answers…"), kPatience);
        QVERIFY2(!report->property("verdict").toString().contains(
                     localizedText("No questions this session, so nothing was graded.")),
                 qPrintable(report->property("verdict").toString()));
        QVERIFY(pressUntil(QStringLiteral("ctrl+Return"), [&] { return !runner(); }));
        // Today is in the interface's own language again.
        QVERIFY(!interfaceLanguageOverride());
        QObject* today = modelOf(QStringLiteral("todayPage"));
        QVERIFY(today);
        QTRY_VERIFY_WITH_TIMEOUT(today->property("tiles").toList().value(0).toMap().value(QStringLiteral("title")) ==
                                     QStringLiteral("Cards due"), kPatience);
        m_journey.quit();

        // What the store file holds.
        auto store = ModelContext::open(m_journey.storePath());
        QVERIFY(store);
        const QList<StudySession*> sessions = store->fetch<StudySession>(
            [](const StudySession& s) { return s.endedAt().has_value() && !s.blocks().isEmpty(); });
        StudySession* session = nullptr;
        for (StudySession* s : sessions)
            if (!session || s->startedAt() > session->startedAt()) session = s;
        QVERIFY(session);
        int open = 0, choice = 0, ordering = 0;
        for (const StudyBlock* b : session->blocks()) {
            QVERIFY2(b->state() != u"active", "no block of an ended session is left open");
            if (b->type() == BlockType::recall && b->state() == u"done") QCOMPARE(b->userText(), recallText);
            for (const Question* q : b->questions()) {
                const Answer* a = q->latestAnswer();
                if (!a) continue;
                QVERIFY2(!a->gradedBy().isEmpty(), "every answer handed in is graded");
                QVERIFY(!a->text().contains(QLatin1Char('\t')));
                switch (q->type()) {
                case QuestionType::multipleChoice: ++choice; QCOMPARE(a->selected(), QStringList{q->options().value(0)}); break;
                case QuestionType::ordering: ++ordering; QCOMPARE(a->selected(), orders.value(q->prompt())); break;
                case QuestionType::open: ++open; QCOMPARE(a->text(), openText); break;
                default: break;
                }
            }
        }
        QVERIFY(open > 0 && choice > 0 && ordering > 0);
        const qint64 reviewed = store->count<Flashcard>(Where::ge(QStringLiteral("lastReview"), session->startedAt()));
        QCOMPARE(reviewed, qint64(ratedCards));
    }

    // By the keys alone: the window's own shortcuts stay off under the flow
    // while Ctrl+Comma opens the settings over it; the file chooser takes a
    // folder and a file typed by name.
    void firstHourByKeyboard() {
        m_journey.useHome(3);
        m_journey.demandKey({});
        const int folderFiles = m_journey.writeCourseFolder(QStringLiteral("Cell Biology"));
        writeFile(QStringLiteral("syllabus.txt"), "Cell Biology BIO1. Final exam: written, 120 minutes.\n");
        launch();
        for (int next = 1; next <= 5; ++next) {
            QVERIFY(m_journey.press(QStringLiteral("ctrl+Return")));
            QTRY_COMPARE_WITH_TIMEOUT(step(), next, kPatience);
        }
        QObject* state = appState();
        const QVariant route = state->property("route");
        // Search, the sidebar and the pages would act beneath the flow.
        QVERIFY(m_journey.press(QStringLiteral("ctrl+k ctrl+alt+s ctrl+2 ctrl+comma")));
        QVERIFY(shown(QStringLiteral("settingsCard")));
        QVERIFY(!state->property("sheets").toMap().contains(QStringLiteral("overlay.search")));
        QCOMPARE(state->property("route"), route);
        QVERIFY(m_journey.press(QStringLiteral("Escape")));
        QTRY_VERIFY_WITH_TIMEOUT(!named(QStringLiteral("settingsCard")), kPatience);

        QVERIFY(tabTo(QStringLiteral("subjectName")));
        QVERIFY(m_journey.write(QStringLiteral("Cell Biology")));
        QVERIFY(tabTo(QStringLiteral("dropZone")));
        QVERIFY(m_journey.press(QStringLiteral("Return")));
        QTRY_COMPARE_WITH_TIMEOUT(m_journey.chooserTitle(), QStringLiteral("Choose course files"), kPatience);
        QVERIFY(m_journey.write(QStringLiteral("\"Cell Biology\" \"syllabus.txt\"")));
        QVERIFY(m_journey.press(QStringLiteral("Return")));
        QTRY_COMPARE_WITH_TIMEOUT(flow()->property("itemNames").toStringList(),
                                  (QStringList{QStringLiteral("Cell Biology"), QStringLiteral("syllabus.txt")}), kPatience);
        QTRY_COMPARE_WITH_TIMEOUT(flow()->property("fileCount").toInt(), folderFiles + 1, kPatience);
        QTRY_COMPARE_WITH_TIMEOUT(flow()->property("subjectName").toString(), QStringLiteral("Cell Biology"), kPatience);

        QVERIFY(m_journey.press(QStringLiteral("ctrl+Return")));
        QTRY_COMPARE_WITH_TIMEOUT(flow()->property("phase").toInt(), 5, 120000);
        QCOMPARE(query(QStringLiteral("SELECT count(*) FROM Material")).toInt(), folderFiles + 1);
        QVERIFY(m_journey.press(QStringLiteral("ctrl+Return")));
        QTRY_VERIFY_WITH_TIMEOUT(!flow(), kPatience);
        QTRY_COMPARE_WITH_TIMEOUT(query(QStringLiteral("SELECT onboarded FROM AppSettings")).toInt(), 1, kPatience);
        m_journey.quit();
    }
};

int main(int argc, char** argv)
{
    // Rich text is drawn by web views, whose engine is set up before the application.
    RichTextPool::setUpWebEngine();
    QApplication app(argc, argv);
    TestRealInput test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_real_input.moc"
