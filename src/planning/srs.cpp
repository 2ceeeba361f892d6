#include "srs.h"

#include "model/localization.h"
#include "model/study_map.h"
#include "planner.h"

#include <algorithm>
#include <cmath>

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

double conceptWeight(const Flashcard& card) {
    return card.concept_() ? Planner::priorityWeight(card.concept_()->effectivePriority()) : 1.0;
}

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
    QList<Flashcard*> due;
    QList<std::pair<double, Flashcard*>> fresh;
    for (Flashcard* c : cards) {
        const Concept* owner = c->concept_();
        if (owner && owner->effectivePriority() == Priority::skip) continue;
        if (c->reps() == 0)
            fresh.append({conceptWeight(*c), c});
        else if (c->due() <= now)
            due.append(c);
    }
    std::stable_sort(due.begin(), due.end(), [](const Flashcard* a, const Flashcard* b) { return a->due() < b->due(); });
    std::stable_sort(fresh.begin(), fresh.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const qsizetype take = std::min<qsizetype>(maxNew, fresh.size());
    for (qsizetype i = 0; i < take; ++i) due.append(fresh[i].second);
    return due;
}

} // namespace SRS
