/*
 * Changes to children, spacing, weights or width do not move anything directly: they call
 * polish(), and Qt runs updatePolish() once before the next frame, however many changes came in.
 * There the visible children are collected, FlowGeometry computes the places, and the results are
 * written to the children and to the item's own implicit size.
 */
#include "screens/onboarding/flow_layouts.h"

#include "screens/onboarding/flow_geometry.h"

#include <algorithm>

ArrangingItem::ArrangingItem(QQuickItem* parent) : QQuickItem(parent) {}

void ArrangingItem::setSpacing(qreal spacing) {
    if (qFuzzyCompare(spacing, m_spacing)) return;
    m_spacing = spacing;
    emit spacingChanged();
    polish();
}

void ArrangingItem::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemChildAddedChange && data.item) {
        // A child's new ideal size or visibility lays the rows out again.
        connect(data.item, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
        connect(data.item, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
        connect(data.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange && data.item) {
        // Without this, a child that moved to another parent would go on triggering layouts here.
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

// Only the width is an input of the layout. The height follows from the rows, so a change of
// height needs no new pass.
void ArrangingItem::geometryChange(const QRectF& next, const QRectF& previous) {
    QQuickItem::geometryChange(next, previous);
    if (next.width() != previous.width()) polish();
}

void ArrangingItem::componentComplete() {
    QQuickItem::componentComplete();
    polish();
}

// Hidden children are left out altogether, so they take neither room nor a gap.
QList<QQuickItem*> ArrangingItem::arranged() const {
    QList<QQuickItem*> out;
    for (QQuickItem* child : childItems())
        if (child->isVisible()) out.append(child);
    return out;
}

// The sizes are read once and used for both measuring and placing, so the two calls see the same
// numbers.
void FlowLayout::updatePolish() {
    const QList<QQuickItem*> children = arranged();
    QList<FlowGeometry::Size> sizes;
    sizes.reserve(children.size());
    for (QQuickItem* child : children) sizes.append({child->implicitWidth(), child->implicitHeight()});
    const std::optional<double> limit = hasWidth() ? std::optional<double>(width()) : std::nullopt;
    const FlowGeometry::Size size = FlowGeometry::measureFlow(sizes, limit, spacing());
    // With no width set, the measured width serves as the right edge. The last child ends exactly
    // there, which does not count as past it, so everything stays on one row.
    const double right = limit ? *limit : size.width;
    const QList<FlowGeometry::Point> places = FlowGeometry::placeFlow(sizes, 0, 0, right, spacing());
    for (qsizetype i = 0; i < children.size(); ++i) {
        children[i]->setPosition({places[i].x, places[i].y});
        children[i]->setSize({sizes[i].width, sizes[i].height});
    }
    // Where no size was set from outside, the item takes on this implicit size.
    setImplicitSize(size.width, size.height);
}

void WeightedHStack::setWeights(const QList<qreal>& weights) {
    if (weights == m_weights) return;
    m_weights = weights;
    emit weightsChanged();
    polish();
}

// Positions advance by each computed width plus the spacing. The width is set before the implicit
// height is read, because content such as wrapped text gets taller as it gets narrower.
void WeightedHStack::updatePolish() {
    const QList<QQuickItem*> children = arranged();
    const double rowWidth = hasWidth() ? width() : FlowGeometry::kUnspecifiedRowWidth;
    const QList<double> weights(m_weights.cbegin(), m_weights.cend());
    const QList<double> widths = FlowGeometry::weightedWidths(weights, children.size(), rowWidth, spacing());
    double x = 0, tallest = 0;
    for (qsizetype i = 0; i < children.size(); ++i) {
        QQuickItem* child = children[i];
        child->setPosition({x, 0});
        child->setWidth(widths[i]);
        // The child's height at its width: its implicit height once the width is set.
        child->setHeight(child->implicitHeight());
        tallest = std::max(tallest, child->implicitHeight());
        x += widths[i] + spacing();
    }
    setImplicitSize(rowWidth, tallest);
}
