/*
 * Holds what the Today page shows and carries out its actions. Two flows meet here: the follower
 * derives a whole page after store changes and hands it to show(), while router signals run
 * deriveAI() alone, which rebuilds the AI card from the router's state and the month's spend
 * already in m_page. show() ends in deriveAI() because new figures can bring a new spend. Actions
 * go to the context or the app state, and markCaptureDone() also edits the shown page in place.
 */
#include "today_page_model.h"

#include "planned_session.h"
#include "today_figures.h"
#include "today_log.h"
#include "today_texts.h"

#include "model/ai_records.h"
#include "model/app_settings.h"
#include "model/clock.h"
#include "model/generated.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "model/subject.h"

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcScreensToday, "tolvi.screens.today")

namespace {

// The records whose changes move what the page shows.
const QStringList& watchedEntities() {
    // AppSettings and StudyProfile belong here because the plan, its break text and the spend
    // limit are read from them.
    static const QStringList names{QStringLiteral("Subject"), QStringLiteral("Exam"), QStringLiteral("Topic"),
                                   QStringLiteral("Concept"), QStringLiteral("Flashcard"), QStringLiteral("Capture"),
                                   QStringLiteral("StudySession"), QStringLiteral("AppSettings"),
                                   QStringLiteral("StudyProfile"), QStringLiteral("AIUsage")};
    return names;
}

} // namespace

TodayPageModel::TodayPageModel(QObject* parent)
    : ScreenModel(parent),
      m_follower(
          watchedEntities(),
          [](ModelContext& store, const QDateTime& now, const CancelToken&) {
              return std::any(TodayFigures::page(store, now));
          },
          [this](std::any figures) { show(std::any_cast<TodayFigures::Page>(std::move(figures))); }, nullptr) {}

TodayPageModel::~TodayPageModel() = default;

void TodayPageModel::start() {
    if (AIRouter* router = context()->router()) {
        // The four signals must keep one common signature, or this list of member pointers no
        // longer compiles.
        for (auto signal : {&AIRouter::providersChanged, &AIRouter::statusesChanged, &AIRouter::planUsageChanged,
                            &AIRouter::lastProviderIDChanged})
            connect(router, signal, this, &TodayPageModel::deriveAI);
    }
    m_follower.follow(store());
}

void TodayPageModel::refresh() { m_follower.refresh(); }

void TodayPageModel::show(TodayFigures::Page page) {
    // The page is replaced first, as deriveAI() reads its month.
    m_page = std::move(page);
    emit figuresChanged();
    deriveAI();
}

void TodayPageModel::deriveAI() {
    // Router signals lead here too, and without a store there is no cost limit to read below.
    if (!store()) return;
    const QDateTime now = Clock::now();
    AIRouter* router = context()->router();
    m_connected = false;
    std::optional<ProviderConfig> last;
    m_usageWindows.clear();
    if (router) {
        for (const ProviderStatus& s : router->statuses())
            if (s.ready) m_connected = true;
        // If no provider has the last used ID, `last` stays empty and the label is made from the
        // connected flag alone.
        for (const ProviderConfig& p : router->providers())
            if (p.id == router->lastProviderID()) {
                last = p;
                break;
            }
        const auto usage = router->planUsage().constFind(router->lastProviderID());
        if (usage != router->planUsage().cend())
            for (const PlanUsage::Window& w : usage->windows.mid(0, 2)) {
                // NaN or infinity counts as 0. The bar is clamped but the danger mark is not: 1.2
                // fills the bar and is marked, while exactly 0.9 is not.
                const double u = std::isfinite(w.utilization) ? w.utilization : 0.0;
                m_usageWindows << QVariantMap{{QStringLiteral("name"), TodayTexts::windowName(w.kind)},
                                              {QStringLiteral("figures"), TodayTexts::windowFigures(w, now)},
                                              {QStringLiteral("value"), std::clamp(u, 0.0, 1.0)},
                                              {QStringLiteral("danger"), u > 0.9}};
            }
    }
    m_connectionText = TodayTexts::connectionLabel(m_connected, last);
    const UsageTotals::Spend& month = m_page.month;
    m_spendText = TodayTexts::spendLine(month.apiSpend, store()->currentSettings()->monthlyCostLimitUSD());
    m_cachedText = TodayTexts::tokensLabel(month.cachedTokens);
    emit aiChanged();
}

bool TodayPageModel::startItems(const QList<Planner::Item>& items) {
    return context() && PlannedSession::start(*context(), items);
}

bool TodayPageModel::startTonightsPlan() { return startItems(m_page.items); }

bool TodayPageModel::startPlanItem(int index) {
    // An index outside the current plan, such as one from a longer earlier plan, starts nothing.
    if (index < 0 || index >= m_page.items.size()) return false;
    return startItems({m_page.items[index]});
}

void TodayPageModel::openFullPlan() { state()->go(RoutePage::Plan); }

void TodayPageModel::openTestSubject(double subjectID) {
    // Test rows without a subject carry the ID 0 and open nothing.
    if (subjectID > 0) state()->openSubject(qint64(subjectID));
}

void TodayPageModel::openSettings() { state()->openSheet(ScreenSlots::settings); }

void TodayPageModel::newSubject() { state()->openSheet(ScreenSlots::newSubject); }

bool TodayPageModel::markCaptureDone(double captureID) {
    if (!store()) return false;
    Capture* capture = store()->byID<Capture>(qint64(captureID));
    if (!capture) return false;
    capture->setProcessed(true);
    if (!context()->saveNow()) return false;
    // An empty path means a store in memory, whose figures are derived at once, so only a store
    // file needs the shown page edited by hand.
    if (!store()->path().isEmpty()) {
        // Gone from the card at once; the next read brings the capture that
        // takes its place, and a read begun before never brings it back.
        m_follower.changeShown();
        const auto done = [captureID](const QVariant& row) { return row.toMap().value(QStringLiteral("captureID")) == captureID; };
        // The count falls only when a row really went, so a capture that a newer page has already
        // dropped isn't subtracted twice.
        if (m_page.captures.removeIf(done) > 0) --m_page.openCaptures;
        emit figuresChanged();
    }
    return true;
}
