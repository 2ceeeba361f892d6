#pragma once
// "Search everything": finds every subject, topic, concept, material and
// generated document whose text contains the query, describes each hit in a
// title and a sub-line, and keeps the student's recent searches.
//
// Matching runs over a SearchIndex: the searchable texts of the five record
// types, case-folded once and kept up to date from the store's change
// notifications, so a keystroke never reloads the library. Only the hits that
// are shown (at most 40) read their records again for the sub-line.
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class Concept;
class Record;
class ModelContext;
struct StoreChange;

namespace search {

enum class HitKind { subject, topic, concept_, material, document };

struct Hit {
    QString group;  // English key: "Subjects", "Topics and concepts", "Materials", "Documents"
    QString title;
    QString sub;    // localized, joined with " · "
    QString glyph;  // glyph name of the design module
    bool accent = false;
    HitKind kind = HitKind::subject;
    qint64 recordID = 0;   // persistent id of the record the hit names
    qint64 subjectID = 0;  // persistent id of the subject it leads to (0: none)
    // A hit is identified by its group, title and sub-line.
    QString identity() const { return group + QLatin1Char('|') + title + QLatin1Char('|') + sub; }
};

inline constexpr int kHitLimit = 40;
inline constexpr int kRecentLimit = 8;
const QStringList& hitGroupOrder();

// The query with spaces and tabs removed at both ends (line breaks stay).
QString trimmedQuery(const QString& query);
// Case-insensitive containment (diacritics count).
bool containsText(const QString& text, const QString& query);
// 0.456 -> "46%" (half away from zero).
QString percentText(double value);
// Maximal runs of letters and numbers.
QStringList splitWords(const QString& text);
// The middle part of a concept hit's sub-line.
QString conceptHitContext(const QString& query, const Concept& c);
// "%lld characters" below 1000, else "%lldk characters".
QString sizeText(qsizetype characters);

// The recent searches stored under one user-defaults value.
QString recentSearchesKey(bool demo);
QStringList recentSearches(const QString& stored);
// The stored value after remembering `query` (unchanged for a query too short).
QString rememberedSearches(const QString& stored, const QString& query);
// The query the palette opens with: the text after "--search=" under "--demo".
QString initialSearchQuery(const QStringList& arguments);

// The case-folded searchable texts of one store, in the store's order.
class SearchIndex : public QObject {
    Q_OBJECT
public:
    explicit SearchIndex(ModelContext& store, QObject* parent = nullptr);
    // The one index of `store`, made on first use and kept while the store lives.
    static SearchIndex& forStore(ModelContext& store);

    // The hits for `query`, in display order, at most kHitLimit.
    QList<Hit> hits(const QString& query);

private:
    struct Entry {
        qint64 id = 0;
        QStringList folded;  // the texts tried in order
        // A material's working text in characters, counted when it is read
        // here, so a hit's size needs no second read of the text.
        qsizetype characters = -1;
    };
    Entry makeEntry(int kind, const QVariant* columns) const;
    static constexpr int kKinds = 5;
    void rebuild(int kind);
    void noteChange(const StoreChange& change);
    // Brings the entries of one kind up to date with a change, row by row
    // from the records in memory; false when a full read is cheaper.
    bool applyChange(int kind, const StoreChange& change);
    Hit describe(HitKind kind, Record& record, const QString& query, const Entry& entry);
    // The parts of a sub-line that don't depend on the query (counts, mastery,
    // sizes), kept until the store changes: typing on reads no cards again.
    QString cachedPart(HitKind kind, qint64 id, const std::function<QString()>& make);

    ModelContext& m_store;
    std::array<std::vector<Entry>, kKinds> m_entries;
    std::array<bool, kKinds> m_stale{true, true, true, true, true};
    QHash<quint64, QString> m_parts;
};

} // namespace search
