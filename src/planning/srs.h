#pragma once
// Spaced repetition: each flashcard carries a stability (days for which recall
// stays likely) and a difficulty (1 to 10). A rating moves both and sets the
// card's next due time; the due queue picks what to study now. Cards are
// scheduled here at no AI cost; callers save the store.
#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <optional>

class Flashcard;

namespace SRS {

enum class Rating { again = 1, hard = 2, good = 3, easy = 4 };

// The rating with this raw value (1 to 4); none for any other number.
std::optional<Rating> ratingFromRawValue(int raw);
inline int rawValue(Rating r) { return int(r); }
inline size_t qHash(Rating r, size_t seed = 0) { return ::qHash(int(r), seed); }
// again, hard, good, easy.
QList<Rating> allRatings();
// The localized word shown on the rating button.
QString label(Rating r);

// Applies one rating given at `now` to the card, with the student's desired
// retention (0.9 by default).
void review(Flashcard& card, Rating rating, const QDateTime& now, double desiredRetention = 0.9);

// The cards to study now: reviewed cards that are due, earliest first, then at
// most `maxNew` new cards, more important concepts first. Cards of skipped
// concepts are left out.
QList<Flashcard*> dueQueue(const QList<Flashcard*>& cards, const QDateTime& now, qint64 maxNew);

} // namespace SRS
