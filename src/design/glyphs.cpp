#include "glyphs.h"

namespace {

struct GlyphEntry {
    QString name;
    QString svg;
};

// In case order.
const QList<GlyphEntry>& entries() {
    static const QList<GlyphEntry> table = {
        {QStringLiteral("sidebar"), QStringLiteral(R"svg(<rect x="2.5" y="3.5" width="15" height="13" rx="2.5"/><path d="M7.5 3.5v13"/>)svg")},
        {QStringLiteral("search"), QStringLiteral(R"svg(<circle cx="9" cy="9" r="5.5"/><path d="M13 13l4 4"/>)svg")},
        {QStringLiteral("sun"), QStringLiteral(R"svg(<circle cx="10" cy="10" r="3.5"/><path d="M10 2.5v1.5M10 16v1.5M2.5 10H4M16 10h1.5M4.7 4.7l1 1M14.3 14.3l1 1M4.7 15.3l1-1M14.3 5.7l1-1"/>)svg")},
        {QStringLiteral("calendar"), QStringLiteral(R"svg(<rect x="3" y="4" width="14" height="13" rx="2.5"/><path d="M3 8h14M7 2.5v3M13 2.5v3"/>)svg")},
        {QStringLiteral("progress"), QStringLiteral(R"svg(<path d="M4.5 16V11M10 16V5M15.5 16V8.5"/>)svg")},
        {QStringLiteral("library"), QStringLiteral(R"svg(<path d="M10 5.5C8.5 4.3 6.3 4 3.5 4v11c2.8 0 5 .3 6.5 1.5 1.5-1.2 3.7-1.5 6.5-1.5V4c-2.8 0-5 .3-6.5 1.5zM10 5.5v11"/>)svg")},
        {QStringLiteral("plus"), QStringLiteral(R"svg(<path d="M10 4v12M4 10h12"/>)svg")},
        {QStringLiteral("play"), QStringLiteral(R"svg(<path d="M6.5 4.5l9 5.5-9 5.5z"/>)svg")},
        {QStringLiteral("pencil"), QStringLiteral(R"svg(<path d="M4 16h3l8.5-8.5-3-3L4 13z"/>)svg")},
        {QStringLiteral("gear"), QStringLiteral(R"svg(<path d="M8.76 5.23Q9.4 4.86 9.59 4.11L9.9 2.93Q10.09 2.18 11.16 2.18L12.84 2.18Q13.91 2.18 14.1 2.93L14.41 4.11Q14.6 4.86 15.24 5.23L16.25 5.81Q16.89 6.18 17.63 5.97L18.8 5.65Q19.55 5.44 20.08 6.36L20.92 7.82Q21.46 8.74 20.9 9.29L20.04 10.14Q19.48 10.68 19.48 11.42L19.48 12.58Q19.48 13.32 20.04 13.86L20.9 14.71Q21.46 15.26 20.92 16.18L20.08 17.64Q19.55 18.56 18.8 18.35L17.63 18.03Q16.89 17.82 16.25 18.19L15.24 18.77Q14.6 19.14 14.41 19.89L14.1 21.07Q13.91 21.82 12.84 21.82L11.16 21.82Q10.09 21.82 9.9 21.07L9.59 19.89Q9.4 19.14 8.76 18.77L7.75 18.19Q7.11 17.82 6.37 18.03L5.2 18.35Q4.45 18.56 3.92 17.64L3.08 16.18Q2.54 15.26 3.1 14.71L3.96 13.86Q4.52 13.32 4.52 12.58L4.52 11.42Q4.52 10.68 3.96 10.14L3.1 9.29Q2.54 8.74 3.08 7.82L3.92 6.36Q4.45 5.44 5.2 5.65L6.37 5.97Q7.11 6.18 7.75 5.81Z"/><circle cx="12" cy="12" r="3"/>)svg")},
        {QStringLiteral("bolt"), QStringLiteral(R"svg(<path d="M11 2.5L4.5 11H10l-1 6.5L15.5 9H10z"/>)svg")},
        {QStringLiteral("recall"), QStringLiteral(R"svg(<path d="M4 15.5h12M5 12l6.5-6.5 2 2L7 14H5z"/>)svg")},
        {QStringLiteral("quiz"), QStringLiteral(R"svg(<circle cx="10" cy="10" r="7"/><path d="M8 8a2 2 0 1 1 2.6 1.9c-.4.2-.6.5-.6.9v.7M10 14h.01"/>)svg")},
        {QStringLiteral("cards"), QStringLiteral(R"svg(<rect x="5.5" y="3" width="11" height="13" rx="2"/><path d="M3 6.5v9A1.5 1.5 0 0 0 4.5 17H12"/>)svg")},
        {QStringLiteral("learn"), QStringLiteral(R"svg(<path d="M10 5.5C8.5 4.3 6.3 4 3.5 4v11c2.8 0 5 .3 6.5 1.5 1.5-1.2 3.7-1.5 6.5-1.5V4c-2.8 0-5 .3-6.5 1.5zM10 5.5v11"/>)svg")},
        {QStringLiteral("check"), QStringLiteral(R"svg(<path d="M4.5 10.5l3.5 3.5 7.5-8"/>)svg")},
        {QStringLiteral("xmark"), QStringLiteral(R"svg(<path d="M5 5l10 10M15 5L5 15"/>)svg")},
        {QStringLiteral("minus"), QStringLiteral(R"svg(<path d="M5 10h10"/>)svg")},
        {QStringLiteral("refresh"), QStringLiteral(R"svg(<path d="M16 10a6 6 0 1 1-1.8-4.3M16 3.5v3h-3"/>)svg")},
        {QStringLiteral("upload"), QStringLiteral(R"svg(<path d="M10 13V4M6 8l4-4 4 4M4 16h12"/>)svg")},
        {QStringLiteral("dots"), QStringLiteral(R"svg(<path d="M5 10h.01M10 10h.01M15 10h.01"/>)svg")},
        {QStringLiteral("chevronRight"), QStringLiteral(R"svg(<path d="M8 5l5 5-5 5"/>)svg")},
        {QStringLiteral("chevronDown"), QStringLiteral(R"svg(<path d="M5 8l5 5 5-5"/>)svg")},
        {QStringLiteral("folder"), QStringLiteral(R"svg(<path d="M2.5 6A1.5 1.5 0 0 1 4 4.5h3.5l1.5 2h7A1.5 1.5 0 0 1 17.5 8v7A1.5 1.5 0 0 1 16 16.5H4A1.5 1.5 0 0 1 2.5 15z"/>)svg")},
        {QStringLiteral("file"), QStringLiteral(R"svg(<path d="M6 2.5h5.5L15 6v11.5H6zM11.5 2.5V6H15"/>)svg")},
        {QStringLiteral("alert"), QStringLiteral(R"svg(<circle cx="10" cy="10" r="7"/><path d="M10 6.5v4M10 13.5h.01"/>)svg")},
        {QStringLiteral("spinner"), QStringLiteral(R"svg(<path d="M10 3a7 7 0 1 1-7 7"/>)svg")},
        {QStringLiteral("clock"), QStringLiteral(R"svg(<circle cx="10" cy="10" r="7"/><path d="M10 6v4l2.5 2"/>)svg")},
        {QStringLiteral("pause"), QStringLiteral(R"svg(<path d="M7 5v10M13 5v10"/>)svg")},
        {QStringLiteral("topic"), QStringLiteral(R"svg(<circle cx="5" cy="10" r="2"/><circle cx="15" cy="5" r="2"/><circle cx="15" cy="15" r="2"/><path d="M7 9l6-3M7 11l6 3"/>)svg")},
        {QStringLiteral("concept"), QStringLiteral(R"svg(<circle cx="10" cy="10" r="3"/>)svg")},
        {QStringLiteral("person"), QStringLiteral(R"svg(<circle cx="10" cy="7" r="3"/><path d="M4 17c.8-3 3.2-4.5 6-4.5s5.2 1.5 6 4.5"/>)svg")},
        {QStringLiteral("database"), QStringLiteral(R"svg(<ellipse cx="10" cy="5" rx="6" ry="2.5"/><path d="M4 5v10c0 1.4 2.7 2.5 6 2.5s6-1.1 6-2.5V5M4 10c0 1.4 2.7 2.5 6 2.5s6-1.1 6-2.5"/>)svg")},
        {QStringLiteral("monitor"), QStringLiteral(R"svg(<rect x="3" y="4" width="14" height="10" rx="2"/><path d="M7 17h6"/>)svg")},
        {QStringLiteral("code"), QStringLiteral(R"svg(<path d="M6 7l-3 3 3 3M14 7l3 3-3 3M11.5 4.5l-3 11"/>)svg")},
        {QStringLiteral("terminal"), QStringLiteral(R"svg(<path d="M4 6l4 4-4 4M10 15h6"/>)svg")},
        {QStringLiteral("key"), QStringLiteral(R"svg(<circle cx="7" cy="10" r="3.5"/><path d="M10.5 10H17M14.5 10v3"/>)svg")},
        {QStringLiteral("server"), QStringLiteral(R"svg(<rect x="3" y="3.5" width="14" height="6" rx="1.5"/><rect x="3" y="10.5" width="14" height="6" rx="1.5"/><path d="M6 6.5h.01M6 13.5h.01"/>)svg")},
        {QStringLiteral("worked"), QStringLiteral(R"svg(<path d="M4 16h12M4 16V4M7 13l3-4 3 2 3-5"/>)svg")},
        {QStringLiteral("explain"), QStringLiteral(R"svg(<circle cx="10" cy="7" r="3"/><path d="M4 17c.8-3 3.2-4.5 6-4.5s5.2 1.5 6 4.5"/>)svg")},
        {QStringLiteral("exam"), QStringLiteral(R"svg(<path d="M6 2.5h5.5L15 6v11.5H6zM11.5 2.5V6H15"/>)svg")},
        {QStringLiteral("review"), QStringLiteral(R"svg(<path d="M16 10a6 6 0 1 1-1.8-4.3M16 3.5v3h-3M10 7v3l2 1.5"/>)svg")},
        {QStringLiteral("tutor"), QStringLiteral(R"svg(<path d="M4 5.5A1.5 1.5 0 0 1 5.5 4h9A1.5 1.5 0 0 1 16 5.5v6a1.5 1.5 0 0 1-1.5 1.5H9l-3.5 3v-3h0A1.5 1.5 0 0 1 4 11.5z"/>)svg")},
        {QStringLiteral("coffee"), QStringLiteral(R"svg(<path d="M4 8h10v4a4 4 0 0 1-4 4H8a4 4 0 0 1-4-4zM14 9h1a2 2 0 0 1 0 4h-1M7 3.5v2M10 3.5v2"/>)svg")},
    };
    return table;
}

} // namespace

QString glyphName(Glyph glyph) { return entries().at(static_cast<int>(glyph)).name; }

const QStringList& glyphNames() {
    static const QStringList names = [] {
        QStringList list;
        for (const GlyphEntry& e : entries()) list << e.name;
        return list;
    }();
    return names;
}

std::optional<Glyph> glyphFromName(const QString& name) {
    const qsizetype index = glyphNames().indexOf(name);
    if (index < 0) return std::nullopt;
    return static_cast<Glyph>(index);
}

const QString& glyphSvg(Glyph glyph) { return entries().at(static_cast<int>(glyph)).svg; }

double glyphViewBox(Glyph glyph) { return glyph == Glyph::gear ? 24 : 20; }

bool glyphFilled(Glyph glyph) { return glyph == Glyph::play; }

Glyph blockTypeGlyph(BlockType type) {
    switch (type) {
    case BlockType::recall: return Glyph::recall;
    case BlockType::learn: return Glyph::learn;
    case BlockType::explainBack: return Glyph::explain;
    case BlockType::quiz: return Glyph::quiz;
    case BlockType::flashcards: return Glyph::cards;
    case BlockType::workedProblem: return Glyph::worked;
    case BlockType::practiceExam: return Glyph::exam;
    case BlockType::tutor: return Glyph::tutor;
    case BlockType::review: return Glyph::review;
    case BlockType::pause: return Glyph::coffee;
    }
    return Glyph::learn;
}
