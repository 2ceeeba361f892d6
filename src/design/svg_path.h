#pragma once
// The small vector reader behind the icons: the SVG elements circle, ellipse,
// rect and path (commands M L H V C S Q A Z, absolute and relative, with
// repeats) read into a QPainterPath in canvas units, and the cache that reads
// each element text once.
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace SvgPath {

// Splits path data into number texts and command letters ("M5 8l5 5-5 5" gives
// M, 5, 8, l, 5, 5, -5, 5; ".5.5" gives .5 and .5).
QStringList tokenize(QStringView data);

// The path of path data alone (the d attribute).
QPainterPath fromPathData(QStringView data);

// The path of an element text: every circle, ellipse, rect and path element in
// order; other elements add nothing.
QPainterPath fromElements(QStringView svg);

// The circle that an arc command draws from `from` to `to`: its centre,
// radius, start angle and signed turn in radians (angles grow from the x axis
// towards the y axis). `line` is set when the arc is drawn as a straight line.
struct Arc {
    QPointF center;
    double radius = 0;
    double startAngle = 0;
    double sweep = 0;
    bool line = false;
};
Arc arcBetween(QPointF from, QPointF to, double rx, double ry, bool largeArc, bool sweepFlag);

// The path of `svg`, read on first use and kept for the life of the process.
// Main thread only.
const QPainterPath& cached(const QString& svg);
int cacheSize();

// `path` (in canvas units, a square of side `viewBox`) fitted into `rect` at
// the largest size that fits, centred.
QPainterPath fitted(const QPainterPath& path, double viewBox, const QRectF& rect);

} // namespace SvgPath
