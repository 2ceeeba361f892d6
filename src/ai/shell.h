#pragma once
// Running command-line tools as child processes: the asynchronous runner of
// the AI back-ends, a short blocking runner, the tool locator and the private
// working folder the tools run in.
#include "model/cancellation.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace Shell {

struct Result {
    QString stdoutText; // decoded as UTF-8, invalid sequences replaced
    QString stderrText;
    int status = 0; // exit code, or the signal number that ended the child
};

// The environment of a child: the program's own, with PATH prefixed by the
// usual tool folders and then `extra` entries added or replaced.
QMap<QString, QString> childEnvironment(const QMap<QString, QString>& extra);

// Starts `program` with `arguments`, writes `stdinText` (if any) and closes
// the child's input, drains both outputs while it runs, and at `timeoutSeconds`
// ends it (SIGTERM, then SIGKILL after a short grace). A timeout is not an
// error: the result holds what was written until then. Throws SystemError
// only when the child cannot be started. Cancelling `cancel` ends the child's
// process group the same way (with a shorter grace) and throws
// AIError::cancelled; a token cancelled beforehand starts nothing.
QCoro::Task<Result> run(QString program, QStringList arguments, std::optional<QString> stdinText,
                        std::optional<QString> cwd, QMap<QString, QString> env, double timeoutSeconds,
                        CancelToken cancel = {});

} // namespace Shell

// Runs a short command with an empty input and returns its standard output
// (empty when it is not valid UTF-8); standard error is drained and dropped.
// A command still running at `timeoutMs` is killed and yields what it wrote.
// Blocks the calling thread; throws SystemError when the child cannot start.
QString runAndCapture(const QString& program, const QStringList& arguments, int timeoutMs = 5000);

// The absolute path of a command-line tool: the configured path when it names
// an executable file, else the first hit in the usual install folders, else
// what the user's login shell reports; absent when not found. Blocking.
std::optional<QString> locateTool(const QString& name, const QString& configuredPath);
// The same, with the login shell run without blocking the event loop.
QCoro::Task<std::optional<QString>> locateToolAsync(QString name, QString configuredPath);

// The folders searched for every tool, in order.
QStringList toolSearchFolders();

// The prompt followed by a note listing the local image files, or the prompt
// unchanged when there are none.
QString appendImageNote(const QString& prompt, const QList<QUrl>& images);

// The private working folder (mode 0700, owned by this user) of the tools.
// Worked out and created once per run.
QString workFolder();

