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

    bool operator==(const MarkdownBlock &) const = default;
};

// The blocks of `text` in text order. Lines are split at line feeds; a blank
// line or any other block ends a table; a fence that never closes still
// yields its code.
QList<MarkdownBlock> markdownBlocks(const QString &text);
