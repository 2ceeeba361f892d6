#pragma once
#include "model/cancellation.h"
#include "planning/pool_rows.h"

#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QObject>

#include <memory>
#include <optional>

class ModelContext;
class Subject;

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
