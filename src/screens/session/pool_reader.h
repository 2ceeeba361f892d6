#pragma once
#include "model/cancellation.h"
#include "planning/pool_rows.h"
#include "shell/store_follower.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <memory>
#include <optional>

class ModelContext;
class Subject;

// Keeps the pool rows of some subjects at hand: a StoreFollower reads them
// off the GUI thread when asked, and again after each save that changed a
// subject, topic, concept or card (a read that change supersedes is
// cancelled), so that composing a session from them takes no reading.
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
    bool reading() const { return m_follower.reading(); }

    // What one read found: the subjects there and the subject of each of
    // their topics, and the rows (none when the read failed).
    struct Figures {
        QList<qint64> subjects;
        QHash<qint64, qint64> subjectOfTopic;
        std::optional<PoolRows> rows;
    };
    // Reads them from `store` (a reader beside the window's store, or the
    // store itself); any thread.
    static Figures read(ModelContext& store, const QList<qint64>& subjects, const CancelToken& cancel = {});

signals:
    // A read of the store as it is now has ended (rows() may still be none
    // when it failed).
    void ready();

private:
    struct Subjects;

    ModelContext& m_store;
    std::shared_ptr<Subjects> m_subjects;
    Figures m_figures;
    StoreFollower m_follower;
    bool m_following = false;
};
