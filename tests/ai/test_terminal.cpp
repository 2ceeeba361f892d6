// Commands started in the desktop's terminal: the argument forms of the
// emulators, a stand-in emulator on PATH that records what it was given,
// and a desktop without one.
#include "ai/terminal.h"
#include "model/errors.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks the launch description on its own first, then a real start through PATH, then the error
// when PATH offers no emulator. The last two change PATH for the whole process and put it back.
class TestTerminal : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the slot of the same name once per row. Only the separator between the
    // emulator's options and the command differs.
    void argumentForms_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QString>("separator");
        QTest::newRow("debian's choice") << "/usr/bin/x-terminal-emulator" << "-e";
        QTest::newRow("gnome-terminal") << "/usr/bin/gnome-terminal" << "--";
        QTest::newRow("konsole") << "/usr/bin/konsole" << "-e";
        QTest::newRow("xterm") << "/usr/bin/xterm" << "-e";
    }
    void argumentForms()
    {
        QFETCH(QString, emulator);
        QFETCH(QString, separator);
        // The operators, quotes and `$HOME` would reveal any added quoting or early expansion.
        const QString command = QStringLiteral("npm i -g @openai/codex && codex login; echo '$HOME'");
        const Terminal::Launch launch = Terminal::launchFor(emulator, command);
        QCOMPARE(launch.program, emulator);
        QCOMPARE(launch.arguments.value(0), separator);
        // After `-c` and its script, sh takes the next argument as `$0` and the command as `$1`.
        // The script evaluates the command, then replaces itself with `$0` as a login shell, so
        // the window stays usable afterwards.
        QCOMPARE(launch.arguments.mid(1, 3), QStringList({"/bin/sh", "-c", "eval \"$1\"; exec \"$0\" -l"}));
        // The command line is an argument of its own, as written.
        QCOMPARE(launch.arguments.last(), command);
        // Separator, three for sh, `$0` and the command make six.
        QCOMPARE(launch.arguments.size(), 6);
    }

    void startsTheEmulatorFoundOnPath()
    {
        QTemporaryDir bin;
        const QString record = bin.filePath(QStringLiteral("arguments"));
        QFile script(bin.filePath(QStringLiteral("x-terminal-emulator")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The arguments go to a .tmp file that is then renamed, so once the record exists it is
        // complete.
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + record.toUtf8() + ".tmp\"\n"
                     "mv \"" + record.toUtf8() + ".tmp\" \"" + record.toUtf8() + "\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The stand-in comes first; the rest of PATH stays for the tools it runs.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);
        QCOMPARE(Terminal::findEmulator(), std::optional<QString>(script.fileName()));
        Terminal::run(QStringLiteral("claude"));
        qputenv("PATH", path);
        // The emulator is a process of its own, so its record may appear only after `run` has
        // returned.
        QTRY_VERIFY(QFile::exists(record));
        QFile written(record);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // One argument per line; the skipped empty part is the one after the last newline.
        const QStringList arguments = QString::fromUtf8(written.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(arguments.value(0), QStringLiteral("-e"));
        QCOMPARE(arguments.last(), QStringLiteral("claude"));
    }

    void noEmulatorSaysWhatToDo()
    {
        QTemporaryDir empty;
        const QByteArray path = qgetenv("PATH");
        // PATH holds nothing but an empty folder, so no emulator can be found there.
        qputenv("PATH", empty.path().toLocal8Bit());
        QVERIFY(!Terminal::findEmulator());
        try {
            Terminal::run(QStringLiteral("gemini"));
            // Reached only if `run` returns without throwing.
            QFAIL("no error");
        } catch (const SystemError& error) {
            QVERIFY2(error.message().startsWith(QStringLiteral("No terminal program was found.")), qPrintable(error.message()));
            // The message ends with the command, so the user can run it by hand.
            QVERIFY(error.message().endsWith(QStringLiteral("gemini")));
        }
        qputenv("PATH", path);
    }
};

QTEST_GUILESS_MAIN(TestTerminal)
#include "test_terminal.moc"
