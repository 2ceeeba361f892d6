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
        int n = 0;
        while (n < trimmed.size() && trimmed[n] == u'#')
            ++n;
        block.kind = K::Heading;
        block.level = n;
        block.text = trimBlanks(QStringView(trimmed).mid(n));
        return block;
    }
    const QString marker = numberMarker(trimmed);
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
        if (trimmed.startsWith(QStringLiteral("```"))) {
            flushTable();
            if (inCode) flushCode();
            inCode = !inCode;
        } else if (inCode) {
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
