/*
 * Finds the Mermaid fences of a text and keeps the SVGs drawn for them in a small in-memory store,
 * one entry per source and appearance. keep() fills the store; script() looks up each source of a
 * text and packs the hits into one JavaScript call. Both share one static store without a lock, so
 * they need to run on the same thread.
 */
#include "rich_text_diagrams.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

namespace RichTextDiagrams {
namespace {

// A few dozen diagrams of at most half a megabyte each: the texts of a session.
constexpr qsizetype kKept = 32;
constexpr qsizetype kLargest = 512 * 1024;

struct Kept {
    QHash<QString, QString> svgs;
    // Holds each key of `svgs` exactly once; eviction relies on that.
    QList<QString> order; // oldest first
};

Kept &kept() {
    static Kept store;
    return store;
}

// The prefix has a fixed length, so a light and a dark key never collide.
QString key(bool dark, const QString &source) { return (dark ? u'D' : u'L') + source; }

} // namespace

QStringList sources(const QString &text) {
    QStringList found;
    // Most texts have no diagram: they are not split into lines to find that out.
    if (!text.contains(QStringLiteral("mermaid"), Qt::CaseInsensitive)) return found;
    QStringList lines;
    bool inDiagram = false;
    bool inOther = false;
    for (const QString &line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QStringLiteral("```"))) {
            if (inDiagram) {
                found << lines.join(u'\n');
                lines.clear();
                inDiagram = false;
            } else if (inOther) {
                inOther = false;
            } else if (trimmed.mid(3).trimmed().section(u' ', 0, 0).toLower() == u"mermaid") {
                inDiagram = true;
            } else {
                // Remembered so that the closing backticks of this fence are not taken for an
                // opening.
                inOther = true;
            }
        } else if (inDiagram) {
            lines << line;
        }
    }
    // A diagram whose fence is still open here is left out.
    return found;
}

void keep(bool dark, const QString &source, const QString &svg) {
    if (source.isEmpty() || svg.isEmpty() || svg.size() > kLargest) return;
    Kept &store = kept();
    const QString k = key(dark, source);
    // Drawing a source again replaces its SVG but not its age: the 33rd key evicts the one first
    // kept, however recently it was used.
    if (!store.svgs.contains(k)) store.order << k;
    store.svgs.insert(k, svg);
    while (store.order.size() > kKept)
        store.svgs.remove(store.order.takeFirst());
}

QString script(const QString &text, bool dark) {
    QJsonArray list;
    for (const QString &source : sources(text)) {
        const auto it = kept().svgs.constFind(key(dark, source));
        if (it != kept().svgs.cend())
            list << QJsonObject{{QStringLiteral("dark"), dark}, {QStringLiteral("source"), source},
                                {QStringLiteral("svg"), *it}};
    }
    if (list.isEmpty()) return {};
    return QStringLiteral("keepDiagrams(") + QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)) +
           u')';
}

} // namespace RichTextDiagrams
