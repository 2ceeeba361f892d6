/*
 * Turns the program's arguments into at most one self-test and starts it. One switch table drives
 * the choice, the switch texts and the error for a missing value, and its order decides which
 * switch wins. The migration check runs at once and hands back its exit code, while the coroutine
 * tests are queued for the event loop and end it with theirs. The text helpers share one escaping
 * routine, which keeps a control character in a name from breaking up a log line.
 */
#include "self_test.h"

#include "model/app_settings.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/subject.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// A row with `takesValue` set must also have a `valueMeaning`, since the error for a missing value
// prints it; the other rows leave it null.
struct SwitchRow {
    SelfTest test;
    const char* text;
    bool takesValue;
    const char* valueMeaning; // for the error when the value is missing
};

// The table, in the order the switches are looked for.
constexpr SwitchRow kSwitches[] = {
    {SelfTest::migrate, "--selftest-migrate", true, "the path of a store file"},
    {SelfTest::quiz, "--selftest-quiz", false, nullptr},
    {SelfTest::grade, "--selftest-grade", false, nullptr},
    {SelfTest::explain, "--selftest-explain", true, "the path of the file to write the explanation to"},
    {SelfTest::importOnly, "--selftest-import", true, "the path of a folder or file to import"},
    {SelfTest::setup, "--selftest-setup", true, "the path of a folder or file to import"},
    {SelfTest::full, "--selftest", false, nullptr},
};

// Gives null for a text outside the table. `runSelfTests` uses the result unchecked, which holds
// because the texts it looks up were copied from these same rows.
const SwitchRow* rowOf(const QString& text) {
    for (const SwitchRow& row : kSwitches)
        if (text == QLatin1String(row.text)) return &row;
    return nullptr;
}

// Appends `c`, as an escape when it is a control character.
void appendEscaped(QString& out, QChar c) {
    switch (c.unicode()) {
    case '\n': out += QLatin1String("\\n"); break;
    case '\r': out += QLatin1String("\\r"); break;
    case '\t': out += QLatin1String("\\t"); break;
    case 0: out += QLatin1String("\\0"); break;
    default:
        if (c.category() == QChar::Other_Control)
            out += QStringLiteral("\\u{%1}").arg(c.unicode(), 0, 16);
        else
            out += c;
    }
}

// Backslashes are doubled so that a typed \n and a real line feed stay distinguishable: the first
// comes out as \\n, the second as \n. Both kinds of quote get a backslash too, so it's becomes
// it\'s.
QString escapedForList(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    for (QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('\''))
            out += QLatin1Char('\\');
        appendEscaped(out, c);
    }
    return out;
}

} // namespace

// `SelfTest::none` has no row and gives an empty string.
QString selfTestSwitch(SelfTest test) {
    for (const SwitchRow& row : kSwitches)
        if (row.test == test) return QString::fromLatin1(row.text);
    return {};
}

// Goes through the table, not the command line, so the position of a switch among the arguments
// does not matter: with "--selftest-setup /x --selftest-quiz" the quiz row is met first and wins.
SelfTestChoice chooseSelfTest(const QStringList& arguments) {
    const QStringList args = arguments.mid(1);
    SelfTestChoice choice;
    for (const SwitchRow& row : kSwitches) {
        const qsizetype at = args.indexOf(QLatin1String(row.text));
        if (at < 0) continue;
        // Only the end of the line counts as a missing value. The following argument is taken even
        // when it looks like a switch: "--selftest-migrate --selftest-quiz" checks a file named
        // "--selftest-quiz". A switch without a value does not end the search, so a later row can
        // still be chosen.
        if (row.takesValue && at + 1 >= args.size()) {
            choice.switchesWithoutValue << QString::fromLatin1(row.text);
            continue;
        }
        choice.test = row.test;
        if (row.takesValue) choice.value = args[at + 1];
        return choice;
    }
    return choice;
}

// An empty result covers two cases, no self-test asked for and one queued. In the second the
// caller has to enter the event loop, or the test never starts.
std::optional<int> runSelfTests(const QStringList& arguments) {
    const SelfTestChoice choice = chooseSelfTest(arguments);
    switch (choice.test) {
    case SelfTest::none:
        if (choice.switchesWithoutValue.isEmpty()) return std::nullopt;
        // Without its value the switch would leave a background process that
        // never ends; say what is missing instead.
        for (const QString& missing : choice.switchesWithoutValue)
            selfTestLog(QStringLiteral("%1 needs a value: %2.")
                            .arg(missing, QLatin1String(rowOf(missing)->valueMeaning)));
        // Differs from the 1 of a failed test, so a script can tell wrong usage from a failure.
        return 2;
    case SelfTest::migrate: {
        const MigrationReport report = checkStoreMigration(choice.value);
        selfTestLog(report.line);
        return report.exitCode;
    }
    case SelfTest::quiz: exitWhenDone(&runQuizSelfTest); break;
    case SelfTest::grade: exitWhenDone(&runGradeSelfTest); break;
    case SelfTest::explain:
        // The path is captured by copy because `choice` is gone by the time the event loop calls
        // this.
        exitWhenDone([path = choice.value] { return runExplainSelfTest(path); });
        break;
    case SelfTest::importOnly:
    case SelfTest::setup: {
        // Made absolute here because the test turns it into a file URL, which needs a full path.
        const QString path = QFileInfo(choice.value).absoluteFilePath();
        const bool runSetup = choice.test == SelfTest::setup;
        exitWhenDone([path, runSetup] { return runSetupSelfTest(path, runSetup); });
        break;
    }
    case SelfTest::full: exitWhenDone(&runFullSelfTest); break;
    }
    return std::nullopt;
}

// The application object must exist before this is called. `task` should hand back the coroutine
// of a plain function, as the callers here do: its parameters are copied into the coroutine's own
// frame, whereas a capturing lambda that is itself a coroutine would lose its captures once the
// timer's callable is destroyed.
void exitWhenDone(std::function<QCoro::Task<int>()> task) {
    // Started from the event loop, so that ending works even when the task
    // finishes without waiting for anything.
    QTimer::singleShot(0, QCoreApplication::instance(), [task = std::move(task)] {
        QCoro::connect(task(), QCoreApplication::instance(), [](int code) { QCoreApplication::exit(code); });
    });
}

// Text and line feed go out in one write, by length, so a null character does not cut the line
// short. The flush keeps the last lines visible if the process then dies.
void selfTestLog(const QString& text) {
    const QByteArray line = text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

QString subjectSummaryLine(const Subject& subject) {
    return QStringLiteral("%1 (%2 topics, %3 files)")
        .arg(subject.name())
        .arg(subject.topics().size())
        .arg(subject.materials().size());
}

bool examDateAscending(const Exam* first, const Exam* second) { return first->date() < second->date(); }

// Leaves quotes and backslashes alone, unlike the list form, since the result is not put between
// quotes.
QString controlsEscaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) appendEscaped(out, c);
    return out;
}

QString quotedList(const QStringList& texts) {
    QStringList items;
    items.reserve(texts.size());
    for (const QString& t : texts) items << QLatin1Char('"') + escapedForList(t) + QLatin1Char('"');
    return QLatin1Char('[') + items.join(QLatin1String(", ")) + QLatin1Char(']');
}

// Refuses unusable paths first, then copies, opens the copy and reads it. A store without subjects
// or profiles still passes, with [] for both lists.
MigrationReport checkStoreMigration(const QString& path) {
    const QFileInfo file(path);
    const auto failed = [](const QString& description) {
        return MigrationReport{QStringLiteral("MIGRATE FAILED: ") + description, 1};
    };
    // Opening creates a store where there is none: a missing file, an empty
    // one or a folder must not pass as an empty store.
    if (file.isDir()) return failed(QStringLiteral("%1 is a folder, not a study database.").arg(path));
    if (!file.exists()) return failed(QStringLiteral("There is no file at %1.").arg(path));
    if (file.size() == 0) return failed(QStringLiteral("%1 is empty, not a study database.").arg(path));

    // The check opens and migrates a copy, so that it never writes to the
    // file it checks (nor to its write-ahead log, whose changes it reads).
    QTemporaryDir scratch;
    // Declared before `store`, so it is destroyed after it: the copy is closed before its folder
    // is deleted.
    const QString copy = scratch.filePath(QStringLiteral("check.store"));
    // SQLite finds a write-ahead log by the database's name plus "-wal", so the copied log has to
    // be named after the copy.
    const QString log = file.absoluteFilePath() + QStringLiteral("-wal");
    if (!scratch.isValid() || !QFile::copy(file.absoluteFilePath(), copy)
        || (QFile::exists(log) && !QFile::copy(log, copy + QStringLiteral("-wal"))))
        return failed(QStringLiteral("%1 couldn't be read.").arg(path));

    std::unique_ptr<ModelContext> store;
    try {
        store = ModelContext::open(copy);
    } catch (const StoreError& e) {
        // The error may name the temporary copy, which means nothing to the user, so the path they
        // gave takes its place.
        return failed(e.message().replace(copy, path));
    }
    store->setAutosaveEnabled(false);

    QStringList subjects;
    for (const Subject* s : store->fetch<Subject>()) subjects << subjectSummaryLine(*s);
    QStringList profiles;
    for (const StudyProfile* p : store->fetch<StudyProfile>())
        profiles << p->name() + QStringLiteral(" visuals=") + p->visuals();
    // A store without a settings row reads as a fresh one, which is not added.
    const AppSettings* settings = store->first<AppSettings>();
    const bool followSubject = settings ? settings->studyScreensFollowSubject() : AppSettings().studyScreensFollowSubject();

    return {QStringLiteral("migrate OK: ") + quotedList(subjects) + QStringLiteral(" · profiles ") + quotedList(profiles)
                + QStringLiteral(" · followSubject=") + (followSubject ? QLatin1String("true") : QLatin1String("false")),
            0};
}
