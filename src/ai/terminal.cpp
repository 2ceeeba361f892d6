/*
 * Opens the desktop's terminal emulator on a given command and leaves the user's shell running
 * there afterwards. run() picks the first emulator found, launchFor() builds its argument list
 * around a small shell script, and the process is started detached with the same environment as
 * the other tools. Two lookups supply the log-in and install lines for each kind of command-line
 * provider.
 */
#include "ai/terminal.h"

#include "ai/shell.h"
#include "model/errors.h"
#include "model/localization.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace Terminal {

namespace {
// Runs the command given as $1, then stays on the user's shell ($0).
const QString kScript = QStringLiteral("eval \"$1\"; exec \"$0\" -l");

QString userShell()
{
    const QString shell = qEnvironmentVariable("SHELL");
    const QFileInfo info(shell);
    return !shell.isEmpty() && info.isFile() && info.isExecutable() ? shell : QStringLiteral("/bin/sh");
}
} // namespace

const QStringList& emulators()
{
    static const QStringList names{QStringLiteral("x-terminal-emulator"), QStringLiteral("gnome-terminal"),
                                   QStringLiteral("konsole"), QStringLiteral("xterm")};
    return names;
}

// Searches this program's own PATH, not the extended one the terminal is given later.
std::optional<QString> findEmulator()
{
    for (const QString& name : emulators()) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return std::nullopt;
}

// The shell path becomes $0 and the command $1 of the script. For /usr/bin/xterm and "claude" the
// arguments are -e /bin/sh -c, the script, the user's shell and claude.
Launch launchFor(const QString& emulatorPath, const QString& command)
{
    const QString name = QFileInfo(emulatorPath).fileName();
    const QStringList program{QStringLiteral("/bin/sh"), QStringLiteral("-c"), kScript, userShell(), command};
    const QString separator = name == QLatin1String("gnome-terminal") ? QStringLiteral("--") : QStringLiteral("-e");
    return Launch{emulatorPath, QStringList{separator} + program};
}

QString loginCommand(ProviderKind kind)
{
    switch (kind) {
    case ProviderKind::claudeCode: return QStringLiteral("claude");
    case ProviderKind::codexCLI: return QStringLiteral("codex");
    case ProviderKind::geminiCLI: return QStringLiteral("gemini");
    default: return {};
    }
}

// The && starts the tool's log-in only when the installation succeeded.
QString installCommand(ProviderKind kind)
{
    switch (kind) {
    case ProviderKind::claudeCode: return QStringLiteral("npm i -g @anthropic-ai/claude-code && claude");
    case ProviderKind::codexCLI: return QStringLiteral("npm i -g @openai/codex && codex login");
    case ProviderKind::geminiCLI: return QStringLiteral("npm i -g @google/gemini-cli && gemini");
    default: return {};
    }
}

void run(const QString& command)
{
    const std::optional<QString> emulator = findEmulator();
    if (!emulator)
        throw SystemError(SystemError::Domain::process, QProcess::FailedToStart,
                          localizedText("No terminal program was found. Install one (for example xterm), or run "
                                        "this in a terminal yourself: ")
                              + command);
    const Launch launch = launchFor(*emulator, command);
    QProcess process;
    process.setProgram(launch.program);
    process.setArguments(launch.arguments);
    QProcessEnvironment environment;
    // The extended PATH lets the command find tools in folders such as ~/.local/bin even when the
    // desktop session's PATH lacks them.
    const QMap<QString, QString> variables = Shell::childEnvironment({});
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        environment.insert(it.key(), it.value());
    process.setProcessEnvironment(environment);
    // Detached, so the terminal outlives this QProcess object. Only a failed start is reported
    // here, not how the command ends.
    if (!process.startDetached())
        throw SystemError(SystemError::Domain::process, QProcess::FailedToStart,
                          localizedText("The terminal couldn't be started: ") + process.errorString());
}

} // namespace Terminal
