#pragma once
// "Search everything": finds every subject, topic, concept, material and
// generated document whose text contains the query, describes each hit in a
// title and a sub-line, and keeps the student's recent searches.
//
// Matching runs over a SearchIndex: the searchable texts of the five record
// types, case-folded once and kept up to date from the store's change
// notifications, so a keystroke never reloads the library. Only the hits that
// are shown (at most 40) read their records again for the sub-line.
#include "model/cancellation.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QThreadPool>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class Concept;
class Record;
class ModelContext;
class QTimer;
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
//
// A store with a file has its texts read on a worker thread, through a
// read-only connection of its own (prepare()); the changes the store
// announces meanwhile and its unsaved records are taken from memory when the
// read is back. A store in memory is read at once.
class SearchIndex : public QObject {
    Q_OBJECT
public:
    explicit SearchIndex(ModelContext& store, QObject* parent = nullptr);
    ~SearchIndex() override;
    // The one index of `store`, made on first use and kept while the store lives.
    static SearchIndex& forStore(ModelContext& store);
    // The one thread the library's texts are read on. The read folds the
    // texts on the global pool and waits for them, which a thread of that
    // pool must never do (with one thread, nothing would be left to fold).
    static QThreadPool& readPool();

    // Whether every kind's texts are read, so that hits() reads no texts.
    bool isReady() const;
    // Starts reading the texts not read yet; true when the index is ready now
    // (a store in memory is read at once), else ready() follows. Calling it
    // while a read runs changes nothing.
    bool prepare();

    // What hits() works out for a sub-line: every part, or only the parts at
    // hand, leaving out the mastery figures not known yet; these are worked
    // out on the event loop a few at a time, and partsChanged() follows.
    enum class Figures { computed, deferred };
    // The hits for `query`, in display order, at most kHitLimit. Texts not
    // read yet are read here, on the calling thread.
    QList<Hit> hits(const QString& query, Figures figures = Figures::computed);

signals:
    // The texts that prepare() set out to read are in.
    void ready();
    // Mastery figures left out of earlier hits are now known.
    void partsChanged();

private:
    struct Entry {
        qint64 id = 0;
        QStringList folded;  // the texts tried in order
        // A material's working text in characters, counted when it is read
        // here, so a hit's size needs no second read of the text.
        qsizetype characters = -1;
        qsizetype textSize = 0;  // of the folded texts together, in UTF-16 units
    };
    static constexpr int kKinds = 5;
    // An entry that matched: its kind and place in that kind's entries.
    struct Match {
        int kind = 0;
        qsizetype entry = 0;
    };
    using Kinds = std::array<bool, kKinds>;
    struct Texts;  // what a read on the worker gives back
    struct Build;  // a read on the worker, while it runs
    static Entry makeEntry(int kind, const QVariant* columns);
    static Texts readTexts(const QString& path, Kinds kinds, const CancelToken& cancel);
    void rebuild(int kind);
    // The entries matching a case-folded query, in display order, at most kHitLimit.
    QList<Match> matches(const QString& foldedQuery);
    // The places of the entries holding a case-folded query, in order, at most
    // `limit`. A keystroke may go through megabytes of material text, so the
    // entries are tried in pieces on every core.
    static std::vector<qsizetype> containing(const std::vector<Entry>& entries, const QString& foldedQuery,
                                             qsizetype limit);
    void finishBuild();
    void cancelBuild();
    void noteChange(const StoreChange& change);
    // Brings the entries of one kind up to date with a change, row by row
    // from the records in memory; false when a full read is cheaper.
    bool applyChange(int kind, const StoreChange& change);
    // Takes the records of one kind with these ids from memory (removing
    // those that are gone).
    void takeFromMemory(int kind, const QSet<qint64>& ids);
    Hit describe(HitKind kind, Record& record, const QString& query, const Entry& entry, Figures figures);
    // The parts of a sub-line that don't depend on the query (counts, sizes),
    // kept until the store changes: typing on reads no cards again.
    QString cachedPart(HitKind kind, qint64 id, const std::function<QString()>& make);
    // The mastery part of a subject or topic hit; empty while deferred and unknown.
    QString masteryOf(HitKind kind, Record& record, Figures figures);
    void computeDeferredMastery();

    ModelContext& m_store;
    std::array<std::vector<Entry>, kKinds> m_entries;
    Kinds m_stale{true, true, true, true, true};
    std::unique_ptr<Build> m_build;
    // The last query's matches, kept until the entries change.
    QString m_matchedQuery;
    QList<Match> m_matches;
    QHash<quint64, QString> m_parts;
    // Mastery by record, kept until a subject, topic, concept or card changes.
    QHash<quint64, double> m_mastery;
    QList<quint64> m_masteryQueue;
    QTimer* m_masteryTimer = nullptr;
};

} // namespace search
