// The file chooser asks the desktop's portal when the session bus has one
// (here a portal of the test's own, on a connection of its own) and shows the
// program's own dialog where there is none or the portal fails.
#include "shell/file_chooser.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// A service name of the test's own keeps it apart from a real portal on the same bus.
const auto portalName = QStringLiteral("org.tolvi.test.Portal");
const auto portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
} // namespace

// Answers the two chooser calls over D-Bus. answer() records what was asked, returns a request
// path at once and sends the Response signal from that path later, or sends an error reply when
// refuse is set. Tests set refuse, code and uris to steer the answer, and read method, title and
// options to see the request. The slots are exported under the interface named in Q_CLASSINFO.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
    Q_PROPERTY(uint version READ version)
public:
    explicit FakePortal(const QDBusConnection& bus) : m_bus(bus) {}
    uint version() const { return 4; }

    // What the last call asked.
    QString method;
    QString title;
    QVariantMap options;
    // How the next call is answered.
    bool refuse = false;
    // In the portal's protocol 0 means files were chosen, 1 that the user cancelled and 2 that the
    // chooser ended some other way. It must be a uint for the signal to carry the D-Bus type "u".
    uint code = 0;
    QStringList uris;

public slots:
    // The message parameter is not part of the D-Bus signature. Qt fills it with the incoming
    // call, which answer() needs for the caller's name and for an error reply.
    QDBusObjectPath OpenFile(const QString&, const QString& title, const QVariantMap& options,
                             const QDBusMessage& message) {
        return answer(QStringLiteral("OpenFile"), title, options, message);
    }
    QDBusObjectPath SaveFile(const QString&, const QString& title, const QVariantMap& options,
                             const QDBusMessage& message) {
        return answer(QStringLiteral("SaveFile"), title, options, message);
    }

private:
    QDBusObjectPath answer(const QString& called, const QString& askedTitle, const QVariantMap& asked,
                           const QDBusMessage& message) {
        method = called;
        title = askedTitle;
        options = asked;
        if (refuse) {
            // Without this Qt would also send the empty path returned below as a normal reply.
            message.setDelayedReply(true);
            m_bus.send(message.createErrorReply(QDBusError::NotSupported, QStringLiteral("no chooser here")));
            return {};
        }
        // The request object's path, made as the portal makes it.
        QString sender = message.service().mid(1);
        // Object paths allow no dots. A caller ":1.42" with the token "t" gives
        // "/org/freedesktop/portal/desktop/request/1_42/t".
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString handle = portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') +
                               asked.value(QStringLiteral("handle_token")).toString();
        // Sent from the event loop, so that the reply with the handle goes out before the signal.
        // code and uris are read when the timer fires, not when the call arrives.
        QTimer::singleShot(0, this, [this, handle] {
            auto response = QDBusMessage::createSignal(handle, QStringLiteral("org.freedesktop.portal.Request"),
                                                       QStringLiteral("Response"));
            response << code << QVariantMap{{QStringLiteral("uris"), uris}};
            m_bus.send(response);
        });
        return QDBusObjectPath(handle);
    }

    QDBusConnection m_bus;
};

// Runs the shared FileChooser instance against FakePortal, so a session bus must be running.
// init() points the chooser at the fake portal again before each row, which undoes a refused or
// absent portal from the test before.
class TestFileChooser : public QObject {
    Q_OBJECT
    QDBusConnection m_bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal"));
    FakePortal* m_portal = nullptr;
    QTemporaryDir m_dir;

    // Hidden dialogs are passed over, because a closed one can still exist as a widget.
    static QFileDialog* ownDialog() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) return dialog;
        return nullptr;
    }
    // Asks for `request`; `chosen` is set when `done` runs.
    void ask(const FileChooser::Request& request, std::optional<QList<QUrl>>* chosen) {
        // The list is written through a pointer, so the caller's variable must still exist when
        // the callback runs. The optional tells "never called" apart from "called with an empty
        // list".
        FileChooser::instance()->choose(request, this, [chosen](const QList<QUrl>& urls) { *chosen = urls; });
    }

private slots:
    void initTestCase() {
        QVERIFY(m_bus.isConnected());
        m_portal = new FakePortal(m_bus);
        // The object is registered before the name, so a client that sees the name appear also
        // finds the object.
        QVERIFY(m_bus.registerObject(portalPath, m_portal, QDBusConnection::ExportAllSlots |
                                                               QDBusConnection::ExportAllProperties));
        QVERIFY(m_bus.registerService(portalName));
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Week 1")));
        for (const char* name : {"notes.txt", "slides.pdf"}) {
            QFile file(m_dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    void init() {
        m_portal->method.clear();
        m_portal->refuse = false;
        m_portal->code = 0;
        FileChooser::instance()->setPortalService(portalName);
        // Keeps the event loop running until the chooser has found the service; a test that
        // started earlier could get the program's own dialog.
        QTRY_VERIFY(FileChooser::instance()->usesPortal());
    }
    // reject() hides the dialog, so ownDialog() stops returning it and the loop ends.
    void cleanup() {
        while (QFileDialog* dialog = ownDialog()) dialog->reject();
    }

    // What each kind asks the portal, and what comes back.
    void portalRequests_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("multiple");
        QTest::addColumn<bool>("directory");
        QTest::newRow("files") << int(FileChooser::Files) << "OpenFile" << true << false;
        // Asks the portal for the same as "files": directory stays off, so folders cannot be mixed
        // in there.
        QTest::newRow("files and folders") << int(FileChooser::FilesAndFolders) << "OpenFile" << true << false;
        QTest::newRow("a folder") << int(FileChooser::Folder) << "OpenFile" << false << true;
        QTest::newRow("one file") << int(FileChooser::OpenFile) << "OpenFile" << false << false;
        QTest::newRow("save") << int(FileChooser::SaveFile) << "SaveFile" << false << false;
    }
    void portalRequests() {
        QFETCH(int, kind);
        QFETCH(QString, method);
        QFETCH(bool, multiple);
        QFETCH(bool, directory);
        const QString notes = m_dir.filePath(QStringLiteral("notes.txt"));
        m_portal->uris = {QUrl::fromLocalFile(notes).toString(), QUrl::fromLocalFile(m_dir.path()).toString(),
                          QStringLiteral("https://example.org/not-a-file")};
        std::optional<QList<QUrl>> chosen;
        ask({FileChooser::Kind(kind), QStringLiteral("Pick"), QStringLiteral("Add"),
             {QStringLiteral("Course files (*.pdf *.txt)")}, m_dir.path(), QStringLiteral("Cell Biology.json")},
            &chosen);
        QTRY_VERIFY(chosen);
        QCOMPARE(m_portal->method, method);
        QCOMPARE(m_portal->title, QStringLiteral("Pick"));
        QVERIFY(!ownDialog());
        // Only local files come back.
        QCOMPARE(*chosen, (QList<QUrl>{QUrl::fromLocalFile(notes), QUrl::fromLocalFile(m_dir.path())}));
        const QVariantMap& o = m_portal->options;
        QCOMPARE(o.value(QStringLiteral("accept_label")).toString(), QStringLiteral("Add"));
        // The folder travels as bytes in the file system's encoding with a closing zero byte, not
        // as a string.
        QCOMPARE(o.value(QStringLiteral("current_folder")).toByteArray(), QFile::encodeName(m_dir.path()) + '\0');
        // The filters arrive still packed, so their D-Bus signature is checked: a list of names,
        // each with a list of number and pattern pairs.
        QCOMPARE(o.value(QStringLiteral("filters")).value<QDBusArgument>().currentSignature(), QStringLiteral("a(sa(us))"));
        if (method == u"SaveFile") {
            QCOMPARE(o.value(QStringLiteral("current_name")).toString(), QStringLiteral("Cell Biology.json"));
        } else {
            QCOMPARE(o.value(QStringLiteral("multiple")).toBool(), multiple);
            QCOMPARE(o.value(QStringLiteral("directory")).toBool(), directory);
        }
    }

    // Cancelled in the portal: nothing is chosen and no other chooser shows
    // (the answer to a later request comes after the cancel's).
    void cancelled() {
        std::optional<QList<QUrl>> cancelled, later;
        m_portal->code = 1;
        ask({FileChooser::Files, QStringLiteral("Pick"), {}, {}, {}, {}}, &cancelled);
        // init() emptied method, so "OpenFile" shows that the first call has arrived. code must
        // not change before that, since both requests share it.
        QTRY_COMPARE(m_portal->method, QStringLiteral("OpenFile"));
        m_portal->code = 0;
        m_portal->uris = {QUrl::fromLocalFile(m_dir.path()).toString()};
        ask({FileChooser::Folder, QStringLiteral("Pick"), {}, {}, {}, {}}, &later);
        QTRY_VERIFY(later);
        QVERIFY(!cancelled);
        QVERIFY(!ownDialog());
    }

    // A portal that fails, before or after showing its chooser, leaves the
    // student with the program's own.
    void failingPortal_data() {
        QTest::addColumn<bool>("refuse");
        QTest::newRow("refused call") << true;
        QTest::newRow("failed chooser") << false;
    }
    void failingPortal() {
        QFETCH(bool, refuse);
        m_portal->refuse = refuse;
        // Has no effect in the "refused call" row, where answer() returns before it schedules a
        // response.
        m_portal->code = 2;
        std::optional<QList<QUrl>> chosen;
        ask({FileChooser::Files, QStringLiteral("Pick"), {}, {}, {}, {}}, &chosen);
        QTRY_VERIFY(ownDialog());
        QCOMPARE(ownDialog()->windowTitle(), QStringLiteral("Pick"));
        // After a refused call the chooser reports the same as with no portal at all; after a
        // response with code 2 it does not.
        QCOMPARE(FileChooser::instance()->mixesFilesAndFolders(), refuse);
    }

    // Without a portal the program's own dialog takes files and a folder in
    // one trip: Open takes a named folder instead of entering it.
    void ownDialogTakesFilesAndFolders() {
        FileChooser::instance()->setPortalService(QStringLiteral("org.tolvi.test.NoPortal"));
        QVERIFY(FileChooser::instance()->mixesFilesAndFolders());
        std::optional<QList<QUrl>> chosen;
        ask({FileChooser::FilesAndFolders, QStringLiteral("Add"), {}, {}, m_dir.path(), {}}, &chosen);
        // Looked up without waiting, so the dialog must already be visible when choose() returns.
        QFileDialog* dialog = ownDialog();
        QVERIFY(dialog);
        // This is the object name Qt gives the name field of its own file dialog; a native dialog
        // would have no such child.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        // Quotes separate several names in one field. The first two were made by initTestCase();
        // "missing.pdf" does not exist and must be absent from the result.
        name->setText(QStringLiteral("\"Week 1\" \"slides.pdf\" \"missing.pdf\""));
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_VERIFY(chosen);
        QCOMPARE(*chosen, (QList<QUrl>{QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("Week 1"))),
                                       QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("slides.pdf")))}));
    }
};

// QTEST_MAIN creates a QApplication here, which the dialogs need.
QTEST_MAIN(TestFileChooser)
#include "test_file_chooser.moc"
