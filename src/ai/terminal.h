#pragma once
// Running a command of the program's own (an install or log-in line of a
// command-line AI tool) in the desktop's terminal emulator, where the student
// can watch it and answer its questions. The command line reaches the shell
// as an argument, never spliced into another command; when it ends, the
// terminal stays open on the user's shell.
#include "ai/ai_types.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Terminal {

// The emulators tried, in order: the desktop's choice first.
const QStringList& emulators();

// The first of emulators() found on PATH, as an absolute path.
std::optional<QString> findEmulator();

struct Launch {
    QString program;
    QStringList arguments;
    bool operator==(const Launch&) const = default;
};
// How `command` starts in the emulator at `emulatorPath`: gnome-terminal
// takes the program after "--", the others after "-e"; the program is
// /bin/sh running `command` as its first argument and then the user's shell.
Launch launchFor(const QString& emulatorPath, const QString& command);

// The commands that log in to a command-line tool and that install it (and
// then log in); empty for the kinds that are no command-line tool.
QString loginCommand(ProviderKind kind);
QString installCommand(ProviderKind kind);

// Starts `command` in a new terminal window and returns at once. Throws
// SystemError, in the student's words, when no terminal emulator is
// installed or it cannot be started.
void run(const QString& command);

} // namespace Terminal
