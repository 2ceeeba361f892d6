#pragma once
// The arithmetic of the two layouts of the first-run screens, kept free of
// items so it can be checked on its own: a flow that wraps children into rows
// at a width limit, and a single row that shares its width by weights.
//
// Every result is finite: a width, spacing or weight that is not a finite
// number counts as 0, a negative weight counts as 0, and a row whose weights
// add up to 0 shares its width equally.
#include <QList>

#include <optional>

namespace FlowGeometry {

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

// The size the rows of `children` (their ideal sizes, in order) need under
// a width limit; no limit puts everything on one row. A child starts a new
// row when it is not the first of its row and would end past the limit; the
// width reported never passes the limit.
Size measureFlow(const QList<Size>& children, std::optional<double> limit, double spacing);

// The top-left corner of each child when the rows are laid out between
// `left` and `right`, starting at `top`; the same breaks as measureFlow with
// the limit right - left.
QList<Point> placeFlow(const QList<Size>& children, double left, double top, double right, double spacing);

// The width a row is measured at when it is given none.
inline constexpr double kUnspecifiedRowWidth = 700;

// The widths of `count` children sharing `width`, `spacing` apart: the first
// `count` weights (missing ones count as 1), each child weight × room ÷ sum.
QList<double> weightedWidths(const QList<double>& weights, qsizetype count, double width, double spacing);

} // namespace FlowGeometry
