/*
 * Reads concepts and cards of given topics as plain numbers straight from the store file. One
 * query fetches the concepts and a second their cards, both bound to the same list of topic keys,
 * and row callbacks turn the columns into structs by position. The reading function is passed in,
 * so the queries and the decoding don't depend on the connection used.
 */
#include "planning/pool_rows.h"

#include "model/model_context.h"
#include "model/study_map.h"
#include "model/subject.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <functional>

namespace {

// The two reads, the same through either connection: the topics' concepts
// (their own priority as its place among the priorities, 0 for auto or a
// text this version doesn't know), then their cards.
QString conceptsSql() {
    // Rows arrive as doubles, so the priority text is turned into a number inside SQL: its index
    // among the cases plus one, leaving 0 for the rest.
    QString priority = QStringLiteral("CASE priority");
    const auto& cases = EnumCases<Priority>::all();
    for (int i = 0; i < cases.size(); ++i)
        if (cases[i].first != Priority::auto_)
            priority += QStringLiteral(" WHEN '%1' THEN %2").arg(QLatin1String(cases[i].second)).arg(i + 1);
    priority += QStringLiteral(" ELSE 0 END");
    // The topics travel as one JSON array, so a single placeholder serves any number of them. The
    // column order here must match the indexes v[0] to v[5] in readRows.
    return QStringLiteral("SELECT _pk, topic, \"order\", attempts, correct, %1 FROM Concept "
                          "WHERE topic IN (SELECT value FROM json_each(?))")
        .arg(priority);
}

const QString kCardsSql = QStringLiteral("SELECT f.concept, f.stability, f.lastReview FROM Concept c "
                                         "JOIN Flashcard f ON f.concept = c._pk "
                                         "WHERE c.topic IN (SELECT value FROM json_each(?))");

using Reader = std::function<bool(const QString& sql, const QVariantList& binds,
                                  const std::function<void(const double*)>& row)>;

// NaN marks a column without a number and becomes 0; converting it to an integer directly would be
// undefined.
qint64 whole(double v) { return std::isnan(v) ? 0 : qint64(v); }

bool readRows(const Reader& read, const QList<qint64>& topics, PoolRows& rows) {
    QVariantList keys;
    for (qint64 t : topics) keys << t;
    // Keeps the requested topics, including those that turn out to have no concepts.
    rows.topics = QSet<qint64>(topics.cbegin(), topics.cend());
    const QVariantList binds{
        QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(keys)).toJson(QJsonDocument::Compact))};
    const auto& cases = EnumCases<Priority>::all();
    // The cards are read after the concepts succeed; a failure in either makes the result false.
    return read(conceptsSql(), binds,
                [&](const double* v) {
                    // Undoes the plus one of the SQL: 3 becomes index 2, and 0 becomes -1, which
                    // falls back to auto.
                    const int place = int(whole(v[5])) - 1;
                    rows.concepts.append({whole(v[0]), whole(v[1]), whole(v[2]), whole(v[3]), whole(v[4]),
                                          place >= 0 && place < cases.size() ? cases[place].first : Priority::auto_});
                })
           && read(kCardsSql, binds, [&](const double* v) {
                  // A missing last review stays empty here, as whole() would turn it into a review
                  // at the start of 1970.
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

std::optional<PoolRows> PoolRows::read(ModelContext& store, const QList<qint64>& topics, const CancelToken& cancel) {
    // Unsaved changes are not in the file yet, so its rows could differ from the records.
    if (store.hasUnsaved(Concept::entityType()) || store.hasUnsaved(Flashcard::entityType())) return std::nullopt;
    PoolRows rows;
    const Reader read = [&store, &cancel](const QString& sql, const QVariantList& binds,
                                          const std::function<void(const double*)>& row) {
        return store.readNumbers(sql, binds, row, cancel);
    };
    // Rows already collected are dropped when a read fails, so a caller never gets concepts
    // without their cards.
    if (!readRows(read, topics, rows)) return std::nullopt;
    return rows;
}
