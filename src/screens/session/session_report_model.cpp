/*
 * Turns the records of one study session into the strings and maps the report screen shows. Store
 * observers, router signals and grading notices all lead to refreshSoon(), which folds a burst of
 * them into one refresh(). That reads the records again, lets the SessionReport functions work out
 * the figures, fills the members and emits changed() once at the end. finalize() writes to the
 * session and then takes the same path, so the screen shows what was written.
 */
#include "session_report_model.h"

#include "screens/blocks/answer_records.h"
#include "screens/blocks/grading_jobs.h"
#include "screens/session/session_log.h"
#include "screens/session/session_report.h"

#include "model/clock.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "model/subject.h"
#include "model/user_text.h"
#include "shell/app_state.h"

#include <algorithm>

namespace {

QVariantMap tile(const QString& title, const QString& value, const QString& detail) {
    return {{QStringLiteral("title"), title}, {QStringLiteral("value"), value}, {QStringLiteral("detail"), detail}};
}

// The tone travels to the screen as a string inside a map. The switch has no default, so a
// compiler can warn when a new tone is added; until it is handled, such a tone comes out as
// "muted".
QString toneName(SessionReport::WhenTone tone) {
    switch (tone) {
    case SessionReport::WhenTone::accent: return QStringLiteral("accent");
    case SessionReport::WhenTone::primary: return QStringLiteral("primary");
    case SessionReport::WhenTone::muted: break;
    }
    return QStringLiteral("muted");
}

} // namespace

SessionReportModel::SessionReportModel(QObject* parent) : ScreenModel(parent) {}

// Signals are connected before the first refresh(), so a change that follows it is not missed.
// That first call is direct, not queued: the properties are filled when start() returns.
void SessionReportModel::start() {
    m_session = state()->activeSession();
    if (!m_session) qCWarning(lcScreensSession) << "the session report was opened without a session";
    for (const char* entity : {"StudySession", "StudyBlock", "Question", "Answer", "Concept", "Flashcard", "Subject",
                               "Exam", "AIUsage"})
        store()->observe(QString::fromLatin1(entity), this, [this] { refreshSoon(); });
    if (AIRouter* router = context()->router()) {
        connect(router, &AIRouter::planUsageChanged, this, &SessionReportModel::refreshSoon);
        connect(router, &AIRouter::lastProviderIDChanged, this, &SessionReportModel::refreshSoon);
        connect(router, &AIRouter::providersChanged, this, &SessionReportModel::refreshSoon);
    }
    // An answer whose grade is on its way, or whose grading failed.
    connect(GradingJobs::gradingNotice(), &GradingJobs::GradingNotice::changed, this, &SessionReportModel::refreshSoon);
    // The pointer is dropped as soon as another session, or none, becomes active. refresh() and
    // finalize() then return at once, so the texts last computed stay on screen and the old
    // session is no longer touched.
    connect(state(), &AppState::activeSessionChanged, this, [this] {
        if (state()->activeSession() != m_session) m_session = nullptr;
    });
    refresh();
}

// The order matters: finalizeReport() only changes the records and leaves saving to its caller, so
// saveNow() has to follow it.
void SessionReportModel::finalize() {
    if (!m_session) return;
    SessionReport::finalizeReport(*m_session, *store());
    context()->saveNow();
    // What the finalizing changed comes back as a change of the store.
    refreshSoon();
}

void SessionReportModel::refreshSoon() {
    // One refresh for a batch of changes, however many record types it touches.
    if (m_refreshQueued) return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        // Cleared before refresh() runs, so that a change arriving during the refresh can queue
        // another one instead of being swallowed. Because the call is bound to this object, Qt
        // drops it if the model is destroyed first.
        m_refreshQueued = false;
        refresh();
    }, Qt::QueuedConnection);
}

void SessionReportModel::refresh() {
    if (!m_session) return;
    namespace R = SessionReport;
    StudySession& session = *m_session;
    ModelContext& records = *store();
    const QDateTime now = Clock::now();
    // A session that has not ended is measured up to now, so its minutes grow from one refresh to
    // the next until an end is set.
    const QDateTime end = session.endedAt().value_or(now);

    const QList<Answer*> answers = R::gradedAnswers(session);
    double scoreSum = 0, maxSum = 0;
    for (const Answer* a : answers) {
        scoreSum += a->score();
        maxSum += a->maxScore();
    }
    // Answers handed in without a grade yet: while one is being graded the
    // report says so instead of judging the figures it does not have.
    const QList<Answer*> waiting = R::waitingAnswers(session);
    const bool grading = std::any_of(waiting.cbegin(), waiting.cend(),
                                     [](const Answer* a) { return GradingJobs::isBeingGraded(a->persistentID()); });
    // Without a percentage the headline and the score tile do without one, so no half-graded
    // result is shown. Example: graded answers of 3 of 4 and 2 of 4 points give 5 of 8, which is
    // 62.5 and shows as 63%; with one more answer being graded the tile shows a dash.
    const std::optional<int> percent = grading ? std::nullopt : R::percentRight(scoreSum, maxSum);
    const int minutes = R::reportMinutes(session.startedAt(), end);
    const QList<Concept*> concepts = R::touchedConcepts(session, records);
    const QList<Subject*> subjects = records.fetch<Subject>([](const Subject& s) { return !s.archived(); });

    m_headerText = R::headerText(session.startedAt(), end);
    m_headline = R::headline(minutes, int(concepts.size()), percent);
    const QString notGraded = localizedText("Some answers couldn't be graded.");
    // Four cases, in this order: something is being graded; answers are waiting and none has a
    // grade, so only the forecast can be given; some are graded and some are not, so the verdict
    // gets a note added; everything handed in is graded, and the verdict stands alone.
    if (grading) {
        m_verdict = localizedText("Grading your answers…");
    } else if (!waiting.isEmpty() && answers.isEmpty()) {
        // Questions were answered: never "no questions", only that their grades are missing.
        const auto forecast = R::forecastSentence(session, subjects);
        m_verdict = forecast ? *forecast + QLatin1Char(' ') + notGraded : notGraded;
    } else {
        m_verdict = R::verdict(session, subjects, answers);
        if (!waiting.isEmpty()) m_verdict += QLatin1Char(' ') + notGraded;
    }

    // A concept counts as new with at most one attempt on record, and the rest count as reviewed,
    // so the two numbers in the tile add up to its value.
    const auto fresh = std::count_if(concepts.cbegin(), concepts.cend(), [](const Concept* c) { return c->attempts() <= 1; });
    m_tiles = QVariantList{
        tile(localizedText("Time"), R::minutesLabel(minutes),
             session.plannedMinutes() < 1 ? localizedText("no time limit")
                                          : localizedText("of %1 planned").arg(session.plannedMinutes())),
        tile(localizedText("Concepts"), QString::number(concepts.size()),
             localizedText("%1 new, %2 reviewed").arg(fresh).arg(concepts.size() - fresh)),
        tile(localizedText("Score"), percent ? QString::number(*percent) + QLatin1Char('%') : QStringLiteral("\u2013"),
             grading      ? localizedText("grading…")
             : maxSum > 0 ? localizedText("%1 of %2 points").arg(BlockAnswers::formatPoints(scoreSum), BlockAnswers::formatPoints(maxSum))
                          : localizedText("no questions")),
        tile(localizedText("Flashcards"), QString::number(R::reviewedCards(session, records)),
             localizedText("graded on this computer, no tokens")),
    };

    const QList<R::MistakeCount> counts = R::mistakeCounts(answers);
    // The counts come most frequent first, so the first one is the largest and no fraction exceeds
    // 1. Counts of 4, 2 and 1 give bars of 1.0, 0.5 and 0.25. The 1 for an empty list is never
    // divided by; it only avoids reading a first element that isn't there.
    const int maxCount = counts.isEmpty() ? 1 : counts.first().count;
    m_mistakes.clear();
    for (const R::MistakeCount& m : counts.mid(0, 5))
        m_mistakes << QVariantMap{{QStringLiteral("label"), shortLabel(m.type)},
                                  {QStringLiteral("count"), m.count},
                                  {QStringLiteral("fraction"), double(m.count) / maxCount}};
    m_mistakesEmpty = !counts.isEmpty()                       ? QString()
                      : grading                               ? localizedText("Grading your answers…")
                      : answers.isEmpty() && !waiting.isEmpty() ? notGraded
                                                              : R::mistakesEmptyText(answers);
    m_mistakesHint = R::mistakesHint(counts);

    // The plan of the next two weeks walks every concept of the library:
    // only worth it when the session touched some.
    QList<Planner::Day> plan;
    // With no settings or no concepts the plan stays empty, and comesBack() still gets a valid
    // list. The start date handed over is tomorrow, not today.
    if (AppSettings* settings = records.currentSettings(); settings && !concepts.isEmpty())
        plan = Planner::plan(subjects, *settings, 14, now.addDays(1));
    m_comesBack.clear();
    // Entries come sorted by date with undated ones last, so cutting to five drops the undated and
    // the latest ones first.
    for (const R::ComesBack& entry : R::comesBack(concepts, plan, now).mid(0, 5)) {
        const R::WhenLabel when = R::whenLabel(entry.date, now);
        m_comesBack << QVariantMap{{QStringLiteral("when"), when.text},
                                   {QStringLiteral("tone"), toneName(when.tone)},
                                   {QStringLiteral("name"), shownName(entry.concept_->name())},
                                   {QStringLiteral("what"), entry.mastered ? localizedText("mastered") : entry.text},
                                   {QStringLiteral("mastered"), entry.mastered}};
    }
    m_usageText = R::usageLines(session, records, context()->router()).join(QStringLiteral(" \u00B7 "));
    emit changed();
}
