// "--selftest-import <path>" and "--selftest-setup <path>": the road from a
// folder of course documents to a set-up course with a study map. The import
// form reports what was read from each file on this computer; the setup form
// goes on to the setup run the first-run window makes (the course setup and
// the map) and lists every AI call.
#include "self_test.h"
#include "self_test_lines.h"

#include "ai/router.h"
#include "materials/import.h"
#include "model/ai_records.h"
#include "model/localization.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "study_ai/setup_run.h"

#include <QUrl>

QCoro::Task<int> runSetupSelfTest(QString path, bool runSetup) {
    try {
        SelfTestStore store = co_await openSelfTestStore();
        ModelContext& ctx = *store.context;
        AIRouter& router = AIRouter::shared();
        auto* subject = ctx.insert(new Subject(localizedText("New subject")));

        // Lists passed to an awaited call are named: GCC 12 cannot keep the
        // array behind a braced list alive across the suspension.
        const QList<QUrl> urls{QUrl::fromLocalFile(path)};
        const QList<Material*> imported = co_await importMaterials(urls, *subject, ctx);
        for (const QString& line : importLines(imported, *subject)) selfTestLog(line);
        if (!runSetup) co_return 0;

        QElapsedTimer clock;
        clock.start();
        qsizetype batches = 0;
        StudyAI::SetupRun run;
        run.subjectID = subject->persistentID();
        StudyAI::SetupHooks hooks;
        hooks.step = [&](StudyAI::SetupStep step) {
            if (step != StudyAI::SetupStep::map) return;
            selfTestLog(setupLine(secondsText(clock), router.lastDecision(), *subject));
            QList<Exam*> exams = subject->exams();
            std::stable_sort(exams.begin(), exams.end(), examDateAscending);
            for (const Exam* exam : exams) selfTestLog(examLine(*exam));
            clock.restart();
        };
        hooks.mapProgress = [&batches](qsizetype, qsizetype total) { batches = total; };
        auto running = StudyAI::runSetup(ctx, run, hooks);
        if (!co_await running) throw std::runtime_error("the subject went away during the setup");
        selfTestLog(mapLine(secondsText(clock), batches, *subject));
        for (const Topic* topic : subject->sortedTopics()) selfTestLog(topicLine(*topic));

        const QList<AIUsage*> rows = ctx.fetch<AIUsage>();
        for (const AIUsage* row : rows) selfTestLog(setupUsageLine(*row));
        selfTestLog(QStringLiteral("TOTAL tokens %1").arg(totalTokens(rows)));
        co_return 0;
    } catch (const std::exception& e) {
        selfTestLog(QStringLiteral("SETUP SELFTEST FAILED: ") + selfTestErrorText(e));
        co_return 1;
    }
}
