/*
 * Gives QML the native form of Markdown. blocks() splits a text through markdownBlocks() and turns
 * each piece into a map with blockMap(), which sends its text and table cells through
 * renderMathText(); inlineHtml() skips the splitting and renders one excerpt. No state is kept
 * between calls, so a changed size, scale or link colour means asking again.
 */
#include "markdown_support.h"

#include "markdown.h"
#include "math_text.h"
#include "model/text_length.h"

namespace {

QString kindName(MarkdownBlock::Kind kind) {
    using K = MarkdownBlock::Kind;
    // There is no default case: a paragraph leaves the switch and takes the return below it, which
    // also serves a value outside the listed kinds.
    switch (kind) {
    case K::Heading:
        return QStringLiteral("heading");
    case K::Task:
        return QStringLiteral("task");
    case K::Bullet:
        return QStringLiteral("bullet");
    case K::Numbered:
        return QStringLiteral("numbered");
    case K::Quote:
        return QStringLiteral("quote");
    case K::Table:
        return QStringLiteral("table");
    case K::Code:
        return QStringLiteral("code");
    case K::Paragraph:
        break;
    }
    return QStringLiteral("paragraph");
}

} // namespace

double MarkdownSupport::headingSize(int level) { return level == 1 ? 20 : level == 2 ? 17 : 15; }

bool MarkdownSupport::needsWebRendering(const QString &text) { return ::needsWebRendering(text); }

QString MarkdownSupport::inlineHtml(const QString &text, double size, double scale, const QColor &linkColor) {
    // One paragraph is laid out as one: a text of any length shows its start.
    return renderMathText(excerpt(text), size, scale, linkColor);
}

QString MarkdownSupport::excerpt(const QString &text) {
    if (text.size() <= kExcerptCharacters) return text;
    return firstCharacters(text, kExcerptCharacters) + QChar(0x2026);
}

QVariantList MarkdownSupport::blocks(const QString &text, double size, double scale, const QColor &linkColor) {
    QVariantList out;
    for (const MarkdownBlock &b : markdownBlocks(text))
        out << blockMap(b, size, scale, linkColor);
    return out;
}

QVariantMap MarkdownSupport::blockMap(const MarkdownBlock &b, double size, double scale, const QColor &linkColor) {
    // A heading's size comes from its level alone and ignores `size`: level 2 is drawn at 17 even
    // in a text of size 14.
    const double textSize = b.kind == MarkdownBlock::Kind::Heading ? headingSize(b.level) : size;
    QVariantList rows;
    for (const QStringList &row : b.rows) {
        QStringList cells;
        for (const QString &cell : row)
            cells << renderMathText(cell, size - 1, scale, linkColor);
        rows << QVariant(cells);
    }
    // Code fills "code" and leaves "html" empty, and the other kinds do the reverse, so a "*" in a
    // code block is not read as emphasis.
    return QVariantMap{
        {QStringLiteral("kind"), kindName(b.kind)},
        {QStringLiteral("html"),
         b.kind == MarkdownBlock::Kind::Code ? QString() : renderMathText(b.text, textSize, scale, linkColor)},
        {QStringLiteral("code"), b.kind == MarkdownBlock::Kind::Code ? b.text : QString()},
        {QStringLiteral("size"), textSize},
        {QStringLiteral("level"), b.level},
        {QStringLiteral("indent"), b.indent},
        {QStringLiteral("done"), b.done},
        {QStringLiteral("marker"), b.marker},
        {QStringLiteral("rows"), rows},
        {QStringLiteral("continued"), b.continued},
    };
}
