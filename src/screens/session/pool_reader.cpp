/*
 * Reads the pool rows of some subjects through a StoreFollower and keeps the last result for
 * rows() and conceptCounts(). setSubjects() puts the subjects' ids in a list guarded by a mutex,
 * then starts the follower or refreshes it. The follower's first callback copies that list and
 * calls read(); its second stores the figures and announces them once they are up to date.
 */
#include "pool_reader.h"

#include "model/model_context.h"
#include "model/study_map.h"
#include "model/subject.h"

#include <QMutex>
#include <QMutexLocker>

// The subjects to read, set here and read on the reading thread.
struct PoolReader::Subjects {
    // Returns a copy, so the mutex is held only for the copying and setSubjects() never waits for
    // a whole read.
    QList<qint64> get() const {
        QMutexLocker lock(&mutex);
        return keys;
    }
    void set(QList<qint64> next) {
        QMutexLocker lock(&mutex);
        keys = std::move(next);
    }
    mutable QMutex mutex;
    QList<qint64> keys;
};

PoolReader::PoolReader(ModelContext& store, QObject* parent)
    : QObject(parent),
      m_store(store),
      m_subjects(std::make_shared<Subjects>()),
      m_follower(
          {QStringLiteral("Subject"), QStringLiteral("Topic"), QStringLiteral("Concept"), QStringLiteral("Flashcard")},
          [subjects = m_subjects](ModelContext& reader, const QDateTime&, const CancelToken& cancel) {
              // The callback shares ownership of the id list and does not touch the PoolReader
              // itself.
              return std::any(read(reader, subjects->get(), cancel));
          },
          [this](std::any figures) {
              // The figures are kept even when the store has moved on meanwhile; rows() hides them
              // and ready waits until the follower has caught up.
              m_figures = std::any_cast<Figures>(std::move(figures));
              if (m_follower.upToDate()) emit ready();
          },
          nullptr) {}

PoolReader::~PoolReader() = default;

PoolReader::Figures PoolReader::read(ModelContext& store, const QList<qint64>& subjects, const CancelToken& cancel) {
    Figures out;
    QList<qint64> topics;
    for (qint64 key : subjects) {
        Subject* s = store.byID<Subject>(key);
        // An id whose subject is gone is skipped, so it gets no entry in conceptCounts() either.
        if (!s) continue;
        out.subjects << key;
        for (qint64 topic : PoolRows::topicsOf({s})) {
            topics << topic;
            out.subjectOfTopic.insert(topic, key);
        }
    }
    out.rows = PoolRows::read(store, topics, cancel);
    return out;
}

void PoolReader::setSubjects(const QList<Subject*>& subjects) {
    QList<qint64> keys;
    for (const Subject* s : subjects) keys << s->persistentID();
    m_subjects->set(keys);
    // The follower is attached once, on the first call; later calls only ask it to read again with
    // the new ids.
    if (!m_following) {
        m_following = true;
        m_follower.follow(&m_store);
    } else {
        m_follower.refresh();
    }
}

const PoolRows* PoolReader::rows() const {
    if (!m_follower.upToDate() || !m_figures.rows) return nullptr;
    if (m_store.hasUnsaved(Concept::entityType()) || m_store.hasUnsaved(Flashcard::entityType())) return nullptr;
    return &*m_figures.rows;
}

QHash<qint64, qsizetype> PoolReader::conceptCounts() const {
    const PoolRows* rows = this->rows();
    if (!rows) return {};
    QHash<qint64, qsizetype> out;
    // Starting each subject at 0 keeps those without concepts in the result.
    for (qint64 subject : m_figures.subjects) out.insert(subject, 0);
    for (const PoolRows::ConceptRow& c : rows->concepts)
        if (const auto subject = m_figures.subjectOfTopic.constFind(c.topic); subject != m_figures.subjectOfTopic.cend())
            ++out[*subject];
    return out;
}
