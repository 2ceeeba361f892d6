/*
 * Sets up sessions for the tests and reads back what was saved. Stored state is read through a
 * second ModelContext on the store's path, so unsaved edits in the context's own store don't pass
 * for saved ones; finishEveryBlock and addUsage end in saveNow() for that reason. The clock calls
 * set the shared Clock, which stays fixed until releaseClock.
 */
#include "session_probe.h"

#include "model/clock.h"
#include "model/model_context.h"
#include "model/study_session.h"
#include "selftest/preview_session.h"
#include "support/test_stores.h"

#include "model/ai_records.h"
#include "shell/app_state.h"

QString SessionProbe::storedBlockState(ScreenContext* context, double blockID) const {
    if (!context || !context->store()) return {};
    if (context->store()->path().isEmpty()) {
        // A store in memory: the block as saved, unless it has changes not saved yet.
        const StudyBlock* b = context->store()->byID<StudyBlock>(qint64(blockID));
        // With no file to compare against, pending changes are reported as a marker instead of a
        // state.
        if (b && b->hasChanges()) return QStringLiteral("(unsaved)");
        return b ? b->state() : QString();
    }
    auto file = ModelContext::open(context->store()->path());
    const StudyBlock* b = file->byID<StudyBlock>(qint64(blockID));
    return b ? b->state() : QString();
}

void SessionProbe::stopClock() const { Clock::setFixed(Clock::now()); }

// Fixes the clock even if it was running: from 19:00:00, 90 gives a standing 19:01:30.
void SessionProbe::advanceClock(int seconds) const { Clock::setFixed(Clock::now().addSecs(seconds)); }

void SessionProbe::releaseClock() const { Clock::setFixed(std::nullopt); }

bool SessionProbe::openPreview(ScreenContext* context, const QString& kind) const {
    if (!context || !context->store()) return false;
    StudySession* s = PreviewSession::seed(*context->store(), kind, true);
    // Runs before the null check, so a failed seed also clears the active session.
    context->state()->setActiveSession(s);
    return s != nullptr;
}

bool SessionProbe::finishEveryBlock(ScreenContext* context) const {
    StudySession* s = context ? context->state()->activeSession() : nullptr;
    if (!s) return false;
    for (StudyBlock* b : s->blocks()) {
        b->setState(QStringLiteral("done"));
        b->setFinishedAt(Clock::now());
    }
    s->setPlannedMinutes(0);
    return context->saveNow();
}

ScreenContext* SessionProbe::demoFileContext() {
    // Counting up first gives study-1.store, then study-2.store, so contexts never share a file.
    const QString path = m_files.filePath(QStringLiteral("study-%1.store").arg(++m_fileCount));
    std::unique_ptr<ModelContext> store = TestStores::demoAt(path);
    auto* state = new AppState();
    auto* context = new ScreenContext(store.get(), state, nullptr, {QStringLiteral("test")}, this);
    state->setParent(context);
    // The context now owns store and state, and the probe owns the context.
    store.release()->setParent(context);
    return context;
}

bool SessionProbe::addUsage(ScreenContext* context, int input, int output) const {
    if (!context || !context->store()) return false;
    auto* usage = context->store()->insert(new AIUsage(QStringLiteral("probe"), QStringLiteral("model"), QStringLiteral("grade")));
    usage->setInputTokens(input);
    usage->setOutputTokens(output);
    return context->saveNow();
}

QVariantMap SessionProbe::storedSession(ScreenContext* context, double sessionID) const {
    // An in-memory store gives an empty map, as does an unknown session.
    if (!context || !context->store() || context->store()->path().isEmpty()) return {};
    auto file = ModelContext::open(context->store()->path());
    const StudySession* s = file->byID<StudySession>(qint64(sessionID));
    if (!s) return {};
    return {{QStringLiteral("endedAt"), s->endedAt() ? QVariant(double(s->endedAt()->toMSecsSinceEpoch())) : QVariant()},
            {QStringLiteral("tokensUsed"), double(s->tokensUsed())},
            {QStringLiteral("reportText"), s->reportText()}};
}
