/*
 * Turns router and store state into the text and rows of the Routing tab. After start, provider
 * changes, status changes, setting changes and changes to stored usage records all end in one
 * signal, shownChanged, which drops the cached call rows and makes the views read again. The
 * preview sends a sample request per task through the ranker and shows the first candidate. The
 * recent calls come from the store and are kept until the next shownChanged.
 */
#include "screens/settings/routing_settings_model.h"

#include "model/ai_records.h"
#include "model/app_settings.h"
#include "model/localization.h"
#include "model/model_context.h"

#include <QLocale>
#include <QPointer>

RoutingSettingsModel::RoutingSettingsModel(QObject* parent) : SettingsValues(parent) {
    // Made first, so it runs before any view reads the calls again.
    connect(this, &RoutingSettingsModel::shownChanged, this, [this] { m_recentCalls.reset(); });
}

void RoutingSettingsModel::start() {
    SettingsValues::start();
    AIRouter* router = context()->router();
    // A ranker set before start() stays in place. The default one holds the router through a
    // QPointer, so once the router is destroyed it gives an empty ranking instead of calling into
    // freed memory.
    if (!m_ranker && router)
        m_ranker = [router = QPointer<AIRouter>(router)](const AIRequest& request, const AppSettings* settings) {
            return router ? router->rank(request, settings) : AIRouter::Ranking{};
        };
    if (router) {
        connect(router, &AIRouter::providersChanged, this, &RoutingSettingsModel::shownChanged);
        connect(router, &AIRouter::statusesChanged, this, &RoutingSettingsModel::shownChanged);
    }
    // Routing preferences change the ranking, so a changed setting must refresh the preview too.
    connect(this, &SettingsValues::valuesChanged, this, &RoutingSettingsModel::shownChanged);
    if (store()) store()->observe(AIUsage::entityType().name, this, [this] { emit shownChanged(); });
    // The base start() can emit valuesChanged before the connection above exists, so this emit
    // makes sure that views read the values once everything is wired.
    emit shownChanged();
}

QString RoutingSettingsModel::spendNote(double spentUSD) {
    // The amount is formatted apart from the translated sentence and has a decimal point in every
    // locale: 3.456 gives "$3.46".
    return localizedText("Spent %1 this month. Subscriptions don't count.")
        .arg(QStringLiteral("$") + QString::asprintf("%.2f", spentUSD));
}

QString RoutingSettingsModel::spendNote() const {
    const AIRouter* router = context() ? context()->router() : nullptr;
    return spendNote(router ? router->monthSpendUSD() : 0);
}

const QList<AITask>& RoutingSettingsModel::previewTasks() {
    static const QList<AITask> tasks{AITask::gradeAnswer, AITask::makeFlashcards, AITask::recallGaps,
                                     AITask::explain,     AITask::generateQuiz,   AITask::tutorChat,
                                     AITask::mapConcepts, AITask::practiceExam};
    return tasks;
}

AIRequest RoutingSettingsModel::sampleRequest(AITask task) {
    AIRequest request;
    request.task = task;
    request.system = QString(600, QLatin1Char('x'));
    request.prompt = QString(task == AITask::mapConcepts ? 40'000 : 2'000, QLatin1Char('x'));
    return request;
}

QString RoutingSettingsModel::costText(double estCostUSD) {
    // Only an exact zero reads as "plan". A tiny cost such as 0.00004 still gets the tilde form
    // and shows "~$0.0000".
    if (estCostUSD == 0) return QStringLiteral("plan");
    return QString::asprintf("~$%.4f", estCostUSD);
}

QString RoutingSettingsModel::taskLabel(const QString& rawTask) {
    const std::optional<AITask> task = aiTaskFromRawValue(rawTask);
    return task ? localizedText(Enums::label(*task)) : rawTask;
}

QVariantList RoutingSettingsModel::preview() const {
    QVariantList rows;
    const AppSettings* row = settings();
    for (AITask task : previewTasks()) {
        // With no ranker the ranking is empty, so the row falls through to the "no provider ready"
        // text below.
        const AIRouter::Ranking ranking = m_ranker ? m_ranker(sampleRequest(task), row) : AIRouter::Ranking{};
        const QList<AIRouter::Candidate>& ranked = ranking.candidates;
        QVariantMap cells{{QStringLiteral("task"), Enums::rawValue(task)},
                          {QStringLiteral("label"), localizedText(Enums::label(task))},
                          {QStringLiteral("found"), !ranked.isEmpty()}};
        if (ranked.isEmpty()) {
            // Models that are connected but too weak for the task are named as such.
            cells.insert(QStringLiteral("pick"),
                         ranking.qualityNeeded
                             ? localizedText("no model reaches quality %1").arg(QLocale().toString(*ranking.qualityNeeded))
                             : localizedText("no provider ready"));
            cells.insert(QStringLiteral("cost"), QString());
        } else {
            const AIRouter::Candidate& best = ranked.first();
            cells.insert(QStringLiteral("pick"), best.model.label + QStringLiteral(" · ") + best.provider.name);
            cells.insert(QStringLiteral("cost"), costText(best.estCostUSD));
        }
        rows << cells;
    }
    return rows;
}

QVariantMap RoutingSettingsModel::callRow(const AIUsage& usage, const QLocale& locale) {
    // A cache hit shows "cache" in place of the model. Token counts follow the locale's grouping,
    // while the time has a decimal point everywhere: 1500 ms gives "1.5s".
    return {{QStringLiteral("success"), usage.success()},
            {QStringLiteral("task"), taskLabel(usage.task())},
            {QStringLiteral("model"), usage.cacheHit() ? localizedText("cache") : usage.model()},
            {QStringLiteral("tokens"), locale.toString(usage.totalTokens()) + QStringLiteral(" tok")},
            {QStringLiteral("time"), QString::asprintf("%.1fs", double(usage.milliseconds()) / 1000.0)}};
}

QVariantList RoutingSettingsModel::recentCalls() const {
    if (m_recentCalls) return *m_recentCalls;
    QVariantList rows;
    // Returns without filling the cache, so a later read tries the store again instead of finding
    // a remembered empty list.
    if (!store()) return rows;
    const QLocale locale;
    const QList<AIUsage*> newest =
        store()->fetch<AIUsage>(Query{Where(), SortBy{QStringLiteral("date"), true}, kRecentCalls});
    for (const AIUsage* usage : newest) rows << callRow(*usage, locale);
    m_recentCalls = rows;
    return rows;
}
