/*
 * Answers a typed query from case-folded copies of the searchable texts, held in memory per kind
 * and sorted by record id. prepare() fills stale kinds, on a worker thread when the store has a
 * file, and finishBuild() then lays newer in-memory records over what was read. noteChange() keeps
 * the entries current, or marks a kind stale when a change is too large. hits() does not wait for
 * a running read: it cancels it, rebuilds the stale kinds it reaches, scans, and describes each
 * match from the live record. Counts and mastery figures are cached apart from the texts, and
 * mastery can be put off to later turns of the event loop.
 */
#include "search_index.h"

#include "model/log.h"
#include "model/enums.h"
#include "model/generated.h"
#include "model/localization.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/record.h"
#include "model/store_query.h"
#include "model/study_map.h"
#include "model/store_snapshot.h"
#include "model/subject.h"
#include "model/text_length.h"
#include "model/user_text.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QLocale>
#include <QTimer>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace search {
namespace {

const QString kSeparator = QStringLiteral(" \u00B7 ");

constexpr int indexOf(HitKind k) { return static_cast<int>(k); }

bool isSpaceOrTab(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Both sides must already be folded; nothing is folded here, as this runs for every entry on every
// new query.
bool anyContains(const QStringList& folded, const QString& foldedQuery) {
    for (const QString& text : folded)
        if (text.contains(foldedQuery)) return true;
    return false;
}

QString fold(const QString& text) { return text.toCaseFolded(); }

QString masteryPart(double mastery) {
    return localizedText("%1 mastery").arg(percentText(mastery));
}

// Day and abbreviated month in the order of the current locale.
QString dayAndMonth(const QDateTime& when) {
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A short format such as "M/d/yy" has its M at 0 and its d at 2, so the month goes first;
    // "dd/MM/yyyy" has them at 3 and 0, so the day does.
    const bool monthFirst = format.indexOf(QLatin1Char('M')) < format.indexOf(QLatin1Char('d'));
    return locale.toString(when.date(), monthFirst ? QStringLiteral("MMM d") : QStringLiteral("d MMM"));
}

// The stored columns each kind is searched by, after the persistent id, in the
// order they are tried.
QStringList searchColumns(HitKind kind) {
    QStringList columns{QLatin1String(ModelContext::kPersistentIDColumn)};
    switch (kind) {
    case HitKind::subject: return columns << QStringLiteral("name") << QStringLiteral("courseCode");
    case HitKind::topic: return columns << QStringLiteral("name") << QStringLiteral("summary");
    case HitKind::concept_:
        return columns << QStringLiteral("name") << QStringLiteral("keyPoints") << QStringLiteral("notes")
                       << QStringLiteral("explanation");
    case HitKind::material:
        return columns << QStringLiteral("filename") << QStringLiteral("correctedText") << QStringLiteral("extractedText");
    case HitKind::document: return columns << QStringLiteral("title") << QStringLiteral("markdown");
    }
    return columns;
}

// The case-folded texts of one scanned row (the values after the id).
// A material's working text from its index columns: the corrected text when there is one.
QString workingText(const QVariant* v) {
    const QString corrected = v[2].toString();
    return corrected.isEmpty() ? v[3].toString() : corrected;
}

QStringList foldedTexts(HitKind kind, const QVariant* v) {
    switch (kind) {
    case HitKind::concept_: {
        // Each key point is folded as a text of its own, so a query cannot match across the end of
        // one point and the start of the next.
        QStringList texts{fold(v[1].toString())};
        for (const QString& point : FieldTraits<QStringList>::fromColumn(v[2])) texts << fold(point);
        return texts << fold(v[3].toString()) << fold(v[4].toString());
    }
    case HitKind::material: return {fold(v[1].toString()), fold(workingText(v))};
    default: return {fold(v[1].toString()), fold(v[2].toString())};
    }
}

const EntityType& entityOf(HitKind kind) {
    switch (kind) {
    case HitKind::subject: return Subject::entityType();
    case HitKind::topic: return Topic::entityType();
    case HitKind::concept_: return Concept::entityType();
    case HitKind::material: return Material::entityType();
    case HitKind::document: return GeneratedDoc::entityType();
    }
    return Subject::entityType();
}

qint64 idOf(const Record* r) { return r ? r->persistentID() : 0; }

// A record of one kind as one number: the kind in the top byte.
quint64 partKey(HitKind kind, qint64 id) { return (quint64(indexOf(kind)) << 56) | quint64(id); }

// Call this for subjects and topics only: any kind but subject is cast to Topic unchecked.
double recordMastery(HitKind kind, const Record& record) {
    return kind == HitKind::subject ? static_cast<const Subject&>(record).mastery()
                                    : static_cast<const Topic&>(record).mastery();
}

// The records of one type a change inserted, updated or removed.
QSet<qint64> changedIDs(const StoreChange& change, const QString& entity) {
    QSet<qint64> ids;
    for (const auto* keys : {&change.inserted, &change.updated, &change.removed}) ids.unite(StoreChange::idsOf(*keys, entity));
    return ids;
}

// The parts of a sub-line that are there, joined.
QString joinedParts(QStringList parts) {
    parts.removeAll(QString());
    return parts.join(kSeparator);
}

} // namespace

// describe() picks its group by position in this list, and topics and concepts share position 1,
// so a reordering has to be carried over there.
const QStringList& hitGroupOrder() {
    static const QStringList order{QStringLiteral("Subjects"), QStringLiteral("Topics and concepts"),
                                   QStringLiteral("Materials"), QStringLiteral("Documents")};
    return order;
}

// Strips spaces and tabs at both ends but leaves line breaks. A query of blanks alone comes out
// empty, because the second loop stops where the first one ended.
QString trimmedQuery(const QString& query) {
    qsizetype start = 0, end = query.size();
    while (start < end && isSpaceOrTab(query.at(start))) ++start;
    while (end > start && isSpaceOrTab(query.at(end - 1))) --end;
    return query.mid(start, end - start);
}

bool containsText(const QString& text, const QString& query) {
    return fold(text).contains(fold(query));
}

// Rounds to the nearest whole percent, halves away from zero: 0.125 becomes 12.5 and then 13%.
QString percentText(double value) {
    return QString::number(static_cast<qint64>(std::round(value * 100.0))) + QLatin1Char('%');
}

// Anything but a letter, number or mark ends the current word, so "x-ray 2" gives x, ray and 2.
// Marks count as part of a word so that a combining accent does not cut it in two.
QStringList splitWords(const QString& text) {
    QStringList words;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Surrogate pairs stay together: a letter outside the basic plane is one character.
        if (c.isHighSurrogate() && i + 1 < text.size()) {
            const char32_t code = QChar::surrogateToUcs4(c, text.at(i + 1));
            if (QChar::isLetterOrNumber(code)) {
                current += c;
                current += text.at(++i);
                continue;
            }
            // Steps over the second half of a pair that is no letter or number, so it is not
            // examined alone.
            ++i;
        } else if (c.isLetterOrNumber() || c.isMark()) {
            current += c;
            continue;
        }
        if (!current.isEmpty()) words << std::exchange(current, {});
    }
    // A text that ends inside a word has no separator to flush it.
    if (!current.isEmpty()) words << current;
    return words;
}

namespace {

// Whether the code unit at `i` belongs to a word (a letter, number or mark;
// a surrogate pair counts by the character it makes), as splitWords() reads it.
bool inWord(const QString& text, qsizetype i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::isLetterOrNumber(QChar::surrogateToUcs4(c, text.at(i + 1)));
    if (c.isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())
        return QChar::isLetterOrNumber(QChar::surrogateToUcs4(text.at(i - 1), c));
    return c.isLetterOrNumber() || c.isMark();
}

// The first word of `source` that holds `query`, or the query itself when no
// word does (it holds more than letters and numbers). Only the word around
// the first match is looked at, so a text of megabytes is not split into
// words on every keystroke.
QString wordHolding(const QString& source, const QString& query) {
    const QString folded = fold(source);
    const QString foldedQuery = fold(query);
    const qsizetype at = folded.indexOf(foldedQuery);
    if (at < 0) return query;
    if (folded.size() != source.size()) {
        // Folding changed the length: places in the folded text are not places in the source.
        for (const QString& w : splitWords(source))
            if (containsText(w, query)) return w;
        return query;
    }
    const qsizetype end = at + foldedQuery.size();
    // A match that covers a space or punctuation lies in no single word, so the query itself is
    // quoted.
    for (qsizetype i = at; i < end; ++i)
        if (!inWord(source, i)) return query;
    // Widens the match to the whole word: "chond" in "The mitochondria divide" is found at 8 to 13
    // and grows to 4 to 16, giving "mitochondria".
    qsizetype first = at, last = end;
    while (first > 0 && inWord(source, first - 1)) --first;
    while (last < source.size() && inWord(source, last)) ++last;
    return source.mid(first, last - first);
}

} // namespace

// Says why a concept was found. A match in the name needs no explaining, so its topic is given
// instead; otherwise the first text holding the query, tried as key points, explanation, then
// notes, supplies the quoted word. The result is empty when there is no topic or no text matches.
QString conceptHitContext(const QString& query, const Concept& c) {
    if (containsText(c.name(), query))
        return c.topic() ? isolated(shownName(c.topic()->name())) : QString();
    QString source;
    const QStringList candidates = c.keyPoints() + QStringList{c.explanation(), c.notes()};
    for (const QString& text : candidates) {
        if (containsText(text, query)) {
            source = text;
            break;
        }
    }
    if (source.isEmpty()) return {};
    return localizedText("mentions \u201C%1\u201D").arg(isolated(shownName(wordHolding(source, query).toLower())));
}

QString sizeText(qsizetype characters) {
    if (characters < 1000) return localizedText("%n characters", characters);
    // Integer division cuts down, it does not round: 1999 characters read as 1k.
    return localizedText("%1k characters").arg(characters / 1000);
}

QString recentSearchesKey(bool demo) {
    return demo ? QStringLiteral("search.recent.demo") : QStringLiteral("search.recent");
}

// The stored form is one search per line, newest first, as rememberedSearches() writes it. An
// empty string gives an empty list.
QStringList recentSearches(const QString& stored) {
    return stored.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString rememberedSearches(const QString& stored, const QString& query) {
    const QString q = trimmedQuery(query);
    if (characterCount(q) < 2) return stored;
    // The new query leads and older spellings of it are dropped whatever their case: "Heart" and
    // "lung" stored, then " heart " searched, gives "heart" and "lung". Cutting the list at the
    // limit therefore loses the oldest.
    QStringList list{q};
    for (const QString& old : recentSearches(stored))
        if (old.compare(q, Qt::CaseInsensitive) != 0) list << old;
    return list.mid(0, kRecentLimit).join(QLatin1Char('\n'));
}

QString initialSearchQuery(const QStringList& arguments) {
    if (!arguments.contains(QStringLiteral("--demo"))) return {};
    // The prefix is 9 characters long, so "--search=cell" yields "cell". The first such argument
    // wins, and without --demo none is read.
    for (const QString& a : arguments)
        if (a.startsWith(QStringLiteral("--search="))) return a.mid(9);
    return {};
}

// ---- the index ----

struct SearchIndex::Texts {
    std::array<std::vector<Entry>, kKinds> entries;
    QString error;  // the read failed: why
};

// The state of one background read. It exists exactly while a read is awaited, so a set m_build is
// also the sign that one is running.
struct SearchIndex::Build {
    CancellationSource cancel;
    QFutureWatcher<Texts>* watcher = nullptr;
    Kinds kinds{};
    // The records whose rows in the file may not be theirs: unsaved when the
    // read began, or announced as changed while it ran.
    std::array<QSet<qint64>, kKinds> fromMemory;
};

SearchIndex::SearchIndex(ModelContext& store, QObject* parent)
    : QObject(parent), m_store(store), m_masteryTimer(new QTimer(this)) {
    connect(&store, &ModelContext::changed, this, &SearchIndex::noteChange);
    m_masteryTimer->setSingleShot(true);
    // An interval of zero fires once control is back in the event loop, and single shot leaves it
    // to computeDeferredMastery() to ask for another turn.
    m_masteryTimer->setInterval(0);
    connect(m_masteryTimer, &QTimer::timeout, this, &SearchIndex::computeDeferredMastery);
}

SearchIndex::~SearchIndex() { cancelBuild(); }

// The index is a direct child of its store, which makes it findable here, shared by callers, and
// deleted along with the store.
SearchIndex& SearchIndex::forStore(ModelContext& store) {
    if (auto* index = store.findChild<SearchIndex*>(QString(), Qt::FindDirectChildrenOnly)) return *index;
    return *new SearchIndex(store, &store);
}

bool SearchIndex::isReady() const {
    return !m_build && std::none_of(m_stale.begin(), m_stale.end(), [](bool stale) { return stale; });
}

void SearchIndex::noteChange(const StoreChange& change) {
    // Matches are remembered as positions in the entries, which this change may shift. An empty
    // query never equals a searched one, as those have at least two characters, so the next hits()
    // scans again.
    m_matchedQuery.clear();
    // Any change may move a count or a size; mastery moves with the study map.
    m_parts.clear();
    for (const EntityType* t : {&Subject::entityType(), &Topic::entityType(), &Concept::entityType(), &Flashcard::entityType()})
        if (change.touches(t->name)) m_mastery.clear();
    for (int k = 0; k < kKinds; ++k) {
        const QString& entity = entityOf(static_cast<HitKind>(k)).name;
        if (!change.touches(entity)) continue;
        // The kind is being read right now, so its ids are only collected; finishBuild() takes
        // those records from memory after the file's rows are in place. A kind that is stale with
        // no read running needs nothing, as its next rebuild reads everything.
        if (m_build && m_build->kinds[k]) {
            m_build->fromMemory[k].unite(changedIDs(change, entity));
        } else if (!m_stale[k] && !applyChange(k, change)) {
            m_stale[k] = true;
        }
    }
}

// Both sources of entries come through here, scanned rows and live records, so they must supply
// the values in searchColumns() order. The summed text size lets containing() divide its work
// evenly.
SearchIndex::Entry SearchIndex::makeEntry(int kind, const QVariant* v) {
    const auto k = static_cast<HitKind>(kind);
    Entry entry{v[0].toLongLong(), foldedTexts(k, v)};
    if (k == HitKind::material) entry.characters = characterCount(workingText(v));
    for (const QString& text : std::as_const(entry.folded)) entry.textSize += text.size();
    return entry;
}

bool SearchIndex::applyChange(int kind, const StoreChange& change) {
    // A change of thousands of rows (an import) is read again in one scan.
    constexpr qsizetype kMostRowsOneByOne = 500;
    // The sum covers records of all types in the change: one edited topic saved along with 500 new
    // flashcards makes 501, and the topics are marked stale.
    if (change.inserted.size() + change.updated.size() + change.removed.size() > kMostRowsOneByOne) return false;
    const QString& entity = entityOf(static_cast<HitKind>(kind)).name;
    takeFromMemory(kind, changedIDs(change, entity));
    return true;
}

// Brings the entries of these ids in line with the live records: replaced, inserted, or erased
// when the record is gone. The entries must be sorted by id on entry, and they stay so, because a
// new one goes in at its lower bound.
void SearchIndex::takeFromMemory(int kind, const QSet<qint64>& ids) {
    const auto k = static_cast<HitKind>(kind);
    const EntityType& type = entityOf(k);
    const QStringList columns = searchColumns(k);
    std::vector<const FieldSpec*> fields;
    for (qsizetype i = 1; i < columns.size(); ++i) fields.push_back(type.field(columns[i]));
    auto& entries = m_entries[kind];
    m_matchedQuery.clear();
    for (const qint64 id : ids) {
        auto it = std::lower_bound(entries.begin(), entries.end(), id, [](const Entry& e, qint64 v) { return e.id < v; });
        const bool present = it != entries.end() && it->id == id;
        Record* record = m_store.recordByID(type, id);
        if (!record) {
            if (present) entries.erase(it);
            continue;
        }
        std::vector<QVariant> values{QVariant(id)};
        // An unknown field leaves an empty value in its place, so the later ones keep their
        // positions.
        for (const FieldSpec* f : fields) values.push_back(f ? f->get(*record) : QVariant());
        Entry entry = makeEntry(kind, values.data());
        if (present) *it = std::move(entry);
        else entries.insert(it, std::move(entry));
    }
}

void SearchIndex::rebuild(int kind) {
    // The texts are read in SQLite without making records of the rows.
    auto& entries = m_entries[kind];
    entries.clear();
    m_matchedQuery.clear();
    const auto k = static_cast<HitKind>(kind);
    m_store.scan(entityOf(k), searchColumns(k), Where(), [&](const QVariant* v) {
        entries.push_back(makeEntry(kind, v));
    });
    // The store's order: changed rows come last from the scan.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    m_stale[kind] = false;
}

QThreadPool& SearchIndex::readPool() {
    // Made once and kept: a read still running when the program ends finds it there.
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        // With a single thread, a read started after a cancelled one waits until that one has
        // returned.
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

// On a worker thread: touches nothing of the store but its file. The rows are
// read in order and their texts folded on every core.
SearchIndex::Texts SearchIndex::readTexts(const QString& path, Kinds kinds, const CancelToken& cancel) {
    Texts texts;
    try {
        StoreSnapshot snapshot(path);
        for (int k = 0; k < kKinds; ++k) {
            if (!kinds[k]) continue;
            const auto kind = static_cast<HitKind>(k);
            const QStringList columns = searchColumns(kind);
            std::vector<QVariantList> rows;
            if (!snapshot.scan(entityOf(kind), columns, [&](const QVariant* v) { rows.emplace_back(v, v + columns.size()); },
                               cancel))
                return {};
            auto& entries = texts.entries[k];
            // The folding is spread over the global pool and not this one, whose only thread is
            // busy running this function. The results keep the order of the rows.
            entries = QtConcurrent::blockingMapped<std::vector<Entry>>(
                rows, [k](const QVariantList& row) { return makeEntry(k, row.constData()); });
            std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
            if (cancel.isCancelled()) return {};
        }
    } catch (const StoreError& e) {
        texts.error = e.message();
    }
    return texts;
}

// Returns true when the index can be used at once, and false when a read is running, in which case
// ready() follows. A store without a file has nothing for a worker to open, so its stale kinds are
// read here and no signal is sent.
bool SearchIndex::prepare() {
    if (m_build) return false;
    if (isReady()) return true;
    if (m_store.path().isEmpty()) {
        for (int k = 0; k < kKinds; ++k)
            if (m_stale[k]) rebuild(k);
        return true;
    }
    m_build = std::make_unique<Build>();
    // The kinds stay marked stale until finishBuild(), so a cancelled read leaves them to be
    // rebuilt.
    m_build->kinds = m_stale;
    // Collected before the read starts: rows of unsaved records in the file may be out of date,
    // and later changes are added by noteChange().
    for (int k = 0; k < kKinds; ++k)
        if (m_build->kinds[k]) m_build->fromMemory[k] = m_store.unsavedIDs(entityOf(static_cast<HitKind>(k)));
    m_build->watcher = new QFutureWatcher<Texts>(this);
    connect(m_build->watcher, &QFutureWatcherBase::finished, this, &SearchIndex::finishBuild);
    m_build->watcher->setFuture(
        QtConcurrent::run(&readPool(), &SearchIndex::readTexts, m_store.path(), m_build->kinds, m_build->cancel.token()));
    return false;
}

void SearchIndex::finishBuild() {
    // Taking the build out first means m_build is already empty when ready() is emitted, so a slot
    // may call prepare() or hits() straight away.
    const std::unique_ptr<Build> build = std::move(m_build);
    build->watcher->deleteLater();
    Texts texts = build->watcher->result();
    for (int k = 0; k < kKinds; ++k) {
        if (!build->kinds[k]) continue;
        // One error discards the whole read, including kinds that had come through, and each of
        // its kinds is read again from the store.
        if (!texts.error.isEmpty()) {
            rebuild(k);
            continue;
        }
        m_entries[k] = std::move(texts.entries[k]);
        m_matchedQuery.clear();
        // Has to follow the line above, or the rows from the file would overwrite the newer texts
        // from memory.
        takeFromMemory(k, build->fromMemory[k]);
        m_stale[k] = false;
    }
    if (!texts.error.isEmpty())
        qCWarning(lcModel) << "Reading the search texts beside the store failed; read them on the main thread:" << texts.error;
    emit ready();
}

void SearchIndex::cancelBuild() {
    if (!m_build) return;
    m_build->cancel.cancel();
    // The read ends on its own; its result is not waited for.
    m_build->watcher->disconnect(this);
    m_build->watcher->deleteLater();
    m_build.reset();
}

std::vector<qsizetype> SearchIndex::containing(const std::vector<Entry>& entries, const QString& foldedQuery,
                                               qsizetype limit) {
    // Pieces of about the same amount of text: a material's text alone may
    // be tens of thousands of characters, a concept's a few dozen.
    constexpr qsizetype kPieceText = 1 << 16;
    struct Piece {
        qsizetype first = 0, end = 0;   // the entries [first, end)
        std::vector<qsizetype> found;  // at most `limit`: each piece stops there on its own
    };
    std::vector<Piece> pieces;
    qsizetype first = 0, text = 0;
    const auto count = qsizetype(entries.size());
    for (qsizetype i = 0; i < count; ++i) {
        text += entries[size_t(i)].textSize;
        // A piece closes with the entry that brings it to 65536 code units: sizes 40000, 30000 and
        // 10 give one piece of two entries and a second of one. An entry is never split, so a long
        // one can make a piece larger.
        if (text < kPieceText) continue;
        pieces.push_back({first, i + 1, {}});
        first = i + 1;
        text = 0;
    }
    if (first < count) pieces.push_back({first, count, {}});

    const auto scan = [&](Piece& piece) {
        // Each piece writes only to its own list, so the pieces can run in parallel without a
        // lock. None knows how many the others found, hence the full limit for each.
        for (qsizetype i = piece.first; i < piece.end && qsizetype(piece.found.size()) < limit; ++i)
            if (anyContains(entries[size_t(i)].folded, foldedQuery)) piece.found.push_back(i);
    };
    if (pieces.size() == 1) scan(pieces.front());
    else if (pieces.size() > 1) QtConcurrent::blockingMap(pieces, scan);
    // The first `limit` in order are kept.
    std::vector<qsizetype> out;
    for (const Piece& piece : pieces)
        for (const qsizetype i : piece.found) {
            if (qsizetype(out.size()) == limit) return out;
            out.push_back(i);
        }
    return out;
}

QList<SearchIndex::Match> SearchIndex::matches(const QString& foldedQuery) {
    QList<Match> found;
    // The kinds are scanned in group order, so collection order is display
    // order and the scan can stop at the limit.
    for (int k = 0; k < kKinds && found.size() < kHitLimit; ++k) {
        // Only kinds reached before the limit are rebuilt; a later one stays stale until a query
        // gets that far or prepare() reads it.
        if (m_stale[k]) rebuild(k);
        const auto& entries = m_entries[k];
        for (const qsizetype i : containing(entries, foldedQuery, kHitLimit - found.size())) {
            // A record removed since the last change notification is passed over.
            if (m_store.recordByID(entityOf(static_cast<HitKind>(k)), entries[size_t(i)].id)) found << Match{k, i};
        }
    }
    return found;
}

QList<Hit> SearchIndex::hits(const QString& query, Figures figures) {
    const QString q = trimmedQuery(query);
    if (characterCount(q) < 2) return {};
    // A read still running is overtaken by reading here.
    cancelBuild();
    const QString foldedQuery = fold(q);
    // The same query again, nothing changed since (its figures coming in):
    // the entries it found are described again without a second scan.
    if (foldedQuery != m_matchedQuery) {
        m_matches = matches(foldedQuery);
        m_matchedQuery = foldedQuery;
    }
    QList<Hit> out;
    for (const Match& m : std::as_const(m_matches)) {
        const auto kind = static_cast<HitKind>(m.kind);
        const Entry& entry = m_entries[m.kind][m.entry];
        // Looked up again on each call, since remembered matches hold positions and not record
        // pointers.
        if (Record* record = m_store.recordByID(entityOf(kind), entry.id)) out << describe(kind, *record, q, entry, figures);
    }
    return out;
}

// The text is made on the first request and kept until noteChange() empties the cache, so it must
// not depend on the query. That is why a concept's context is built outside it.
QString SearchIndex::cachedPart(HitKind kind, qint64 id, const std::function<QString()>& make) {
    auto it = m_parts.constFind(partKey(kind, id));
    if (it == m_parts.constEnd()) it = m_parts.insert(partKey(kind, id), make());
    return *it;
}

QString SearchIndex::masteryOf(HitKind kind, Record& record, Figures figures) {
    const quint64 key = partKey(kind, record.persistentID());
    auto it = m_mastery.constFind(key);
    if (it == m_mastery.constEnd()) {
        // The figure is queued once per record and left out for now. When partsChanged() comes,
        // the same query can be asked again and finds it in the cache.
        if (figures == Figures::deferred) {
            if (!m_masteryQueue.contains(key)) m_masteryQueue << key;
            m_masteryTimer->start();
            return {};
        }
        it = m_mastery.insert(key, recordMastery(kind, record));
    }
    return masteryPart(*it);
}

void SearchIndex::computeDeferredMastery() {
    // A few records per turn of the event loop, the window answering in between.
    constexpr qint64 kSliceMs = 12;
    QElapsedTimer slice;
    slice.start();
    bool any = false;
    // At least one figure is computed per turn, however long it takes, so the queue always
    // shrinks. Keys whose record has gone or whose figure is already there are dropped without
    // counting as progress.
    while (!m_masteryQueue.isEmpty() && (!any || slice.elapsed() < kSliceMs)) {
        const quint64 key = m_masteryQueue.takeFirst();
        const auto kind = static_cast<HitKind>(key >> 56);
        // The mask keeps the lower 56 bits, which removes the kind and leaves the id.
        Record* record = m_store.recordByID(entityOf(kind), qint64(key & ((quint64(1) << 56) - 1)));
        if (!record || m_mastery.contains(key)) continue;
        m_mastery.insert(key, recordMastery(kind, *record));
        any = true;
    }
    if (!m_masteryQueue.isEmpty()) m_masteryTimer->start();
    if (any) emit partsChanged();
}

Hit SearchIndex::describe(HitKind kind, Record& record, const QString& query, const Entry& entry, Figures figures) {
    Hit hit;
    hit.kind = kind;
    hit.recordID = record.persistentID();
    const qint64 id = hit.recordID;
    switch (kind) {
    case HitKind::subject: {
        const auto* s = static_cast<Subject*>(&record);
        hit.group = hitGroupOrder().at(0);
        hit.title = shownName(s->name());
        hit.sub = joinedParts({cachedPart(kind, id, [s] {
                                   return QStringList{localizedText("Subject"), localizedText("%n topics", s->topics().size())}
                                       .join(kSeparator);
                               }),
                               masteryOf(kind, record, figures)});
        hit.glyph = QStringLiteral("library");
        hit.accent = true;
        hit.subjectID = id;
        break;
    }
    case HitKind::topic: {
        const auto* t = static_cast<Topic*>(&record);
        hit.group = hitGroupOrder().at(1);
        hit.title = shownName(t->name());
        hit.sub = joinedParts({cachedPart(kind, id, [t] {
                                   return QStringList{localizedText("Topic"),
                                                      t->subject() ? isolated(shownName(t->subject()->name())) : QString(),
                                                      localizedText("%n concepts", t->concepts().size())}
                                       .join(kSeparator);
                               }),
                               masteryOf(kind, record, figures)});
        hit.glyph = QStringLiteral("topic");
        hit.accent = true;
        hit.subjectID = idOf(t->subject());
        break;
    }
    case HitKind::concept_: {
        const auto* c = static_cast<Concept*>(&record);
        hit.group = hitGroupOrder().at(1);
        hit.title = shownName(c->name());
        const QString cardText = cachedPart(kind, id, [c] {
            return localizedText("%n cards", c->cards().size());
        });
        hit.sub = QStringList{localizedText("Concept"), conceptHitContext(query, *c), cardText}.join(kSeparator);
        hit.glyph = QStringLiteral("concept");
        hit.subjectID = idOf(c->topic() ? c->topic()->subject() : nullptr);
        break;
    }
    case HitKind::material: {
        const auto* m = static_cast<Material*>(&record);
        hit.group = hitGroupOrder().at(2);
        hit.title = shownFileName(m->filename());
        const QString where = !m->folderPath().isEmpty() ? isolated(shownFileName(m->folderPath()))
                              : m->subject()                ? isolated(shownName(m->subject()->name()))
                                                            : QString();
        // The entry is captured by reference, which holds because cachedPart() calls the function
        // before it returns or not at all. Its stored count spares counting a long text again; a
        // negative one means it was not set.
        hit.sub = cachedPart(kind, id, [m, where, &entry] {
            const qsizetype characters = entry.characters >= 0 ? entry.characters : characterCount(m->effectiveText());
            QStringList parts{localizedText(Enums::label(readMaterialKind(m->kindRaw()))), where, sizeText(characters)};
            parts.removeAll(QString());
            return parts.join(kSeparator);
        });
        hit.glyph = QStringLiteral("file");
        hit.subjectID = idOf(m->subject());
        break;
    }
    case HitKind::document: {
        const auto* d = static_cast<GeneratedDoc*>(&record);
        hit.group = hitGroupOrder().at(3);
        hit.title = shownName(d->title());
        hit.sub = localizedText("Library") + kSeparator + localizedText("made %1").arg(dayAndMonth(d->createdAt()));
        hit.glyph = QStringLiteral("library");
        hit.subjectID = idOf(d->subject());
        break;
    }
    }
    return hit;
}

} // namespace search
