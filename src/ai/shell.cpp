/*
 * Starts command-line tools as child processes, collects their output and finds where they are
 * installed. Each child leads its own process group, so a timeout or a cancel can signal it
 * together with what it started. The asynchronous runner suspends until the child finishes while
 * timers and the cancel token act on it; the short blocking runner waits in place. Locating a tool
 * tries known paths first and asks the login shell only when they fail, in a blocking and an
 * awaitable form that share the same helpers.
 */
#include "ai/shell.h"

#include "ai/ai_types.h"
#include "model/private_files.h"

#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>
#include <QTimer>

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// How long a child gets between SIGTERM and SIGKILL.
constexpr int kKillGraceMs = 2000;
// The same after the student cancelled: the call is to end at once.
constexpr int kCancelGraceMs = 300;
// How long the login shell may take to name a tool.
constexpr int kLocateTimeoutMs = 5000;

// Children run in a process group of their own, so that a timeout also
// reaches whatever a tool's launcher script started.
void startOwnProcessGroup() { ::setpgid(0, 0); }

// A negative pid addresses the whole group; if that fails, the child alone is signalled. The guard
// matters because processId() is 0 once the child has ended, and kill with 0 would signal this
// program's own group.
void signalProcessGroup(const QProcess& process, int signal)
{
    const qint64 pid = process.processId();
    if (pid <= 0)
        return;
    if (::kill(-pid_t(pid), signal) != 0)
        ::kill(pid_t(pid), signal);
}

QProcessEnvironment toProcessEnvironment(const QMap<QString, QString>& map)
{
    QProcessEnvironment environment;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        environment.insert(it.key(), it.value());
    return environment;
}

// The isFile test is needed because folders usually carry the executable bit too.
bool isExecutableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// Tries SHELL, then the user's passwd entry, then /bin/sh. The passwd entry sits in storage that a
// later call may overwrite, so its text is copied at once.
QString loginShell()
{
    const QString fromEnvironment = qEnvironmentVariable("SHELL");
    if (!fromEnvironment.isEmpty() && isExecutableFile(fromEnvironment))
        return fromEnvironment;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_shell && *entry->pw_shell) {
        const QString fromPasswd = QString::fromLocal8Bit(entry->pw_shell);
        if (isExecutableFile(fromPasswd))
            return fromPasswd;
    }
    return QStringLiteral("/bin/sh");
}

// True when `path` is a real folder (not a link) owned by this user, now
// with mode 0700.
} // namespace

namespace Shell {

// Later inserts replace earlier ones, so a PATH in `extra` wins outright over the one built here.
// With home /home/u and PATH /usr/bin the result is
// /opt/homebrew/bin:/usr/local/bin:/home/u/.local/bin:/usr/bin.
QMap<QString, QString> childEnvironment(const QMap<QString, QString>& extra)
{
    QMap<QString, QString> environment;
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    for (const QString& key : system.keys())
        environment.insert(key, system.value(key));
    const QString oldPath = system.contains(QStringLiteral("PATH")) ? system.value(QStringLiteral("PATH"))
                                                                     : QStringLiteral("/usr/bin:/bin");
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/opt/homebrew/bin:/usr/local/bin:") + QDir::homePath()
                                                   + QStringLiteral("/.local/bin:") + oldPath);
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        environment.insert(it.key(), it.value());
    return environment;
}

// Arguments are taken by value because the coroutine outlives the caller's expression. The lambdas
// below capture locals by reference, which works because those live in the coroutine frame until
// the child has finished.
QCoro::Task<Result> run(QString program, QStringList arguments, std::optional<QString> stdinText,
                        std::optional<QString> cwd, QMap<QString, QString> env, double timeoutSeconds,
                        CancelToken cancel)
{
    if (cancel.isCancelled())
        throw AIError::cancelled();
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (cwd)
        process.setWorkingDirectory(*cwd);
    process.setProcessEnvironment(toProcessEnvironment(childEnvironment(env)));
    // Runs in the child between fork and exec, so the group id equals the child's pid, as
    // signalProcessGroup expects.
    process.setChildProcessModifier(startOwnProcessGroup);

    QByteArray out;
    QByteArray err;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                     [&] { out += process.readAllStandardOutput(); });
    QObject::connect(&process, &QProcess::readyReadStandardError, &process,
                     [&] { err += process.readAllStandardError(); });

    process.start(QIODevice::ReadWrite);
    // Blocks until the child has started or failed to; after that processId() is valid.
    if (!process.waitForStarted(-1))
        throw SystemError(SystemError::Domain::process, process.error(), process.errorString());

    // Ending a child that outlives its time: SIGTERM first, SIGKILL after a grace.
    int signalSent = 0;
    QTimer killTimer;
    killTimer.setSingleShot(true);
    QObject::connect(&killTimer, &QTimer::timeout, &process, [&] {
        if (process.state() != QProcess::NotRunning) {
            signalSent = SIGKILL;
            signalProcessGroup(process, SIGKILL);
        }
    });
    QTimer termTimer;
    termTimer.setSingleShot(true);
    // The first stage asks the child to end and arms the second. signalSent remembers the last
    // signal for the status worked out at the end.
    QObject::connect(&termTimer, &QTimer::timeout, &process, [&] {
        if (process.state() != QProcess::NotRunning) {
            signalSent = SIGTERM;
            signalProcessGroup(process, SIGTERM);
            killTimer.start(kKillGraceMs);
        }
    });
    // A negative timeout becomes 0, and a very long one is capped at the largest int a timer
    // accepts: 1.5 s gives 1500, while 3000000 s would be 3000000000 ms and is cut to 2147483647.
    const double timeoutMs = std::max(0.0, timeoutSeconds * 1000.0);
    termTimer.start(int(std::min(timeoutMs, 2147483647.0)));

    // Cancelling takes the same road as the timeout, without the long grace.
    const qint64 groupID = process.processId();
    bool cancelled = false;
    // Stopping termTimer keeps a later timeout from restarting killTimer with the long grace. If
    // the timeout came first, starting killTimer again here shortens the wait that is left to 300
    // ms. A second cancel does nothing.
    cancel.onCancel(&process, [&] {
        if (process.state() == QProcess::NotRunning || cancelled)
            return;
        cancelled = true;
        termTimer.stop();
        signalSent = SIGTERM;
        signalProcessGroup(process, SIGTERM);
        killTimer.start(kCancelGraceMs);
    });

    // A child that has already exited or closed its input makes the write
    // fail quietly; Qt never lets that raise SIGPIPE.
    if (stdinText)
        process.write(stdinText->toUtf8());
    // Signals end of input once the pending text is written; a tool that reads its input to the
    // end would otherwise wait until the timeout.
    process.closeWriteChannel();

    // If the child has already ended, its finished signal is past and awaiting it would never
    // resume.
    if (process.state() != QProcess::NotRunning)
        co_await qCoro(&process, &QProcess::finished);
    termTimer.stop();
    killTimer.stop();
    // The token is asked again because the callback ignores a cancel that comes after the child
    // has ended. processId() is 0 by now, so the group is reached through the id saved after the
    // start.
    if (cancelled || cancel.isCancelled()) {
        // Whatever the tool left running in its group goes with it.
        if (groupID > 0)
            ::kill(-pid_t(groupID), SIGKILL);
        throw AIError::cancelled();
    }

    // Picks up what arrived after the last readyRead signal.
    out += process.readAllStandardOutput();
    err += process.readAllStandardError();

    Result result;
    result.stdoutText = QString::fromUtf8(out);
    result.stderrText = QString::fromUtf8(err);
    // A child that handles SIGTERM and exits by itself counts as a normal exit, so a timeout can
    // still give status 0. Otherwise a positive exit code is taken, then the last signal sent,
    // then SIGKILL.
    if (process.exitStatus() == QProcess::NormalExit)
        result.status = process.exitCode();
    else
        result.status = process.exitCode() > 0 ? process.exitCode() : (signalSent ? signalSent : SIGKILL);
    co_return result;
}

} // namespace Shell

QString runAndCapture(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setChildProcessModifier(startOwnProcessGroup);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(-1))
        throw SystemError(SystemError::Domain::process, process.error(), process.errorString());
    // There is no SIGTERM stage here. The second wait collects the killed child, after which the
    // output it wrote before can be read.
    if (!process.waitForFinished(timeoutMs)) {
        signalProcessGroup(process, SIGKILL);
        process.waitForFinished(-1);
    }
    const QByteArray out = process.readAllStandardOutput();
    process.readAllStandardError();
    // A stateful decoder is used because it reports invalid bytes, where QString::fromUtf8 would
    // silently replace them.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(out);
    if (decoder.hasError())
        return {};
    return text;
}

QStringList toolSearchFolders()
{
    const QString home = QDir::homePath();
    return {QStringLiteral("/opt/homebrew/bin"), QStringLiteral("/usr/local/bin"), home + QStringLiteral("/.local/bin"),
            home + QStringLiteral("/.claude/local"), home + QStringLiteral("/.npm-global/bin"),
            home + QStringLiteral("/.bun/bin"), QStringLiteral("/usr/bin")};
}

namespace {

// The configured path or the first hit in the install folders.
std::optional<QString> toolInKnownPlaces(const QString& name, const QString& configuredPath)
{
    // A configured path that is no longer executable is not an error; the search goes on in the
    // install folders.
    if (!configuredPath.isEmpty() && isExecutableFile(configuredPath))
        return configuredPath;
    for (const QString& folder : toolSearchFolders()) {
        const QString candidate = folder + QLatin1Char('/') + name;
        if (isExecutableFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

// The login shell's lookup; the tool name travels as a positional argument,
// never inside the script.
QStringList loginShellArguments(const QString& name)
{
    // After -c and the script, the next argument becomes $0 and the one after it $1, so the tool
    // name lands in $1. The -l option loads the login profile and with it the user's own PATH.
    return {QStringLiteral("-lc"), QStringLiteral("command -v \"$1\""), QStringLiteral("tolvi-locate"), name};
}

// For an alias, a function or a builtin, `command -v` prints something other than a path, such as
// "alias x=...". Only output starting with a slash is accepted.
std::optional<QString> toolFromShellOutput(const QString& output)
{
    const QString found = output.trimmed();
    if (found.startsWith(QLatin1Char('/')))
        return found;
    return std::nullopt;
}

} // namespace

std::optional<QString> locateTool(const QString& name, const QString& configuredPath)
{
    if (auto known = toolInKnownPlaces(name, configuredPath))
        return known;
    // A shell that cannot be started counts as "not found" instead of an error.
    try {
        return toolFromShellOutput(runAndCapture(loginShell(), loginShellArguments(name), kLocateTimeoutMs));
    } catch (const SystemError&) {
        return std::nullopt;
    }
}

QCoro::Task<std::optional<QString>> locateToolAsync(QString name, QString configuredPath)
{
    if (auto known = toolInKnownPlaces(name, configuredPath))
        co_return known;
    // The same lookup as runAndCapture, without blocking the event loop.
    QProcess process;
    process.setProgram(loginShell());
    process.setArguments(loginShellArguments(name));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setChildProcessModifier(startOwnProcessGroup);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(-1))
        co_return std::nullopt;
    QByteArray out;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                     [&] { out += process.readAllStandardOutput(); });
    // Read and thrown away so that it does not pile up in the process's buffer.
    QObject::connect(&process, &QProcess::readyReadStandardError, &process, [&] { process.readAllStandardError(); });
    QTimer limit;
    limit.setSingleShot(true);
    // Killing the group makes the child finish, and that resumes the coroutine below; the timer
    // itself returns nothing.
    QObject::connect(&limit, &QTimer::timeout, &process, [&] { signalProcessGroup(process, SIGKILL); });
    limit.start(kLocateTimeoutMs);
    if (process.state() != QProcess::NotRunning)
        co_await qCoro(&process, &QProcess::finished);
    limit.stop();
    out += process.readAllStandardOutput();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(out);
    if (decoder.hasError())
        co_return std::nullopt;
    co_return toolFromShellOutput(text);
}

// Prompt "Compare" with the image /tmp/a.png gives "Compare", a blank line, the heading and then
// /tmp/a.png on its own line. The URLs must be file URLs, since toLocalFile() is empty for others.
QString appendImageNote(const QString& prompt, const QList<QUrl>& images)
{
    if (images.isEmpty())
        return prompt;
    QStringList paths;
    for (const QUrl& image : images)
        paths.append(image.toLocalFile());
    return prompt + QStringLiteral("\n\nImages to read (local files):\n") + paths.join(QLatin1Char('\n'));
}

QString workFolder()
{
    // The static is set on the first call, so later calls return the same path and only check that
    // the folder still exists.
    static const QString folder = privateTempFolder(QStringLiteral("tolvi-study-ai"));
    // Made again, privately, when something removed it while the program ran.
    if (!QFileInfo::exists(folder))
        makePrivateFolder(folder);
    return folder;
}
