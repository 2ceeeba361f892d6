#pragma once
// The rows of a study pool as the store file holds them: each concept of some
// topics with its order, answer record and own priority, and the recall
// inputs of each of their cards. They are read without making records (a
// large map holds tens of thousands of both), through the store's connection
// or on another thread through a reader of the file of its own; they give
// what the records give as long as no concept or card has unsaved changes.
#include "model/cancellation.h"
#include "model/enums.h"

#include <QList>
#include <QSet>

#include <optional>

class ModelContext;
class Subject;

struct PoolRows {
    struct ConceptRow {
        qint64 key = 0;  // the concept's persistent identifier
        qint64 topic = 0;
        qint64 order = 0;
        qint64 attempts = 0;
        qint64 correct = 0;
        Priority own = Priority::auto_;
    };
    struct CardRow {
        qint64 conceptKey = 0;
        double stability = 0;
        std::optional<qint64> lastReview;  // milliseconds since the epoch
    };
    QSet<qint64> topics;  // the topics whose concepts these are
    QList<ConceptRow> concepts;
    QList<CardRow> cards;

    // The rows of the topics through the store's connection; none when a
    // concept or card has unsaved changes, the read fails (logged) or
    // `cancel` is cancelled.
    static std::optional<PoolRows> read(ModelContext& store, const QList<qint64>& topics,
                                        const CancelToken& cancel = {});
    // The topics of the subjects, in their order.
    static QList<qint64> topicsOf(const QList<Subject*>& subjects);
};
