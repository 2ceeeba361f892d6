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

// The most code points a name or line may spend on each of its characters:
// an emoji sequence or a letter with its accents takes a few, never more.
inline constexpr qsizetype kCodePointsPerCharacter = 8;

// The longest start of `text` with at most `n` user-perceived characters and
// at most kCodePointsPerCharacter × `n` code points (so at most four times
// that in UTF-8 bytes): the cap of every name and line the program takes
// in or shows. A text is cut between characters, unless its first character
// alone has more code points than that (a letter under thousands of
// combining marks): that one is cut inside, its extra marks dropped. Costs
// what the cut keeps, however long the text.
QString textWithin(const QString& text, qsizetype n);

// The last `n` user-perceived characters of `text`, or the whole text when it
// has fewer. A negative `n` counts as 0.
QString lastCharacters(const QString& text, qsizetype n);

// The longest file name the file system takes, in bytes.
inline constexpr qsizetype kMaxFileNameBytes = 255;

// The longest start of `fileName` that, followed by its extension (the part
// from the last ".", kept when it is at most 16 characters long), takes at
// most `maxBytes` in a file name; whole user-perceived characters only. The
// name itself when it fits.
QString fileNameWithin(const QString& fileName, qsizetype maxBytes);
