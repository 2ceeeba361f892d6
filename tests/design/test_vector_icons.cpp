// The vector reader (tokens, commands, arcs, elements, fitting), the icon
// table and the drawn size and stroke of an icon.
#include "design/glyphs.h"
#include "design/icon_item.h"
#include "design/metrics.h"
#include "design/svg_path.h"

#include <QPainterPathStroker>
#include <QTest>

#include <numbers>

namespace {

// The points of a path's elements, "x,y" each, for compact comparisons.
QStringList points(const QPainterPath& path) {
    // A cubic takes three elements in a QPainterPath, and just the first is a CurveTo. Its control
    // and end points that follow get no letter, so one curve reads as "C0,5", "5,5", "5,0". Four
    // significant digits hide rounding noise: 8/3 becomes 2.667.
    QStringList list;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        list << QStringLiteral("%1%2,%3")
                    .arg(e.isMoveTo() ? "M" : e.isLineTo() ? "L" : e.isCurveTo() ? "C" : "")
                    .arg(QString::number(e.x, 'g', 4), QString::number(e.y, 'g', 4));
    }
    // A path starts at 0,0; a move that a later move replaces leaves no mark.
    while (list.size() > 1 && list[0].startsWith('M') && list[1].startsWith('M')) list.removeFirst();
    return list;
}

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

} // namespace

class TestVectorIcons : public QObject {
    Q_OBJECT
private slots:
    void tokens_data();
    void tokens();
    void commands_data();
    void commands();
    void arcs_data();
    void arcs();
    void elements();
    void dotsAreRoundDots();
    void fitting();
    void glyphTable();
    void pathCache();
    void iconSizeAndStroke_data();
    void iconSizeAndStroke();
};

void TestVectorIcons::tokens_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("expected");
    // The tokenizer doesn't repeat the l for the second pair of numbers. Working out that 5 -5 is
    // another line is left to the command reader, which the chevron row in commands_data checks.
    QTest::newRow("implicit line after move") << "M5 8l5 5 5-5" << QStringList{"M", "5", "8", "l", "5", "5", "5", "-5"};
    QTest::newRow("exponent") << "1e-3" << QStringList{"1e-3"};
    QTest::newRow("leading point") << "-.5" << QStringList{"-.5"};
    // A number can hold one point, so the second point starts a new number without any separator.
    QTest::newRow("two points") << ".5.5" << QStringList{".5", ".5"};
    QTest::newRow("minus splits") << "-1-2" << QStringList{"-1", "-2"};
    // A plus sign ends the number before it and is dropped, so the token after it is a bare 3.
    QTest::newRow("commas, plus") << "1,2+3 4" << QStringList{"1", "2", "3", "4"};
    // The second flag touches the -1.8 after it, and the minus sign alone keeps them apart.
    QTest::newRow("flags run together") << "a6 6 0 1 1-1.8-4.3"
                                        << QStringList{"a", "6", "6", "0", "1", "1", "-1.8", "-4.3"};
    QTest::newRow("letters end numbers") << "M4 6l4 4-4 4M10 15h6"
                                         << QStringList{"M", "4", "6", "l", "4", "4", "-4", "4", "M", "10", "15", "h", "6"};
}

void TestVectorIcons::tokens() {
    QFETCH(QString, data);
    // QTEST fetches the expected column by its name, which is why only data is fetched above.
    QTEST(SvgPath::tokenize(data), "expected");
}

void TestVectorIcons::commands_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("chevron: repeated relative lines") << "M5 8l5 5 5-5" << QStringList{"M5,8", "L10,13", "L15,8"};
    QTest::newRow("terminal: two subpaths") << "M4 6l4 4-4 4M10 15h6"
                                            << QStringList{"M4,6", "L8,10", "L4,14", "M10,15", "L16,15"};
    // Relative steps add to the current point: 1+3 gives x 4, then 1+2 gives y 3. H0 keeps that y
    // and V0 keeps the x of 0, so each command changes one coordinate.
    QTest::newRow("absolute and relative H V") << "M1 1h3v2H0V0" << QStringList{"M1,1", "L4,1", "L4,3", "L0,3", "L0,0"};
    // Pairs after a move are lines, absolute after M and relative after m. The second move starts
    // from 2,2, so m1 1 lands on 3,3 and the next pair draws to 4,4.
    QTest::newRow("move repeats as line") << "M1 1 2 2m1 1 1 1" << QStringList{"M1,1", "L2,2", "M3,3", "L4,4"};
    // Closing draws the line back to 1,1 as an element of its own. Z takes no numbers and so can't
    // be repeated; the 3 3 after it starts a new subpath instead.
    QTest::newRow("close returns to the start, a number moves absolutely")
        << "M1 1L5 1Z3 3L4 4" << QStringList{"M1,1", "L5,1", "L1,1", "M3,3", "L4,4"};
    // The last control 5,5 is mirrored through the current point 5,0, which gives 5,-5 as the
    // first control of the new curve.
    QTest::newRow("S reflects the last cubic control")
        << "M0 0C0 5 5 5 5 0S10-5 10 0" << QStringList{"M0,0", "C0,5", "5,5", "5,0", "C5,-5", "10,-5", "10,0"};
    QTest::newRow("S after a line starts at the current point")
        << "M0 0L5 0S10 5 10 0" << QStringList{"M0,0", "L5,0", "C5,0", "10,5", "10,0"};
    // A quadratic is stored as a cubic whose controls lie two thirds of the way to its own: 2/3 of
    // 2,4 is 1.333,2.667. The reflection has to use the original 2,4, giving 6,-4 about 4,0;
    // mirroring the stored 2.667,2.667 would give 5.333,-2.667. The numbers after s are relative
    // to 4,0.
    QTest::newRow("S after Q reflects the quadratic control")
        << "M0 0Q2 4 4 0s6-4 6 0" << QStringList{"M0,0", "C1.333,2.667", "2.667,2.667", "4,0", "C6,-4", "10,-4", "10,0"};
    // The 5 and 6 go with the unknown letter and don't move the current point, so the line still
    // starts at 0,0.
    QTest::newRow("unknown command skips a token per repetition")
        << "M0 0X5 6L1 1" << QStringList{"M0,0", "L1,1"};
}

void TestVectorIcons::commands() {
    QFETCH(QString, data);
    QTEST(points(SvgPath::fromPathData(data)), "expected");
}

void TestVectorIcons::arcs_data() {
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("radius");
    QTest::addColumn<bool>("large");
    QTest::addColumn<bool>("sweep");
    QTest::addColumn<QPointF>("center");
    QTest::addColumn<double>("drawnRadius");
    QTest::addColumn<double>("turn"); // degrees
    // The refresh glyph: most of a circle, clockwise on screen.
    QTest::newRow("refresh") << QPointF(16, 10) << QPointF(14.2, 5.7) << 6.0 << true << true << QPointF(10.0, 9.98)
                             << 6.0 << 314.3;
    // The same circle as the row above, walked the other way round: 314.3 and 45.7 add up to 360.
    // The sign of the turn carries the direction, negative being anticlockwise on screen.
    QTest::newRow("small arc, sweep off") << QPointF(16, 10) << QPointF(14.2, 5.7) << 6.0 << false << false
                                          << QPointF(10.0, 9.98) << 6.0 << -45.7;
    // Radii too small for the end point: the half circle through both points.
    QTest::newRow("radius grows") << QPointF(0, 0) << QPointF(10, 0) << 1.0 << false << true << QPointF(5, 0) << 5.0
                                  << 180.0;
}

void TestVectorIcons::arcs() {
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(double, radius);
    QFETCH(bool, large);
    QFETCH(bool, sweep);
    QFETCH(QPointF, center);
    QFETCH(double, drawnRadius);
    QFETCH(double, turn);
    const SvgPath::Arc arc = SvgPath::arcBetween(from, to, radius, radius, large, sweep);
    QVERIFY(!arc.line);
    // The expected centres are written with two decimals, hence the loose tolerance here. The
    // radius below is known exactly and is held to 1e-9.
    QVERIFY2(qAbs(arc.center.x() - center.x()) < 0.01 && qAbs(arc.center.y() - center.y()) < 0.01,
             qPrintable(QStringLiteral("%1,%2").arg(arc.center.x()).arg(arc.center.y())));
    // In the "radius grows" row the end points are 10 apart, which a radius of 1 can't span. The
    // radius grows to half that distance, 5, and the centre falls on the midpoint 5,0.
    QVERIFY(qAbs(arc.radius - drawnRadius) < 1e-9);
    QVERIFY2(qAbs(degrees(arc.sweep) - turn) < 0.1, qPrintable(QString::number(degrees(arc.sweep))));
    // The drawn path ends where the command said.
    const QPainterPath path = SvgPath::fromPathData(
        QStringLiteral("M%1 %2A%3 %3 0 %4 %5 %6 %7")
            .arg(from.x()).arg(from.y()).arg(radius).arg(large ? 1 : 0).arg(sweep ? 1 : 0).arg(to.x()).arg(to.y()));
    // arcBetween gives only the geometry. This checks the curves drawn from it, where an error in
    // centre, angle or turn would show as a gap at the end point.
    QVERIFY(QLineF(path.currentPosition(), to).length() < 1e-3);

    // Radius 0, or an arc ending where it starts, is a straight line (or nothing).
    QVERIFY(SvgPath::arcBetween(from, to, 0, 0, large, sweep).line);
    QVERIFY(SvgPath::arcBetween(from, from, radius, radius, large, sweep).line);
    // Through the reader the degenerate arc still has to reach its end point, or the commands
    // after it would start from the wrong place.
    QCOMPARE(points(SvgPath::fromPathData(u"M1 1A0 0 0 0 1 5 5")), (QStringList{"M1,1", "L5,5"}));
}

void TestVectorIcons::elements() {
    using SvgPath::fromElements;
    // The box is the centre less the radius, 9 - 5.5 = 3.5, and twice the radius wide, 11.
    QCOMPARE(fromElements(u"<circle cx=\"9\" cy=\"9\" r=\"5.5\"/>").boundingRect(), QRectF(3.5, 3.5, 11, 11));
    QCOMPARE(fromElements(u"<ellipse cx=\"10\" cy=\"5\" rx=\"6\" ry=\"2.5\"/>").boundingRect(),
             QRectF(4, 2.5, 12, 5));
    // The box shows that the corner radius doesn't change the outer size; it can't show how the
    // corners are rounded.
    QCOMPARE(fromElements(u"<rect x=\"2.5\" y=\"3.5\" width=\"15\" height=\"13\" rx=\"2.5\"/>").boundingRect(),
             QRectF(2.5, 3.5, 15, 13));
    // Shapes add up in order; other elements add nothing.
    const QPainterPath search = fromElements(u"<circle cx=\"9\" cy=\"9\" r=\"5.5\"/><g/><path d=\"M13 13l4 4\"/>");
    QCOMPARE(search.boundingRect(), QRectF(3.5, 3.5, 13.5, 13.5));
    QVERIFY(fromElements(u"<line x1=\"0\" y1=\"0\" x2=\"5\" y2=\"5\"/>").isEmpty());
    QVERIFY(fromElements(u"<path d=\"M1 1L5 5/>").isEmpty()); // no closing quote
    // An attribute without a space before its name counts as 0: a circle of radius 0.
    QVERIFY(fromElements(u"<circle cx=\"5\" cy=\"5\"r=\"3\"/>").boundingRect().isEmpty());
    QVERIFY(fromElements(u"<circle cx=\"5\" cy=\"5\" r=\"3\"").isEmpty()); // no closing >
}

void TestVectorIcons::dotsAreRoundDots() {
    const QPainterPath dots = SvgPath::fromElements(glyphSvg(Glyph::dots));
    // Each dot has to be a subpath of its own, or the stroke would join them into a bar.
    QCOMPARE(dots.toSubpathPolygons().size(), 3);
    QPainterPathStroker stroker;
    stroker.setWidth(2);
    stroker.setCapStyle(Qt::RoundCap);
    const QRectF drawn = stroker.createStroke(dots).boundingRect();
    // Round caps on a stroke of width 2 make each dot 2 high. They also add 1 at either end of the
    // row, so 12.01 leaves 10.01 for the path itself. The tolerance allows for caps that are only
    // approximated by curves.
    QVERIFY2(qAbs(drawn.height() - 2) < 0.05 && qAbs(drawn.width() - 12.01) < 0.05,
             qPrintable(QStringLiteral("%1 x %2").arg(drawn.width()).arg(drawn.height())));
}

void TestVectorIcons::fitting() {
    // A 20-unit canvas in a 40 by 20 rectangle: scale 1, centred horizontally.
    QPainterPath corner;
    corner.moveTo(0, 0);
    corner.lineTo(20, 20);
    const QPainterPath fitted = SvgPath::fitted(corner, 20, QRectF(0, 0, 40, 20));
    // The 20 units of spare width are split in two, so x from 0 to 20 becomes 10 to 30. The height
    // fits exactly and y stays put.
    QCOMPARE(fitted.elementAt(0).x, 10.0);
    QCOMPARE(fitted.elementAt(0).y, 0.0);
    QCOMPARE(fitted.elementAt(1).x, 30.0);
    QCOMPARE(fitted.elementAt(1).y, 20.0);
    // The gear is drawn on a 24-unit canvas, so fitting it into 20 shrinks it by 20/24. The canvas
    // size passed in has to match the drawing's own, not the target's.
    const QPainterPath gear = SvgPath::fitted(SvgPath::fromElements(glyphSvg(Glyph::gear)), 24, QRectF(0, 0, 20, 20));
    QVERIFY(QRectF(0, 0, 20, 20).contains(gear.boundingRect()));
}

void TestVectorIcons::glyphTable() {
    QCOMPARE(glyphNames().size(), kGlyphCount);
    QCOMPARE(glyphNames().first(), QStringLiteral("sidebar"));
    QCOMPARE(glyphNames().last(), QStringLiteral("coffee"));
    QCOMPARE(glyphFromName(QStringLiteral("cards")), Glyph::cards);
    // The enumerator ends in an underscore because concept is a C++20 keyword. The name in the
    // table doesn't carry it.
    QCOMPARE(glyphFromName(QStringLiteral("concept")), Glyph::concept_);
    QCOMPARE(glyphFromName(QStringLiteral("chevronRight")), Glyph::chevronRight);
    // Lookup is case-sensitive, and a name that isn't found gives an empty optional rather than
    // some default glyph.
    QVERIFY(!glyphFromName(QStringLiteral("Cards")));
    QVERIFY(!glyphFromName(QStringLiteral("wrench")));
    // The result is dereferenced without a check, which holds only while every listed name can be
    // found. The comparison shows that the two lookups undo each other.
    for (const QString& name : glyphNames()) QCOMPARE(glyphName(*glyphFromName(name)), name);
    // Three pairs share one drawing.
    QCOMPARE(glyphSvg(Glyph::library), glyphSvg(Glyph::learn));
    QCOMPARE(glyphSvg(Glyph::file), glyphSvg(Glyph::exam));
    QCOMPARE(glyphSvg(Glyph::person), glyphSvg(Glyph::explain));
    QCOMPARE(glyphViewBox(Glyph::gear), 24.0);
    QCOMPARE(glyphViewBox(Glyph::search), 20.0);
    QVERIFY(glyphFilled(Glyph::play));
    QVERIFY(!glyphFilled(Glyph::pause));
    QCOMPARE(blockTypeGlyph(BlockType::explainBack), Glyph::explain);
    QCOMPARE(blockTypeGlyph(BlockType::flashcards), Glyph::cards);
    QCOMPARE(blockTypeGlyph(BlockType::practiceExam), Glyph::exam);
    QCOMPARE(blockTypeGlyph(BlockType::pause), Glyph::coffee);
    // Every drawing reads into a shape within its canvas.
    for (const QString& name : glyphNames()) {
        const Glyph g = *glyphFromName(name);
        const QPainterPath path = SvgPath::fromElements(glyphSvg(g));
        QVERIFY2(!path.isEmpty(), qPrintable(name));
        const QRectF canvas(0, 0, glyphViewBox(g), glyphViewBox(g));
        // The union grows beyond the canvas as soon as a drawing sticks out on any side, so
        // equality means that it lies within.
        QVERIFY2(canvas.united(path.boundingRect()) == canvas, qPrintable(name));
    }
}

void TestVectorIcons::pathCache() {
    // Reading every glyph first makes the count below independent of which drawings were cached
    // before. The key is the drawing, not the glyph, so a shared drawing takes one entry.
    for (const QString& name : glyphNames()) SvgPath::cached(glyphSvg(*glyphFromName(name)));
    QCOMPARE(SvgPath::cacheSize(), 41); // 44 glyphs, three pairs sharing a drawing
    const QPainterPath* first = &SvgPath::cached(glyphSvg(Glyph::search));
    // Equal addresses show that the second call hands out the stored path instead of reading the
    // drawing again.
    QCOMPARE(&SvgPath::cached(glyphSvg(Glyph::search)), first);
    QCOMPARE(SvgPath::cacheSize(), 41);
}

void TestVectorIcons::iconSizeAndStroke_data() {
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("drawn");
    QTest::addColumn<double>("stroke");
    QTest::newRow("14 at the default scale") << "search" << 14.0 << 1.6 << 1.15 << 14.0 << 1.12;
    // Sizes are given for the default scale of 1.15. At 1.0, 14 / 1.15 is 12.17 and is drawn at
    // 12; at 1.3, 14 × 1.3 / 1.15 is 15.8 and is drawn at 16. The stroke follows the drawn size
    // over the 20-unit canvas: 1.6 × 12 / 20 = 0.96.
    QTest::newRow("14 at 1.0") << "search" << 14.0 << 1.6 << 1.0 << 12.0 << 0.96;
    QTest::newRow("14 at 1.3") << "search" << 14.0 << 1.6 << 1.3 << 16.0 << 1.28;
    // By the sum of the search rows this would be 1.5 × 20 / 20 = 1.5; the gear gets 0.95 of that.
    // Its 24-unit canvas doesn't enter as 20/24, which would give 1.25.
    QTest::newRow("gear strokes thinner") << "gear" << 20.0 << 1.5 << 1.15 << 20.0 << 1.425;
}

void TestVectorIcons::iconSizeAndStroke() {
    QFETCH(QString, glyph);
    QFETCH(double, size);
    QFETCH(double, weight);
    QFETCH(double, scale);
    QFETCH(double, stroke);
    setCurrentUIScale(scale);
    IconItem icon;
    icon.setGlyph(glyph);
    icon.setSize(size);
    icon.setWeight(weight);
    QTEST(icon.drawnSize(), "drawn");
    // Layouts go by the implicit width, so it has to be the drawn size and not the size that was
    // set.
    QTEST(icon.implicitWidth(), "drawn");
    QVERIFY2(qAbs(icon.strokeWidth() - stroke) < 1e-9, qPrintable(QString::number(icon.strokeWidth())));
    // The scale isn't part of the icon and outlives it, so the default is put back for whatever
    // runs next.
    setCurrentUIScale(Metrics::kDefaultScale);
}

QTEST_MAIN(TestVectorIcons)
#include "test_vector_icons.moc"
