#include "srs.h"

#include "model/localization.h"
#include "model/study_map.h"
#include "pass_lookups.h"
#include "planner.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace SRS {

namespace {

constexpr double kDayMSecs = 86400.0 * 1000.0;
// An "again" brings the card back after about ten minutes (0.007 days).
constexpr qint64 kAgainMSecs = 604800;

double clampDifficulty(double d) { return std::min(std::max(d, 1.0), 10.0); }

// First rating of a new card.
void firstReview(Flashcard& card, Rating rating) {
    static constexpr double kStability[] = {0.4, 1.2, 3.2, 15.7};
    const double r = rawValue(rating);
    card.setStability(kStability[rawValue(rating) - 1]);
    card.setDifficulty(clampDifficulty(7.2 - 1.6 * (r - 3.0)));
}

// A later rating: recall probability at `now` decides how much stability grows.
void repeatReview(Flashcard& card, Rating rating, const QDateTime& now) {
    const double recall = card.retrievability(now);
    const double r = rawValue(rating);
    const double d = card.difficulty();
    const double newD = clampDifficulty(d - 0.9 * (r - 3.0) + 0.05 * (5.0 - d));
    card.setDifficulty(newD);
    const double s = card.stability();
    double newS;
    if (rating == Rating::again) {
        card.setLapses(card.lapses() + 1);
        newS = std::max(0.2, 0.2 + 0.6 * std::pow(newD, -0.3) * (std::pow(s + 1.0, 0.3) - 1.0)
                                       * std::exp(1.5 * (1.0 - recall)));
    } else {
        const double bonus = rating == Rating::hard ? 0.4 : rating == Rating::good ? 1.0 : 1.6;
        double growth = std::exp(1.2) * (11.0 - newD) * std::pow(s, -0.15) * (std::exp(1.2 * (1.0 - recall)) - 1.0) * bonus;
        if (std::isnan(growth)) growth = 0.1;
        newS = s * (1.0 + std::max(0.1, growth));
    }
    card.setStability(newS);
}

// The first `limit` new cards in order of weight, highest first, equal
// weights in input order: a stable sort by weight, cut at the limit, without
// sorting. There are only a few weights, one list each, and no list needs
// more than `limit` cards.
class NewCardPicks {
public:
    explicit NewCardPicks(qint64 limit) : m_limit(std::max<qint64>(0, limit)) {}

    void add(double weight, Flashcard* card) {
        auto bucket = std::find_if(m_buckets.begin(), m_buckets.end(), [&](const auto& b) { return b.first == weight; });
        if (bucket == m_buckets.end()) bucket = m_buckets.insert(m_buckets.end(), {weight, {}});
        if (bucket->second.size() < m_limit) bucket->second.append(card);
    }

    QList<Flashcard*> picks() {
        std::sort(m_buckets.begin(), m_buckets.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        QList<Flashcard*> out;
        for (const auto& bucket : m_buckets)
            for (Flashcard* card : bucket.second) {
                if (out.size() == m_limit) return out;
                out.append(card);
            }
        return out;
    }

private:
    qint64 m_limit;
    std::vector<std::pair<double, QList<Flashcard*>>> m_buckets;
};

} // namespace

std::optional<Rating> ratingFromRawValue(int raw) {
    if (raw < 1 || raw > 4) return std::nullopt;
    return Rating(raw);
}

QList<Rating> allRatings() { return {Rating::again, Rating::hard, Rating::good, Rating::easy}; }

QString label(Rating r) {
    switch (r) {
    case Rating::again: return localizedText("Again");
    case Rating::hard: return localizedText("Hard");
    case Rating::good: return localizedText("Good");
    case Rating::easy: return localizedText("Easy");
    }
    return {};
}

void review(Flashcard& card, Rating rating, const QDateTime& now, double desiredRetention) {
    if (card.reps() == 0)
        firstReview(card, rating);
    else
        repeatReview(card, rating, now);
    card.setReps(card.reps() + 1);
    card.setLastReview(now);
    if (rating == Rating::again) {
        card.setDue(now.addMSecs(kAgainMSecs));
    } else {
        const double days = std::max(1.0, 9.0 * card.stability() * (1.0 / desiredRetention - 1.0));
        card.setDue(now.addMSecs(qint64(std::llround(days * kDayMSecs))));
    }
}

QList<Flashcard*> dueQueue(const QList<Flashcard*>& cards, const QDateTime& now, qint64 maxNew) {
    EffectivePriorities priorities;
    EpochTimes times;
    const qint64 nowKey = times.of(now);
    QList<std::pair<qint64, Flashcard*>> due;
    NewCardPicks fresh(maxNew);
    // The cards lie scattered in memory and each is read once, so the loop
    // waits on memory more than it computes: ask for the fields of cards a
    // little ahead, and for their concepts once those cards have arrived.
    constexpr qsizetype kCardsAhead = 16, kConceptsAhead = 8, kTextsAhead = 4;
    const qsizetype count = cards.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (i + kCardsAhead < count) {
            const Flashcard* ahead = cards[i + kCardsAhead];
            __builtin_prefetch(&ahead->reps());
            __builtin_prefetch(&ahead->due());
        }
        if (i + kConceptsAhead < count)
            if (const Concept* owner = cards[i + kConceptsAhead]->concept_()) __builtin_prefetch(&owner->priorityRaw());
        if (i + kTextsAhead < count)
            if (const Concept* owner = cards[i + kTextsAhead]->concept_()) __builtin_prefetch(owner->priorityRaw().constData());
        Flashcard* c = cards[i];
        qint64 key = 0;
        if (c->reps() != 0 && (key = times.of(c->due())) > nowKey) continue;  // reviewed, not due yet
        const Concept* owner = c->concept_();
        const Priority p = owner ? priorities.of(*owner) : Priority::normal;
        if (p == Priority::skip) continue;
        if (c->reps() == 0)
            fresh.add(Planner::priorityWeight(p), c);
        else
            due.append({key, c});
    }
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const QList<Flashcard*> picked = fresh.picks();
    QList<Flashcard*> out;
    out.reserve(due.size() + picked.size());
    for (const auto& d : due) out.append(d.second);
    out.append(picked);
    return out;
}

} // namespace SRS
