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
#include "model/store_snapshot.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "model/subject.h"

#include <QElapsedTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcScreensToday, "tolvi.screens.today")

namespace {

// The records whose changes move what the page shows.
const QStringList& watchedEntities() {
    static const QStringList names{QStringLiteral("Subject"), QStringLiteral("Exam"), QStringLiteral("Topic"),
                                   QStringLiteral("Concept"), QStringLiteral("Flashcard"), QStringLiteral("Capture"),
                                   QStringLiteral("StudySession"), QStringLiteral("AppSettings"),
                                   QStringLiteral("StudyProfile"), QStringLiteral("AIUsage")};
    return names;
}

} // namespace

TodayPageModel::TodayPageModel(QObject* parent) : ScreenModel(parent) {}

TodayPageModel::~TodayPageModel() {
    m_cancel.cancel();
    if (m_watcher) m_watcher->disconnect(this);
}

void TodayPageModel::start() {
    connect(store(), &ModelContext::changed, this, [this](const StoreChange& change) {
        const bool watched = std::any_of(watchedEntities().cbegin(), watchedEntities().cend(),
                                         [&](const QString& entity) { return change.touches(entity); });
        if (!watched) return;
        if (store()->path().isEmpty()) return refresh();
        // The file is read once the change is in it; a change saved already is read now.
        ++m_changes;
        m_stale = true;
        if (!store()->hasChanges()) read();
    });
    connect(store(), &ModelContext::saved, this, [this] {
        if (m_stale) read();
    });
    // A save that left a record pending still wrote the others.
    connect(store(), &ModelContext::saveFailed, this, [this] {
        if (m_stale) read();
    });
    if (AIRouter* router = context()->router()) {
        for (auto signal : {&AIRouter::providersChanged, &AIRouter::statusesChanged, &AIRouter::planUsageChanged,
                            &AIRouter::lastProviderIDChanged})
            connect(router, signal, this, &TodayPageModel::deriveAI);
    }
    refresh();
}

void TodayPageModel::refresh() {
    if (!store()) return;
    if (!store()->path().isEmpty()) {
        ++m_changes;
        m_stale = true;
        return read();
    }
    // A store in memory has no file to read beside it; its libraries are small.
    QElapsedTimer clock;
    clock.start();
    TodayFigures::Page page = TodayFigures::page(*store(), Clock::now());
    show(std::move(page), clock.nsecsElapsed() / 1e6);
}

void TodayPageModel::read() {
    if (m_watcher) {
        m_readAgain = true;
        return;
    }
    m_stale = false;
    m_readAgain = false;
    m_readingChange = m_changes;
    m_watcher = std::make_unique<QFutureWatcher<Result>>();
    connect(m_watcher.get(), &QFutureWatcherBase::finished, this, [this] {
        Result result = m_watcher->result();
        // Released later: this runs inside the watcher's own signal.
        m_watcher.release()->deleteLater();
        if (result.failed) {
            // The reader could not open the file: derive here rather than show nothing.
            QElapsedTimer clock;
            clock.start();
            result.page = TodayFigures::page(*store(), Clock::now());
            result.ms = clock.nsecsElapsed() / 1e6;
        }
        if (m_readingChange >= m_shownChange) {
            m_shownChange = m_readingChange;
            show(std::move(result.page), result.ms);
        } else {
            qCDebug(lcScreensToday) << "figures read before a later change left out";
        }
        if (m_readAgain || m_stale) read();
    });
    const CancelToken cancel = m_cancel.token();
    m_watcher->setFuture(QtConcurrent::run(&storeReadingPool(), [path = store()->path(), now = Clock::now(), cancel] {
        Result out;
        if (cancel.isCancelled()) return out;
        QElapsedTimer clock;
        clock.start();
        try {
            const auto reader = ModelContext::openReadOnly(path);
            out.page = TodayFigures::page(*reader, now);
        } catch (const StoreError& e) {
            qCWarning(lcScreensToday) << "reading today's figures beside the store failed:" << e.message();
            out.failed = true;
        }
        out.ms = clock.nsecsElapsed() / 1e6;
        return out;
    }));
}

void TodayPageModel::show(TodayFigures::Page page, double derivationMs) {
    QElapsedTimer clock;
    clock.start();
    ++m_derivations;
    m_derivationMs = derivationMs;
    m_page = std::move(page);
    m_ready = true;
    emit figuresChanged();
    deriveAI();
    m_applyMs = clock.nsecsElapsed() / 1e6;
}

void TodayPageModel::deriveAI() {
    if (!store()) return;
    const QDateTime now = Clock::now();
    AIRouter* router = context()->router();
    m_connected = false;
    std::optional<ProviderKind> last;
    m_usageWindows.clear();
    if (router) {
        for (const ProviderStatus& s : router->statuses())
            if (s.ready) m_connected = true;
        for (const ProviderConfig& p : router->providers())
            if (p.id == router->lastProviderID()) {
                last = p.kind;
                break;
            }
        const auto usage = router->planUsage().constFind(router->lastProviderID());
        if (usage != router->planUsage().cend())
            for (const PlanUsage::Window& w : usage->windows.mid(0, 2)) {
                const double u = std::isfinite(w.utilization) ? w.utilization : 0.0;
                m_usageWindows << QVariantMap{{QStringLiteral("name"), TodayTexts::windowName(w.kind)},
                                              {QStringLiteral("figures"), TodayTexts::windowFigures(w, now)},
                                              {QStringLiteral("value"), std::clamp(u, 0.0, 1.0)},
                                              {QStringLiteral("danger"), u > 0.9}};
            }
    }
    m_connectionText = TodayTexts::connectionLabel(m_connected, last);
    const TodayFigures::MonthUsage& month = m_page.month;
    m_spendText = TodayTexts::spendLine(month.apiSpend, store()->currentSettings()->monthlyCostLimitUSD());
    m_cachedText = TodayTexts::tokensLabel(month.cachedTokens);
    emit aiChanged();
}

bool TodayPageModel::startItems(const QList<Planner::Item>& items) {
    if (!store() || items.isEmpty()) return false;
    StudySession* session = PlannedSession::build(*store(), items);
    qCInfo(lcScreensToday) << "planned session started:" << items.size() << "items," << session->blocks().size()
                           << "blocks";
    // A failed save is shown and logged; the records stay pending for the next save.
    context()->saveNow();
    state()->setActiveSession(session);
    return true;
}

bool TodayPageModel::startTonightsPlan() { return startItems(m_page.items); }

bool TodayPageModel::startPlanItem(int index) {
    if (index < 0 || index >= m_page.items.size()) return false;
    return startItems({m_page.items[index]});
}

void TodayPageModel::openFullPlan() { state()->go(RoutePage::Plan); }

void TodayPageModel::openTestSubject(double subjectID) {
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
    if (!store()->path().isEmpty()) {
        // Gone from the card at once; the next read brings the capture that
        // takes its place, and a read begun before never brings it back.
        m_shownChange = ++m_changes;
        m_stale = true;
        const auto done = [captureID](const QVariant& row) { return row.toMap().value(QStringLiteral("captureID")) == captureID; };
        if (m_page.captures.removeIf(done) > 0) --m_page.openCaptures;
        emit figuresChanged();
    }
    return true;
}
