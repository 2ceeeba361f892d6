/*
 * Runs course setup and then mapping as one coroutine over a store that can change or vanish
 * meanwhile. Each wait and each step hook is followed by a new lookup by id, and the run ends with
 * false when that finds nothing. A Subject pointer from before such a point must not be used after
 * it.
 */
#include "setup_run.h"

#include "course_setup.h"

#include "model/material.h"
#include "model/model_context.h"
#include "model/subject.h"

#include <QPointer>

namespace StudyAI {

QCoro::Task<bool> runSetup(ModelContext& store, SetupRun run, SetupHooks hooks, CancelToken cancel) {
    QPointer<ModelContext> ctx(&store);
    const qint64 subjectID = run.subjectID;
    // The QPointer turns null when the store is destroyed, so this lookup can be made even then.
    const auto current = [ctx, subjectID]() -> Subject* { return ctx ? ctx->byID<Subject>(subjectID) : nullptr; };
    // A step's hook may change the store too.
    const auto announce = [&hooks, &current](SetupStep step) {
        if (hooks.step) hooks.step(step);
        return current();
    };
    Subject* subject = current();
    if (!subject) co_return false;

    if (run.setUp) {
        if (!(subject = announce(SetupStep::setUp))) co_return false;
        // Named, not a temporary inside co_await: GCC 12 destroys such temporaries twice.
        auto asking = setUpCourse(subject->materials(), run.name, run.firstTestDate, cancel);
        const QJsonObject answer = co_await asking;
        if (!(subject = current())) co_return false;
        Exam* standIn = run.standInExamID > 0 ? ctx->byID<Exam>(run.standInExamID) : nullptr;
        // Copied before the answer is applied, because new tests are recognised only by not being
        // in this list.
        const QList<Exam*> before = subject->exams();
        const bool onlyStandIn = before.size() == 1 && before.first() == standIn;
        applyCourseSetup(answer, *subject, run.name, run.firstTestDate, *ctx);
        QList<Exam*> added;
        for (Exam* exam : subject->exams())
            if (!before.contains(exam)) added.append(exam);
        if (!before.isEmpty() && !onlyStandIn) {
            for (Exam* exam : added) ctx->remove(exam);
        } else if (onlyStandIn && !added.isEmpty()) {
            ctx->remove(standIn);
        }
    }

    if (!(subject = announce(SetupStep::map))) co_return false;
    QList<Material*> toMap;
    for (Material* m : subject->materials())
        if (m->status() == QLatin1String("extracted")) toMap.append(m);
    if (!toMap.isEmpty()) {
        auto mapping = buildStudyMap(toMap, *subject, ctx->currentSettings(), *ctx, hooks.mapProgress, cancel);
        co_await mapping;
        if (!current()) co_return false;
    }
    co_return true;
}

} // namespace StudyAI
