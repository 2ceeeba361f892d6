#pragma once
// The icon set: 44 line drawings, each a short text of SVG elements on a
// 20-unit canvas (the gear on 24 units), drawn by the vector reader of
// svg_path.h. A glyph's name is its case name ("chevronRight").
#include "model/enums.h"

#include <QString>
#include <QStringList>

#include <optional>

enum class Glyph {
    sidebar, search, sun, calendar, progress, library, plus, play,
    pencil, gear, bolt, recall, quiz, cards, learn, check,
    xmark, minus, refresh, upload, dots, chevronRight, chevronDown, folder,
    file, alert, spinner, clock, pause, topic, concept_, person, // "concept" is a C++ keyword
    database, monitor, code, terminal, key, server, worked, explain,
    exam, review, tutor, coffee
};

inline constexpr int kGlyphCount = 44;

// The case name, and the glyph of a name (nothing for an unknown name).
QString glyphName(Glyph glyph);
std::optional<Glyph> glyphFromName(const QString& name);
const QStringList& glyphNames();

// The element text of a glyph, and the side of its canvas (20, or 24 for the gear).
const QString& glyphSvg(Glyph glyph);
double glyphViewBox(Glyph glyph);
// Only the play triangle is filled; every other glyph is stroked.
bool glyphFilled(Glyph glyph);

// The icon of a study block type.
Glyph blockTypeGlyph(BlockType type);
