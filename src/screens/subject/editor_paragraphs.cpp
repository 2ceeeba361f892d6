#include "screens/subject/editor_paragraphs.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// Each paragraph end that a break put in carries the break's number in its
// character format (the format of the piece after it). Undo and redo bring it
// back with the paragraph end. A paragraph end the student types takes the
// format at the cursor, which in an emptied piece is that piece's: a number
// seen twice is the break only where it comes first.
constexpr int kBreakNumber = QTextFormat::UserProperty + 1;

bool endsParagraph(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

bool endsSentence(QChar c) {
    return c == u'.' || c == u'?' || c == u'!';
}

// The last space in [from, to] (after a sentence end when `sentence`), or -1.
qsizetype lastSpace(const QString& text, qsizetype from, qsizetype to, bool sentence) {
    for (qsizetype i = to; i >= from; --i)
        if (text.at(i) == u' ' && (!sentence || endsSentence(text.at(i - 1)))) return i;
    return -1;
}

// The breaks of the paragraph text[start, end), appended.
void breakParagraph(const QString& text, qsizetype start, qsizetype end, QList<qsizetype>& out) {
    qsizetype piece = start;
    while (end - piece > EditorParagraphs::kLongestPiece) {
        const qsizetype from = piece + EditorParagraphs::kShortestPiece;
        // Never the paragraph's last character: no piece is empty.
        const qsizetype to = std::min(piece + EditorParagraphs::kLongestPiece, end - 2);
        qsizetype at = lastSpace(text, from, to, true);
        if (at < 0) at = lastSpace(text, from, to, false);
        // A long word in reach: the first space after it.
        for (qsizetype i = to + 1; at < 0 && i < end - 1; ++i)
            if (text.at(i) == u' ') at = i;
        if (at < 0) return;
        out.append(at);
        piece = at + 1;
    }
}

} // namespace

QList<qsizetype> EditorParagraphs::breaks(const QString& text) {
    QList<qsizetype> out;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !endsParagraph(text.at(end))) ++end;
        if (end - start > kLongParagraph) breakParagraph(text, start, end, out);
        start = end + 1;
    }
    return out;
}

void EditorParagraphs::fill(QTextDocument* document, const QString& text) {
    clear();
    if (!document) return;
    // One edit, so that the editor lays the text out once, without undo (as
    // setting a text does): the pieces, each after its break's paragraph end,
    // which carries the break's number.
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockCharFormat(QTextCharFormat());
    cursor.setCharFormat(QTextCharFormat());
    qsizetype piece = 0;
    for (qsizetype i : breaks(text)) {
        cursor.insertText(text.mid(piece, i - piece));
        QTextCharFormat mark;
        mark.setProperty(kBreakNumber, ++m_breaks);
        cursor.insertBlock(cursor.blockFormat(), mark);
        // The piece's own text is plain: a line break typed in it is the student's.
        cursor.setCharFormat(QTextCharFormat());
        piece = i + 1;
    }
    cursor.insertText(text.mid(piece));
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
    m_document = document;
    m_filled = text;
    m_changes = QObject::connect(document, &QTextDocument::contentsChanged, document, [this] { m_changed = true; });
}

QString EditorParagraphs::text(const QTextDocument* document) const {
    if (!document) return {};
    // Untouched: what went in (the document keeps "\r\n" as one paragraph end).
    if (document == m_document && !m_changed) return m_filled;
    QString out = document->toRawText();
    if (document == m_document && m_breaks > 0) {
        QList<bool> seen(m_breaks + 1, false);
        for (QTextBlock piece = document->begin().next(); piece.isValid(); piece = piece.next()) {
            const int number = piece.charFormat().intProperty(kBreakNumber);
            const int position = piece.position() - 1;
            if (number < 1 || number > m_breaks || seen[number] || position >= out.size()
                || out.at(position) != QChar::ParagraphSeparator)
                continue;
            seen[number] = true;
            out[position] = u' ';
        }
    }
    for (QChar& c : out)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
    return out;
}

void EditorParagraphs::clear() {
    QObject::disconnect(m_changes);
    m_breaks = 0;
    m_document.clear();
    m_filled.clear();
    m_changed = false;
}
