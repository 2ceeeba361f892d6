#include "today_page_model.h"

#include "planned_session.h"
#include "today_figures.h"
#include "today_log.h"
#include "today_texts.h"

#include "design/fonts.h"
#include "model/ai_records.h"
#include "model/app_settings.h"
#include "model/clock.h"
#include "model/generated.h"
#include "model/localization.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/study_session.h"
#include "model/subject.h"

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcScreensToday, "tolvi.screens.today")

namespace {

const QString kDot = QStringLiteral(" \u00B7 ");
constexpr qsizetype kCompactRows = 3;
constexpr qsizetype kCaptureRows = 6;

// The records whose changes move what the page shows.
const QStringList& watchedEntities() {
    static const QStringList names{QStringLiteral("Subject"), QStringLiteral("Exam"), QStringLiteral("Topic"),
                                   QStringLiteral("Concept"), QStringLiteral("Flashcard"), QStringLiteral("Capture"),
                                   QStringLiteral("StudySession"), QStringLiteral("AppSettings"),
                                   QStringLiteral("StudyProfile")};
    return names;
}

QVariantMap badge(const QString& text, const char* tone) {
    return {{QStringLiteral("text"), text}, {QStringLiteral("tone"), QString::fromLatin1(tone)}};
}

QVariantList examBadges(const Exam& exam) {
    const Subject* subject = exam.subject();
    if (const auto real = exam.realGrade()) {
        QVariantList out{badge(localizedText("%1 real").arg(TodayTexts::formatGrade(*real)), "outline")};
        if (const auto f = exam.forecastGrade())
            out << badge(localizedText("%1 forecast").arg(TodayTexts::formatGrade(*f)), "neutral");
        return out;
    }
    const auto f = Planner::examForecast(exam);
    if (!f || !std::isfinite(*f)) return {badge(localizedText("Needs more data"), "neutral")};
    const char* tone = !subject || *f >= subject->targetGrade() ? "success"
                       : *f >= subject->passGrade()             ? "warning"
                                                                : "danger";
    return {badge(localizedText("%1 forecast").arg(TodayTexts::formatGrade(*f)), tone)};
}

QVariantMap examRow(const Exam& exam, qsizetype index) {
    const Subject* subject = exam.subject();
    const qint64 days = exam.daysUntil();
    const QString name = subject ? subject->name() : QString();
    return {{QStringLiteral("subjectID"), subject ? double(subject->persistentID()) : 0.0},
            {QStringLiteral("title"), exam.title()},
            {QStringLiteral("color"), subject ? subject->colorHex() : QString()},
            {QStringLiteral("detail"), TodayTexts::examDetailLine(exam)},
            {QStringLiteral("when"), TodayTexts::compactWhen(days)},
            {QStringLiteral("compactDetail"), name + kDot + localizedText("in %n days", days)},
            {QStringLiteral("first"), index == 0},
            {QStringLiteral("badges"), examBadges(exam)}};
}

} // namespace

void TodayPageModel::start() {
    connect(store(), &ModelContext::changed, this, [this](const StoreChange& change) {
        for (const QString& entity : watchedEntities())
            if (change.touches(entity)) return refresh();
        if (change.touches(QStringLiteral("AIUsage"))) deriveAI();
    });
    if (AIRouter* router = context()->router()) {
        for (auto signal : {&AIRouter::providersChanged, &AIRouter::statusesChanged, &AIRouter::planUsageChanged,
                            &AIRouter::lastProviderIDChanged})
            connect(router, signal, this, &TodayPageModel::deriveAI);
    }
    refresh();
}

qint64 TodayPageModel::dueCards(const Planner::Item& item) const {
    if (item.kind != BlockType::flashcards) return 0;
    // The review of all subjects counts the whole queue; a subject's own
    // flashcards its own cards, also for a subject called "All subjects".
    if (TodayTexts::isReviewOfAll(item) || !m_subjectNames.contains(item.subjectName)) return m_dueTotal;
    return m_dueBySubject.value(item.subjectName);
}

void TodayPageModel::refresh() {
    if (!store()) return;
    ModelContext& db = *store();
    const QDateTime now = Clock::now();
    ++m_derivations;

    AppSettings* settings = db.currentSettings();
    StudyProfile* profile = db.activeProfile();
    QList<Subject*> subjects = db.fetch<Subject>([](const Subject& s) { return !s.archived(); });
    std::stable_sort(subjects.begin(), subjects.end(),
                     [](const Subject* a, const Subject* b) { return a->createdAt() < b->createdAt(); });
    m_firstRun = subjects.isEmpty();
    m_subjectNames.clear();
    for (const Subject* s : subjects) m_subjectNames.insert(s->name());

    // Cards due.
    const TodayFigures::DueCards due = TodayFigures::dueCards(db, now, profile->maxNewCardsPerDay());
    m_dueTotal = due.total;
    m_dueBySubject = due.bySubject;

    // Today's plan.
    const QList<Planner::Day> days = Planner::plan(subjects, *settings, 1, now);
    m_items = days.isEmpty() ? QList<Planner::Item>() : days.first().items;
    qint64 total = 0;
    m_planRows.clear();
    for (const Planner::Item& item : m_items) {
        total += item.minutes;
        const qint64 count = dueCards(item);
        m_planRows << QVariantMap{{QStringLiteral("title"), TodayTexts::blockTitle(item, count)},
                                  {QStringLiteral("subtitle"), item.subjectName + kDot + TodayTexts::blockSubtitle(item, count)},
                                  {QStringLiteral("kindLabel"), localizedText(Enums::label(item.kind))},
                                  {QStringLiteral("detail"), TodayTexts::blockDetailLabel(item, count)},
                                  {QStringLiteral("minutesText"), localizedText(QString::number(item.minutes) + QStringLiteral(" min"))},
                                  {QStringLiteral("blockType"), Enums::rawValue(item.kind)},
                                  {QStringLiteral("color"), item.subjectColor},
                                  {QStringLiteral("subjectName"), item.subjectName}};
    }
    const auto minutesText = [](qint64 m) { return localizedText(QString::number(m) + QStringLiteral(" min")); };
    m_planSummary = minutesText(total) + kDot + localizedText(QString::number(m_items.size()) + QStringLiteral(" blocks"))
                    + kDot + localizedText("break after %1 min").arg(profile->focusMinutes());
    m_compactPlanTitle = localizedText("Tonight's plan") + kDot + minutesText(total);
    m_compactMoreLine.clear();
    if (m_items.size() > kCompactRows) {
        qint64 rest = 0;
        for (qsizetype i = kCompactRows; i < m_items.size(); ++i) rest += m_items[i].minutes;
        m_compactMoreLine = localizedText(QString::number(m_items.size() - kCompactRows) + QStringLiteral(" more blocks"))
                            + kDot + minutesText(rest);
    }

    // Tests.
    QList<Exam*> upcoming, recent;
    for (Subject* s : subjects)
        for (Exam* e : s->exams()) {
            const qint64 d = e->daysUntil();
            if (!e->realGrade() && d >= 0) upcoming << e;
            if (e->realGrade() && d >= -29 && d <= -1) recent << e;
        }
    std::stable_sort(upcoming.begin(), upcoming.end(), [](const Exam* a, const Exam* b) { return a->date() < b->date(); });
    std::stable_sort(recent.begin(), recent.end(), [](const Exam* a, const Exam* b) { return a->date() > b->date(); });
    const Exam* nearest = upcoming.isEmpty() ? nullptr : upcoming.first();
    QList<Exam*> wide = upcoming.mid(0, recent.isEmpty() ? 3 : 2);
    if (!recent.isEmpty()) wide << recent.first();
    m_wideTests.clear();
    m_compactTests.clear();
    for (qsizetype i = 0; i < wide.size(); ++i) m_wideTests << examRow(*wide[i], i);
    for (qsizetype i = 0; i < std::min<qsizetype>(3, upcoming.size()); ++i) m_compactTests << examRow(*upcoming[i], i);

    // The lines at the top.
    m_dateLabel = longDateLabel(now.toLocalTime().date());
    m_greeting = TodayTexts::greetingLine(nearest, now);
    m_summary = TodayTexts::summaryLine(nearest, total, now);

    // The figures row.
    const QList<StudySession*> sessions = db.fetch<StudySession>();
    const qint64 thisWeek = TodayFigures::weeklyMinutes(sessions, now, -7, 0);
    const qint64 lastWeek = TodayFigures::weeklyMinutes(sessions, now, -14, -7);
    const auto [streak, longest] = TodayFigures::studyStreak(sessions, now);
    QStringList topTwo;
    for (const auto& [name, count] : TodayFigures::byCountDescending(m_dueBySubject).mid(0, 2))
        topTwo << QString::number(count) + QLatin1Char(' ') + name;
    const qint64 diff = thisWeek - lastWeek;
    const QString weekDetail = diff > 0   ? localizedText("%1 more than last week").arg(TodayTexts::minutesLabel(diff))
                               : diff < 0 ? localizedText("%1 less than last week").arg(TodayTexts::minutesLabel(-diff))
                                          : localizedText("Same as last week");
    const auto tile = [](const QString& title, const QString& value, const QString& detail) {
        return QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("value"), value}, {QStringLiteral("detail"), detail}};
    };
    m_tiles = {tile(localizedText("Cards due"), QString::number(m_dueTotal),
                    topTwo.isEmpty() ? localizedText("All caught up") : topTwo.join(kDot)),
               tile(localizedText("This week"), TodayTexts::minutesLabel(thisWeek), weekDetail),
               tile(localizedText("Streak"), localizedText("%n days", streak),
                    localizedText("Longest: %n days", longest))};
    const Subject* focus = nearest && nearest->subject() ? nearest->subject() : subjects.value(0);
    const double mastery = focus ? focus->mastery(now) : 0;
    m_masteryValue = std::isfinite(mastery) ? std::clamp(mastery, 0.0, 1.0) : 0.0;
    m_masteryTitle = focus ? localizedText("Mastery, %1").arg(focus->name()) : QString();
    m_masteryText = QString::number(TodayTexts::wholePercent(m_masteryValue).value_or(0)) + QLatin1Char('%');

    // Open captures, newest first.
    QList<Capture*> open = db.fetch<Capture>([](const Capture& c) { return !c.processed(); });
    std::stable_sort(open.begin(), open.end(), [](const Capture* a, const Capture* b) { return a->createdAt() > b->createdAt(); });
    m_openCaptures = int(open.size());
    m_captures.clear();
    for (const Capture* c : open.mid(0, kCaptureRows))
        m_captures << QVariantMap{{QStringLiteral("captureID"), double(c->persistentID())},
                                  {QStringLiteral("text"), c->text()},
                                  {QStringLiteral("subject"), c->subject() ? c->subject()->name() : QString()}};
    emit figuresChanged();
    deriveAI();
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
    const TodayFigures::MonthUsage month = TodayFigures::monthUsage(*store(), now);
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

bool TodayPageModel::startTonightsPlan() { return startItems(m_items); }

bool TodayPageModel::startPlanItem(int index) {
    if (index < 0 || index >= m_items.size()) return false;
    return startItems({m_items[index]});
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
    return context()->saveNow();
}
