#pragma once
// Diagrams the rich-text pages drew, kept for every page: a text shown again,
// in another view or after the appearance changed back, gets its diagrams at
// once instead of waiting for the diagram library to draw them anew.
#include <QString>
#include <QStringList>

namespace RichTextDiagrams {

// The sources of the text's diagram fences (```mermaid), as the page reads them.
QStringList sources(const QString &text);

// Keeps a diagram the page drew (sanitised SVG) for its source in one appearance.
void keep(bool dark, const QString &source, const QString &svg);

// "keepDiagrams([...])" with the kept diagrams of `text` in this appearance,
// for the page that is about to draw it; empty when none is kept.
QString script(const QString &text, bool dark);

} // namespace RichTextDiagrams
