/*
 * Computes sizes and positions from plain numbers, without touching any item. measureFlow() and
 * placeFlow() walk the children with the same wrapping rule, so a change to one must be made in
 * the other, or the reported size no longer fits the placed rows.
 */
#include "screens/onboarding/flow_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace FlowGeometry {

namespace {
double finiteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }
} // namespace

// Three children of 40 by 20 with a cap of 100 and a gap of 10: the second ends at 90 and fits,
// the third would end at 140 and wraps. The result is 90 wide and 20 + 10 + 20 = 50 high.
Size measureFlow(const QList<Size>& children, std::optional<double> limit, double spacing) {
    const double gap = finiteOrZero(spacing);
    const double cap = limit && !std::isnan(*limit) ? std::max(0.0, *limit) : std::numeric_limits<double>::infinity();
    double x = 0, y = 0, rowHeight = 0, widest = 0;
    for (const Size& child : children) {
        const double w = finiteOrZero(child.width), h = finiteOrZero(child.height);
        // The test on x keeps a child wider than the cap on the row it starts, instead of leaving
        // an empty row above it.
        if (x > 0 && x + w > cap) {
            y += rowHeight + gap;
            x = 0;
            rowHeight = 0;
        }
        widest = std::max(widest, x + w);
        rowHeight = std::max(rowHeight, h);
        x += w + gap;
    }
    return {std::min(cap, widest), y + rowHeight};
}

QList<Point> placeFlow(const QList<Size>& children, double left, double top, double right, double spacing) {
    const double gap = finiteOrZero(spacing);
    const double start = finiteOrZero(left);
    const double end = std::isnan(right) ? start : right;
    QList<Point> out;
    out.reserve(children.size());
    double x = start, y = finiteOrZero(top), rowHeight = 0;
    for (const Size& child : children) {
        const double w = finiteOrZero(child.width), h = finiteOrZero(child.height);
        if (x > start && x + w > end) {
            x = start;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        out.append({x, y});
        x += w + gap;
        rowHeight = std::max(rowHeight, h);
    }
    return out;
}

// Weights 1 and 3 in a width of 110 with spacing 10 leave 100 to share, giving 25 and 75.
QList<double> weightedWidths(const QList<double>& weights, qsizetype count, double width, double spacing) {
    if (count <= 0) return {};
    QList<double> used = weights.mid(0, count);
    while (used.size() < count) used.append(1.0);
    double sum = 0;
    for (double& w : used) {
        if (!std::isfinite(w) || w < 0) w = 0;
        sum += w;
    }
    const double available = std::max(0.0, finiteOrZero(width) - finiteOrZero(spacing) * double(count - 1));
    QList<double> out;
    out.reserve(count);
    for (double w : used) out.append(sum > 0 ? w * available / sum : available / double(count));
    return out;
}

} // namespace FlowGeometry
