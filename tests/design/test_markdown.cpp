// Native Markdown: which texts go to the web renderer, how a text splits into
// blocks, and the inline form with spaced and heavy maths operators.
#include "design/markdown.h"
#include "design/math_text.h"
#include "design/plain_maths.h"

#include <QTest>

using Kind = MarkdownBlock::Kind;
// Test columns hold their values through Qt's meta-type system, so the list of blocks that
// blocks_data stores and blocks() fetches has to be a type known there.
Q_DECLARE_METATYPE(QList<MarkdownBlock>)

namespace {

// The fields without a parameter (done, marker, rows) keep the defaults of MarkdownBlock; task,
// numbered and table start from this block and set the one field they add.
MarkdownBlock block(Kind kind, const QString &text, int level = 0, int indent = 0) {
    MarkdownBlock b;
    b.kind = kind;
    b.text = text;
    b.level = level;
    b.indent = indent;
    return b;
}
// The level is passed as 0 just to reach the indent that follows it.
MarkdownBlock task(const QString &text, bool done, int indent = 0) {
    MarkdownBlock b = block(Kind::Task, text, 0, indent);
    b.done = done;
    return b;
}
// The marker keeps its dot, as in "12.", and the text is what follows it. There is no parameter
// for an indent; an indented row sets the field afterwards.
MarkdownBlock numbered(const QString &marker, const QString &text) {
    MarkdownBlock b = block(Kind::Numbered, text);
    b.marker = marker;
    return b;
}
// The cells live in rows, with the header as the first row, and the text stays empty.
MarkdownBlock table(const QList<QStringList> &rows) {
    MarkdownBlock b = block(Kind::Table, {});
    b.rows = rows;
    return b;
}

// Turns a list into one line per block, so a failed comparison shows both lists as readable text.
// The kind prints as its number and done as 0 or 1. The continued flag is not part of the line, so
// a test that cares about it must compare it separately.
QString describe(const QList<MarkdownBlock> &blocks) {
    QStringList out;
    for (const MarkdownBlock &b : blocks) {
        QStringList rows;
        for (const QStringList &r : b.rows)
            rows << r.join(u'|');
        out << QStringLiteral("%1 '%2' level=%3 indent=%4 done=%5 marker=%6 rows=[%7]")
                   .arg(int(b.kind))
                   .arg(b.text)
                   .arg(b.level)
                   .arg(b.indent)
                   .arg(b.done)
                   .arg(b.marker, rows.join(u';'));
    }
    return out.join(u'\n');
}

// As an escape the thin space can be told apart from an ordinary space in the expected strings.
const QString kThin = QStringLiteral("\u2009");
const QString kTimes = QStringLiteral("\u00D7");

} // namespace

// Most slots come in pairs: Qt Test runs the one ending in _data first and then calls its partner
// once per row. The class has no fields, so the rows and tests do not depend on each other or on
// their order.
class MarkdownTest : public QObject {
    Q_OBJECT
private slots:
    // Maths delimiters, \ce and two fence names decide for the web renderer. A single dollar is
    // enough, so a price goes there too: the choice errs towards the web when the text might be
    // maths.
    void needsWebRendering_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("web");
        QTest::newRow("plain Markdown") << "# Title\n- item **bold**\n| a | b |" << false;
        QTest::newRow("a price") << "It costs $5." << true;
        QTest::newRow("inline parens") << "so \\(x\\) holds" << true;
        QTest::newRow("display brackets") << "\\[x^2\\]" << true;
        QTest::newRow("chemistry") << "water is \\ce{H2O}" << true;
        QTest::newRow("mermaid fence") << "```mermaid\ngraph LR\n```" << true;
        QTest::newRow("plot fence") << "```plot\n{}\n```" << true;
        QTest::newRow("other fence") << "```python\nprint(1)\n```" << false;
        // The fence name is compared with its case, so this one stays an ordinary code block.
        QTest::newRow("upper-case fence name") << "```Mermaid\ngraph\n```" << false;
        // Brackets, parentheses and ce count when the backslash stands directly before them; here
        // it is followed by a space.
        QTest::newRow("backslash alone") << "a \\ b (c) [d] ce{x}" << false;
    }
    void needsWebRendering() {
        QFETCH(QString, text);
        QFETCH(bool, web);
        // The leading :: reaches the function under test. Without it the name would mean this
        // slot, which takes no argument, and the call would not compile.
        QCOMPARE(::needsWebRendering(text), web);
    }

    void blocks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<MarkdownBlock>>("expected");
        // The level is the number of hashes: seven give level 7 instead of stopping at 6, and the
        // space after them may be missing.
        QTest::newRow("headings") << "# One\n### Three\n####### Seven\n#Tight"
                                  << QList{block(Kind::Heading, "One", 1), block(Kind::Heading, "Three", 3),
                                           block(Kind::Heading, "Seven", 7), block(Kind::Heading, "Tight", 1)};
        // A done task has a lower-case x. With a capital the line falls back to a bullet and the
        // brackets stay in its text.
        QTest::newRow("tasks") << "- [ ] open\n- [x] done\n- [X] upper"
                               << QList{task("open", false), task("done", true), block(Kind::Bullet, "[X] upper")};
        // All three bullet signs need a space after them; without it the line is a paragraph and
        // keeps its dash.
        QTest::newRow("bullets") << "- dash\n* star\n• dot\n-no space"
                                 << QList{block(Kind::Bullet, "dash"), block(Kind::Bullet, "star"),
                                          block(Kind::Bullet, "dot"), block(Kind::Paragraph, "-no space")};
        // A number is digits at the start followed by a dot, with or without a space. That splits
        // "1.5 is a half more" into the marker "1." and the text "5 is a half more", while a
        // letter or a dot in front leaves a paragraph.
        QTest::newRow("numbers") << "1. first\n12.twelve\n1.5 is a half more\nA.1 not a number\n.5 none"
                                 << QList{numbered("1.", "first"), numbered("12.", "twelve"),
                                          numbered("1.", "5 is a half more"),
                                          block(Kind::Paragraph, "A.1 not a number"),
                                          block(Kind::Paragraph, ".5 none")};
        // Spaces at both ends of the text are dropped, and a run of blank lines separates blocks
        // without adding one.
        QTest::newRow("quote and paragraph")
            << ">  quoted\n  plain text  \n\n\nafter blank"
            << QList{block(Kind::Quote, "quoted"), block(Kind::Paragraph, "plain text"),
                     block(Kind::Paragraph, "after blank")};
        // An indent is 14 for each full pair of leading spaces: four spaces give 28, three give 14
        // and six give 42. A tab adds nothing, a heading stays at 0, and four spaces do not make a
        // code block.
        QTest::newRow("indents") << "    - four\n   - three\n\t- tab\n      1. six\n  - [ ] two\n    # heading"
                                 << QList{block(Kind::Bullet, "four", 0, 28),
                                          block(Kind::Bullet, "three", 0, 14),
                                          block(Kind::Bullet, "tab"),
                                          [] {
                                              MarkdownBlock b = numbered("1.", "six");
                                              b.indent = 42;
                                              return b;
                                          }(),
                                          task("two", false, 14),
                                          block(Kind::Heading, "heading", 1)};
        // The row of dashes is dropped, the outer pipes make no cells, and rows may differ in
        // length: the last one keeps three cells under a header of two.
        QTest::newRow("table") << "| Name | Value |\n|:---|---:|\n| a | 1 |\n|b|2|3|"
                               << QList{table({{"Name", "Value"}, {"a", "1"}, {"b", "2", "3"}})};
        // A blank line closes the table, so the rows after it start a table of their own.
        QTest::newRow("table split by a blank line")
            << "| a | b |\n\n| c | d |" << QList{table({{"a", "b"}}), table({{"c", "d"}})};
        QTest::newRow("table ended by a paragraph")
            << "| a |\ntext" << QList{table({{"a"}}), block(Kind::Paragraph, "text")};
        // A row whose cells are all empty is dropped like a separator, wherever it stands, and
        // does not end the table.
        QTest::newRow("empty separator row") << "| h |\n| |\n|  |  |\n| x |" << QList{table({{"h"}, {"x"}})};
        // The table has to be finished before the code block begins, or the two would come out in
        // the wrong order.
        QTest::newRow("table before a fence")
            << "| a |\n```\ncode\n```" << QList{table({{"a"}}), block(Kind::Code, "code")};
        // Between the fences lines are taken as they are, blank ones included. The language name
        // and the line end before the closing fence are not part of the text.
        QTest::newRow("code keeps indentation and Markdown")
            << "```python\n  # not a heading\n\n- not a bullet\n```\nafter"
            << QList{block(Kind::Code, "  # not a heading\n\n- not a bullet"), block(Kind::Paragraph, "after")};
        // Without a closing fence the code runs to the end of the text, so the last line is code
        // and not a table.
        QTest::newRow("unclosed fence") << "intro\n```\nx = 1\n| y |"
                                        << QList{block(Kind::Paragraph, "intro"), block(Kind::Code, "x = 1\n| y |")};
        // An empty fence still gives a block, unlike a blank line.
        QTest::newRow("empty fence") << "```\n```" << QList{block(Kind::Code, "")};
        // The carriage return must not end up in the heading's text or count as a further cell
        // after the last pipe.
        QTest::newRow("CR LF lines") << "# T\r\n| a | b |\r\n"
                                     << QList{block(Kind::Heading, "T", 1), table({{"a", "b"}})};
        QTest::newRow("empty text") << "" << QList<MarkdownBlock>{};
    }
    void blocks() {
        QFETCH(QString, text);
        QFETCH(QList<MarkdownBlock>, expected);
        const QList<MarkdownBlock> actual = markdownBlocks(text);
        QCOMPARE(describe(actual), describe(expected));
    }

    // Long blocks come in pieces that each lay out quickly: the pieces join
    // back into the block, each after the first is a continuation, and no
    // piece is longer than the bound or ends inside a character.
    void longBlocksComeInPieces_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pieces");
        // What stood between two pieces and was dropped at the cut: nothing for prose, the line
        // end for code.
        QTest::addColumn<QString>("join");
        const QString words = QStringLiteral("The sum adds up many small pieces. ").repeated(400);  // 14,000 characters
        QTest::newRow("paragraph, at spaces") << words.trimmed() << 4 << "";
        // With no space to cut at, pieces are filled to the bound. 1,048,576 characters in 263
        // pieces, all but the last full, put the bound between 3,987 and 4,002.
        QTest::newRow("line without spaces") << QString(1024 * 1024, u'x') << 263 << "";
        // The leading x puts each accent at an even index, so a cut at an even bound would fall
        // between a letter and its accent and has to move.
        QTest::newRow("accents stay on their letters")
            << QStringLiteral("x") + QStringLiteral("e\u0301").repeated(5000) << 3 << "";
        QTest::newRow("bullet row") << QStringLiteral("- ") + words.trimmed() << 4 << "";
        // A line is 19 characters with its end. Pieces hold whole lines, so a piece may stay short
        // of the bound, and the line end at a cut belongs to neither side.
        QTest::newRow("code, at line ends")
            << QStringLiteral("```\n") + QStringLiteral("value = 12 * 2 + 7\n").repeated(1000) + QStringLiteral("```")
            << 5 << "\n";
    }
    void longBlocksComeInPieces() {
        QFETCH(QString, text);
        QFETCH(int, pieces);
        QFETCH(QString, join);
        const QList<MarkdownBlock> whole = markdownBlocks(text);
        // The text has to be a single block first; otherwise the count below would mix pieces with
        // separate blocks.
        QCOMPARE(whole.size(), 1);
        const QList<MarkdownBlock> bounded = boundedBlocks(whole);
        QCOMPARE(bounded.size(), pieces);
        QStringList texts;
        for (qsizetype i = 0; i < bounded.size(); ++i) {
            const MarkdownBlock &piece = bounded[i];
            QCOMPARE(piece.kind, whole.first().kind);
            QCOMPARE(piece.continued, i > 0);
            QVERIFY2(piece.text.size() <= kBlockCharacters, qPrintable(QString::number(piece.text.size())));
            // A piece that begins with a combining mark would have lost the letter the mark
            // belongs to. The check reads the first character, so it also relies on pieces not
            // being empty.
            if (i + 1 < bounded.size()) QVERIFY(!bounded[i + 1].text.front().isMark());
            texts << piece.text;
        }
        // Joining gives back the exact text, so a space at a cut must stay in one of the two
        // pieces.
        QCOMPARE(texts.join(join), whole.first().text);
    }

    // A table of 250 rows comes as three tables, the later ones without a header; a long cell is cut.
    void longTablesComeInPieces() {
        // The header and 249 numbered rows make 250; the line of dashes is not counted.
        QString text = QStringLiteral("| a | b |\n|---|---|\n");
        for (int row = 0; row < 249; ++row)
            text += QStringLiteral("| %1 | %2 |\n").arg(row).arg(row == 5 ? QString(2000, u'c') : QStringLiteral("x"));
        const QList<MarkdownBlock> bounded = boundedBlocks(markdownBlocks(text));
        QCOMPARE(bounded.size(), 3);
        QCOMPARE(bounded[0].rows.size(), kTableRows);
        QCOMPARE(bounded[2].rows.size(), 250 - 2 * kTableRows);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QList<bool>{bounded[0].continued, bounded[1].continued, bounded[2].continued}),
                 (QList<bool>{false, true, true}));
        // The header takes index 0, so the row numbered n stands at index n + 1. The first table
        // holds the header and rows 0 to 98, and row 99 opens the second.
        QCOMPARE(bounded[1].rows.first().first(), QStringLiteral("99"));
        // Row 5, the one with 2,000 characters, is at index 6 because of the header.
        const QString cut = bounded[0].rows[6][1];
        // The ellipsis comes on top of the bound, so a cut cell is one character longer than
        // kCellCharacters.
        QCOMPARE(cut, QString(kCellCharacters, u'c') + QChar(0x2026));
    }

    // Thin spaces go in when the operator has text directly on both sides; in any other case the
    // string comes back unchanged.
    void operatorSpacing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spaced");
        QTest::newRow("times between digits") << "3×4"
                                              << "3" + kThin + kTimes + kThin + "4";
        QTest::newRow("ordinary spaces kept") << "3 × 4"
                                              << "3 × 4";
        // One space is enough to leave both sides alone, so the spacing does not become uneven.
        QTest::newRow("one side only") << "3 ×4"
                                       << "3 ×4";
        QTest::newRow("every spaced operator") << "a·b⋅c÷d"
                                               << "a\u2009·\u2009b\u2009⋅\u2009c\u2009÷\u2009d";
        QTest::newRow("less-or-equal not spaced") << "a≤b"
                                                  << "a≤b";
        // At the start or end of the text a neighbour is missing, so nothing is added.
        QTest::newRow("at the edges") << "×3 and 3×"
                                      << "×3 and 3×";
        // The 3 is the right neighbour of one operator and the left neighbour of the next, so
        // handling the first must not use it up.
        QTest::newRow("chained") << "2×3×4"
                                 << "2" + kThin + kTimes + kThin + "3" + kThin + kTimes + kThin + "4";
        // Any Unicode space beside the operator is a space, not text to space from.
        QTest::newRow("no-break spaces kept") << "2\u00A0×\u00A03"
                                              << "2\u00A0×\u00A03";
        // This is the result of the first row without its digits changed, so text that was already
        // spaced can pass through again without growing.
        QTest::newRow("thin spaces not doubled") << "2" + kThin + kTimes + kThin + "3"
                                                 << "2" + kThin + kTimes + kThin + "3";
        QTest::newRow("narrow no-break and ideographic") << "a\u202F÷\u3000b"
                                                         << "a\u202F÷\u3000b";
        QTest::newRow("no-break on one side") << "2\u00A0⋅3"
                                              << "2\u00A0⋅3";
        QTest::newRow("letters beyond ASCII are text") << "α×β"
                                                       << "α" + kThin + kTimes + kThin + "β";
    }
    void operatorSpacing() {
        QFETCH(QString, text);
        QFETCH(QString, spaced);
        QCOMPARE(spaceMathOperators(text), spaced);
    }

    // The inner column leaves out the outer span, which the test adds around each expected value.
    void inlineMarkdown_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("inner");
        QTest::newRow("strong and emphasis") << "**bold** and *em* and _em_"
                                             << "<b>bold</b> and <i>em</i> and <i>em</i>";
        QTest::newRow("nested") << "**a *b* c**"
                                << "<b>a <i>b</i> c</b>";
        // Stars inside code are not emphasis, and angle brackets outside it are escaped as text.
        QTest::newRow("code keeps its stars") << "`a*b*c` <x>"
                                              << "<code>a*b*c</code> &lt;x&gt;";
        QTest::newRow("strikethrough") << "~~old~~ new"
                                       << "<s>old</s> new";
        // The ampersand is escaped inside the attribute as well.
        QTest::newRow("web link") << "[site](https://example.org/a?b=1&c=2)"
                                  << "<a href=\"https://example.org/a?b=1&amp;c=2\">site</a>";
        // The address ends at the bracket that matches the opening one, not at the first closing
        // bracket.
        QTest::newRow("link with parentheses") << "[wiki](https://example.org/a_(b)) after"
                                               << "<a href=\"https://example.org/a_(b)\">wiki</a> after";
        // A link becomes an anchor for web addresses; for this scheme and for file just the label
        // is left. The address's own brackets are matched here too, so no ")" remains after the
        // label.
        QTest::newRow("script link is text") << "[click](javascript:alert(1))"
                                             << "click";
        QTest::newRow("file link is text") << "[f](file:///etc/passwd)"
                                           << "f";
        // A star between spaces, a pair of stars without an end and underscores inside a word are
        // plain characters.
        QTest::newRow("unmatched delimiters") << "2 * 3 and **open and snake_case_name"
                                              << "2 * 3 and **open and snake_case_name";
        // The backslash goes and the star after it loses its meaning.
        QTest::newRow("escaped") << "\\*not em\\*"
                                 << "*not em*";
        QTest::newRow("line break kept") << "one\ntwo"
                                         << "one<br/>two";
        QTest::newRow("html is text") << "<b onclick=x>"
                                      << "&lt;b onclick=x&gt;";
    }
    void inlineMarkdown() {
        QFETCH(QString, text);
        QFETCH(QString, inner);
        const QString html = renderMathText(text, 14, 1.15);
        // White space is set to pre-wrap, so runs of spaces survive in the rich text.
        QCOMPARE(html, "<span style=\"white-space:pre-wrap\">" + inner + "</span>");
    }

    // Every maths symbol is set heavy at size × 1.08 × scale, spaced or not;
    // many lone delimiters stay as written.
    void symbolsAreHeavy() {
        // The size expected below is 10 × 1.08 × 1.3 = 14.04 pixels.
        const QString html = renderMathText(QStringLiteral("3×4 ≤ *x*"), 10, 1.3);
        const QString heavy =
            QStringLiteral("<span style=\"font-family:sans-serif; font-weight:900; font-size:14.04px\">");
        // The thin spaces stand outside the heavy span and keep the weight and size of the text
        // around them.
        QVERIFY2(html.contains(kThin + heavy + kTimes + "</span>" + kThin), qPrintable(html));
        // This sign already has ordinary spaces and gets no thin ones, yet it is heavy all the
        // same.
        QVERIFY2(html.contains(heavy + QStringLiteral("≤</span>")), qPrintable(html));
        QVERIFY2(html.contains(QStringLiteral("<i>x</i>")), qPrintable(html));
        QCOMPARE(mathSymbols().size(), 12);

        // Each star could open emphasis, but the next one follows a space and cannot close it.
        // After 200 such attempts the text must come back whole, with its last space.
        const QString stars = QString(QStringLiteral("*a ")).repeated(200);
        QCOMPARE(renderMathText(stars, 14, 1.15), "<span style=\"white-space:pre-wrap\">" + stars + "</span>");
    }

    // A short label in plain text shows its maths as characters, not as TeX.
    void plainMathsLabels_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::newRow("operator") << R"(Dot product $u \cdot v$)" << "Dot product u · v";
        QTest::newRow("powers and subscripts") << R"($x^2 + a_{10} = e^{-1}$)" << "x² + a₁₀ = e⁻¹";
        // There is no raised form for π, so the whole power falls back to ^ with brackets instead
        // of mixing raised and normal characters.
        QTest::newRow("a power that has no character") << R"($e^{i\pi x}$)" << "e^(iπ x)";
        // A numerator of several terms gets brackets, so the slash still divides all of it; a
        // single character needs none.
        QTest::newRow("fraction and root") << R"($\frac{a+b}{2} \le \sqrt{x}$)" << "(a+b)/2 ≤ √x";
        // Styling commands and \left and \right leave nothing behind but what they apply to.
        QTest::newRow("styled argument") << R"(\(\mathbf{v}\) and \[\left(\alpha\right)\])" << "v and (α)";
        QTest::newRow("display maths") << R"(Is $$\det A \neq 0$$?)" << "Is det A ≠ 0?";
        QTest::newRow("unknown command keeps its name") << R"($\foo{x}$)" << "foox";
        QTest::newRow("lone dollar stays") << "costs $5 now" << "costs $5 now";
        // The escaped dollar turns into a plain one and must not pair with the next, or "5 and"
        // would be read as maths.
        QTest::newRow("escaped dollar") << R"(\$5 and $x$)" << "$5 and x";
        // Forty braces are opened and none is closed; the conversion must still end and keep the
        // x.
        QTest::newRow("deep nesting ends") << QStringLiteral("$") + QString(40, u'{') + QStringLiteral("x$") << "x";
    }
    void plainMathsLabels() {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QCOMPARE(plainMathsLine(text), plain);
    }
};

// Runs without a GUI application, so the functions tested here must not need fonts or a window.
QTEST_GUILESS_MAIN(MarkdownTest)
#include "test_markdown.moc"
