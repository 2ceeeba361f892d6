#pragma once
// Texts that students, subject files and AI answers supply (names, titles,
// file names), as the interface shows them: within a length, and isolated
// from the sentence or row they are put into, so that a right-to-left name or
// a stray direction override inside it never reorders the text around it.
#include <QString>

// The longest name or title the program takes in (input fields, subject
// files), in user-perceived characters; each of them may take at most
// kCodePointsPerCharacter code points (textWithin()).
inline constexpr qsizetype kMaxNameCharacters = 200;
// The longest text any other one-line field takes (a key point, a reason).
inline constexpr qsizetype kMaxLineCharacters = 2000;
// The most characters of a name a row or a sentence shows; a longer name (one
// stored before names had a limit) is cut there and ends in "…".
inline constexpr qsizetype kMaxShownNameCharacters = 300;

// `text` between U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL
// ISOLATE, for composing into another text ("Delete %1?"): its direction is
// its own first strong character's, and nothing in it reaches out. Isolates
// inside it are balanced first (a stray U+2069 is dropped, one left open is
// closed), so that the closing U+2069 always closes this isolate; embeddings
// and overrides left open inside end with the isolate.
QString isolated(const QString& text);

// `name` as a row or sentence shows it: the whole name up to
// kMaxShownNameCharacters characters (textWithin()), else its first ones
// followed by "…".
QString shownName(const QString& name);

// A file name as the interface shows it: shownName() without the explicit
// direction marks, embeddings, overrides and isolates (U+200E, U+200F,
// U+061C, U+202A–U+202E, U+2066–U+2069), which have no place in a file name
// and would make "report\u202Efdp.exe" look like "reportexe.pdf".
QString shownFileName(const QString& fileName);
