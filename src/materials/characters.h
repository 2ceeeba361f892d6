#pragma once
// Lengths of texts counted in characters as the reader sees them (grapheme
// clusters), not in UTF-16 code units.

#include <QString>
#include <QTextBoundaryFinder>

namespace MaterialReading {

inline int characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// The first `count` characters of text.
inline QString leadingCharacters(const QString& text, int count)
{
    if (text.size() <= count)
        return text;  // never more characters than code units
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            return text;
        end = next;
    }
    return text.left(end);
}

}  // namespace MaterialReading
