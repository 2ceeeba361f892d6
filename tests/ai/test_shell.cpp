// The process runner, the blocking runner, the tool locator, the image note
// and the private working folder, with real child processes.
#include "ai/ai_types.h"
#include "ai/shell.h"
#include "model/private_files.h"
#include "script_helpers.h"

#include "await_task.h"
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Runs the text as one `-c` argument of /bin/sh and blocks until the task is done, so the tests
// read as plain sequences. Passing `{}` for the input gives an empty optional, meaning no input at
// all.
Shell::Result runScript(const QString& script, std::optional<QString> input = std::nullopt, double timeout = 60,
                        QMap<QString, QString> env = {}, std::optional<QString> cwd = std::nullopt)
{
    return awaitTask(Shell::run("/bin/sh", {"-c", script}, std::move(input), std::move(cwd), std::move(env),
                                     timeout));
}
} // namespace

// Each test drives a real child process or a real folder and checks what comes back. Expected
// values are fixed texts, or paths inside temporary folders made by the test itself, so the
// results do not depend on the tools installed on the machine.
class TestShell : public QObject {
    Q_OBJECT

private slots:
    // The first pipeline writes in the background while the second writes in the foreground, and
    // `wait` holds the shell until both are done. A runner that read one pipe to its end before
    // the other would hang: the second writer blocks on its full pipe and the shell never exits.
    void drainsBothPipesWhileTheChildWrites()
    {
        // 3 MB to each pipe at the same time: far beyond any pipe buffer.
        const Shell::Result result = runScript(
            "head -c 3000000 /dev/zero | tr '\\0' o & head -c 3000000 /dev/zero | tr '\\0' e >&2; wait; exit 4");
        // `tr` turns the zero bytes into ASCII letters, one byte per character, so the text length
        // equals the byte count.
        QCOMPARE(result.stdoutText.size(), 3000000);
        QCOMPARE(result.stderrText.size(), 3000000);
        QVERIFY(result.stdoutText.startsWith("ooo") && result.stderrText.endsWith("eee"));
        // The child's own exit code arrives as it is, not reduced to success or failure.
        QCOMPARE(result.status, 4);
    }

    void writesInputThenClosesIt()
    {
        // `cat` writes while it is still reading, so input and output must move together. The
        // non-ASCII tail takes several bytes per accented letter and comes last, so a lost final
        // chunk or a wrong encoding shows up in the comparison.
        const QString big = QString(2000000, QLatin1Char('i')) + QString::fromUtf8("ünïcode");
        QCOMPARE(runScript("cat", big).stdoutText, big);
        // No input: the child reads end of file at once.
        QCOMPARE(runScript("cat; echo end").stdoutText, QStringLiteral("end\n"));
        // A child that closes its input early does not upset the runner.
        const Shell::Result early = runScript("exec 0<&-; echo closed", QString(3000000, QLatin1Char('x')));
        // `exec 0<&-` closes the child's input, so most of the 3 MB has no reader and the write
        // fails. That failure must neither end the test process nor hide the child's normal output
        // and status.
        QCOMPARE(early.stdoutText, QStringLiteral("closed\n"));
        QCOMPARE(early.status, 0);
    }

    void invalidUtf8IsReplaced()
    {
        // Octal 377 is the byte 0xFF, which cannot occur in UTF-8. It becomes a single U+FFFD and
        // its neighbours survive.
        const Shell::Result result = runScript("printf 'a\\377b'");
        QCOMPARE(result.stdoutText, QStringLiteral("a\uFFFDb"));
    }

    // The `sleep` started by the shell inherits both pipes. If only the shell ended, a reader
    // waiting for end of file would still sit there until the 30 seconds were over.
    void timeoutKeepsPartialOutput()
    {
        QElapsedTimer clock;
        clock.start();
        const Shell::Result result = runScript("echo partial; echo note >&2; sleep 30; echo never", {}, 0.5);
        // The bound lies between the 0.5 second limit and the 30 second sleep: wide enough for a
        // slow machine, yet still proof that the sleep was cut short.
        QVERIFY(clock.elapsed() < 20000);
        QCOMPARE(result.stdoutText, QStringLiteral("partial\n"));
        QCOMPARE(result.stderrText, QStringLiteral("note\n"));
        // For a child ended by a signal, `status` holds the signal number instead of an exit code.
        QCOMPARE(result.status, SIGTERM);
    }

    // The empty trap makes the shell ignore SIGTERM, and the loop never ends by itself. Only the
    // stronger signal can finish it, which the status confirms, and the output from before the
    // timeout must still be there.
    void childIgnoringTermIsKilled()
    {
        QElapsedTimer clock;
        clock.start();
        const Shell::Result result =
            runScript("trap '' TERM; echo stubborn; while :; do sleep 0.1; done", {}, 0.5);
        QVERIFY(clock.elapsed() < 20000);
        QCOMPARE(result.stdoutText, QStringLiteral("stubborn\n"));
        QCOMPARE(result.status, SIGKILL);
    }

    // Failing to start is reported by an exception, not by a status, so callers can tell it from a
    // tool that ran and failed.
    void childThatCannotStartThrows()
    {
        QVERIFY_THROWS_EXCEPTION(SystemError,
                                 awaitTask(Shell::run("/nonexistent/tool", {}, {}, {}, {}, 5)));
        QTemporaryDir dir;
        const QString notExecutable = dir.filePath("plain");
        // Opening for writing creates the file without execute permission. This covers a path that
        // exists but cannot be run, next to the missing path above.
        QFile(notExecutable).open(QIODevice::WriteOnly);
        QVERIFY_THROWS_EXCEPTION(SystemError, awaitTask(Shell::run(notExecutable, {}, {}, {}, {}, 5)));
    }

    void searchPathAndEnvironment()
    {
        QTemporaryDir home;
        ScopedEnv fakeHome("HOME", home.path().toUtf8());
        // These folders come first in the child's search path; the third depends on HOME, which is
        // why HOME points to a temporary folder.
        const QString prefix = "/opt/homebrew/bin:/usr/local/bin:" + home.path() + "/.local/bin:";
        {
            ScopedEnv noPath = ScopedEnv::unset("PATH");
            // With no PATH at all, the prefix is followed by /usr/bin:/bin.
            QCOMPARE(Shell::childEnvironment({}).value("PATH"), prefix + "/usr/bin:/bin");
        }
        {
            ScopedEnv minimal("PATH", "/minimal");
            QCOMPARE(Shell::childEnvironment({}).value("PATH"), prefix + "/minimal");
            // A PATH given by the caller replaces the whole value, prefix included.
            QCOMPARE(Shell::childEnvironment({{"PATH", "/only"}}).value("PATH"), QStringLiteral("/only"));
        }
        // The same rules seen from inside a real child. Only the start of PATH is checked, since
        // the rest comes from the machine.
        const Shell::Result result = runScript("printf '%s|%s' \"$PATH\" \"$EXTRA\"", {}, 10, {{"EXTRA", "yes"}});
        QVERIFY2(result.stdoutText.startsWith(prefix), qPrintable(result.stdoutText));
        QVERIFY(result.stdoutText.endsWith("|yes"));
    }

    void workingFolder()
    {
        QTemporaryDir dir;
        // The temporary folder may be reached through a symbolic link, so the expected path is
        // resolved first. `trimmed` drops the newline printed by `pwd`.
        QCOMPARE(runScript("pwd", {}, 10, {}, dir.path()).stdoutText.trimmed(),
                 QFileInfo(dir.path()).canonicalFilePath());
    }

    void runAndCaptureReturnsStdoutOnly()
    {
        // The trailing `cat` returns only if its input is at end of file, so this also checks that
        // the child does not wait for input.
        QCOMPARE(runAndCapture("/bin/sh", {"-c", "echo out; echo err >&2; cat"}), QStringLiteral("out\n"));
        // Unlike `Shell::run`, invalid UTF-8 yields an empty string here, not a replacement
        // character.
        QCOMPARE(runAndCapture("/bin/sh", {"-c", "printf 'a\\377'"}), QString());
        QVERIFY_THROWS_EXCEPTION(SystemError, runAndCapture("/nonexistent/tool", {}));
        // A command that hangs is stopped at its timeout.
        QElapsedTimer clock;
        clock.start();
        // The 300 counts milliseconds: as seconds it would outlast the sleep and miss the 20
        // second bound below.
        QCOMPARE(runAndCapture("/bin/sh", {"-c", "echo early; sleep 30"}, 300), QStringLiteral("early\n"));
        QVERIFY(clock.elapsed() < 20000);
    }

    void locatorSearchOrder()
    {
        QTemporaryDir home;
        ScopedEnv fakeHome("HOME", home.path().toUtf8());
        // The process id in the name keeps a tool installed on the machine from matching.
        const QString tool = "tolvi-fake-tool-" + QString::number(::getpid());
        const QString inBun = writeScript(home.path() + "/.bun/bin", tool, "exit 0\n");
        QCOMPARE(locateTool(tool, ""), std::optional<QString>(inBun));

        // Both folders now hold the tool, and .local/bin wins over .bun/bin.
        const QString inLocal = writeScript(home.path() + "/.local/bin", tool, "exit 0\n");
        QCOMPARE(locateTool(tool, ""), std::optional<QString>(inLocal));

        const QString configured = writeScript(home.path() + "/chosen", "mytool", "exit 0\n");
        // The configured path wins over both folders, even though its file name differs from the
        // tool's.
        QCOMPARE(locateTool(tool, configured), std::optional<QString>(configured));
        // A configured path that is missing or not executable is skipped silently.
        QCOMPARE(locateTool(tool, home.path() + "/missing"), std::optional<QString>(inLocal));
        QFile::setPermissions(configured, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(locateTool(tool, configured), std::optional<QString>(inLocal));
    }

    void locatorAsksTheLoginShell()
    {
        QTemporaryDir dir;
        const QString toolFolder = dir.filePath("userpath");
        const QString tool = writeScript(toolFolder, "tolvi-login-only", "exit 0\n");
        // A stand-in login shell: reports -l and -c, prints blank lines around
        // its answer, and runs the script with the given positional arguments.
        const QString shell = writeScript(dir.filePath("bin"), "fakeshell",
                                          "[ \"$1\" = -lc ] || exit 9\nshift\nprintf '\\n\\n'\nscript=\"$1\"; shift\n"
                                          "PATH='" + toolFolder + "' /bin/sh -c \"$script\" \"$@\"\nprintf '\\n'\n");
        ScopedEnv loginShell("SHELL", shell.toUtf8());
        QTemporaryDir home;
        ScopedEnv fakeHome("HOME", home.path().toUtf8());

        // The blank lines around the shell's answer must not end up in the path.
        QCOMPARE(locateTool("tolvi-login-only", ""), std::optional<QString>(tool));
        QVERIFY(!locateTool("tolvi-not-there", ""));
        // The name is an argument, never part of the script.
        const QString marker = dir.filePath("pwned");
        QVERIFY(!locateTool("x; touch " + marker, ""));
        QVERIFY(!QFile::exists(marker));

        // A shell that prints a message instead of a path finds nothing.
        const QString chatty = writeScript(dir.filePath("bin"), "chatty", "echo 'claude: aliased to foo'\n");
        ScopedEnv chattyShell("SHELL", chatty.toUtf8());
        QVERIFY(!locateTool("claude-xyz", ""));
    }

    void imageNote()
    {
        const QString prompt = "Read this.\n";
        QCOMPARE(appendImageNote(prompt, {}), prompt);
        // A blank line separates the note from the prompt. Paths are plain local ones, so the
        // space stays a space, and no newline follows the last.
        QCOMPARE(appendImageNote("P", {QUrl::fromLocalFile("/tmp/a b.png"), QUrl::fromLocalFile("/x/c.jpg")}),
                 QStringLiteral("P\n\nImages to read (local files):\n/tmp/a b.png\n/x/c.jpg"));
    }

    void privateFolders()
    {
        QTemporaryDir runtime;
        ScopedEnv xdg("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        const QString folder = privateTempFolder("tolvi-test-private");
        QCOMPARE(folder, runtime.filePath("tolvi-test-private"));
        struct stat info {};
        // `lstat` looks at the entry itself, so a symbolic link would not pass for the folder it
        // points to.
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 0777), 0700);
        QCOMPARE(info.st_uid, ::getuid());

        // A link planted at the name is never used.
        QTemporaryDir elsewhere;
        // The link leads to a real folder of the same user, so a check that followed links would
        // accept it.
        QVERIFY(QFile::link(elsewhere.path(), runtime.filePath("tolvi-test-link")));
        const QString replaced = privateTempFolder("tolvi-test-link");
        QVERIFY(replaced != runtime.filePath("tolvi-test-link"));
        QVERIFY(QFileInfo(replaced).isDir() && !QFileInfo(replaced).isSymLink());

        // Without a runtime folder: under the temporary folder, with the user id.
        ScopedEnv noRuntime = ScopedEnv::unset("XDG_RUNTIME_DIR");
        const QString fallback = privateTempFolder("tolvi-test-private");
        QVERIFY(fallback.endsWith("tolvi-test-private-" + QString::number(::getuid())));
        // This folder lies outside the QTemporaryDir objects, so the test removes it itself.
        QDir(fallback).removeRecursively();

        // Two calls must give the same existing folder.
        const QString shared = workFolder();
        QCOMPARE(workFolder(), shared);
        QVERIFY(QFileInfo(shared).isDir());
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestShell)
#include "test_shell.moc"
