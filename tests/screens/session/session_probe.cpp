#include "session_probe.h"

#include "model/clock.h"
#include "model/model_context.h"
#include "model/study_session.h"
#include "selftest/preview_session.h"

QString SessionProbe::storedBlockState(ScreenContext* context, double blockID) const {
    if (!context || !context->store()) return {};
    if (context->store()->path().isEmpty()) {
        // A store in memory: the block as saved, unless it has changes not saved yet.
        const StudyBlock* b = context->store()->byID<StudyBlock>(qint64(blockID));
        if (b && b->hasChanges()) return QStringLiteral("(unsaved)");
        return b ? b->state() : QString();
    }
    auto file = ModelContext::open(context->store()->path());
    const StudyBlock* b = file->byID<StudyBlock>(qint64(blockID));
    return b ? b->state() : QString();
}

void SessionProbe::stopClock() const { Clock::setFixed(Clock::now()); }

void SessionProbe::advanceClock(int seconds) const { Clock::setFixed(Clock::now().addSecs(seconds)); }

void SessionProbe::releaseClock() const { Clock::setFixed(std::nullopt); }

bool SessionProbe::openPreview(ScreenContext* context, const QString& kind) const {
    if (!context || !context->store()) return false;
    StudySession* s = PreviewSession::seed(*context->store(), kind, true);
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
