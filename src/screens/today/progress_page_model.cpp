#include "progress_page_model.h"

#include "plan_texts.h"
#include "progress_figures.h"

#include "model/clock.h"
#include "model/subject.h"

#include <algorithm>
#include <cmath>

namespace {
const QStringList& watchedEntities() {
    static const QStringList names{QStringLiteral("Subject"),      QStringLiteral("Exam"),   QStringLiteral("Topic"),
                                   QStringLiteral("Concept"),      QStringLiteral("Flashcard"),
                                   QStringLiteral("StudySession"), QStringLiteral("Answer"), QStringLiteral("AIUsage")};
    return names;
}
} // namespace

void ProgressPageModel::start() {
    connect(store(), &ModelContext::changed, this, [this](const StoreChange& change) {
        for (const QString& entity : watchedEntities())
            if (change.touches(entity)) return refresh();
    });
    refresh();
}

void ProgressPageModel::refresh() {
    if (!store()) return;
    const ModelContext& db = *store();
    const QDateTime now = Clock::now();
    ++m_derivations;

    const QHash<QDate, qint64> minutes = ProgressFigures::minutesPerDay(ProgressFigures::sessionSpans(db));
    m_cells.clear();
    for (const QDate& day : ProgressFigures::studyDays(now)) {
        const qint64 m = minutes.value(day);
        m_cells << QVariantMap{{QStringLiteral("opacity"), ProgressFigures::cellOpacity(m)},
                               {QStringLiteral("tip"), ProgressFigures::cellTip(day, m)}};
    }

    QList<Subject*> subjects = db.fetch<Subject>([](const Subject& s) { return !s.archived(); });
    std::stable_sort(subjects.begin(), subjects.end(),
                     [](const Subject* a, const Subject* b) { return a->createdAt() < b->createdAt(); });
    m_subjects.clear();
    for (const Subject* s : subjects) {
        const double raw = s->mastery(now);
        const double mastery = std::isfinite(raw) ? std::clamp(raw, 0.0, 1.0) : 0.0;
        m_subjects << QVariantMap{{QStringLiteral("name"), s->name()},
                                  {QStringLiteral("mastery"), mastery},
                                  {QStringLiteral("percent"), QString::number(qint64(mastery * 100)) + QLatin1Char('%')}};
    }

    m_graded.clear();
    for (const ProgressFigures::GradedTest& t : ProgressFigures::gradedTests(PlanTexts::allExams(subjects)))
        m_graded << QVariantMap{{QStringLiteral("name"), t.name},
                                {QStringLiteral("forecast"), t.forecast},
                                {QStringLiteral("real"), t.real},
                                {QStringLiteral("difference"), t.difference},
                                {QStringLiteral("close"), t.close}};

    m_mistakes.clear();
    for (const ProgressFigures::MistakeRow& r : ProgressFigures::mistakeRows(ProgressFigures::answerMistakes(db)))
        m_mistakes << QVariantMap{{QStringLiteral("label"), r.label},
                                  {QStringLiteral("share"), r.share},
                                  {QStringLiteral("count"), r.count}};

    m_usage.clear();
    for (const ProgressFigures::UsageRow& r : ProgressFigures::usageRows(ProgressFigures::recentTaskUsage(db, now)))
        m_usage << QVariantMap{{QStringLiteral("task"), r.task},         {QStringLiteral("calls"), r.calls},
                               {QStringLiteral("avgTokens"), r.avgTokens}, {QStringLiteral("avgTime"), r.avgTime},
                               {QStringLiteral("cost"), r.cost},         {QStringLiteral("mostlyOn"), r.mostlyOn}};
    emit figuresChanged();
}
