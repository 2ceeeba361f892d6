/*
 * Turns the typed query into palette rows and carries out the chosen one. Changes of the query,
 * the store or the index all end in refresh(), which rereads the recent searches, asks the index
 * for hits, rebuilds the rows and emits resultsChanged. mode() decides whether the selection
 * counts through hits or recent searches. Choosing a hit stores the query, runs the hit's action
 * and closes the palette; choosing a recent search only puts it back as the query.
 */
#include "search_palette_model.h"

#include "shell/app_state.h"

#include "model/localization.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/text_length.h"
#include "model/user_text.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTimer>

namespace {

// The concept sheet opens this long after the palette has closed.
constexpr int kConceptSheetDelayMs = 250;


// One folded, accent-free character per character of `text`, with the index
// of the character it came from; combining marks fold into nothing.
struct Plain {
    QString text;
    // Holds one more entry than text has characters: the last is the source length, so a match at
    // the very end has an end index too.
    QList<qsizetype> origin;
};
// Decomposes each character and keeps its first part, so an accent is dropped whether it is built
// in or follows as a mark. "E", a combining acute and "a" give "ea" with origins 0, 2 and 3; a
// match on "e" thus ends at 2 and takes the accent along.
Plain plainForm(const QString& text) {
    Plain p;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isMark()) continue;
        const QString base = QString(c).normalized(QString::NormalizationForm_D).left(1).toCaseFolded();
        for (QChar b : base) {
            p.text += b;
            p.origin << i;
        }
    }
    p.origin << text.size();
    return p;
}

} // namespace

SearchPaletteModel::SearchPaletteModel(QObject* parent) : ScreenModel(parent) {}

// Sets the opening query directly and not through setQuery(), so the final refresh() runs once,
// even when the query is empty.
void SearchPaletteModel::start() {
    m_query = search::initialSearchQuery(context()->arguments());
    if (store()) {
        // The index is made first, so that it takes a change before the hits are asked for again.
        auto& index = search::SearchIndex::forStore(*store());
        connect(store(), &ModelContext::changed, this, &SearchPaletteModel::refresh);
        // The library's texts are read while the student starts typing.
        connect(&index, &search::SearchIndex::ready, this, &SearchPaletteModel::refresh);
        connect(&index, &search::SearchIndex::partsChanged, this, &SearchPaletteModel::refresh);
        index.prepare();
    }
    if (!m_query.isEmpty()) emit queryChanged();
    refresh();
}

void SearchPaletteModel::setQuery(const QString& query) {
    // Writing the same text again does nothing: the selection stays and no search runs.
    if (m_query == query) return;
    m_query = query;
    emit queryChanged();
    // Every change of the query starts the selection at the top.
    setSelected(0);
    refresh();
}

// Takes the index as given, without a range check; moveDown() and moveUp() clamp before calling,
// and activate() checks before using it.
void SearchPaletteModel::setSelected(int index) {
    if (m_selected == index) return;
    m_selected = index;
    emit selectedChanged();
}

// The order matters: the recent searches are read before mode(), which looks at them, and the rows
// are set before resultsChanged, on which the bindings read them.
void SearchPaletteModel::refresh() {
    m_recent = search::recentSearches(storedRecent());
    m_hits.clear();
    m_searching = false;
    if (store() && mode() == QLatin1String("results")) {
        auto& index = search::SearchIndex::forStore(*store());
        // Until prepare() returns true the hits stay empty and searching is set; the index's ready
        // signal then brings another refresh().
        m_searching = !index.prepare();
        if (!m_searching) m_hits = index.hits(m_query, search::SearchIndex::Figures::deferred);
    }
    m_rows.setRows(describeRows());
    emit resultsChanged();
}

QString SearchPaletteModel::mode() const {
    // Spaces at the ends don't count, so " a " is one character and still shows the recent
    // searches.
    if (characterCount(search::trimmedQuery(m_query)) >= 2) return QStringLiteral("results");
    return m_recent.isEmpty() ? QStringLiteral("none") : QStringLiteral("recent");
}

// The keys written here must match SearchHitRows::roleKeys(), or the role yields an invalid value.
QVariantList SearchPaletteModel::describeRows() const {
    QVariantList rows;
    const QString q = search::trimmedQuery(m_query);
    QString previousGroup;
    for (const search::Hit& h : m_hits) {
        QVariantMap row;
        row[QStringLiteral("group")] = h.group;
        // Only the first row of a run of equal groups gets a header, so the hits must arrive
        // sorted by group.
        row[QStringLiteral("header")] = h.group != previousGroup ? localizedText(h.group) : QString();
        row[QStringLiteral("title")] = h.title;
        row[QStringLiteral("sub")] = h.sub;
        row[QStringLiteral("titleHtml")] = highlighted(h.title, q);
        row[QStringLiteral("subHtml")] = highlighted(h.sub, q);
        // What assistive tools say of the row: the title, the sub-line and the group.
        QStringList told{h.title.isEmpty() ? QString() : isolated(h.title), h.sub, localizedText(h.group)};
        told.removeAll(QString());
        row[QStringLiteral("accessibleName")] = told.join(QStringLiteral(", "));
        row[QStringLiteral("glyph")] = h.glyph;
        row[QStringLiteral("accent")] = h.accent;
        rows << row;
        previousGroup = h.group;
    }
    return rows;
}

QString SearchPaletteModel::countText() const {
    // No count is shown while the texts are being read, as the empty hit list would read as no
    // results.
    if (m_searching) return {};
    const auto n = m_hits.size();
    return localizedText("%n results", n);
}

int SearchPaletteModel::entryCount() const {
    return mode() == QLatin1String("results") ? int(m_hits.size()) : int(m_recent.size());
}

// Stops at the last entry instead of wrapping: with 3 entries and row 2 selected, min(3, 2) stays
// at 2. The inner max keeps the selection at 0 when the list is empty.
void SearchPaletteModel::moveDown() { setSelected(std::min(m_selected + 1, std::max(entryCount() - 1, 0))); }

void SearchPaletteModel::moveUp() { setSelected(std::max(m_selected - 1, 0)); }

void SearchPaletteModel::activate() {
    if (mode() == QLatin1String("results")) {
        if (m_selected >= 0 && m_selected < m_hits.size()) chooseHit(m_selected);
    } else if (m_selected >= 0 && m_selected < m_recent.size()) {
        chooseRecent(m_selected);
    }
}

void SearchPaletteModel::close() {
    if (state()) state()->closeSheet(ScreenSlots::search);
}

void SearchPaletteModel::chooseHit(int index) {
    if (index < 0 || index >= m_hits.size()) return;
    // A copy, because refresh() clears m_hits and a reference into it would not survive that.
    const search::Hit hit = m_hits.at(index);
    // The query is remembered before the hit's action runs.
    storeRecent(search::rememberedSearches(storedRecent(), m_query));
    runAction(hit);
}

void SearchPaletteModel::chooseRecent(int index) {
    if (index < 0 || index >= m_recent.size()) return;
    // The argument refers into m_recent, which refresh() replaces; setQuery() has copied the text
    // by then.
    setQuery(m_recent.at(index));
    // setQuery() returns early when the text is already the query, so the selection is reset here
    // for that case.
    setSelected(0);
}

void SearchPaletteModel::clearRecent() {
    storeRecent(QString());
    // storeRecent() changes m_recent without a signal; refresh() makes the bindings follow.
    refresh();
}

// Without an app state nothing happens and the palette stays open. A hit with no subject opens
// nothing but still closes the palette.
void SearchPaletteModel::runAction(const search::Hit& hit) {
    if (!state()) return;
    AppState* state = this->state();
    switch (hit.kind) {
    case search::HitKind::subject:
    case search::HitKind::topic:
    case search::HitKind::material:
        if (hit.subjectID) state->openSubject(hit.subjectID);
        break;
    case search::HitKind::document:
        state->go(RoutePage::Library);
        break;
    case search::HitKind::concept_: {
        // The sheet opens over whatever page shows, once the palette has gone.
        QPointer<ModelContext> store = this->store();
        const qint64 id = hit.recordID;
        // The timer has state as its context, so it is dropped if state is destroyed first. The
        // store is held weakly and the concept looked up again by id, since either may be gone
        // after the delay.
        QTimer::singleShot(kConceptSheetDelayMs, state, [state, store, id] {
            if (store && store->byID<Concept>(id)) state->openConcept(id);
        });
        break;
    }
    }
    state->closeSheet(ScreenSlots::search);
}

// Settings handed in by setUserDefaults() take precedence over the application's own;
// storeRecent() makes the same choice, so both use one place.
QString SearchPaletteModel::storedRecent() const {
    const QString key = search::recentSearchesKey(context() && context()->demo());
    if (m_settings) return m_settings->value(key).toString();
    return QSettings().value(key).toString();
}

void SearchPaletteModel::storeRecent(const QString& value) {
    m_recent = search::recentSearches(value);
    const QString key = search::recentSearchesKey(context() && context()->demo());
    if (m_settings) {
        m_settings->setValue(key, value);
        return;
    }
    QSettings().setValue(key, value);
}

// Searches the plain forms and cuts the original text at the mapped indexes. For "Cafés" and "FE"
// the match at 2 maps to 2 and 4, so "fé" is set in bold with its own spelling.
QString SearchPaletteModel::highlighted(const QString& text, const QString& query) {
    const Plain hay = plainForm(text);
    const QString needle = plainForm(query).text;
    // An empty query, or one made only of combining marks, would match everywhere and keep the
    // loop from ending.
    if (needle.isEmpty()) return text.toHtmlEscaped();
    QString out;
    qsizetype from = 0, done = 0;
    while (true) {
        const qsizetype at = hay.text.indexOf(needle, from);
        if (at < 0) break;
        const qsizetype start = hay.origin.at(at), end = hay.origin.at(at + needle.size());
        // Escaping is done piece by piece after matching; escaping first would shift the indexes
        // and let "amp" match inside an escaped ampersand.
        out += text.mid(done, start - done).toHtmlEscaped();
        out += QStringLiteral("<b>") + text.mid(start, end - start).toHtmlEscaped() + QStringLiteral("</b>");
        done = end;
        // Continues behind the match, so matches don't overlap: "aa" in "aaa" is marked once.
        from = at + needle.size();
    }
    return out + text.mid(done).toHtmlEscaped();
}
