#pragma once
// The setup run of a new course whose files are imported: the course's
// details and tests from the AI (setUpCourse, applyCourseSetup), then the
// study map of every file whose text is read and not yet mapped. The first
// run's window and the "--selftest-setup" check run this same code.
#include "map_building.h"

#include "model/cancellation.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class ModelContext;

namespace StudyAI {

struct SetupRun {
    qint64 subjectID = 0;
    // Ask for the course's details (false: they are set, map only).
    bool setUp = true;
    // The name the student gave the course; empty: the course's own name.
    QString name;
    // The first test's date when the student knows it.
    std::optional<QDateTime> firstTestDate;
    // A test put in while there was no AI: it gives way to the tests found.
    qint64 standInExamID = 0;
};

enum class SetupStep { setUp, map };

struct SetupHooks {
    // Called as each step starts.
    std::function<void(SetupStep)> step;
    MapProgress mapProgress;
};

// Runs the steps on the subject, looking it up again after every wait.
// Setting up a subject that has tests keeps them (perhaps corrected by the
// student) and adds none twice; only the stand-in gives way. Returns false
// when the subject or the store went away meanwhile. Throws AIError or
// CancelledError; what a finished step wrote stays. Does not save.
QCoro::Task<bool> runSetup(ModelContext& store, SetupRun run, SetupHooks hooks = {}, CancelToken cancel = {});

} // namespace StudyAI
