#include "rich_text_height.h"

#include <QFont>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace RichTextHeight {
namespace {

// The page's style sheet, in em of the base size unless named px.
constexpr double kLine = 1.45;           // body line height
constexpr double kBlockGap = 0.6;        // bottom margin of paragraphs, lists, quotes, code, tables, visuals
constexpr double kItemGap = 0.15;        // list items
constexpr double kListIndent = 1.4;      // list padding
constexpr double kQuoteIndentPx = 14;    // quote padding and bar
constexpr double kCodePaddingPx = 20;    // code block padding, top and bottom
constexpr double kCellFont = 0.94;       // table cells
constexpr double kCellPaddingPx = 12;
constexpr double kHeadingLine = 1.25;
constexpr double kHeadingSizes[] = {1.43, 1.21, 1.07};
constexpr double kHeadingTop = 0.7, kHeadingBottom = 0.35;
constexpr double kMathFont = 1.08;       // formulas are set a little larger than text
constexpr double kDisplayGap = 0.5;
constexpr double kPlotWidthPx = 560, kPlotHeightPx = 360;
constexpr double kCaptionFont = 0.88;
constexpr double kCaptionGapPx = 4;
// A line holding a fraction, a matrix or a binomial is taller than the others.
constexpr double kTallLineExtra = 0.15;

// Widths are measured at 100 pixels and scaled: QFont pixel sizes are whole numbers.
constexpr int kMeasureSize = 100;

QFont pageFont(int weight) {
    QFont font(QStringLiteral("Outfit"));
    font.setPixelSize(kMeasureSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// A run longer than this is measured by its start: its lines grow with its length.
constexpr qsizetype kMeasuredRun = 2000;
// A text longer than this is estimated from its lengths alone, without laying anything out.
constexpr qsizetype kLaidOutText = 64 * 1024;
// Heights are remembered for texts up to this long (the table keeps its texts).
constexpr qsizetype kRememberedText = 256 * 1024;
// Prose wraps at about two characters per em.
constexpr double kCharacterWidth = 0.5;

// Lines that `text` wraps onto in the page's font at `px` within `width`.
int wrappedLines(const QString &text, double px, double width, int weight = 400) {
    if (text.trimmed().isEmpty() || width <= 0) return 1;
    if (text.size() > kMeasuredRun) {
        const int start = wrappedLines(text.left(kMeasuredRun), px, width, weight);
        return std::max(1, int(std::ceil(start * double(text.size()) / double(kMeasuredRun))));
    }
    QTextLayout layout(text, pageFont(weight));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const double lineWidth = width * kMeasureSize / px;
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        ++lines;
    }
    layout.endLayout();
    return std::max(1, lines);
}

const QRegularExpression &tallFormula() {
    static const QRegularExpression re(QStringLiteral(R"(\\(?:d|t|c)?frac|\\binom|\\begin|\\over\b)"));
    return re;
}

// A formula as text of about its drawn width: one letter per symbol, a
// fraction as wide as its longer part.
QString formulaStandIn(const QString &tex) {
    static const QRegularExpression command(QStringLiteral(R"(\\[a-zA-Z]+)"));
    static const QRegularExpression noise(QStringLiteral(R"([{}^_\s&\\])"));
    QString visible = tex;
    visible.replace(command, QStringLiteral("x"));
    visible.remove(noise);
    double width = visible.size() * 1.15 * kMathFont;
    if (tex.contains(tallFormula())) width *= 0.55;
    return QString(std::max(1, int(std::lround(width))), u'x');
}

// Inline Markdown as the words the page draws; `tall` counts the formulas
// that make their line taller.
QString inlineText(QString text, int *tall = nullptr) {
    static const QRegularExpression maths(QStringLiteral(R"(\$\$(.+?)\$\$|\\\((.+?)\\\)|\\\[(.+?)\\\]|\$([^$\s](?:[^$]*?[^$\s])?)\$|\\ce\{([^}]*)\})"));
    static const QRegularExpression link(QStringLiteral(R"(!?\[([^\]]*)\]\([^)]*\))"));
    static const QRegularExpression markup(QStringLiteral(R"(\*\*|__|\*|`|~~|<[^>]+>)"));
    QString out;
    qsizetype at = 0;
    for (auto it = maths.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        QString tex;
        for (int group = 1; group <= 5 && tex.isEmpty(); ++group)
            tex = m.captured(group);
        if (tall && tex.contains(tallFormula())) ++*tall;
        out += u' ' + formulaStandIn(tex) + u' ';
        at = m.capturedEnd();
    }
    out += text.mid(at);
    out.replace(link, QStringLiteral("\\1"));
    out.remove(markup);
    return out;
}

// A paragraph-like run of inline text: its height without margins.
double textHeight(const QString &markdown, double px, double width) {
    int tall = 0;
    const QString words = inlineText(markdown, &tall);
    const int lines = wrappedLines(words, px, width);
    return lines * kLine * px + std::min(lines, tall) * kTallLineExtra * px;
}

// A display formula: a line of maths, taller with fractions, big operators and matrix rows.
double displayHeight(const QString &tex, double px) {
    const double em = px * kMathFont;
    double height = 1.3 * em;
    if (tex.contains(tallFormula())) height = 2.6 * em;
    if (tex.contains(QRegularExpression(QStringLiteral(R"(\\(?:sum|prod|int|oint|lim|bigcup|bigcap))"))))
        height = std::max(height, 2.5 * em);
    if (tex.contains(QStringLiteral("\\begin"))) {
        const int rows = int(tex.count(QStringLiteral("\\\\"))) + 1;
        height = std::max(height, (1.25 * rows + 0.4) * em);
    }
    return height;
}

double plotHeight(const QString &source, double px, double width) {
    const double w = std::min(kPlotWidthPx, width);
    double height = w * kPlotHeightPx / kPlotWidthPx;
    const QJsonObject spec = QJsonDocument::fromJson(source.toUtf8()).object();
    if (!spec.value(QStringLiteral("caption")).toString().isEmpty()) {
        const double captionPx = px * kCaptionFont;
        height += kCaptionGapPx + wrappedLines(spec.value(QStringLiteral("caption")).toString(), captionPx, width) *
                                      kLine * captionPx;
    }
    return height;
}

// Diagrams are scaled down to the width when wider; their drawn size follows their kind and nodes.
double diagramHeight(const QString &source, double width) {
    const QString first = source.trimmed().section(u'\n', 0, 0).trimmed();
    const QStringList lines = source.split(u'\n', Qt::SkipEmptyParts);
    if (first.startsWith(QStringLiteral("sequenceDiagram"))) {
        const auto messages = std::count_if(lines.begin(), lines.end(), [](const QString &l) {
            return l.contains(QStringLiteral("->"));
        });
        return 110 + 46 * double(messages);
    }
    if (first.startsWith(QStringLiteral("flowchart")) || first.startsWith(QStringLiteral("graph"))) {
        static const QRegularExpression node(QStringLiteral(R"(\b([A-Za-z][\w]*)\s*[\[\(\{>])"));
        QSet<QString> nodes;
        QHash<QString, int> outgoing;
        for (const QString &line : lines) {
            for (auto it = node.globalMatch(line); it.hasNext();)
                nodes.insert(it.next().captured(1));
            const QString from = line.trimmed().section(QRegularExpression(QStringLiteral(R"([\s\[\(\{-])")), 0, 0);
            if (line.contains(QStringLiteral("--")) && !from.isEmpty()) ++outgoing[from];
        }
        const double count = std::max<qsizetype>(2, nodes.size());
        const bool across = first.contains(QStringLiteral("LR")) || first.contains(QStringLiteral("RL"));
        const double lanes = 1 + double(std::count_if(outgoing.begin(), outgoing.end(), [](int n) { return n > 1; }));
        if (across) {
            const double naturalWidth = 40 + count * 150;
            const double naturalHeight = 40 + lanes * 70;
            return naturalHeight * std::min(1.0, width / naturalWidth);
        }
        return 30 + count * 78;
    }
    return 300;
}

// Blocks ------------------------------------------------------------------------------------------

struct Block {
    double height = 0;    // border box
    double top = 0;       // margins, collapsed with the neighbour's
    double bottom = 0;
};

class Estimator {
public:
    Estimator(double px, double width) : m_px(px), m_width(width) {}

    double run(const QString &text) {
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString &line = lines[i];
            const QString trimmed = line.trimmed();
            if (m_fence) {
                if (trimmed.startsWith(QStringLiteral("```"))) {
                    closeFence();
                } else {
                    m_fenceLines << line;
                }
                continue;
            }
            if (m_displayMaths) {
                m_fenceLines << line;
                if (trimmed.endsWith(m_displayClose)) closeDisplay();
                continue;
            }
            if (trimmed.startsWith(QStringLiteral("```"))) {
                flush();
                m_fence = true;
                m_fenceKind = trimmed.mid(3).trimmed().section(u' ', 0, 0).toLower();
                m_fenceLines.clear();
            } else if (trimmed.isEmpty()) {
                flush();
            } else if (trimmed.startsWith(QStringLiteral("$$")) || trimmed.startsWith(QStringLiteral("\\["))) {
                flush();
                m_displayClose = trimmed.startsWith(u'$') ? QStringLiteral("$$") : QStringLiteral("\\]");
                m_fenceLines = {trimmed.mid(2)};
                if (trimmed.size() > 2 && trimmed.mid(2).endsWith(m_displayClose))
                    closeDisplay();
                else
                    m_displayMaths = true;
            } else if (trimmed.startsWith(u'#')) {
                flush();
                heading(trimmed);
            } else if (trimmed.startsWith(u'|')) {
                if (m_kind != Kind::Table) flush();
                m_kind = Kind::Table;
                if (!trimmed.contains(QRegularExpression(QStringLiteral(R"(^\|[\s:|-]+\|?$)")))) m_items << trimmed;
            } else if (trimmed.startsWith(u'>')) {
                if (m_kind != Kind::Quote) flush();
                m_kind = Kind::Quote;
                appendText(trimmed.mid(1));
            } else if (isRule(trimmed)) {
                flush();
                add({1, 1.0 * m_px, 1.0 * m_px});
            } else if (const int indent = listItem(line); indent >= 0) {
                if (m_kind != Kind::List) flush();
                m_kind = Kind::List;
                m_items << itemText(trimmed);
                m_indents << indent;
            } else {
                if (m_kind == Kind::None) m_kind = Kind::Paragraph;
                appendText(trimmed);
            }
        }
        if (m_fence) closeFence();
        if (m_displayMaths) closeDisplay();
        flush();
        return total();
    }

private:
    enum class Kind { None, Paragraph, Quote, List, Table };

    static bool isRule(const QString &trimmed) {
        static const QRegularExpression rule(QStringLiteral(R"(^(?:-\s*){3,}$|^(?:\*\s*){3,}$|^(?:_\s*){3,}$)"));
        return rule.match(trimmed).hasMatch();
    }

    // The indent of a list item ("- ", "* ", "+ ", "1. ", "1) "), -1 for other lines.
    static int listItem(const QString &line) {
        static const QRegularExpression item(QStringLiteral(R"(^(\s*)(?:[-*+]|\d{1,9}[.)])\s+)"));
        const auto m = item.match(line);
        return m.hasMatch() ? int(m.capturedLength(1)) : -1;
    }

    static QString itemText(const QString &trimmed) {
        static const QRegularExpression marker(QStringLiteral(R"(^(?:[-*+]|\d{1,9}[.)])\s+(?:\[[ xX]\]\s+)?)"));
        return QString(trimmed).remove(marker);
    }

    void appendText(const QString &text) {
        if (m_kind == Kind::List && !m_items.isEmpty()) {
            m_items.last() += u' ' + text;
            return;
        }
        m_text += (m_text.isEmpty() ? QString() : QStringLiteral(" ")) + text.trimmed();
    }

    void heading(const QString &trimmed) {
        const qsizetype level = std::min<qsizetype>(trimmed.indexOf(QRegularExpression(QStringLiteral("[^#]"))), 6);
        const double fs = m_px * kHeadingSizes[std::clamp<qsizetype>(level, 1, 3) - 1];
        const QString words = inlineText(trimmed.mid(level).trimmed());
        const int lines = wrappedLines(words, fs, m_width, 600);
        add({lines * kHeadingLine * fs, kHeadingTop * fs, kHeadingBottom * fs});
    }

    void closeFence() {
        const QString source = m_fenceLines.join(u'\n');
        if (m_fenceKind == u"plot")
            add({plotHeight(source, m_px, m_width), 0, kBlockGap * m_px});
        else if (m_fenceKind == u"mermaid")
            add({diagramHeight(source, m_width), 0, kBlockGap * m_px});
        else
            add({std::max<qsizetype>(1, m_fenceLines.size()) * kLine * m_px + kCodePaddingPx, 0, kBlockGap * m_px});
        m_fence = false;
        m_fenceLines.clear();
    }

    void closeDisplay() {
        QString tex = m_fenceLines.join(u'\n');
        if (tex.endsWith(m_displayClose)) tex.chop(2);
        add({displayHeight(tex, m_px), kDisplayGap * m_px * kMathFont, kDisplayGap * m_px * kMathFont});
        m_displayMaths = false;
        m_fenceLines.clear();
    }

    // Ends the paragraph, quote, list or table being collected.
    void flush() {
        switch (m_kind) {
        case Kind::None:
            break;
        case Kind::Paragraph:
            add({textHeight(m_text, m_px, m_width), 0, kBlockGap * m_px});
            break;
        case Kind::Quote:
            add({textHeight(m_text, m_px, m_width - kQuoteIndentPx), 0, kBlockGap * m_px});
            break;
        case Kind::List: {
            double height = 0;
            const int base = *std::min_element(m_indents.begin(), m_indents.end());
            for (qsizetype i = 0; i < m_items.size(); ++i) {
                const int depth = 1 + std::min(3, (m_indents[i] - base) / 2);
                height += textHeight(m_items[i], m_px, m_width - depth * kListIndent * m_px);
            }
            height += (m_items.size() - 1) * kItemGap * m_px;
            add({height, kItemGap * m_px, kBlockGap * m_px});
            break;
        }
        case Kind::Table: {
            const double cellPx = m_px * kCellFont;
            add({m_items.size() * (kLine * cellPx + kCellPaddingPx) + 1, 0, kBlockGap * m_px});
            break;
        }
        }
        m_kind = Kind::None;
        m_text.clear();
        m_items.clear();
        m_indents.clear();
    }

    void add(const Block &block) { m_blocks << block; }

    // Adjacent margins collapse to the larger; the first top and last bottom margins are dropped.
    double total() const {
        double height = 0;
        for (qsizetype i = 0; i < m_blocks.size(); ++i) {
            height += m_blocks[i].height;
            if (i > 0) height += std::max(m_blocks[i - 1].bottom, m_blocks[i].top);
        }
        return height;
    }

    double m_px;
    double m_width;
    QList<Block> m_blocks;
    Kind m_kind = Kind::None;
    QString m_text;
    QStringList m_items;
    QList<int> m_indents;
    bool m_fence = false;
    QString m_fenceKind;
    QStringList m_fenceLines;
    bool m_displayMaths = false;
    QString m_displayClose;
};

struct Key {
    QString text;
    double px;
    double width;
    bool operator==(const Key &other) const = default;
};
size_t qHash(const Key &key, size_t seed = 0) { return qHashMulti(seed, key.text, key.px, key.width); }

constexpr qsizetype kRemembered = 64;
QHash<Key, double> &heights() {
    static QHash<Key, double> table;
    return table;
}

} // namespace

double estimate(const QString &text, double px, double width) {
    if (text.trimmed().isEmpty() || px <= 0) return 0;
    if (width <= 0) width = 320;
    if (text.size() > kLaidOutText) {
        // As the page draws a long text at first (render.js): each line wraps at
        // two characters per em, and a blank line is a paragraph's margin.
        const double perLine = std::max(8.0, std::floor(width / (kCharacterWidth * px)));
        double height = 0;
        for (const QStringView line : QStringView(text).split(u'\n'))
            height += line.trimmed().isEmpty() ? kBlockGap * px : std::ceil(line.size() / perLine) * kLine * px;
        return std::ceil(height);
    }
    return std::ceil(Estimator(px, width).run(text));
}

std::optional<double> measured(const QString &text, double px, double width) {
    if (text.size() > kRememberedText) return std::nullopt;  // never remembered: not hashed to find out
    const auto it = heights().constFind(Key{text, px, width});
    return it == heights().cend() ? std::nullopt : std::optional<double>(*it);
}

void remember(const QString &text, double px, double width, double height) {
    if (text.size() > kRememberedText) return;
    // A small table, emptied when full: the texts on screen come back in it at once.
    if (heights().size() >= kRemembered) heights().clear();
    heights().insert(Key{text, px, width}, height);
}

} // namespace RichTextHeight
