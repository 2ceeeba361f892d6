#pragma once
// Markdown for QML: the singleton `Markdown` that tells whether a text needs
// the web renderer and gives the native views their blocks and inline text.
#include "markdown.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class MarkdownSupport : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Markdown)
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static bool needsWebRendering(const QString &text);
    // The inline rich text of one paragraph at `size` design points, links in
    // `linkColor` (`scale` and the colour are passed so that bindings follow
    // the interface scale and the appearance); of a text longer than
    // kExcerptCharacters, its excerpt.
    Q_INVOKABLE static QString inlineHtml(const QString &text, double size, double scale, const QColor &linkColor);
    // One map per block, in text order: "kind" (heading, task, bullet,
    // numbered, quote, paragraph, table, code), "html" (inline rich text),
    // "code" (code blocks, as written), "level", "indent", "done", "marker",
    // and "rows" (tables: a list of rows of cell rich texts, cells at size − 1).
    Q_INVOKABLE static QVariantList blocks(const QString &text, double size, double scale, const QColor &linkColor);
    // The start of a text as written, for a view that cannot draw it: the
    // whole text up to kExcerptCharacters, else its start and "…".
    static constexpr qsizetype kExcerptCharacters = 20000;
    Q_INVOKABLE static QString excerpt(const QString &text);
    // One block's map, as blocks() gives it, with "continued" (a piece of a longer block).
    static QVariantMap blockMap(const MarkdownBlock &block, double size, double scale, const QColor &linkColor);
    // The size a heading of `level` "#" is drawn at, in design points.
    static double headingSize(int level);
};
