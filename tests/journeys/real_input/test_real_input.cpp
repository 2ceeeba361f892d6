// A new student's first hour, given as a student gives it: the pointer and
// the keys at the display (XTEST), under a window manager that places the
// windows and hands out the focus, with the real file chooser, and the
// store file read after each step. One journey uses the pointer where a
// student would; the other the keyboard alone.
#include "../journey.h"

#include "design/rich_text_pool.h"
#include "support/fixtures.h"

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
