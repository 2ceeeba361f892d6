/*
 * Finds records by case-folded substring and turns matches into titled hits. SearchIndex keeps one
 * entry list per kind, sorted by id; a store change either patches a list row by row or marks it
 * stale, and hits() rebuilds a stale list when it reaches that kind. hits() then walks the kinds
 * in group order, fetches the live record behind a matching entry and lets describe() build the
 * hit. The id-first layout of searchColumns() is shared by the scan, the patching and
 * foldedTexts(), so these must change together.
 */
#include "search_hits.h"

#include "model/enums.h"
#include "model/generated.h"
#include "model/localization.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/record.h"
#include "model/store_query.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "model/text_length.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace search {
namespace {

const QString kSeparator = QStringLiteral(" \u00B7 ");

constexpr int indexOf(HitKind k) { return static_cast<int>(k); }

bool isSpaceOrTab(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Both sides must already be folded; nothing is folded here, which keeps the per-keystroke loop to
// plain substring tests.
bool anyContains(const QStringList& folded, const QString& foldedQuery) {
    for (const QString& text : folded)
        if (text.contains(foldedQuery)) return true;
    return false;
}

QString fold(const QString& text) { return text.toCaseFolded(); }

QString masteryPart(double mastery) {
    return percentText(mastery) + QLatin1Char(' ') + localizedText("mastery");
}

// Day and abbreviated month in the order of the current locale.
QString dayAndMonth(const QDateTime& when) {
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Only the order of the two letters in the short format counts: "M/d/yy" gives "MMM d", while
    // "dd/MM/yyyy" gives "d MMM".
    const bool monthFirst = format.indexOf(QLatin1Char('M')) < format.indexOf(QLatin1Char('d'));
    return locale.toString(when.date(), monthFirst ? QStringLiteral("MMM d") : QStringLiteral("d MMM"));
}

// The stored columns each kind is searched by, after the persistent id, in the
// order they are tried.
QStringList searchColumns(HitKind kind) {
    // The id takes position 0, so the columns added below start at 1. foldedTexts() and
    // workingText() read them by these positions, so reordering a list here means changing the
    // indexes there.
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
    // For a material, v[2] is correctedText and v[3] is extractedText.
    const QString corrected = v[2].toString();
    return corrected.isEmpty() ? v[3].toString() : corrected;
}

// Expects the values in the order of searchColumns(kind), with the id at v[0]. A material
// contributes its filename and working text only, so extracted text that has been corrected is no
// longer searched.
QStringList foldedTexts(HitKind kind, const QVariant* v) {
    switch (kind) {
    case HitKind::concept_: {
        QStringList texts{fold(v[1].toString())};
        // The key points are decoded from their column and folded one by one, so a match can't run
        // from the end of one point into the next.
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
    // The switch covers every kind; this return only gives the function a value on the remaining
    // path.
    return Subject::entityType();
}

// A null record gives 0, the value Hit::subjectID uses for no subject.
qint64 idOf(const Record* r) { return r ? r->persistentID() : 0; }

} // namespace

// describe() picks the group by position, and topics and concepts share position 1. The texts are
// English keys, translated only for display.
const QStringList& hitGroupOrder() {
    static const QStringList order{QStringLiteral("Subjects"), QStringLiteral("Topics and concepts"),
                                   QStringLiteral("Materials"), QStringLiteral("Documents")};
    return order;
}

QString trimmedQuery(const QString& query) {
    qsizetype start = 0, end = query.size();
    while (start < end && isSpaceOrTab(query.at(start))) ++start;
    while (end > start && isSpaceOrTab(query.at(end - 1))) --end;
    return query.mid(start, end - start);
}

bool containsText(const QString& text, const QString& query) {
    return fold(text).contains(fold(query));
}

QString percentText(double value) {
    // Scaling comes before rounding: 0.125 becomes 12.5 and then "13%".
    return QString::number(static_cast<qint64>(std::round(value * 100.0))) + QLatin1Char('%');
}

// Collects characters into a current word and closes it at the first character that doesn't
// belong. Combining marks count as part of a word, so a letter followed by a separate accent
// doesn't split it.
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
            // The pair is no letter or number, an emoji for instance: its second half is skipped
            // as well, and the word before it ends below.
            ++i;
        } else if (c.isLetterOrNumber() || c.isMark()) {
            current += c;
            continue;
        }
        // The exchange hands over the word and empties the buffer in one go; the test keeps runs
        // of separators from adding empty words.
        if (!current.isEmpty()) words << std::exchange(current, {});
    }
    if (!current.isEmpty()) words << current;
    return words;
}

// A match in the name shows the concept's topic. Otherwise the first key point, explanation or
// notes text containing the query supplies the word to quote, and the result is empty when none of
// them does.
QString conceptHitContext(const QString& query, const Concept& c) {
    if (containsText(c.name(), query))
        return c.topic() ? c.topic()->name() : QString();
    QString source;
    const QStringList candidates = c.keyPoints() + QStringList{c.explanation(), c.notes()};
    for (const QString& text : candidates) {
        if (containsText(text, query)) {
            source = text;
            break;
        }
    }
    if (source.isEmpty()) return {};
    // The query itself is the fallback when the match spans words: "ell wa" is found in "cell
    // wall", yet neither word contains it, whereas "wal" is quoted as "wall".
    QString word = query;
    for (const QString& w : splitWords(source)) {
        if (containsText(w, query)) {
            word = w;
            break;
        }
    }
    return localizedText("mentions \u201C%1\u201D").arg(word.toLower());
}

QString sizeText(qsizetype characters) {
    if (characters < 1000) return localizedText("%1 characters").arg(characters);
    // Integer division rounds down, so 1999 characters read as "1k".
    return localizedText("%1k characters").arg(characters / 1000);
}

QString recentSearchesKey(bool demo) {
    // Demo runs use a key of their own, so their searches don't mix with the normal ones.
    return demo ? QStringLiteral("search.recent.demo") : QStringLiteral("search.recent");
}

QStringList recentSearches(const QString& stored) {
    // The stored value holds one search per line, newest first. Skipping empty parts makes an
    // empty value an empty list rather than a list with one empty search.
    return stored.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Puts the trimmed query first and drops an older copy that differs only in case, so remembering
// "Cell" after "cell" moves it to the top in its new spelling. The oldest searches beyond
// kRecentLimit fall off the end.
QString rememberedSearches(const QString& stored, const QString& query) {
    const QString q = trimmedQuery(query);
    if (characterCount(q) < 2) return stored;
    QStringList list{q};
    for (const QString& old : recentSearches(stored))
        if (old.compare(q, Qt::CaseInsensitive) != 0) list << old;
    return list.mid(0, kRecentLimit).join(QLatin1Char('\n'));
}

QString initialSearchQuery(const QStringList& arguments) {
    if (!arguments.contains(QStringLiteral("--demo"))) return {};
    // The first matching argument wins, and 9 is the length of "--search=".
    for (const QString& a : arguments)
        if (a.startsWith(QStringLiteral("--search="))) return a.mid(9);
    return {};
}

// ---- the index ----

SearchIndex::SearchIndex(ModelContext& store, QObject* parent) : QObject(parent), m_store(store) {
    connect(&store, &ModelContext::changed, this, &SearchIndex::noteChange);
}

SearchIndex& SearchIndex::forStore(ModelContext& store) {
    // The index is a direct child of its store, which is both how it is found again and why it is
    // destroyed with the store.
    if (auto* index = store.findChild<SearchIndex*>(QString(), Qt::FindDirectChildrenOnly)) return *index;
    return *new SearchIndex(store, &store);
}

void SearchIndex::noteChange(const StoreChange& change) {
    // Any change may move a count or a mastery figure.
    m_parts.clear();
    // A kind that is already stale isn't patched, since its next rebuild() reads everything
    // anyway. One that applyChange() declines becomes stale here.
    for (int k = 0; k < kKinds; ++k)
        if (!m_stale[k] && change.touches(entityOf(static_cast<HitKind>(k)).name) && !applyChange(k, change))
            m_stale[k] = true;
}

// Takes a row laid out as in searchColumns(), whether scanned or assembled by applyChange(). Kinds
// other than material keep characters at -1, meaning not counted.
SearchIndex::Entry SearchIndex::makeEntry(int kind, const QVariant* v) const {
    const auto k = static_cast<HitKind>(kind);
    Entry entry{v[0].toLongLong(), foldedTexts(k, v)};
    if (k == HitKind::material) entry.characters = characterCount(workingText(v));
    return entry;
}

// Looks up each named record in the store and makes its entry match what is found there. Because
// the store's present state decides, and not the list a key came from, a key named twice does no
// harm.
bool SearchIndex::applyChange(int kind, const StoreChange& change) {
    const auto k = static_cast<HitKind>(kind);
    const EntityType& type = entityOf(k);
    // A change of thousands of rows (an import) is read again in one scan.
    constexpr qsizetype kMostRowsOneByOne = 500;
    if (change.inserted.size() + change.updated.size() + change.removed.size() > kMostRowsOneByOne) return false;
    const QStringList columns = searchColumns(k);
    std::vector<const FieldSpec*> fields;
    // Starts at 1 because the id comes from the record key. A column without a field keeps its
    // place as a null pointer, so the later values don't shift.
    for (qsizetype i = 1; i < columns.size(); ++i) fields.push_back(type.field(columns[i]));
    auto& entries = m_entries[kind];
    auto place = [&](qint64 id) {
        // The binary search needs entries in ascending id order. rebuild() sorts them so, and
        // inserting at the position found here keeps it.
        return std::lower_bound(entries.begin(), entries.end(), id, [](const Entry& e, qint64 v) { return e.id < v; });
    };
    auto update = [&](const RecordKey& key) {
        // The key lists of a change can mix types, so keys of other types are passed over.
        if (key.entity != type.name) return;
        // The position is looked up afresh for each key, because an earlier insert or erase
        // invalidates iterators into the vector.
        auto it = place(key.id);
        const bool present = it != entries.end() && it->id == key.id;
        Record* record = m_store.recordByID(type, key.id);
        if (!record) {
            if (present) entries.erase(it);
            return;
        }
        // Rebuilds the layout of a scanned row, id first, so makeEntry() serves both ways of
        // reading.
        std::vector<QVariant> values{QVariant(key.id)};
        for (const FieldSpec* f : fields) values.push_back(f ? f->get(*record) : QVariant());
        Entry entry = makeEntry(kind, values.data());
        if (present) *it = std::move(entry);
        else entries.insert(it, std::move(entry));
    };
    for (const RecordKey& key : change.removed) update(key);
    for (const RecordKey& key : change.inserted) update(key);
    for (const RecordKey& key : change.updated) update(key);
    return true;
}

// Reads all entries of one kind afresh and clears its stale flag. The sort by id is a must, since
// applyChange() later finds rows by binary search.
void SearchIndex::rebuild(int kind) {
    // The texts are read in SQLite without making records of the rows.
    auto& entries = m_entries[kind];
    entries.clear();
    const auto k = static_cast<HitKind>(kind);
    m_store.scan(entityOf(k), searchColumns(k), Where(), [&](const QVariant* v) {
        entries.push_back(makeEntry(kind, v));
    });
    // The store's order: changed rows come last from the scan.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    m_stale[kind] = false;
}

// A query under two characters after trimming finds nothing. The folded form does the matching,
// while describe() gets the trimmed one for quoting.
QList<Hit> SearchIndex::hits(const QString& query) {
    const QString q = trimmedQuery(query);
    if (characterCount(q) < 2) return {};
    const QString foldedQuery = fold(q);
    QList<Hit> out;
    // The kinds are scanned in group order, so collection order is display
    // order and the scan can stop at the limit.
    for (int k = 0; k < kKinds && out.size() < kHitLimit; ++k) {
        // Reading is put off to this point, so a kind beyond the limit stays stale until a query
        // gets as far as it.
        if (m_stale[k]) rebuild(k);
        for (const Entry& e : m_entries[k]) {
            if (!anyContains(e.folded, foldedQuery)) continue;
            // A record removed since the last change notification is passed over.
            Record* record = m_store.recordByID(entityOf(static_cast<HitKind>(k)), e.id);
            if (!record) continue;
            out << describe(static_cast<HitKind>(k), *record, q, e);
            // This leaves the inner loop only; the size test in the outer loop then ends the
            // search.
            if (out.size() == kHitLimit) break;
        }
    }
    return out;
}

// Runs make() only when no text is held for this record. noteChange() empties the cache, so make()
// must not depend on the query or on anything that changes without a store notification.
QString SearchIndex::cachedPart(HitKind kind, qint64 id, const std::function<QString()>& make) {
    // The kind fills the top 8 bits and the id the lower 56, so subject 7 and topic 7 get
    // different keys.
    const quint64 key = (quint64(indexOf(kind)) << 56) | quint64(id);
    auto it = m_parts.constFind(key);
    if (it == m_parts.constEnd()) it = m_parts.insert(key, make());
    return *it;
}

// The casts below rely on the record having been fetched with entityOf(kind), as hits() does. The
// lambdas capture raw pointers and the entry by reference, which holds because cachedPart() calls
// them at once and doesn't keep them.
Hit SearchIndex::describe(HitKind kind, Record& record, const QString& query, const Entry& entry) {
    Hit hit;
    hit.kind = kind;
    hit.recordID = record.persistentID();
    const qint64 id = hit.recordID;
    switch (kind) {
    case HitKind::subject: {
        const auto* s = static_cast<Subject*>(&record);
        hit.group = hitGroupOrder().at(0);
        hit.title = s->name();
        hit.sub = cachedPart(kind, id, [s] {
            return QStringList{localizedText("Subject"), localizedText("%1 topics").arg(s->topics().size()),
                               masteryPart(s->mastery())}
                .join(kSeparator);
        });
        hit.glyph = QStringLiteral("library");
        hit.accent = true;
        hit.subjectID = id;
        break;
    }
    case HitKind::topic: {
        const auto* t = static_cast<Topic*>(&record);
        hit.group = hitGroupOrder().at(1);
        hit.title = t->name();
        hit.sub = cachedPart(kind, id, [t] {
            return QStringList{localizedText("Topic"), t->subject() ? t->subject()->name() : QString(),
                               localizedText("%1 concepts").arg(t->concepts().size()), masteryPart(t->mastery())}
                .join(kSeparator);
        });
        hit.glyph = QStringLiteral("topic");
        hit.accent = true;
        hit.subjectID = idOf(t->subject());
        break;
    }
    case HitKind::concept_: {
        const auto* c = static_cast<Concept*>(&record);
        hit.group = hitGroupOrder().at(1);
        hit.title = c->name();
        // Only the card count is cached; the middle part quotes the query and is worked out for
        // each search.
        const QString cardText = cachedPart(kind, id, [c] {
            const auto cards = c->cards().size();
            return (cards == 1 ? localizedText("%1 card") : localizedText("%1 cards")).arg(cards);
        });
        hit.sub = QStringList{localizedText("Concept"), conceptHitContext(query, *c), cardText}.join(kSeparator);
        hit.glyph = QStringLiteral("concept");
        hit.subjectID = idOf(c->topic() ? c->topic()->subject() : nullptr);
        break;
    }
    case HitKind::material: {
        const auto* m = static_cast<Material*>(&record);
        hit.group = hitGroupOrder().at(2);
        hit.title = m->filename();
        // The folder path comes first, then the subject's name, and a material with neither shows
        // no place.
        const QString where = !m->folderPath().isEmpty() ? m->folderPath()
                              : m->subject()                ? m->subject()->name()
                                                            : QString();
        hit.sub = cachedPart(kind, id, [m, where, &entry] {
            // The length counted by the index is used when there is one; a negative value means
            // the text must be read from the record.
            const qsizetype characters = entry.characters >= 0 ? entry.characters : characterCount(m->effectiveText());
            QStringList parts{localizedText(Enums::label(readMaterialKind(m->kindRaw()))), where, sizeText(characters)};
            // Removing empty parts avoids two separators in a row when there is no place to show.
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
        hit.title = d->title();
        hit.sub = localizedText("Library") + kSeparator + localizedText("made %1").arg(dayAndMonth(d->createdAt()));
        hit.glyph = QStringLiteral("library");
        hit.subjectID = idOf(d->subject());
        break;
    }
    }
    return hit;
}

} // namespace search
