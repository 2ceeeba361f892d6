/*
 * Works out the figures, sentences and lists of a session's report from its answers, blocks, usage
 * records and a study plan. Functions that take a list of answers use it as given, so the caller
 * decides which answers count. verdict() joins the exam forecast with patternSentence(), which
 * rests on lostPoints(); mistakeCounts() gives the ranking that mistakesHint() relies on.
 * finalizeReport() is the step that changes the session: it sets the end time and then lets
 * Planner write the figures.
 */
#include "session_report.h"

#include "ai/router.h"
#include "design/fonts.h"
#include "model/ai_records.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/ordering.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "model/subject.h"
#include "model/user_text.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace SessionReport {

namespace {

std::optional<MistakeType> mistakeKind(const QString& raw) { return parseEnum<MistakeType>(raw); }

// Whole sentences for each kind of mistake: a kind's name takes another form
// (case, capital letter) inside a sentence in many languages.
QString lostPointsSentence(MistakeType t) {
    // There is no default case, so a compiler can warn when MistakeType gains a value. A value
    // outside the enum ends at the empty string below.
    switch (t) {
    case MistakeType::conceptual: return localizedText("Most lost points were concept mistakes.");
    case MistakeType::factual: return localizedText("Most lost points were facts mistakes.");
    case MistakeType::incomplete: return localizedText("Most lost points were incomplete mistakes.");
    case MistakeType::calculation: return localizedText("Most lost points were calculation mistakes.");
    case MistakeType::reading: return localizedText("Most lost points were reading mistakes.");
    case MistakeType::terminology: return localizedText("Most lost points were terminology mistakes.");
    case MistakeType::careless: return localizedText("Most lost points were careless mistakes.");
    case MistakeType::structure: return localizedText("Most lost points were structure mistakes.");
    }
    return {};
}

// A new kind of mistake needs its sentence here as well as in lostPointsSentence().
QString moreQuestionsSentence(MistakeType t) {
    switch (t) {
    case MistakeType::conceptual: return localizedText("The next quizzes add more concept questions.");
    case MistakeType::factual: return localizedText("The next quizzes add more facts questions.");
    case MistakeType::incomplete: return localizedText("The next quizzes add more incomplete questions.");
    case MistakeType::calculation: return localizedText("The next quizzes add more calculation questions.");
    case MistakeType::reading: return localizedText("The next quizzes add more reading questions.");
    case MistakeType::terminology: return localizedText("The next quizzes add more terminology questions.");
    case MistakeType::careless: return localizedText("The next quizzes add more careless questions.");
    case MistakeType::structure: return localizedText("The next quizzes add more structure questions.");
    }
    return {};
}

// Compares calendar days in local time: at UTC+1, 23:30 UTC and 01:30 UTC the next morning fall on
// the same day.
bool sameDay(const QDateTime& a, const QDateTime& b) { return a.toLocalTime().date() == b.toLocalTime().date(); }

} // namespace

QList<Answer*> gradedAnswers(const StudySession& session) {
    QList<Answer*> out;
    for (const Question* q : questionsOfBlocks(session.blocks()))
        if (Answer* a = q->latestAnswer(); a && !a->gradedBy().isEmpty()) out << a;
    return out;
}

QList<Answer*> waitingAnswers(const StudySession& session) {
    QList<Answer*> out;
    for (const Question* q : questionsOfBlocks(session.blocks())) {
        const StudyBlock* block = q->block();
        // Ungraded answers in a practice exam are not listed as waiting. A question without a
        // block still is.
        if (block && block->type() == BlockType::practiceExam) continue;
        if (Answer* a = q->latestAnswer(); a && a->gradedBy().isEmpty()) out << a;
    }
    return out;
}

bool recallChecked(const StudySession& session) {
    const QList<StudyBlock*> blocks = session.blocks();
    return std::any_of(blocks.cbegin(), blocks.cend(), [](const StudyBlock* b) {
        // One finished block of either type is enough.
        return (b->type() == BlockType::recall || b->type() == BlockType::explainBack) && b->state() == QLatin1String("done");
    });
}

int reportMinutes(const QDateTime& start, const QDateTime& end) {
    // Whole minutes, rounded down but at least 1: 30 seconds give 1 and 150 seconds give 2. An end
    // before the start gives 1 as well.
    return int(std::max<qint64>(1, start.secsTo(end) / 60));
}

std::optional<int> percentRight(double scoreSum, double maxSum) {
    // Written as a negation so that a NaN sum gives none, as 0 does. 7.5 of 12 points is 62.5,
    // which rounds to 63.
    if (!(maxSum > 0)) return std::nullopt;
    return int(std::round(100.0 * scoreSum / maxSum));
}

QString minutesLabel(qint64 minutes) {
    if (minutes < 60) return localizedText("%1 min").arg(minutes);
    // 60 gives hours alone (1 and no rest), 95 gives 1 h and 35 min.
    const qint64 hours = minutes / 60, rest = minutes % 60;
    return rest == 0 ? localizedText("%1 h").arg(hours) : localizedText("%1 h %2 min").arg(hours).arg(rest);
}

QString headline(int minutes, int conceptCount, std::optional<int> percent) {
    QStringList parts{localizedText("%n minutes", minutes), localizedText("%n concepts", conceptCount)};
    // Without a percentage, when nothing could be scored, the headline ends after the concepts.
    if (percent) parts << localizedText("%1% right").arg(*percent);
    return parts.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString headerText(const QDateTime& start, const QDateTime& end, const QLocale& locale) {
    const QDateTime from = start.toLocalTime(), to = end.toLocalTime();
    // The locale's short time, hours and minutes (some locales add seconds).
    static const QRegularExpression seconds(QStringLiteral("[:.]?s+"));
    // A format of HH:mm:ss becomes HH:mm; an AM/PM mark after the seconds is kept.
    const QString format = locale.timeFormat(QLocale::ShortFormat).remove(seconds);
    // Only the start's date is shown, so a session past midnight carries the day it began.
    return localizedText("Session report") + QStringLiteral(" \u00B7 ") + longDateLabel(from.date(), locale)
           + QStringLiteral(", ") + locale.toString(from.time(), format) + QStringLiteral("\u2013")
           + locale.toString(to.time(), format);
}

QString formatTokenCount(qint64 count) {
    if (count < 1000) return QString::number(count);
    // Rounded down by integer division: 1999 gives 1k and 999 stays 999.
    return QString::number(count / 1000) + QLatin1Char('k');
}

QList<Concept*> touchedConcepts(const StudySession& session, ModelContext& store) {
    // Collects the ids in order of first appearance, each once: first those of finished blocks,
    // then those of the questions. Questions add their concepts even when their block isn't done.
    QStringList ids;
    QSet<QString> seen;
    const auto add = [&](const QStringList& list) {
        for (const QString& id : list)
            if (!seen.contains(id)) {
                seen.insert(id);
                ids << id;
            }
    };
    const QList<StudyBlock*> blocks = session.sortedBlocks();
    for (const StudyBlock* b : blocks)
        if (b->state() == QLatin1String("done")) add(b->conceptIDs());
    for (const Question* q : questionsOfBlocks(blocks)) add(q->conceptIDs());
    return store.conceptsByIDs(ids);
}

int reviewedCards(const StudySession& session, ModelContext& store) {
    // Goes by time alone: it counts the cards in the store last reviewed at or after the session's
    // start, whatever their subject.
    return int(store.count<Flashcard>(Where::ge(QStringLiteral("lastReview"), session.startedAt())));
}

std::optional<QString> forecastSentence(const StudySession& session, const QList<Subject*>& subjects, const QLocale& locale) {
    const Subject* subject = nullptr;
    // The first of the session's names that belongs to a subject not archived decides. If that
    // subject has no coming exam, the others are not tried and there is no sentence.
    for (const QString& name : session.subjectNames()) {
        const auto it = std::find_if(subjects.cbegin(), subjects.cend(),
                                     [&name](const Subject* s) { return !s->archived() && s->name() == name; });
        if (it != subjects.cend()) {
            subject = *it;
            break;
        }
    }
    const Exam* exam = subject ? subject->nextExam() : nullptr;
    const std::optional<double> forecast = exam ? Planner::examForecast(*exam) : std::nullopt;
    if (!forecast) return std::nullopt;
    return localizedText("Your %1 forecast is now %2.").arg(isolated(exam->title()), locale.toString(*forecast, 'f', 1));
}

QList<std::pair<QString, double>> lostPoints(const QList<Answer*>& answers) {
    // A list instead of a hash keeps the kinds in order of first appearance, which settles ties in
    // keyWithLargestValue().
    QList<std::pair<QString, double>> map;
    for (const Answer* a : answers)
        for (const QString& raw : a->mistakeTypes()) {
            auto it = std::find_if(map.begin(), map.end(), [&raw](const auto& e) { return e.first == raw; });
            if (it == map.end()) it = map.insert(map.end(), {raw, 0.0});
            // An answer's lost points count in full for each of its mistake types: 3 of 5 points
            // with two types adds 2 to both.
            it->second += a->maxScore() - a->score();
        }
    return map;
}

std::optional<QString> keyWithLargestValue(const QList<std::pair<QString, double>>& map) {
    if (map.isEmpty()) return std::nullopt;
    auto kept = map.cbegin();
    // The strict comparison keeps the earliest entry when several share the largest value.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (it->second > kept->second) kept = it;
    return kept->first;
}

QString patternSentence(const QList<Answer*>& answers, bool recallChecked) {
    const auto lost = lostPoints(answers);
    if (const auto key = keyWithLargestValue(lost)) {
        const auto it = std::find_if(lost.cbegin(), lost.cend(), [&](const auto& e) { return e.first == *key; });
        // A key that is no known kind, or one with no points lost, gets no sentence of its own;
        // the texts below take over. Only the top key is tried, not the next largest.
        if (const auto kind = mistakeKind(*key); kind && it->second > 0) return lostPointsSentence(*kind);
    }
    if (!answers.isEmpty()) return localizedText("No pattern in the lost points this time.");
    return recallChecked ? localizedText("No quiz questions this session; your recall was checked.")
                         : localizedText("No questions this session, so nothing was graded.");
}

QString verdict(const StudySession& session, const QList<Subject*>& subjects, const QList<Answer*>& answers,
                const QLocale& locale) {
    QStringList sentences;
    if (auto forecast = forecastSentence(session, subjects, locale)) sentences << *forecast;
    // This part is never empty, so the verdict has a sentence even without a forecast.
    sentences << patternSentence(answers, recallChecked(session));
    return sentences.join(QLatin1Char(' '));
}

QList<MistakeCount> mistakeCounts(const QList<Answer*>& answers) {
    // counts and lost run in parallel: an entry is appended to both at once, so an index into one
    // fits the other.
    QList<MistakeCount> counts;
    QList<double> lost;
    for (const Answer* a : answers)
        for (const QString& raw : a->mistakeTypes())
            if (const auto kind = mistakeKind(raw)) {
                auto it = std::find_if(counts.begin(), counts.end(), [&](const MistakeCount& m) { return m.type == *kind; });
                if (it == counts.end()) {
                    // The iterator is taken anew from insert(), because growing the list can
                    // invalidate the old one.
                    it = counts.insert(counts.end(), MistakeCount{*kind, 0});
                    lost << 0.0;
                }
                ++it->count;
                lost[it - counts.begin()] += a->maxScore() - a->score();
            }
    // Sorts indices, so that both lists can be consulted. The parentheses set the length; braces
    // would make a list of one number.
    QList<qsizetype> order(counts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        // The more frequent kind comes first, then the one that cost more points, then the one
        // seen first. Counts 2, 2, 1 with losses 1, 3, 5 give the order 1, 0, 2.
        return counts[a].count != counts[b].count ? counts[a].count > counts[b].count : lost[a] > lost[b];
    });
    QList<MistakeCount> sorted;
    for (qsizetype i : order) sorted << counts[i];
    return sorted;
}

QString mistakesEmptyText(const QList<Answer*>& answers) {
    return answers.isEmpty() ? localizedText("No questions this session.") : localizedText("No mistakes. Nice.");
}

QString mistakesHint(const QList<MistakeCount>& counts) {
    if (counts.isEmpty()) return {};
    // Relies on the order from mistakeCounts(), where the most frequent kind is first.
    return moreQuestionsSentence(counts.first().type);
}

// Tries three sources in turn: high mastery, the first plan day with this concept, and the nearest
// due card. The date stays unset only when the concept is not mastered, not planned and has no
// cards.
ComesBack comesBackEntry(const Concept& concept_, const QList<Planner::Day>& plan, const QDateTime& now) {
    ComesBack entry;
    // The entry's field is not const, hence the cast; nothing here changes the concept.
    entry.concept_ = const_cast<Concept*>(&concept_);
    const QList<Flashcard*>& cards = concept_.cards();
    if (concept_.mastery(now) >= 0.9) {
        entry.mastered = true;
        entry.text = QStringLiteral("mastered");
        if (cards.isEmpty()) {
            entry.date = now.addDays(12);
        } else {
            // A mastered concept takes the date of its last due card, whereas the fallback at the
            // end takes the earliest.
            const auto latest = std::max_element(cards.cbegin(), cards.cend(),
                                                 [](const Flashcard* a, const Flashcard* b) { return a->due() < b->due(); });
            entry.date = (*latest)->due();
        }
        return entry;
    }
    const QString id = concept_.idText();
    // The first matching day in the list wins, so the plan must run in date order for this to be
    // the soonest.
    for (const Planner::Day& day : plan) {
        QStringList kinds;
        for (const Planner::Item& item : day.items)
            if (item.conceptIDs.contains(id)) {
                const QString label = lowercaseLabel(item.kind);
                if (!kinds.contains(label)) kinds << label;
            }
        if (kinds.isEmpty()) continue;
        // Sorting makes the text independent of the order of the day's items: kinds b, a, b read
        // "a + b".
        std::sort(kinds.begin(), kinds.end());
        entry.date = day.date;
        entry.text = kinds.join(QStringLiteral(" + "));
        // Counts overdue cards too. The same-day test adds cards due later that day than the time
        // day.date carries.
        const auto n = std::count_if(cards.cbegin(), cards.cend(), [&day](const Flashcard* c) {
            return c->due() <= day.date || sameDay(c->due(), day.date);
        });
        if (n > 0) entry.text += QStringLiteral(" + ") + localizedText("%n cards", n);
        return entry;
    }
    if (!cards.isEmpty()) {
        const auto earliest = std::min_element(cards.cbegin(), cards.cend(),
                                               [](const Flashcard* a, const Flashcard* b) { return a->due() < b->due(); });
        entry.date = (*earliest)->due();
    }
    entry.text = localizedText("flashcards");
    return entry;
}

QList<ComesBack> comesBack(const QList<Concept*>& concepts, const QList<Planner::Day>& plan, const QDateTime& now) {
    QList<ComesBack> entries;
    for (const Concept* c : concepts) entries << comesBackEntry(*c, plan, now);
    std::stable_sort(entries.begin(), entries.end(), [](const ComesBack& a, const ComesBack& b) {
        // Entries with a date come before those without. Two without a date compare as equal,
        // which the sort requires, and so keep their order.
        if (!a.date || !b.date) return a.date.has_value() && !b.date.has_value();
        return *a.date < *b.date;
    });
    return entries;
}

int daysFromToday(const QDateTime& date, const QDateTime& now) {
    // Counts calendar days, not spans of 24 hours: from 23:00 to 01:00 the next day is 1. A past
    // date gives a negative number.
    return int(now.toLocalTime().date().daysTo(date.toLocalTime().date()));
}

WhenLabel whenLabel(const std::optional<QDateTime>& date, const QDateTime& now, const QLocale& locale) {
    // A missing date counts as 99 days and so takes the last branch. That also keeps the second
    // branch, which reads the date, from meeting an empty one.
    const int d = date ? daysFromToday(*date, now) : 99;
    // Covers dates of today and earlier as well, since these give 0 or less.
    if (d <= 1) return {localizedText("Tomorrow"), WhenTone::accent};
    if (d <= 7) return {locale.toString(date->toLocalTime().date(), QStringLiteral("ddd d")), WhenTone::primary};
    return {localizedText("In %n days", d), WhenTone::muted};
}

QStringList usageLines(const StudySession& session, ModelContext& store, const AIRouter* router, const QLocale& locale) {
    QStringList lines;
    const QDateTime start = session.startedAt();
    if (router) {
        const QString last = router->lastProviderID();
        const auto& providers = router->providers();
        const auto provider = std::find_if(providers.cbegin(), providers.cend(), [&last](const ProviderConfig& p) { return p.id == last; });
        const auto plan = router->planUsage().constFind(last);
        // The plan line needs a router, a provider still configured under the last id, usage for
        // it and a matching window. If one is missing, the line is left out and the other two
        // still follow.
        if (provider != providers.cend() && plan != router->planUsage().cend()) {
            const auto& windows = plan->windows;
            // Accepts the same two kinds as PlanBadgeModel::text(), and here too the first match
            // in the list is used.
            const auto window = std::find_if(windows.cbegin(), windows.cend(), [](const PlanUsage::Window& w) {
                return w.kind == QLatin1String("five_hour") || w.kind == QLatin1String("primary");
            });
            if (window != windows.cend())
                lines << localizedText("%1 plan: %2% of the 5-hour window used")
                             .arg(providerFamilyName(*provider))
                             .arg(qint64(std::round(window->utilization * 100)));
        }
    }
    // The rows the router counts for the session, read from the store itself
    // so that the line holds without a router too.
    qint64 tokens = 0, cached = 0;
    double cost = 0;
    for (const AIUsage* u : store.fetch<AIUsage>(Where::ge(QStringLiteral("date"), start))) {
        tokens += u->totalTokens();
        cached += u->cachedTokens();
        // Usage under a subscription counts towards the tokens above but not towards the extra
        // cost.
        if (!u->subscription()) cost += u->costUSD();
    }
    lines << localizedText("%1 tokens, %2 cached").arg(formatTokenCount(tokens), formatTokenCount(cached));
    // The dollar sign is fixed in front while the number follows the locale: 0.5 reads $0.50 in
    // English and $0,50 in German.
    lines << QLatin1Char('$') + locale.toString(cost, 'f', 2) + QLatin1Char(' ') + localizedText("extra");
    return lines;
}

void finalizeReport(StudySession& session, ModelContext& store) {
    // An end already set is kept, so calling this again does not lengthen the session. It comes
    // first so that the session has its end when Planner writes the figures.
    if (!session.endedAt()) session.setEndedAt(Clock::now());
    Planner::writeSessionFigures(session, store);
}

} // namespace SessionReport
