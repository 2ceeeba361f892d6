#pragma once
// Long paragraphs in the transcription editor, shown in pieces. The text
// editor lays out and draws a paragraph as one whole, so a transcript of tens
// of thousands of characters without a line break would hold up the window
// while the editor opens; in pieces, only those in view are drawn. The text
// itself stays as it is: each break stands in for a space, and the breaks are
// followed through the student's edits, undo included (each carries its number
// in the document's formats), so that reading the text back turns every break
// still in place into its space again. A break the student removed is gone,
// a line break the student typed is kept, and a text nobody touched comes
// back exactly as it went in.
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>

class QTextDocument;

class EditorParagraphs {
public:
    // A paragraph longer than this is shown in pieces of about the shortest
    // to the longest piece's length.
    static constexpr qsizetype kLongParagraph = 1500;
    static constexpr qsizetype kShortestPiece = 600;
    static constexpr qsizetype kLongestPiece = 1000;

    EditorParagraphs() = default;
    EditorParagraphs(const EditorParagraphs&) = delete;
    EditorParagraphs& operator=(const EditorParagraphs&) = delete;
    ~EditorParagraphs() { clear(); }

    // The spaces of a text where it is broken, in order: in a long paragraph,
    // a space after a sentence end (". ", "? ", "! ") within a piece's reach,
    // else any space there, else the first space beyond; a run without spaces
    // stays whole.
    static QList<qsizetype> breaks(const QString& text);

    // Puts the text into the document (undo starts afresh), long paragraphs in pieces.
    void fill(QTextDocument* document, const QString& text);
    // What the document holds as the text it stands for: breaks still in
    // place are spaces again, paragraph and line ends are "\n".
    QString text(const QTextDocument* document) const;
    // Forgets the breaks (the document keeps its text).
    void clear();

private:
    QPointer<QTextDocument> m_document;
    QString m_filled;
    int m_breaks = 0;   // breaks put in, numbered from 1
    bool m_changed = false;
    QMetaObject::Connection m_changes;
};
