#pragma once
// The rows of a study pool as the store file holds them: each concept of some
// topics with its order, answer record and own priority, and the recall
// inputs of each of their cards. They are read without making records (a
// large map holds tens of thousands of both), through the store's connection
// or, by a PoolReader, on another thread through a snapshot of the file; they
// give what the records give as long as no concept or card has unsaved
// changes.
#include "model/cancellation.h"
#include "model/enums.h"

#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <memory>
#include <optional>

class ModelContext;
class StoreSnapshot;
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

    // The rows of the topics through the store's own connection; none when a
    // concept or card has unsaved changes or the read fails (logged).
    static std::optional<PoolRows> read(ModelContext& store, const QList<qint64>& topics);
    // The same through a snapshot, on any thread; throws StoreError.
    static PoolRows read(StoreSnapshot& snapshot, const QList<qint64>& topics, const CancelToken& cancel = {});
    // The topics of the subjects, in their order.
    static QList<qint64> topicsOf(const QList<Subject*>& subjects);
};

// Keeps the pool rows of some subjects at hand: reads them off the GUI thread
// when asked, and again after each save that changed a concept, card or
// topic, so that composing a session from them takes no reading.
class PoolReader : public QObject {
    Q_OBJECT
public:
    explicit PoolReader(ModelContext& store, QObject* parent = nullptr);
    ~PoolReader() override;

    // Reads the rows of these subjects' topics (again).
    void setSubjects(const QList<Subject*>& subjects);
    // The rows as the store holds them now: none while a read runs, after a
    // change not read yet, or while a concept or card has unsaved changes.
    const PoolRows* rows() const;
    // The number of concepts of each subject in rows(), by the subject's id;
    // none while there are no rows.
    QHash<qint64, qsizetype> conceptCounts() const;
    bool reading() const { return m_watcher != nullptr; }

signals:
    // A read has ended (rows() may still be none when it failed).
    void ready();

private:
    void read();

    ModelContext& m_store;
    QList<qint64> m_subjects;
    // The subjects read and the subject of each topic, as the read found them.
    QList<qint64> m_subjectsRead;
    QHash<qint64, qint64> m_subjectOfTopic;
    std::optional<PoolRows> m_rows;
    bool m_stale = false;
    std::unique_ptr<QFutureWatcher<std::optional<PoolRows>>> m_watcher;
    CancellationSource m_cancel;
};
