/*
 * Splits a text into lines, cuts out the first complete plot or Mermaid block, and then looks for
 * a caption below it. The rest is joined again with its blank lines kept; an unclosed fence leaves
 * the text untouched.
 */
#include "diagram_fences.h"

#include "model/text_length.h"

#include <QStringList>

namespace {

bool onlySpacesAndTabs(const QString& line) {
    for (QChar c : line)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t')) return false;
    return true;
}

bool captionTrim(QChar c) { return c == QLatin1Char('*') || c == QLatin1Char('_') || c == QLatin1Char(' '); }

} // namespace

DiagramSplit splitDiagramFences(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    qsizetype open = -1;
    for (qsizetype i = 0; i < lines.size() && open < 0; ++i)
        if (lines[i].startsWith(QLatin1String("```plot")) || lines[i].startsWith(QLatin1String("```mermaid"))) open = i;
    if (open < 0) return {text, std::nullopt, std::nullopt};
    qsizetype close = -1;
    for (qsizetype i = open + 1; i < lines.size() && close < 0; ++i)
        if (lines[i].startsWith(QLatin1String("```"))) close = i;
    if (close < 0) return {text, std::nullopt, std::nullopt};

    DiagramSplit split;
    split.diagram = lines.mid(open, close - open + 1).join(QLatin1Char('\n'));
    QStringList remaining = lines.mid(0, open) + lines.mid(close + 1);
    qsizetype at = open;
    while (at < remaining.size() && onlySpacesAndTabs(remaining[at])) ++at;
    if (at < remaining.size()) {
        const QString& line = remaining[at];
        if (characterCount(line) < 240 && !line.startsWith(QLatin1Char('#')) && !line.startsWith(QLatin1Char('-'))
            && !line.startsWith(QLatin1String("$$"))) {
            qsizetype from = 0;
            // The two ends close in on each other without crossing: "*Figure 1*" gives "Figure 1".
            qsizetype to = line.size();
            while (from < to && captionTrim(line[from])) ++from;
            while (to > from && captionTrim(line[to - 1])) --to;
            split.caption = line.mid(from, to - from);
            remaining.removeAt(at);
        }
    }
    split.text = remaining.join(QLatin1Char('\n'));
    return split;
}
