/*
 * Runs a drill over a list of flashcard ids whose first entry is the card on show. The list is
 * filled once at the start; after that, rating a turned card reschedules it, moves the list on and
 * saves. Cards are looked up by id at each use, and an observer on the store removes the ids of
 * deleted cards, so no card pointer is kept between calls. The view follows through queueChanged
 * and flippedChanged.
 */
#include "flashcard_block_model.h"

#include "screens/blocks/answer_records.h"
#include "screens/blocks/blocks_log.h"

#include "model/clock.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/ordering.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/study_session.h"
#include "planning/srs.h"

#include <QVariantMap>

#include <algorithm>

namespace {

// The cards drilled when nothing is due.
constexpr qsizetype kAtRiskCards = 10;

} // namespace

void FlashcardBlockModel::start() {
    store()->observe(QStringLiteral("Flashcard"), this, [this] { dropDeleted(); });
    loadCardQueue();
}

QList<Flashcard*> FlashcardBlockModel::cardQueue(const QList<Concept*>& concepts, const QList<Flashcard*>& allCards,
                                                 qint64 maxNew, qint64 minutes, const QDateTime& now) {
    // `allCards` is read only when there are no concepts, which is why queueFor fetches the whole
    // store in that case alone.
    const QList<Flashcard*> source = concepts.isEmpty() ? allCards : cardsOfConcepts(concepts);
    QList<Flashcard*> queue = SRS::dueQueue(source, now, maxNew);
    // A block of 15 minutes takes at most 45 cards. The lower bound of 0 keeps a negative minute
    // count from reaching mid.
    queue = queue.mid(0, std::max<qint64>(0, 3 * minutes));
    if (queue.isEmpty() && !concepts.isEmpty()) {
        // Nothing due: the cards most at risk of being forgotten.
        QList<std::pair<double, Flashcard*>> byRisk;
        for (Flashcard* card : source) byRisk.append({card->retrievability(now), card});
        // Lowest recall first; the stable sort leaves cards of equal recall in their source order.
        std::stable_sort(byRisk.begin(), byRisk.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (qsizetype i = 0; i < std::min(kAtRiskCards, byRisk.size()); ++i) queue << byRisk[i].second;
    }
    return queue;
}

QList<Flashcard*> FlashcardBlockModel::queueFor(const StudyBlock& block, ModelContext& store, const QDateTime& now) {
    const QList<Concept*> concepts = BlockAnswers::conceptsOf(&block, store);
    const StudyProfile* profile = BlockAnswers::profileOf(&block, store);
    return cardQueue(concepts, concepts.isEmpty() ? store.fetch<Flashcard>() : QList<Flashcard*>(),
                     profile ? profile->maxNewCardsPerDay() : 20, block.minutes(), now);
}

void FlashcardBlockModel::loadCardQueue() {
    // A second call must not refill the list, since that would bring back cards already rated.
    if (m_loaded) return;
    if (const StudyBlock* b = block())
        for (const Flashcard* card : queueFor(*b, *store(), Clock::now())) m_queue << card->persistentID();
    else
        qCWarning(lcScreensBlocks) << "a flashcard block without its block record" << blockID();
    // Set even when the block record is missing, so the view stops waiting and shows an empty
    // queue.
    m_loaded = true;
    emit queueChanged();
}

void FlashcardBlockModel::dropDeleted() {
    const qsizetype before = m_queue.size();
    // Worked out before the removal, because afterwards the first id already belongs to the next
    // card. When only a later card was deleted, the shown one stays turned as it was.
    const bool shownGone = !m_queue.isEmpty() && !store()->byID<Flashcard>(m_queue.first());
    m_queue.removeIf([this](qint64 id) { return store()->byID<Flashcard>(id) == nullptr; });
    if (m_queue.size() == before) return;
    if (shownGone) setFlipped(false);
    emit queueChanged();
}

Flashcard* FlashcardBlockModel::current() const {
    return m_queue.isEmpty() || !store() ? nullptr : store()->byID<Flashcard>(m_queue.first());
}

QString FlashcardBlockModel::conceptName() const {
    const Flashcard* card = current();
    return card && card->concept_() ? card->concept_()->name() : QString();
}

QString FlashcardBlockModel::front() const {
    const Flashcard* card = current();
    return card ? card->front() : QString();
}

QString FlashcardBlockModel::back() const {
    const Flashcard* card = current();
    return card ? card->back() : QString();
}

QString FlashcardBlockModel::countText() const {
    return localizedText("%1 left · %2 done").arg(left()).arg(m_reviewed);
}

QString FlashcardBlockModel::endTitle() const {
    if (m_reviewed == 0) return localizedText("No cards due here.");
    return localizedText("Done: %n cards reviewed.", m_reviewed);
}

QString FlashcardBlockModel::endMessage() const {
    return localizedText("Flashcards are scheduled on this computer and cost no tokens.");
}

QVariantList FlashcardBlockModel::ratings() const {
    QVariantList list;
    // The shortcut key is the rating's own number as text, and the same number comes back to
    // rate().
    for (SRS::Rating rating : SRS::allRatings())
        list << QVariantMap{{QStringLiteral("value"), SRS::rawValue(rating)},
                            {QStringLiteral("label"), SRS::label(rating)},
                            {QStringLiteral("key"), QString::number(SRS::rawValue(rating))},
                            {QStringLiteral("primary"), rating == SRS::Rating::good}};
    return list;
}

void FlashcardBlockModel::setFlipped(bool flipped) {
    if (flipped == m_flipped) return;
    m_flipped = flipped;
    emit flippedChanged();
}

void FlashcardBlockModel::showAnswer() {
    if (hasCard()) setFlipped(true);
}

void FlashcardBlockModel::toggleAnswer() {
    if (hasCard()) setFlipped(!m_flipped);
}

void FlashcardBlockModel::rate(int raw) {
    const std::optional<SRS::Rating> rating = SRS::ratingFromRawValue(raw);
    Flashcard* card = current();
    // A number outside 1 to 4, an empty queue or a card still showing its front changes nothing.
    if (!rating || !card || !m_flipped) return;
    const QDateTime now = Clock::now();
    const StudyProfile* profile = BlockAnswers::profileOf(block(), *store());
    // A missing block record still finds a profile, as profileOf then takes the active one;
    // without any profile the retention is 0.9.
    SRS::review(*card, *rating, now, profile ? profile->desiredRetention() : 0.9);
    if (Concept* owner = card->concept_()) owner->setLastStudied(now);
    // Counts ratings and not distinct cards: one card rated again and then good adds two.
    ++m_reviewed;
    const qint64 id = m_queue.takeFirst();
    // The size is read after the card was taken out. With 9 cards left it goes back at index 4,
    // behind four others; with 2 left it goes last; with none left it is shown again at once.
    if (*rating == SRS::Rating::again) m_queue.insert(againPosition(m_queue.size()), id);
    context()->saveNow();
    // Turned back before queueChanged, so the next card is not announced while the answer side is
    // still open.
    setFlipped(false);
    emit queueChanged();
}
