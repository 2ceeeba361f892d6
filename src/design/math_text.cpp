/*
 * Turns one paragraph into Qt rich text: operators are spaced first, then parse() walks the result
 * from left to right and appends to one output string. Links and emphasis call parse() again on
 * the range between their delimiters, one level deeper. A helper returns the position after what
 * it consumed, or -1 to have its opener written as plain text. Nothing is ever taken back from the
 * output, so a helper must return -1 before it writes anything.
 */
#include "math_text.h"

#include <QHash>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Bounds the recursion: at this depth brackets and emphasis marks are written as text, while
// escapes and code spans still work.
constexpr int kMaxNesting = 12;

bool isAsciiPunctuation(QChar c) { return c.unicode() < 128 && c.isPunct(); }
// In Unicode "~" is a symbol, not punctuation, so both classes are needed for an unmatched "~~" to
// count as a run.
bool isAsciiSymbolOrPunct(QChar c) { return c.unicode() < 128 && (c.isPunct() || c.isSymbol()); }

QString escapeHtml(QStringView s) { return s.toString().toHtmlEscaped(); }

// Inline Markdown over [from, to) of the text, written out as Qt rich text.
class InlineHtml {
public:
    InlineHtml(const QString &text, double symbolPx, const QColor &linkColor)
        : s(text), symbolPx(symbolPx), linkColor(linkColor) {}

    QString run() {
        parse(0, s.size(), 0);
        return out;
    }

private:
    // Held by reference, so the text must outlive run(). The temporary passed in renderMathText()
    // does, as it lives to the end of that full expression.
    const QString &s;
    double symbolPx;
    QColor linkColor;
    QString out;
    // Where a search for a closing delimiter last found none: later openers
    // of the same kind within the same range find none either, which keeps
    // a text full of lone "*" linear.
    QHash<int, std::pair<qsizetype, qsizetype>> noCloser;

    void emitChar(QChar c) {
        if (c == u'\n') {
            out += QStringLiteral("<br/>");
        } else if (mathSymbols().contains(c)) {
            out += QStringLiteral("<span style=\"font-family:sans-serif; font-weight:900; font-size:%1px\">%2</span>")
                       .arg(symbolPx, 0, 'f', 2)
                       .arg(escapeHtml(QStringView(&c, 1)));
        } else {
            out += escapeHtml(QStringView(&c, 1));
        }
    }
    void emitRange(qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            emitChar(s[i]);
    }

    qsizetype runLength(qsizetype i, qsizetype to, QChar c) const {
        qsizetype n = 0;
        while (i + n < to && s[i + n] == c)
            ++n;
        return n;
    }

    // "`code`": a closing run of exactly as many backticks.
    qsizetype codeSpan(qsizetype i, qsizetype to) {
        // Runs are compared whole: in "``a`b``" n is 2, the single backtick is a run of 1 and is
        // stepped over, and the last two close the span. With no match only the opening run is
        // written, and parsing goes on right after it.
        const qsizetype n = runLength(i, to, u'`');
        for (qsizetype j = i + n; j < to;) {
            const qsizetype m = runLength(j, to, u'`');
            if (m == 0) {
                ++j;
                continue;
            }
            if (m == n) {
                QString code = s.mid(i + n, j - i - n);
                // One space is dropped at each end, which lets code begin or end with a backtick;
                // the length test keeps a span of just two spaces from becoming empty.
                if (code.size() > 2 && code.startsWith(u' ') && code.endsWith(u' '))
                    code = code.mid(1, code.size() - 2);
                out += QStringLiteral("<code>");
                for (QChar c : code)
                    emitChar(c);
                out += QStringLiteral("</code>");
                return j + m;
            }
            j += m;
        }
        emitRange(i, i + n);
        return i + n;
    }

    // "[label](target)"; only web and mail targets become links.
    qsizetype link(qsizetype i, qsizetype to, int depth) {
        // The search is not limited to `to`, so the next line also turns down a bracket found at
        // or beyond the end of the range. That keeps links from nesting: a "[" inside a label
        // finds the label's own "]", which lies at `to`.
        const qsizetype close = s.indexOf(u']', i + 1);
        if (close < 0 || close + 1 >= to || s[close + 1] != u'(') return -1;
        // The target may hold balanced parentheses.
        qsizetype end = close + 2;
        for (int open = 1; end < to; ++end) {
            if (s[end] == u'(') ++open;
            if (s[end] == u')' && --open == 0) break;
        }
        if (end >= to) return -1;
        const QString target = s.mid(close + 2, end - close - 2).trimmed();
        const QString scheme = QUrl(target).scheme().toLower();
        const bool web = scheme == u"http" || scheme == u"https" || scheme == u"mailto";
        if (web) {
            const QString style =
                linkColor.isValid() ? QStringLiteral(" style=\"color:%1\"").arg(linkColor.name()) : QString();
            out += QStringLiteral("<a href=\"%1\"%2>").arg(escapeHtml(target), style);
        }
        // The label is written for other schemes too, just without the anchor; their target is
        // dropped.
        parse(i + 1, close, depth + 1);
        if (web) out += QStringLiteral("</a>");
        return end + 1;
    }

    // The closing delimiter of `width` characters `c` opened at `i`: its
    // position, or -1. Emphasis needs text right inside both delimiters.
    qsizetype closer(qsizetype i, qsizetype to, QChar c, qsizetype width) {
        const qsizetype start = i + width;
        if (start >= to || s[start].isSpace()) return -1;
        // `width` is 1 or 2, so each character and width has its own key. A failed search covers
        // later openers only when they share the same `to`.
        const int key = c.unicode() * 4 + int(width);
        const auto known = noCloser.constFind(key);
        if (known != noCloser.cend() && start >= known->first && to == known->second) return -1;
        for (qsizetype j = start + 1; j + width <= to; ++j) {
            const qsizetype n = runLength(j, to, c);
            if (n == 0) continue;
            // A single delimiter closes only on a run of exactly one: in "*a**b*" the pair in the
            // middle is skipped and the last "*" closes.
            const bool fits = width == 2 ? n >= 2 : n == 1;
            const bool flanked = !s[j - 1].isSpace();
            const bool wordAfter = c == u'_' && j + width < to && s[j + width].isLetterOrNumber();
            if (fits && flanked && !wordAfter) return j;
            j += n - 1;
        }
        noCloser.insert(key, {start, to});
        return -1;
    }

    qsizetype emphasis(qsizetype i, qsizetype to, int depth) {
        const QChar c = s[i];
        // An underscore right after a letter or digit does not open, which keeps names like
        // snake_case as written.
        if (c == u'_' && i > 0 && s[i - 1].isLetterOrNumber()) return -1;
        const qsizetype width = runLength(i, to, c) >= 2 ? 2 : 1;
        if (c == u'~' && width != 2) return -1;
        const qsizetype j = closer(i, to, c, width);
        if (j < 0) return -1;
        const QString tag = c == u'~' ? QStringLiteral("s") : width == 2 ? QStringLiteral("b") : QStringLiteral("i");
        out += u'<' + tag + u'>';
        parse(i + width, j, depth + 1);
        out += QStringLiteral("</") + tag + u'>';
        return j + width;
    }

    void parse(qsizetype from, qsizetype to, int depth) {
        for (qsizetype i = from; i < to;) {
            const QChar c = s[i];
            qsizetype next = -1;
            if (c == u'\\' && i + 1 < to && isAsciiPunctuation(s[i + 1])) {
                emitChar(s[i + 1]);
                next = i + 2;
            } else if (c == u'`') {
                next = codeSpan(i, to);
            } else if (depth < kMaxNesting && c == u'[') {
                next = link(i, to, depth);
            } else if (depth < kMaxNesting && (c == u'*' || c == u'_' || c == u'~')) {
                next = emphasis(i, to, depth);
            }
            // Writing the whole run keeps the second "*" of a failed "**" from being tried as a
            // single opener. At least one character is consumed, so the loop moves on.
            if (next < 0) {
                // An unmatched run of delimiters stays as written.
                const qsizetype n = isAsciiSymbolOrPunct(c) && c != u'\\' ? qMax<qsizetype>(1, runLength(i, to, c)) : 1;
                emitRange(i, i + n);
                next = i + n;
            }
            i = next;
        }
    }
};

} // namespace

const QString &mathSymbols() {
    static const QString symbols =
        QStringLiteral("\u00B7\u22C5\u00D7\u00F7\u00B1\u2213\u2264\u2265\u2260\u2248\u2218\u2219");
    return symbols;
}

QString spaceMathOperators(const QString &text) {
    // With Unicode properties \S leaves out every space character (no-break
    // and thin spaces too), not only the ASCII ones.
    static const QRegularExpression spaced(QStringLiteral("(?<=\\S)([\u00B7\u22C5\u00D7\u00F7])(?=\\S)"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    // The neighbours are only looked at, not consumed, so in "2×3×4" the 3 serves both operators
    // and both get their spaces.
    return QString(text).replace(spaced, QStringLiteral("\u2009\\1\u2009"));
}

// At size 14 and scale 1.15 symbols take 14 × 1.08 × 1.15 = 17.388, written as 17.39px.
QString renderMathText(const QString &text, double size, double scale, const QColor &linkColor) {
    const QString html = InlineHtml(spaceMathOperators(text), size * 1.08 * scale, linkColor).run();
    return QStringLiteral("<span style=\"white-space:pre-wrap\">") + html + QStringLiteral("</span>");
}
