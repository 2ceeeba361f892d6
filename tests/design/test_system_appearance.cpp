// The appearance follows the desktop's colour-scheme setting live, through a
// stand-in of the freedesktop settings portal on the test's own session bus.
#include "design/system_appearance.h"
#include "design/theme.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
// The class info of FakePortal repeats this name, since moc needs a literal there. The two must
// agree, or calls and signals would use different interfaces.
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");

// The portal's settings interface with one value, color-scheme.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // A QDBusConnection is a handle to a shared connection, so the copy sends signals from the
    // same bus connection that exports the object.
    explicit FakePortal(QDBusConnection connection) : m_connection(connection) {}
    uint scheme = 0;

    // Tells listeners, as the portal does, that a setting changed.
    void change(const QString& group, const QString& key, uint value) {
        // Only the colour scheme is stored, so a later Read() agrees with the signal. Other
        // settings are announced but leave the value alone.
        if (group == QLatin1String("org.freedesktop.appearance") && key == QLatin1String("color-scheme")) scheme = value;
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("SettingChanged"));
        // The signal wraps the value once, whereas Read() wraps it twice, so both forms pass
        // through the reader.
        signal << group << key << QVariant::fromValue(QDBusVariant(QVariant::fromValue(value)));
        m_connection.send(signal);
    }

public slots:
    // Older portals wrap the value twice; the reader takes either form.
    QDBusVariant Read(const QString& group, const QString& key) {
        if (group != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
            return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(0u))));
        // The inner variant must hold a uint, the type of the stored scheme; a plain int would go
        // over the bus as another type.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(scheme))));
    }

private:
    QDBusConnection m_connection;
};

} // namespace

// QTest runs the slots in the order declared, and they share one portal whose scheme carries over
// from test to test.
class TestSystemAppearance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void colorSchemeValues();
    void followsThePortalLive();
    void themeChoiceOverridesTheSystem();
    void cleanupTestCase();

private:
    // A connection object needs a name. This one refers to no open connection and is replaced in
    // initTestCase().
    QDBusConnection m_portalBus{QStringLiteral("none")};
    std::unique_ptr<FakePortal> m_portal;
};

void TestSystemAppearance::initTestCase() {
    if (!QDBusConnection::sessionBus().isConnected()) QSKIP("No session bus (run the tests under dbus-run-session)");
    // A connection under its own name, apart from the shared sessionBus(), so the portal can be
    // closed without touching that one.
    m_portalBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal"));
    QVERIFY(m_portalBus.isConnected());
    m_portal = std::make_unique<FakePortal>(m_portalBus);
    m_portal->scheme = 1; // prefers dark
    // The object is exported before the service name is taken, so anyone who sees the name can
    // already call Read().
    QVERIFY(m_portalBus.registerObject(kPath, m_portal.get(), QDBusConnection::ExportAllSlots));
    QVERIFY2(m_portalBus.registerService(kService), "another settings portal owns the name on this bus");
}

void TestSystemAppearance::cleanupTestCase() {
    // Null when initTestCase() skipped before making the portal, so there is nothing to undo.
    if (!m_portal) return;
    // The name is given up explicitly, because disconnecting does not close the connection while
    // m_portalBus and the portal still hold it.
    m_portalBus.unregisterService(kService);
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
}

void TestSystemAppearance::colorSchemeValues() {
    QCOMPARE(SystemAppearance::darkFromColorScheme(1), std::optional<bool>(true));
    QCOMPARE(SystemAppearance::darkFromColorScheme(2), std::optional<bool>(false));
    // An empty result means no preference, which differs from false, a stated wish for light.
    // Unknown values such as 7 count as no preference too.
    QCOMPARE(SystemAppearance::darkFromColorScheme(0), std::nullopt);
    QCOMPARE(SystemAppearance::darkFromColorScheme(7), std::nullopt);
}

void TestSystemAppearance::followsThePortalLive() {
    SystemAppearance appearance;
    QTRY_VERIFY(appearance.dark());
    // Made only after dark has been reached, so the first change is not counted.
    QSignalSpy changed(&appearance, &SystemAppearance::darkChanged);
    m_portal->change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2);
    QTRY_COMPARE(changed.count(), 1);
    QVERIFY(!appearance.dark());
    // Another setting is no concern of ours.
    m_portal->change(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"), 1);
    m_portal->change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"), 1);
    // That nothing happens cannot be polled for, so the test waits a fixed time. Both signals
    // carry 1, and taking either for the colour scheme would turn the appearance dark.
    QTest::qWait(200);
    QCOMPARE(changed.count(), 1);
    // No preference: the window palette decides, and the offscreen palette is light.
    m_portal->change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
    // Dark must be reached first; otherwise the check after the next signal would pass on the
    // light left from before.
    QTRY_VERIFY(appearance.dark());
    m_portal->change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 0);
    QTRY_VERIFY(!appearance.dark());
}

void TestSystemAppearance::themeChoiceOverridesTheSystem() {
    // Set directly, without a signal, because the test before left 0. The theme has to learn of it
    // by reading.
    m_portal->scheme = 1;
    Theme* theme = Theme::instance();
    QTRY_VERIFY(theme->dark()); // "system", and the portal prefers dark
    QCOMPARE(theme->ink().rgb(), qRgb(0xED, 0xED, 0xF0));
    QSignalSpy repaint(theme, &Theme::darkChanged);
    theme->setAppearance(QStringLiteral("light"));
    // An explicit choice takes effect within the call, so signal and colours are checked without
    // waiting.
    QCOMPARE(repaint.count(), 1);
    QCOMPARE(theme->ink().rgb(), qRgb(0x11, 0x11, 0x13));
    QCOMPARE(theme->card().rgb(), qRgb(0xF6, 0xF6, 0xF8));
    // The system changing its mind does not move an explicit choice.
    m_portal->change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2);
    theme->setAppearance(QStringLiteral("dark"));
    QVERIFY(theme->dark());
    m_portal->change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
    // Lets both portal signals arrive while the explicit choice is in force.
    QTest::qWait(100);
    QVERIFY(theme->dark());
    theme->setAppearance(QStringLiteral("system"));
    // Back on "system" the theme must listen again: the portal last said dark, so this change to
    // light has to show.
    m_portal->change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2);
    QTRY_VERIFY(!theme->dark());
}

QTEST_MAIN(TestSystemAppearance)
#include "test_system_appearance.moc"
