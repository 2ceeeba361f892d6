/*
 * Reads the concepts and cards of some topics as plain numbers with two SQL queries, and keeps the
 * result for a set of subjects. Both PoolRows::read() overloads wrap their connection in a Reader
 * and share readRows(), so the store and a snapshot go through the same queries. PoolReader
 * gathers the topics itself, hands the queries to a pool thread when the store has a file, and
 * takes the rows back through a future watcher. Changes mark the rows stale, and the next save
 * starts a new read.
 */
#include "pool_rows.h"

#include "screens/session/session_log.h"

#include "model/errors.h"
#include "model/model_context.h"
#include "model/store_snapshot.h"
#include "model/study_map.h"
#include "model/subject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <functional>

namespace {

// The two reads, the same through either connection: the topics' concepts
// (their own priority as its place among the priorities, 0 for auto or a
// text this version doesn't know), then their cards.
QString conceptsSql() {
    // Rows arrive as doubles, so the priority text is turned into a number by SQL: the case at
    // index 2 becomes 3. The 1-based place leaves 0 free for everything else.
    QString priority = QStringLiteral("CASE priority");
    const auto& cases = EnumCases<Priority>::all();
    for (int i = 0; i < cases.size(); ++i)
        if (cases[i].first != Priority::auto_)
            priority += QStringLiteral(" WHEN '%1' THEN %2").arg(QLatin1String(cases[i].second)).arg(i + 1);
    priority += QStringLiteral(" ELSE 0 END");
    // The topics travel as one JSON text that json_each unpacks, so the statement has a single
    // parameter however many topics there are.
    return QStringLiteral("SELECT _pk, topic, \"order\", attempts, correct, %1 FROM Concept "
                          "WHERE topic IN (SELECT value FROM json_each(?))")
        .arg(priority);
}

const QString kCardsSql = QStringLiteral("SELECT f.concept, f.stability, f.lastReview FROM Concept c "
                                         "JOIN Flashcard f ON f.concept = c._pk "
                                         "WHERE c.topic IN (SELECT value FROM json_each(?))");

using Reader = std::function<bool(const QString& sql, const QVariantList& binds,
                                  const std::function<void(const double*)>& row)>;

// A NaN counts as 0, because casting it to an integer is undefined.
qint64 whole(double v) { return std::isnan(v) ? 0 : qint64(v); }

bool readRows(const Reader& read, const QList<qint64>& topics, PoolRows& rows) {
    QVariantList keys;
    for (qint64 t : topics) keys << t;
    rows.topics = QSet<qint64>(topics.cbegin(), topics.cend());
    // Topics 3 and 7 are bound as the one text [3,7]; no topics give [], which matches no rows.
    const QVariantList binds{
        QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(keys)).toJson(QJsonDocument::Compact))};
    const auto& cases = EnumCases<Priority>::all();
    // The cards are queried only when the concepts could be read. On false, rows may already hold
    // a part of the data.
    return read(conceptsSql(), binds,
                [&](const double* v) {
                    // Undoes the numbering of conceptsSql(): 3 gives place 2, while 0 gives -1 and
                    // so auto_. Both sides must go through EnumCases in the same order.
                    const int place = int(whole(v[5])) - 1;
                    rows.concepts.append({whole(v[0]), whole(v[1]), whole(v[2]), whole(v[3]), whole(v[4]),
                                          place >= 0 && place < cases.size() ? cases[place].first : Priority::auto_});
                })
           && read(kCardsSql, binds, [&](const double* v) {
                  rows.cards.append({whole(v[0]), v[1],
                                     std::isnan(v[2]) ? std::nullopt : std::optional<qint64>(qint64(v[2]))});
              });
}

} // namespace

QList<qint64> PoolRows::topicsOf(const QList<Subject*>& subjects) {
    QList<qint64> out;
    for (const Subject* s : subjects)
        for (const Topic* t : s->sortedTopics()) out << t->persistentID();
    return out;
}

std::optional<PoolRows> PoolRows::read(ModelContext& store, const QList<qint64>& topics) {
    if (store.hasUnsaved(Concept::entityType()) || store.hasUnsaved(Flashcard::entityType())) return std::nullopt;
    PoolRows rows;
    const Reader read = [&store](const QString& sql, const QVariantList& binds,
                                 const std::function<void(const double*)>& row) {
        return store.readNumbers(sql, binds, row);
    };
    if (!readRows(read, topics, rows)) return std::nullopt;
    return rows;
}

PoolRows PoolRows::read(StoreSnapshot& snapshot, const QList<qint64>& topics, const CancelToken& cancel) {
    PoolRows rows;
    const Reader read = [&snapshot, &cancel](const QString& sql, const QVariantList& binds,
                                             const std::function<void(const double*)>& row) {
        return snapshot.readNumbers(sql, binds, row, cancel);
    };
    readRows(read, topics, rows);
    return rows;
}

PoolReader::PoolReader(ModelContext& store, QObject* parent) : QObject(parent), m_store(store) {
    // A change only marks the rows stale. The read waits for the save, so many changes before one
    // save cost a single read.
    for (const char* entity : {"Concept", "Flashcard", "Topic"})
        m_store.observe(QString::fromLatin1(entity), this, [this] { m_stale = true; });
    connect(&m_store, &ModelContext::saved, this, [this] {
        if (m_stale && !m_subjects.isEmpty()) read();
    });
}

// The token asks a running read to stop, and the disconnect keeps its end from calling into an
// object being destroyed. The destructor does not wait for the task.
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
    // The rows are withheld when a change is waiting to be read, while a read runs (m_watcher is
    // set) and after a failed one.
    if (m_stale || m_watcher || !m_rows) return nullptr;
    if (m_store.hasUnsaved(Concept::entityType()) || m_store.hasUnsaved(Flashcard::entityType())) return nullptr;
    return &*m_rows;
}

QHash<qint64, qsizetype> PoolReader::conceptCounts() const {
    const PoolRows* rows = this->rows();
    if (!rows) return {};
    QHash<qint64, qsizetype> out;
    // Starting at 0 keeps subjects without concepts in the result.
    for (qint64 subject : m_subjectsRead) out.insert(subject, 0);
    for (const PoolRows::ConceptRow& c : rows->concepts)
        if (const auto subject = m_subjectOfTopic.constFind(c.topic); subject != m_subjectOfTopic.cend()) ++out[*subject];
    return out;
}

void PoolReader::read() {
    // Cleared at the start and not at the end, so that a change arriving during the read marks the
    // rows stale again and the next save repeats it.
    m_stale = false;
    m_rows.reset();
    // Dropping the watcher discards the result of a read still running, so an older result cannot
    // replace a newer one.
    if (m_watcher) m_watcher->disconnect(this);
    m_watcher.reset();
    QList<qint64> topics;
    m_subjectsRead.clear();
    m_subjectOfTopic.clear();
    for (qint64 key : m_subjects) {
        Subject* s = m_store.byID<Subject>(key);
        // Ids of subjects no longer in the store are passed over but stay in m_subjects.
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
        // Here ready is emitted before setSubjects() returns, so a listener must be connected
        // beforehand.
        emit ready();
        return;
    }
    m_watcher = std::make_unique<QFutureWatcher<std::optional<PoolRows>>>();
    // Connected before setFuture() so that a quick read's end is not missed. The handler empties
    // m_watcher before it emits ready, since rows() gives nothing while a watcher is set.
    connect(m_watcher.get(), &QFutureWatcherBase::finished, this, [this] {
        m_rows = m_watcher->result();
        // Released later: this runs inside the watcher's own signal.
        m_watcher.release()->deleteLater();
        emit ready();
    });
    const CancelToken cancel = m_cancel.token();
    // The task captures the path, topics and token by value and uses no member, so it may outlast
    // this object. The snapshot is opened on the pool thread, where it is also used.
    m_watcher->setFuture(QtConcurrent::run(&storeReadingPool(), [path = m_store.path(), topics, cancel]() -> std::optional<PoolRows> {
        // The error is logged and turned into an empty result here; if it left the task, it would
        // surface at result() in the finished handler.
        try {
            StoreSnapshot snapshot(path);
            return PoolRows::read(snapshot, topics, cancel);
        } catch (const StoreError& e) {
            qCWarning(lcScreensSession) << "reading the concepts to study failed:" << e.message();
            return std::nullopt;
        }
    }));
}
