/*
 * Builds the Today page's values in one pass over the store. page() loads the subjects that are
 * not archived, takes the due cards and today's plan from DueCards, then derives the test rows,
 * the top lines, the tiles, the mastery, the open captures and the month's spend. The order
 * matters: dueFor() reads the names and due counts from the half-built page, so they are filled
 * before the plan rows, and the summary line needs both the plan's total minutes and the nearest
 * test. Records are read only while page() runs; the rows keep texts and numbers taken from them.
 */
#include "today_figures.h"

#include "today_texts.h"

#include "design/fonts.h"
#include "model/ai_records.h"
#include "model/app_settings.h"
#include "model/generated.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/study_session.h"
#include "model/subject.h"
#include "planning/due_cards.h"
#include "planning/planner.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace TodayFigures {

namespace {

const QString kDot = QStringLiteral(" \u00B7 ");
constexpr qsizetype kCompactRows = 3;
constexpr qsizetype kCaptureRows = 6;

QVariantMap badge(const QString& text, const char* tone) {
    return {{QStringLiteral("text"), text}, {QStringLiteral("tone"), QString::fromLatin1(tone)}};
}

// A known real grade wins and is shown beside the forecast stored on the exam, if there is one.
// Without it the forecast is computed afresh by the planner, and its tone tells how it stands
// against the subject's grades.
QVariantList examBadges(const Exam& exam) {
    const Subject* subject = exam.subject();
    if (const auto real = exam.realGrade()) {
        QVariantList out{badge(localizedText("%1 real").arg(TodayTexts::formatGrade(*real)), "outline")};
        if (const auto f = exam.forecastGrade())
            out << badge(localizedText("%1 forecast").arg(TodayTexts::formatGrade(*f)), "neutral");
        return out;
    }
    const auto f = Planner::examForecast(exam);
    // A NaN or infinite forecast is treated like a missing one, so it never reaches the
    // comparisons or the text.
    if (!f || !std::isfinite(*f)) return {badge(localizedText("Needs more data"), "neutral")};
    // With a target of 8 and a pass grade of 5.5, a forecast of 8 is a success, 6 a warning and 5
    // a danger. An exam without a subject has no grade to fall short of, so it counts as a
    // success.
    const char* tone = !subject || *f >= subject->targetGrade() ? "success"
                       : *f >= subject->passGrade()             ? "warning"
                                                                : "danger";
    return {badge(localizedText("%1 forecast").arg(TodayTexts::formatGrade(*f)), tone)};
}

QVariantMap examRow(const Exam& exam, qsizetype index) {
    const Subject* subject = exam.subject();
    const qint64 days = exam.daysUntil();
    const QString name = subject ? subject->name() : QString();
    // IDs go to QML as doubles, its number type, which hold whole numbers exactly up to 2^53; 0
    // stands for no subject.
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

QList<std::pair<QString, qint64>> byCountDescending(const QHash<QString, qint64>& counts) {
    QList<std::pair<QString, qint64>> out;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) out.append({it.key(), it.value()});
    // A QHash has no fixed order, so the name breaks ties to give the same list each time: Math 4,
    // Art 4, Bio 9 becomes Bio, Art, Math.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    return out;
}

qint64 weeklyMinutes(const QList<StudySession*>& sessions, const QDateTime& now, int firstDay, int lastDay) {
    constexpr qint64 kDay = 86400;
    const qint64 nowSecs = now.toSecsSinceEpoch();
    const qint64 start = nowSecs + firstDay * kDay, end = nowSecs + lastDay * kDay;
    qint64 total = 0;
    for (const StudySession* s : sessions) {
        const qint64 began = s->startedAt().toSecsSinceEpoch();
        // Open at the start and closed at the end, so windows that meet don't count a session
        // twice: one begun exactly 7 days ago belongs to (-14, -7], not to (-7, 0].
        if (began <= start || began > end) continue;
        // Seconds are dropped per session, not from the sum: two sessions of 90 seconds add 2
        // minutes, not 3.
        if (const auto ended = s->endedAt()) total += (ended->toSecsSinceEpoch() - began) / 60;
    }
    return total;
}

std::pair<qint64, qint64> studyStreak(const QList<StudySession*>& sessions, const QDateTime& now) {
    // A set of local dates, so several sessions on one day count as one day.
    QSet<QDate> days;
    for (const StudySession* s : sessions) days.insert(s->startedAt().toLocalTime().date());
    QDate day = now.toLocalTime().date();
    // Without a session today the count starts from yesterday, which keeps a streak alive until
    // the day is over; if yesterday has none either, it is 0.
    if (!days.contains(day)) day = day.addDays(-1);
    qint64 current = 0;
    while (days.contains(day)) ++current, day = day.addDays(-1);

    QList<QDate> sorted(days.cbegin(), days.cend());
    std::sort(sorted.begin(), sorted.end());
    qint64 longest = 0, run = 0;
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        // A gap starts the run again at 1: the days 1, 2, 3, 5, 6 give runs of 1, 2, 3, 1, 2 and a
        // longest of 3.
        run = i > 0 && sorted[i - 1].addDays(1) == sorted[i] ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return {current, std::max(longest, current)};
}

QDateTime monthStart(const QDateTime& now) {
    const QDate today = now.toLocalTime().date();
    // startOfDay() gives the first moment that exists on that date, also where a clock change
    // skips midnight.
    const QDateTime start = QDate(today.year(), today.month(), 1).startOfDay();
    return start.isValid() ? start : now;
}

qint64 dueFor(const Page& page, const Planner::Item& item) {
    if (item.kind != BlockType::flashcards) return 0;
    // The review of all subjects counts the whole queue; a subject's own
    // flashcards its own cards, also for a subject called "All subjects".
    if (TodayTexts::isReviewOfAll(item) || !page.subjectNames.contains(item.subjectName)) return page.dueTotal;
    // A known subject without an entry gets 0 here.
    return page.dueBySubject.value(item.subjectName);
}

Page page(ModelContext& db, const QDateTime& now) {
    Page out;
    AppSettings* settings = db.currentSettings();
    StudyProfile* profile = db.activeProfile();
    QList<Subject*> subjects = db.fetch<Subject>([](const Subject& s) { return !s.archived(); });
    // Oldest subject first. This order also decides which subject the mastery falls back to, and
    // the order of tests that share a date.
    std::stable_sort(subjects.begin(), subjects.end(),
                     [](const Subject* a, const Subject* b) { return a->createdAt() < b->createdAt(); });
    out.firstRun = subjects.isEmpty();
    for (const Subject* s : subjects) out.subjectNames.insert(s->name());

    // Cards due and today's plan.
    const DueCards::PlannedDays planned = DueCards::plan(db, subjects, *settings, 1, now, profile->maxNewCardsPerDay());
    out.dueTotal = planned.due.total;
    out.dueBySubject = planned.due.bySubject;
    out.items = planned.days.isEmpty() ? QList<Planner::Item>() : planned.days.first().items;
    const QList<Planner::Item>& items = out.items;
    qint64 total = 0;
    for (const Planner::Item& item : items) {
        total += item.minutes;
        // One count feeds the title, subtitle and detail, so the texts of a row agree.
        const qint64 count = dueFor(out, item);
        out.planRows << QVariantMap{{QStringLiteral("title"), TodayTexts::blockTitle(item, count)},
                                    {QStringLiteral("subtitle"), TodayTexts::subjectLabel(item) + kDot + TodayTexts::blockSubtitle(item, count)},
                                    {QStringLiteral("kindLabel"), localizedText(Enums::label(item.kind))},
                                    {QStringLiteral("detail"), TodayTexts::blockDetailLabel(item, count)},
                                    {QStringLiteral("minutesText"), localizedText("%1 min").arg(item.minutes)},
                                    {QStringLiteral("blockType"), Enums::rawValue(item.kind)},
                                    {QStringLiteral("color"), item.subjectColor},
                                    {QStringLiteral("subjectName"), item.subjectName}};
    }
    const auto minutesText = [](qint64 m) { return localizedText("%1 min").arg(m); };
    out.planSummary = minutesText(total) + kDot + localizedText("%n blocks", items.size())
                      + kDot + localizedText("break after %1 min").arg(profile->focusMinutes());
    out.compactPlanTitle = localizedText("Tonight's plan") + kDot + minutesText(total);
    // Sums up what follows the third item: blocks of 25, 20, 15, 10 and 5 minutes give 2 more
    // blocks and 15 min. With three or fewer the line stays empty.
    if (items.size() > kCompactRows) {
        qint64 rest = 0;
        for (qsizetype i = kCompactRows; i < items.size(); ++i) rest += items[i].minutes;
        out.compactMoreLine = localizedText("%n more blocks", items.size() - kCompactRows)
                              + kDot + minutesText(rest);
    }

    // Tests.
    QList<Exam*> upcoming, recent;
    for (Subject* s : subjects)
        for (Exam* e : s->exams()) {
            const qint64 d = e->daysUntil();
            // A test of today without a grade is still upcoming. A graded one is recent from
            // yesterday back to 29 days ago; a past test without a grade is in neither list.
            if (!e->realGrade() && d >= 0) upcoming << e;
            if (e->realGrade() && d >= -29 && d <= -1) recent << e;
        }
    std::stable_sort(upcoming.begin(), upcoming.end(), [](const Exam* a, const Exam* b) { return a->date() < b->date(); });
    std::stable_sort(recent.begin(), recent.end(), [](const Exam* a, const Exam* b) { return a->date() > b->date(); });
    const Exam* nearest = upcoming.isEmpty() ? nullptr : upcoming.first();
    // At most three rows: two upcoming tests and the latest graded one, or three upcoming ones
    // when none was graded recently.
    QList<Exam*> wide = upcoming.mid(0, recent.isEmpty() ? 3 : 2);
    if (!recent.isEmpty()) wide << recent.first();
    for (qsizetype i = 0; i < wide.size(); ++i) out.wideTests << examRow(*wide[i], i);
    for (qsizetype i = 0; i < std::min<qsizetype>(3, upcoming.size()); ++i) out.compactTests << examRow(*upcoming[i], i);

    // The lines at the top.
    out.dateLabel = longDateLabel(now.toLocalTime().date());
    out.greeting = TodayTexts::greetingLine(nearest, now);
    out.summary = TodayTexts::summaryLine(nearest, total, now);

    // The figures row.
    const QList<StudySession*> sessions = db.fetch<StudySession>();
    // Both weeks are rolling spans of 7 times 24 hours back from now, not calendar weeks, so they
    // compare equal lengths on any weekday.
    const qint64 thisWeek = weeklyMinutes(sessions, now, -7, 0);
    const qint64 lastWeek = weeklyMinutes(sessions, now, -14, -7);
    const auto [streak, longest] = studyStreak(sessions, now);
    QStringList topTwo;
    // At most two subjects, count first: Bio 9, Art 4, Math 4 gives "9 Bio · 4 Art".
    for (const auto& [name, count] : byCountDescending(out.dueBySubject).mid(0, 2))
        topTwo << QString::number(count) + QLatin1Char(' ') + name;
    const qint64 diff = thisWeek - lastWeek;
    // The words carry the sign, so the label gets a positive figure: 90 minutes after a week of
    // 120 reads as 30 less.
    const QString weekDetail = diff > 0   ? localizedText("%1 more than last week").arg(TodayTexts::minutesLabel(diff))
                               : diff < 0 ? localizedText("%1 less than last week").arg(TodayTexts::minutesLabel(-diff))
                                          : localizedText("Same as last week");
    const auto tile = [](const QString& title, const QString& value, const QString& detail) {
        return QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("value"), value}, {QStringLiteral("detail"), detail}};
    };
    out.tiles = {tile(localizedText("Cards due"), QString::number(out.dueTotal),
                      topTwo.isEmpty() ? localizedText("All caught up") : topTwo.join(kDot)),
                 tile(localizedText("This week"), TodayTexts::minutesLabel(thisWeek), weekDetail),
                 tile(localizedText("Streak"), localizedText("%n days", streak),
                      localizedText("Longest: %n days", longest))};
    // The nearest test's subject, else the oldest one. On an empty list value(0) gives nullptr,
    // which leaves the title empty and the mastery at 0.
    const Subject* focus = nearest && nearest->subject() ? nearest->subject() : subjects.value(0);
    const double mastery = focus ? focus->mastery(now) : 0;
    // std::clamp would let NaN through, since comparisons with it are false, so it is ruled out
    // first.
    out.masteryValue = std::isfinite(mastery) ? std::clamp(mastery, 0.0, 1.0) : 0.0;
    out.masteryTitle = focus ? localizedText("Mastery, %1").arg(focus->name()) : QString();
    // Taken from the clamped value, so the text and the bar show the same share.
    out.masteryText = QString::number(TodayTexts::wholePercent(out.masteryValue).value_or(0)) + QLatin1Char('%');

    // Open captures, newest first.
    QList<Capture*> open = db.fetch<Capture>([](const Capture& c) { return !c.processed(); });
    std::stable_sort(open.begin(), open.end(), [](const Capture* a, const Capture* b) { return a->createdAt() > b->createdAt(); });
    // Counted before the list is cut to six rows, so the page still knows how many are open in
    // all.
    out.openCaptures = int(open.size());
    for (const Capture* c : open.mid(0, kCaptureRows))
        out.captures << QVariantMap{{QStringLiteral("captureID"), double(c->persistentID())},
                                    {QStringLiteral("text"), c->text()},
                                    {QStringLiteral("subject"), c->subject() ? c->subject()->name() : QString()}};
    out.month = UsageTotals::spendSince(db, monthStart(now));
    return out;
}

} // namespace TodayFigures
