#pragma once
// Markdown as the native views draw it: the test that sends a text to the web
// renderer instead (maths, chemistry, diagrams, plots), and the split of a
// text into blocks (headings, list rows, quotes, paragraphs, tables, code).
#include <QList>
#include <QString>
#include <QStringList>

// True when the text holds "```mermaid", "```plot", "$", "\(", "\[" or
// "\ce{" anywhere (plain, case-sensitive search).
bool needsWebRendering(const QString &text);

struct MarkdownBlock {
    enum class Kind { Heading, Task, Bullet, Numbered, Quote, Paragraph, Table, Code };
    Kind kind = Kind::Paragraph;
    // The inline Markdown of the block (raw code for a code block).
    QString text;
    // Heading: the number of "#"; list rows: the leading-space indent in points.
    int level = 0;
    int indent = 0;
    // Task: ticked; numbered row: its marker ("3.").
    bool done = false;
    QString marker;
    // Table: the cells of each row, separator rows left out.
    QList<QStringList> rows;
    // A piece of a longer block (see boundedBlocks): it follows the piece
    // before it with no space between, and draws no list marker or table
    // header of its own.
    bool continued = false;

    bool operator==(const MarkdownBlock &) const = default;
};

// The blocks of `text` in text order. Lines are split at line feeds; a blank
// line or any other block ends a table; a fence that never closes still
// yields its code.
QList<MarkdownBlock> markdownBlocks(const QString &text);

// The most characters of one block, rows of one table and characters of one
// table cell that boundedBlocks() lets through.
inline constexpr qsizetype kBlockCharacters = 4000;
inline constexpr qsizetype kTableRows = 100;
inline constexpr qsizetype kCellCharacters = 500;

// The blocks with every longer block split into pieces, so that a document
// of any size is laid out piece by piece and no piece keeps the text layout
// on one endless line: text at most kBlockCharacters long, split after a
// space in the second half of that length where there is one, else between
// two characters (never inside one); code at line ends where it can; tables
// kTableRows rows at a time, each cell cut to kCellCharacters with "…".
// Pieces after the first are `continued`.
QList<MarkdownBlock> boundedBlocks(const QList<MarkdownBlock> &blocks);
