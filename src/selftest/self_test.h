#pragma once
// The command-line self-tests: the launcher that start-up calls, and the
// pieces every test shares (the standard-error line writer, the subject
// summary line, the exam ordering, the list form of texts in the lines).
//
// A self-test prints its progress as lines on standard error and ends the
// process with its exit code: 0 when it ran to its end, 1 when it failed
// (after one line "<NAME> FAILED: " and the error).
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class AppSettings;
class Exam;
class ModelContext;
class StudyProfile;
class Subject;

// The self-tests of the launch switches, in the order they are looked for.
enum class SelfTest { none, migrate, quiz, grade, explain, importOnly, setup, full };

struct SelfTestChoice {
    SelfTest test = SelfTest::none;
    // The argument after the switch, for the tests that take one.
    QString value;
    // Switches that need a value but stood last on the line, in table order;
    // they count as absent.
    QStringList switchesWithoutValue;
};

// Picks the test from the process's arguments (program first): the first
// switch of the table that is present wins; a switch matches only a whole
// argument, and its value is the argument right after its first occurrence.
SelfTestChoice chooseSelfTest(const QStringList& arguments);

// The switch's text ("--selftest-quiz" …).
QString selfTestSwitch(SelfTest test);

// Runs the self-test the arguments ask for. Returns the exit code when the
// process must end now: after the migration check, or when a switch that
// needs a value was given without one and no other test was asked for (an
// error line says what is missing). Otherwise returns nothing; an asynchronous
// test is then started on the event loop and ends the process with its code.
std::optional<int> runSelfTests(const QStringList& arguments);

// Starts `task` once the event loop runs, and ends the process with the code
// it returns.
void exitWhenDone(std::function<QCoro::Task<int>()> task);

// Writes `text` and one line feed to standard error as UTF-8, at once.
void selfTestLog(const QString& text);

// "name (N topics, M files)".
QString subjectSummaryLine(const Subject& subject);
// True when the first exam's date is earlier than the second's (for stable sorts).
bool examDateAscending(const Exam* first, const Exam* second);

// A text as a line shows it: control characters (a line feed, an escape
// that a terminal would obey) written as escapes such as \n and \u{1b}.
QString controlsEscaped(const QString& text);

// A list of texts as the lines show it: ["a", "b \"quoted\""], [] when empty.
QString quotedList(const QStringList& texts);

// The migration check of a store file: the line it prints and its exit code.
struct MigrationReport {
    QString line;
    int exitCode = 0;
};
// Opens a copy of the file under the current schema (migrating it as the
// store does), reads its subjects, profiles and settings row; the file itself
// is never written. A missing, empty or folder path fails.
MigrationReport checkStoreMigration(const QString& path);

// The throw-away store of one test run: in memory, handed to the shared AI
// router (so the run starts with an empty answer cache and its usage rows are
// its own), with a default settings row and the profile "Weekly" saved, and
// the providers' statuses refreshed. Throws StoreError when it cannot be made.
struct SelfTestStore {
    std::unique_ptr<ModelContext> context;
    AppSettings* settings = nullptr;
    StudyProfile* profile = nullptr;
};
QCoro::Task<SelfTestStore> openSelfTestStore();

// The description a failure line shows for an error.
QString selfTestErrorText(const std::exception& error);

// The asynchronous tests; each returns the process's exit code.
QCoro::Task<int> runQuizSelfTest();
QCoro::Task<int> runGradeSelfTest();
QCoro::Task<int> runExplainSelfTest(QString outputPath);
QCoro::Task<int> runSetupSelfTest(QString path, bool runSetup);
QCoro::Task<int> runFullSelfTest();
