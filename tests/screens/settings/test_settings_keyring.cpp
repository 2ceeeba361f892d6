// The providers tab's keys in a real keyring: the probe runs in a private
// D-Bus session with a fresh, unlocked GNOME keyring of its own.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestSettingsKeyring : public QObject {
    Q_OBJECT

private slots:
    void savesAndDeletesKeysInTheKeyring()
    {
        const QString dbusRunSession = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        const QString keyringDaemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (dbusRunSession.isEmpty() || keyringDaemon.isEmpty())
            QSKIP("dbus-run-session or gnome-keyring-daemon is not installed");

        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        environment.remove(QStringLiteral("DISPLAY"));
        QProcess process;
        process.setProcessEnvironment(environment);
        const QString script = QStringLiteral(
            "printf 'tolvi-test' | \"$1\" --unlock --components=secrets >/dev/null 2>&1 || exit 77\n"
            "exec \"$2\"\n");
        process.start(dbusRunSession, {QStringLiteral("--"), QStringLiteral("/bin/sh"), QStringLiteral("-c"), script,
                                       QStringLiteral("sh"), keyringDaemon, QStringLiteral(TOLVI_SETTINGS_KEYRING_PROBE)});
        QVERIFY(process.waitForFinished(60000));
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        if (process.exitCode() == 77) QSKIP("no Secret Service could be started here");
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(errors));
    }
};

QTEST_GUILESS_MAIN(TestSettingsKeyring)
#include "test_settings_keyring.moc"
