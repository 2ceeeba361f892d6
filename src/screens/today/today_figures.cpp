#include "today_figures.h"

#include "model/ai_records.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "model/subject.h"
#include "planning/planner.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <vector>

namespace TodayFigures {

namespace {

// What the queue needs of a card's owner: whether it is skipped, the weight
// of its new cards, and its subject's name.
struct ConceptFacts {
    bool skipped = false;
    double weight = 1.0;
    QString subject;
};

class ConceptLookup {
public:
    explicit ConceptLookup(const ModelContext& store) : m_store(store) {}
    const ConceptFacts& of(qint64 key) {
        auto it = m_facts.find(key);
        if (it != m_facts.end()) return *it;
        ConceptFacts facts;
        // A card without a concept counts as normal priority.
        Priority p = Priority::normal;
        if (const Concept* c = key ? m_store.byID<Concept>(key) : nullptr) {
            p = c->effectivePriority();
            if (const Topic* t = c->topic(); t && t->subject()) facts.subject = t->subject()->name();
        }
        facts.skipped = p == Priority::skip;
        facts.weight = Planner::priorityWeight(p);
        return *m_facts.insert(key, facts);
    }

private:
    const ModelContext& m_store;
    QHash<qint64, ConceptFacts> m_facts;
};

// One card as the queue reads it.
struct CardRow {
    qint64 owner = 0;
    bool fresh = false;  // never reviewed
    qint64 due = 0;      // milliseconds since the epoch
};

qint64 key(double v) { return std::isnan(v) ? 0 : qint64(v); }

} // namespace

DueCards dueCards(const ModelContext& store, const QDateTime& now, qint64 maxNew) {
    const qint64 nowMs = now.toMSecsSinceEpoch();
    ConceptLookup concepts(store);
    DueCards out;
    // New cards go by weight, highest first, each weight's cards in store order.
    std::vector<std::pair<double, QList<qint64>>> buckets;
    const auto addFresh = [&](qint64 owner) {
        const ConceptFacts& f = concepts.of(owner);
        if (f.skipped) return;
        auto b = std::find_if(buckets.begin(), buckets.end(), [&](const auto& x) { return x.first == f.weight; });
        if (b == buckets.end()) b = buckets.insert(buckets.end(), {f.weight, {}});
        if (b->second.size() < maxNew) b->second.append(owner);
    };
    const auto addDue = [&](qint64 owner, qint64 count) {
        const ConceptFacts& f = concepts.of(owner);
        if (f.skipped) return;
        out.total += count;
        out.bySubject[f.subject] += count;
    };

    const EntityType& cards = Flashcard::entityType();
    if (!store.hasUnsaved(cards)) {
        // The reviewed cards due by now, counted per owner in SQLite.
        store.readNumbers(QStringLiteral("SELECT concept, COUNT(*) FROM Flashcard WHERE reps <> 0 AND due <= ? "
                                         "GROUP BY concept"),
                          {nowMs}, [&](const double* row) { addDue(key(row[0]), qint64(row[1])); });
        store.readNumbers(QStringLiteral("SELECT concept FROM Flashcard WHERE reps = 0 ORDER BY _pk"), {},
                          [&](const double* row) { addFresh(key(row[0])); });
    } else {
        QHash<qint64, qint64> duePerConcept;
        store.scan(cards, {QStringLiteral("concept"), QStringLiteral("reps"), QStringLiteral("due")}, Where(),
                   [&](const QVariant* row) {
                       const qint64 owner = row[0].isNull() ? 0 : row[0].toLongLong();
                       if (row[1].toLongLong() == 0)
                           addFresh(owner);
                       else if (row[2].toLongLong() <= nowMs)
                           duePerConcept[owner] += 1;
                   });
        for (auto it = duePerConcept.cbegin(); it != duePerConcept.cend(); ++it) addDue(it.key(), it.value());
    }

    std::sort(buckets.begin(), buckets.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    qint64 picked = 0;
    for (const auto& bucket : buckets)
        for (qint64 owner : bucket.second) {
            if (picked == maxNew) break;
            ++picked;
            addDue(owner, 1);
        }
    return out;
}

QList<std::pair<QString, qint64>> byCountDescending(const QHash<QString, qint64>& counts) {
    QList<std::pair<QString, qint64>> out;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) out.append({it.key(), it.value()});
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
        if (began <= start || began > end) continue;
        if (const auto ended = s->endedAt()) total += (ended->toSecsSinceEpoch() - began) / 60;
    }
    return total;
}

std::pair<qint64, qint64> studyStreak(const QList<StudySession*>& sessions, const QDateTime& now) {
    QSet<QDate> days;
    for (const StudySession* s : sessions) days.insert(s->startedAt().toLocalTime().date());
    QDate day = now.toLocalTime().date();
    if (!days.contains(day)) day = day.addDays(-1);
    qint64 current = 0;
    while (days.contains(day)) ++current, day = day.addDays(-1);

    QList<QDate> sorted(days.cbegin(), days.cend());
    std::sort(sorted.begin(), sorted.end());
    qint64 longest = 0, run = 0;
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        run = i > 0 && sorted[i - 1].addDays(1) == sorted[i] ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return {current, std::max(longest, current)};
}

QDateTime monthStart(const QDateTime& now) {
    const QDate today = now.toLocalTime().date();
    const QDateTime start = QDate(today.year(), today.month(), 1).startOfDay();
    return start.isValid() ? start : now;
}

MonthUsage monthUsage(const ModelContext& store, const QDateTime& now) {
    const QDateTime since = monthStart(now);
    MonthUsage out;
    const auto add = [&out](double cost, bool subscription, double cached) {
        if (!subscription && std::isfinite(cost)) out.apiSpend += cost;
        if (std::isfinite(cached) && std::abs(cached) < 1e18) out.cachedTokens += qint64(cached);
    };
    const EntityType& usage = AIUsage::entityType();
    if (!store.hasUnsaved(usage)) {
        store.readNumbers(QStringLiteral("SELECT costUSD, subscription, cachedTokens FROM AIUsage WHERE date >= ?"),
                          {since.toMSecsSinceEpoch()},
                          [&](const double* row) { add(row[0], row[1] != 0, row[2]); });
    } else {
        store.scan(usage, {QStringLiteral("costUSD"), QStringLiteral("subscription"), QStringLiteral("cachedTokens")},
                   Where::ge(QStringLiteral("date"), since), [&](const QVariant* row) {
                       add(row[0].toDouble(), row[1].toBool(), row[2].toDouble());
                   });
    }
    return out;
}

} // namespace TodayFigures
