// The key store: the replace-and-remove rules over an in-memory store, and the
// real Secret Service store inside a private D-Bus session.
#include "ai/key_store.h"
#include "await_task.h"
#include "model/text_length.h"
#include "memory_key_store.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <qt6keychain/keychain.h>

#include <mutex>

namespace {
// The probe's environment: a home and data folders of its own, no display.
QProcessEnvironment isolatedEnvironment(const QTemporaryDir& home)
{
    // The copy of the system environment keeps PATH and the like, so the child programs can still
    // be found. The inserts then replace the folders, all of which lie below the temporary home.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.remove("DISPLAY");
    return environment;
}
} // namespace

// readKeyringKey and writeKeyringKey work on one store shared by the whole process. A test that
// swaps it with setKeyStore must put it back with nullptr before its own locals go away, because
// the store's function may refer to them.
class TestKeyStore : public QObject {
    Q_OBJECT

private slots:
    void replaceAndRemove()
    {
        ScopedMemoryKeyStore store;
        const QString account = providerKeyAccount("anthropic-api");
        QCOMPARE(account, QStringLiteral("provider.anthropic-api"));
        QVERIFY(!awaitTask(readKeyringKey(account)));

        awaitTask(writeKeyringKey(QStringLiteral("sk-1"), account));
        QCOMPARE(awaitTask(readKeyringKey(account)), std::optional<QString>("sk-1"));
        awaitTask(writeKeyringKey(QStringLiteral("sk-2"), account));
        QCOMPARE(awaitTask(readKeyringKey(account)), std::optional<QString>("sk-2"));
        // Writing the value that is already there must not add a second item: after three writes
        // to one account the store still holds one.
        awaitTask(writeKeyringKey(QStringLiteral("sk-2"), account));
        QCOMPARE(store->items.size(), 1);

        // The store keeps a key exactly as given, outer spaces included.
        awaitTask(writeKeyringKey(QStringLiteral("  spaced  "), account));
        QCOMPARE(awaitTask(readKeyringKey(account)), std::optional<QString>("  spaced  "));

        // An empty string and std::nullopt both mean removal. Neither may leave an empty item
        // behind, which the last check on items confirms.
        awaitTask(writeKeyringKey(QString(), account));
        QVERIFY(!awaitTask(readKeyringKey(account)));
        awaitTask(writeKeyringKey(QStringLiteral("sk-3"), account));
        awaitTask(writeKeyringKey(std::nullopt, account));
        QVERIFY(!awaitTask(readKeyringKey(account)));
        QVERIFY(store->items.isEmpty());
    }

    // A keyring that never answers holds up nobody: the read waits without
    // an event loop of its own, while timers and other coroutines run on.
    void unansweredKeyringBlocksNothing()
    {
        // The function passed in receives each job in place of the real keyring. This one does
        // nothing, so the job never finishes and the read stays suspended.
        setKeyStore(std::make_shared<SecretServiceKeyStore>([](QKeychain::Job&) {})); // never started
        bool readEnded = false;
        // The captures live in the lambda object and not in the coroutine's frame, so the lambda
        // needs a name that outlives the suspended call. Calling a temporary lambda would leave
        // readEnded behind a dangling reference.
        const auto read = [&readEnded]() -> QCoro::Task<> {
            co_await readKeyringKey(providerKeyAccount("anthropic-api"));
            readEnded = true;
        };
        bool otherEnded = false;
        const auto other = [&otherEnded]() -> QCoro::Task<> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(20));
            otherEnded = true;
        };
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(10);

        QElapsedTimer clock;
        clock.start();
        // A QCoro task starts running as soon as it is called and gives control back at its first
        // real suspension. A read that waited inside the call would show up in the clock on the
        // next line.
        QCoro::Task<> reading = read(); // returns at once, the job pending
        QVERIFY(clock.elapsed() < 100);
        QCoro::Task<> waiting = other();
        QTRY_VERIFY(otherEnded);
        // Five ticks of a 10 ms timer take about 50 ms, longer than the other coroutine's 20 ms
        // sleep, so the event loop must keep turning after that one has ended.
        QTRY_VERIFY(ticks >= 5);
        QVERIFY(!readEnded);
        setKeyStore(nullptr);
    }

    // Every keyring job runs on a thread other than the caller's, since the
    // keyring can block for seconds, and the caller resumes on its own thread
    // with the job's answer; a failed job reads nothing.
    void jobsRunOffTheCallersThread()
    {
        // The jobs add to the list from other threads, so each access to it takes the lock, the
        // final check included.
        std::mutex mutex;
        QList<QThread*> jobThreads;
        setKeyStore(std::make_shared<SecretServiceKeyStore>([&](QKeychain::Job& job) {
            {
                std::lock_guard lock(mutex);
                jobThreads << QThread::currentThread();
            }
            // Finishing the job by hand gives it an answer without touching a keyring on this
            // computer.
            job.emitFinishedWithError(QKeychain::NoBackendAvailable, QStringLiteral("no keyring here"));
        }));
        QThread* resumedOn = nullptr;
        const auto saveAndRead = [&resumedOn]() -> QCoro::Task<std::optional<QString>> {
            const QString account = providerKeyAccount("gemini-api");
            // The write makes two jobs, a removal and then an addition, and the read makes a
            // third. All three fail, yet the coroutine must still reach the read and come back
            // with an empty optional.
            co_await writeKeyringKey(QStringLiteral("sk-1"), account);
            const std::optional<QString> key = co_await readKeyringKey(account);
            // Placed after the last co_await, this records the thread on which the coroutine was
            // resumed, not the one on which it began.
            resumedOn = QThread::currentThread();
            co_return key;
        };
        QVERIFY(!awaitTask(saveAndRead()));
        setKeyStore(nullptr);
        QCOMPARE(resumedOn, QThread::currentThread());
        std::lock_guard lock(mutex);
        QCOMPARE(jobThreads.size(), 3); // remove, add, read
        QVERIFY(!jobThreads.contains(QThread::currentThread()));
    }

    void keyEndingShown()
    {
        QCOMPARE(lastCharacters(QStringLiteral("abc"), 4), QStringLiteral("abc"));
        QCOMPARE(lastCharacters(QStringLiteral("sk-abcdef"), 4), QStringLiteral("cdef"));
        const QString emoji = QString::fromUtf8("🔑");
        // The emoji takes two UTF-16 units, so the expected four characters are five QChars.
        // Cutting by units would give only "yz" and the emoji.
        QCOMPARE(lastCharacters(QStringLiteral("sk-xyz") + emoji, 4), QStringLiteral("xyz") + emoji);
    }

    void realSecretService()
    {
        const QString dbusRunSession = QStandardPaths::findExecutable("dbus-run-session");
        const QString keyringDaemon = QStandardPaths::findExecutable("gnome-keyring-daemon");
        if (dbusRunSession.isEmpty() || keyringDaemon.isEmpty())
            QSKIP("dbus-run-session or gnome-keyring-daemon is not installed");

        QTemporaryDir home;
        QProcessEnvironment environment = isolatedEnvironment(home);
        // The runtime folder also moves into the temporary home, so that the daemon's sockets stay
        // apart from those of the user's own session.
        environment.insert("XDG_RUNTIME_DIR", home.path());
        QProcess process;
        process.setProcessEnvironment(environment);
        // A fresh login keyring unlocked with a test password, then the probe.
        const QString script = QStringLiteral(
            "printf 'tolvi-test' | \"$1\" --unlock --components=secrets >/dev/null 2>&1 || exit 77\n"
            "exec \"$2\" roundtrip\n");
        // After the script, "sh" fills $0, so the daemon is $1 and the probe is $2. The exec puts
        // the probe in the shell's place, and its exit code comes back through dbus-run-session.
        process.start(dbusRunSession, {"--", "/bin/sh", "-c", script, "sh", keyringDaemon, TOLVI_KEYRING_PROBE});
        QVERIFY(process.waitForFinished(60000));
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        // The script exits with 77 only when the keyring daemon can't be started or unlocked. That
        // must be sorted out before the general check, which would count it as a failure; other
        // non-zero codes do fail the test.
        if (process.exitCode() == 77)
            QSKIP("no Secret Service could be started here");
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(errors));
    }

    void noKeyringStoresNothing()
    {
        QTemporaryDir home;
        QProcessEnvironment environment = isolatedEnvironment(home);
        // The address names a socket that doesn't exist, so connecting fails at once and the probe
        // can't find the bus of the user's session instead.
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-bus-here"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(TOLVI_KEYRING_PROBE, {"nobus"});
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        // No fallback file was written anywhere under the home folder.
        QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        // The search covers hidden files and all subfolders, and the data and config folders lie
        // under the same home. A file found here would mean that a key may have been written
        // outside the keyring, so its path is put in the failure message.
        QStringList written;
        while (files.hasNext())
            written << files.next();
        QVERIFY2(written.isEmpty(), qPrintable(written.join(", ")));
    }
};

QTEST_GUILESS_MAIN(TestKeyStore)
#include "test_key_store.moc"
