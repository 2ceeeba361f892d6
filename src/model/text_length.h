#pragma once
// Lengths and cuts of interface and model texts, counted in user-perceived
// characters (grapheme clusters), so an emoji or a letter with a combining
// accent counts as one character and is never split.
#include <QString>

// The number of user-perceived characters in `text`.
qsizetype characterCount(const QString& text);

// The first `n` user-perceived characters of `text`, or the whole text when it
// has fewer. A negative `n` counts as 0.
QString firstCharacters(const QString& text, qsizetype n);

// The last `n` user-perceived characters of `text`, or the whole text when it
// has fewer. A negative `n` counts as 0.
QString lastCharacters(const QString& text, qsizetype n);
