#pragma once
// A flashcard block. The queue is taken once, when the block starts: the
// cards due now on the block's concepts (on every card of the store for a
// block without concepts), at most three a minute; when none is due, the ten
// cards of the block's concepts most at risk of being forgotten. The first
// card of the queue shows its front, turns over to show its back, and takes
// one of four ratings, which the spaced-repetition model schedules on this
// computer (no AI, no tokens); a card rated "again" comes back after at most
// four other cards. The rating is saved at once.
#include "screens/blocks/block_model.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <algorithm>

class Concept;
class Flashcard;
class ModelContext;
class StudyBlock;

class FlashcardBlockModel : public BlockModel {
    Q_OBJECT
    QML_ELEMENT
    // The queue has been taken (before that the view shows nothing).
    Q_PROPERTY(bool loaded READ loaded NOTIFY queueChanged FINAL)
    Q_PROPERTY(bool hasCard READ hasCard NOTIFY queueChanged FINAL)
    // The card shown: its id (0: none), its concept's name, front and back.
    Q_PROPERTY(double cardID READ cardIDNumber NOTIFY queueChanged FINAL)
    Q_PROPERTY(QString conceptName READ conceptName NOTIFY queueChanged FINAL)
    Q_PROPERTY(QString front READ front NOTIFY queueChanged FINAL)
    Q_PROPERTY(QString back READ back NOTIFY queueChanged FINAL)
    Q_PROPERTY(bool flipped READ flipped NOTIFY flippedChanged FINAL)
    // Cards left (the shown one included) and ratings given.
    Q_PROPERTY(int left READ left NOTIFY queueChanged FINAL)
    Q_PROPERTY(int reviewed READ reviewed NOTIFY queueChanged FINAL)
    Q_PROPERTY(QString countText READ countText NOTIFY queueChanged FINAL)
    Q_PROPERTY(QString endTitle READ endTitle NOTIFY queueChanged FINAL)
    Q_PROPERTY(QString endMessage READ endMessage CONSTANT FINAL)
    // The rating buttons: { value (1 to 4), label, key, primary }.
    Q_PROPERTY(QVariantList ratings READ ratings CONSTANT FINAL)

public:
    explicit FlashcardBlockModel(QObject* parent = nullptr) : BlockModel(parent) {}


    bool loaded() const { return m_loaded; }
    bool hasCard() const { return current() != nullptr; }
    Flashcard* current() const;
    double cardIDNumber() const { return m_queue.isEmpty() ? 0 : double(m_queue.first()); }
    QList<qint64> queue() const { return m_queue; }
    QString conceptName() const;
    QString front() const;
    QString back() const;
    bool flipped() const { return m_flipped; }
    int left() const { return int(m_queue.size()); }
    int reviewed() const { return m_reviewed; }
    QString countText() const;
    QString endTitle() const;
    QString endMessage() const;
    QVariantList ratings() const;

    Q_INVOKABLE void showAnswer();
    Q_INVOKABLE void toggleAnswer();
    // Rates the shown card (1 again, 2 hard, 3 good, 4 easy); nothing while
    // its back is hidden.
    Q_INVOKABLE void rate(int rating);
    Q_INVOKABLE void finish() { emit done(); }

    // The queue of a block on `concepts` (every card of `allCards` when there
    // are none): the due cards, at most 3 × `minutes`, else the ten cards of
    // the concepts least likely to be recalled now.
    static QList<Flashcard*> cardQueue(const QList<Concept*>& concepts, const QList<Flashcard*>& allCards,
                                       qint64 maxNew, qint64 minutes, const QDateTime& now);
    // The queue that the block would take now, with its concepts and profile.
    static QList<Flashcard*> queueFor(const StudyBlock& block, ModelContext& store, const QDateTime& now);
    // Where a card rated "again" goes back into a queue of `remaining` cards.
    static qsizetype againPosition(qsizetype remaining) { return std::min<qsizetype>(remaining, 4); }

signals:
    void queueChanged();
    void flippedChanged();
    void done();

protected:
    void start() override;

private:
    void loadCardQueue();
    void setFlipped(bool flipped);
    // Drops cards that were deleted meanwhile.
    void dropDeleted();

    QList<qint64> m_queue;
    bool m_flipped = false;
    int m_reviewed = 0;
    bool m_loaded = false;
};
