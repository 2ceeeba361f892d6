#include "pool_reader.h"

#include "screens/session/session_log.h"

#include "model/errors.h"
#include "model/model_context.h"
#include "model/store_snapshot.h"
#include "model/study_map.h"
#include "model/subject.h"

#include <QtConcurrent/QtConcurrentRun>

PoolReader::PoolReader(ModelContext& store, QObject* parent) : QObject(parent), m_store(store) {
    for (const char* entity : {"Concept", "Flashcard", "Topic"})
        m_store.observe(QString::fromLatin1(entity), this, [this] { m_stale = true; });
    connect(&m_store, &ModelContext::saved, this, [this] {
        if (m_stale && !m_subjects.isEmpty()) read();
    });
}

PoolReader::~PoolReader() {
    m_cancel.cancel();
    if (m_watcher) m_watcher->disconnect(this);
}

void PoolReader::setSubjects(const QList<Subject*>& subjects) {
    m_subjects.clear();
    for (const Subject* s : subjects) m_subjects << s->persistentID();
    read();
}

const PoolRows* PoolReader::rows() const {
    if (m_stale || m_watcher || !m_rows) return nullptr;
    if (m_store.hasUnsaved(Concept::entityType()) || m_store.hasUnsaved(Flashcard::entityType())) return nullptr;
    return &*m_rows;
}

QHash<qint64, qsizetype> PoolReader::conceptCounts() const {
    const PoolRows* rows = this->rows();
    if (!rows) return {};
    QHash<qint64, qsizetype> out;
    for (qint64 subject : m_subjectsRead) out.insert(subject, 0);
    for (const PoolRows::ConceptRow& c : rows->concepts)
        if (const auto subject = m_subjectOfTopic.constFind(c.topic); subject != m_subjectOfTopic.cend()) ++out[*subject];
    return out;
}

void PoolReader::read() {
    m_stale = false;
    m_rows.reset();
    if (m_watcher) m_watcher->disconnect(this);
    m_watcher.reset();
    QList<qint64> topics;
    m_subjectsRead.clear();
    m_subjectOfTopic.clear();
    for (qint64 key : m_subjects) {
        Subject* s = m_store.byID<Subject>(key);
        if (!s) continue;
        m_subjectsRead << key;
        for (qint64 topic : PoolRows::topicsOf({s})) {
            topics << topic;
            m_subjectOfTopic.insert(topic, key);
        }
    }
    if (m_store.path().isEmpty()) {
        // A store in memory has no file to read beside it; its maps are small.
        m_rows = PoolRows::read(m_store, topics);
        emit ready();
        return;
    }
    m_watcher = std::make_unique<QFutureWatcher<std::optional<PoolRows>>>();
    connect(m_watcher.get(), &QFutureWatcherBase::finished, this, [this] {
        m_rows = m_watcher->result();
        // Released later: this runs inside the watcher's own signal.
        m_watcher.release()->deleteLater();
        emit ready();
    });
    const CancelToken cancel = m_cancel.token();
    m_watcher->setFuture(QtConcurrent::run(&storeReadingPool(), [path = m_store.path(), topics, cancel]() -> std::optional<PoolRows> {
        try {
            StoreSnapshot snapshot(path);
            return PoolRows::read(snapshot, topics, cancel);
        } catch (const StoreError& e) {
            qCWarning(lcScreensSession) << "reading the concepts to study failed:" << e.message();
            return std::nullopt;
        }
    }));
}
