/*
 * Turns text into a list of blocks and cuts oversized blocks into pieces. markdownBlocks() walks
 * the lines once: code lines and table rows gather in two lists until a fence, another kind of
 * line or the end of the text flushes them, and any other non-blank line becomes its own block
 * through lineBlock(). boundedBlocks() takes such a list and copies each block that is too long
 * into several, which differ only in their text or rows and in `continued`. Inline marks stay in
 * the text as they are.
 */
#include "markdown.h"

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QString trimBlanks(QStringView s) {
    qsizetype from = 0, to = s.size();
    while (from < to && isBlank(s[from]))
        ++from;
    while (to > from && isBlank(s[to - 1]))
        --to;
    return s.mid(from, to - from).toString();
}

// Trims spaces and "|" at both ends of a table row.
QString trimRow(QStringView s) {
    qsizetype from = 0, to = s.size();
    auto edge = [](QChar c) { return c == u' ' || c == u'|'; };
    while (from < to && edge(s[from]))
        ++from;
    while (to > from && edge(s[to - 1]))
        --to;
    return s.mid(from, to - from).toString();
}

// Nothing but "|", "-", ":" and spaces may remain, so "|---|:-:|" matches at any place in the
// table, not just below the header.
bool isSeparatorRow(const QString &row) {
    const QString rest = trimBlanks(QString(row).remove(u'|'));
    for (QChar c : rest)
        if (c != u'-' && c != u':' && c != u' ') return false;
    return true;
}

MarkdownBlock tableBlock(const QStringList &rows) {
    MarkdownBlock block;
    block.kind = MarkdownBlock::Kind::Table;
    for (const QString &row : rows) {
        if (isSeparatorRow(row)) continue;
        QStringList cells;
        // Only the outer bars are trimmed, so an empty cell between two others survives: "| a || b
        // |" gives "a", "" and "b".
        for (const QString &cell : trimRow(row).split(u'|'))
            cells << trimBlanks(cell);
        block.rows << cells;
    }
    return block;
}

// Two leading spaces make one step of 14 points; a tab ends the count.
int listIndent(const QString &line) {
    int spaces = 0;
    while (spaces < line.size() && line[spaces] == u' ')
        ++spaces;
    // The whole-number division comes first, so an odd space adds nothing: 3 spaces give 14
    // points, 5 give 28.
    return spaces / 2 * 14;
}

// "12." or "1.5 ..." (digits before the first "."): the marker, else empty.
QString numberMarker(const QString &trimmed) {
    const qsizetype dot = trimmed.indexOf(u'.');
    if (dot <= 0) return {};
    for (qsizetype i = 0; i < dot; ++i)
        if (!trimmed[i].isNumber()) return {};
    return trimmed.left(dot + 1);
}

MarkdownBlock lineBlock(const QString &line, const QString &trimmed) {
    MarkdownBlock block;
    using K = MarkdownBlock::Kind;
    if (trimmed.startsWith(u'#')) {
        // No space is needed after the marks and the count has no upper limit: "#x" is level 1
        // with the text "x".
        int n = 0;
        while (n < trimmed.size() && trimmed[n] == u'#')
            ++n;
        block.kind = K::Heading;
        block.level = n;
        block.text = trimBlanks(QStringView(trimmed).mid(n));
        return block;
    }
    const QString marker = numberMarker(trimmed);
    // Tasks must be tested before bullets, because "- [ ] " also starts with "- ".
    if (trimmed.startsWith(u"- [ ] ") || trimmed.startsWith(u"- [x] ")) {
        block.kind = K::Task;
        block.done = trimmed.startsWith(u"- [x]");
        block.text = trimmed.mid(6);
    } else if (trimmed.startsWith(u"- ") || trimmed.startsWith(u"* ") || trimmed.startsWith(u"• ")) {
        block.kind = K::Bullet;
        block.text = trimmed.mid(2);
    } else if (!marker.isEmpty()) {
        block.kind = K::Numbered;
        block.marker = marker;
        block.text = trimBlanks(QStringView(trimmed).mid(marker.size()));
    } else if (trimmed.startsWith(u'>')) {
        block.kind = K::Quote;
        block.text = trimBlanks(QStringView(trimmed).mid(1));
        return block;
    } else {
        block.kind = K::Paragraph;
        block.text = trimmed;
        return block;
    }
    // Only list rows get here; the other kinds returned above with indent 0. The untrimmed line is
    // needed, as `trimmed` has lost its leading spaces.
    block.indent = listIndent(line);
    return block;
}

} // namespace

bool needsWebRendering(const QString &text) {
    static const QStringList markers = {QStringLiteral("```mermaid"), QStringLiteral("```plot"),
                                        QStringLiteral("$"),          QStringLiteral("\\("),
                                        QStringLiteral("\\["),        QStringLiteral("\\ce{")};
    for (const QString &m : markers)
        if (text.contains(m)) return true;
    return false;
}

QList<MarkdownBlock> markdownBlocks(const QString &text) {
    QList<MarkdownBlock> blocks;
    bool inCode = false;
    QStringList code, table;
    auto flushTable = [&] {
        if (!table.isEmpty()) blocks << tableBlock(table);
        table.clear();
    };
    // Adds a block even when no lines were gathered, so callers check inCode first; an empty pair
    // of fences yields an empty code block.
    auto flushCode = [&] {
        MarkdownBlock block;
        block.kind = MarkdownBlock::Kind::Code;
        block.text = code.join(u'\n');
        blocks << block;
        code.clear();
    };
    // Text from other systems may end its lines with CR LF; the CR is not part of the line.
    const QStringList lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    for (const QString &line : lines) {
        const QString trimmed = trimBlanks(line);
        // Tested before anything else, so a fence closes open code as well as opening it. The
        // fence line itself is dropped, with any language name on it.
        if (trimmed.startsWith(QStringLiteral("```"))) {
            flushTable();
            if (inCode) flushCode();
            inCode = !inCode;
        } else if (inCode) {
            // The untrimmed line keeps the code's indentation, and lines starting with "|" stay
            // code here.
            code << line;
        } else if (trimmed.startsWith(u'|')) {
            table << trimmed;
        } else {
            flushTable();
            if (!trimmed.isEmpty()) blocks << lineBlock(line, trimmed);
        }
    }
    flushTable();
    if (inCode) flushCode();
    return blocks;
}

namespace {

// Where the piece of `text` that begins at `from` ends: at most `max`
// characters on, after the last `breakAt` character in the second half of
// that length, else at `max`, moved back so it never ends inside a
// surrogate pair or before a combining mark.
qsizetype pieceEnd(const QString &text, qsizetype from, qsizetype max, QChar breakAt) {
    qsizetype end = from + max;
    if (end >= text.size()) return text.size();
    // With `from` 0 and `max` 4000, i runs from 4000 down to 2001. The break character at i - 1
    // stays in this piece.
    for (qsizetype i = end; i > from + max / 2; --i)
        if (text.at(i - 1) == breakAt) return i;
    // Stopping at from + 1 leaves at least one character, so the loop in pieces() moves on even
    // through a long run of combining marks.
    while (end > from + 1 && (text.at(end).isLowSurrogate() || text.at(end).isMark()))
        --end;
    return end;
}

QStringList pieces(const QString &text, qsizetype max, QChar breakAt) {
    QStringList out;
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype end = pieceEnd(text, from, max, breakAt);
        QString piece = text.mid(from, end - from);
        // A code piece ends at a line end: the line feed is the break, not part of the piece.
        if (breakAt == u'\n' && piece.endsWith(u'\n')) piece.chop(1);
        out << piece;
        // Continues from `end`, not from the piece's length, so a chopped line feed is not read
        // again.
        from = end;
    }
    return out;
}

QString cutCell(const QString &cell) {
    if (cell.size() <= kCellCharacters) return cell;
    // The rest of the cell is dropped, not carried into another piece.
    return cell.left(pieceEnd(cell, 0, kCellCharacters, u' ')) + QChar(0x2026);
}

} // namespace

QList<MarkdownBlock> boundedBlocks(const QList<MarkdownBlock> &blocks) {
    QList<MarkdownBlock> out;
    out.reserve(blocks.size());
    for (const MarkdownBlock &block : blocks) {
        if (block.kind == MarkdownBlock::Kind::Table) {
            // 250 rows become pieces of 100, 100 and 50; mid() stops at the last row.
            for (qsizetype first = 0; first < block.rows.size(); first += kTableRows) {
                MarkdownBlock piece = block;
                piece.rows = block.rows.mid(first, kTableRows);
                for (QStringList &row : piece.rows)
                    for (QString &cell : row)
                        cell = cutCell(cell);
                piece.continued = first > 0;
                out << piece;
            }
            // A table made only of separator rows has none left, and the loop above would lose it.
            if (block.rows.isEmpty()) out << block;
            continue;
        }
        if (block.text.size() <= kBlockCharacters) {
            out << block;
            continue;
        }
        const bool code = block.kind == MarkdownBlock::Kind::Code;
        const QStringList texts = pieces(block.text, kBlockCharacters, code ? QChar(u'\n') : QChar(u' '));
        for (qsizetype i = 0; i < texts.size(); ++i) {
            MarkdownBlock piece = block;
            piece.text = texts[i];
            piece.continued = i > 0;
            out << piece;
        }
    }
    return out;
}
