/*
 * Draws a shadow around a card from stacked rounded rectangles, painted once into a small texture
 * and stretched to the card's size. A setter that changes a value goes through reshape(), which
 * marks the texture stale and schedules an update; updatePaintNode() then repaints it if needed
 * and places eight image nodes around the card's middle. outside() and inside() give the margins
 * that both the painting and the placing use, so the two must agree. A change of the card's size
 * alone moves the nodes and keeps the texture.
 */
#include "shadow_item.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// The middle of the picture, stretched along the card's edges, in points.
constexpr double kMiddle = 2;

// The ring's nine-part node: the texture it owns and, as children, the
// image nodes of the eight parts around the middle.
struct RingNode : QSGNode {
    // The image nodes only point to this texture, so they must go whenever it is replaced.
    std::unique_ptr<QSGTexture> texture;
    qreal dpr = 0;
    // Size in points with the outer margins, before rounding to whole pixels.
    QSizeF picture;
};
} // namespace

ShadowItem::ShadowItem(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag the scene graph never calls updatePaintNode().
    setFlag(ItemHasContents);
    connect(this, &ShadowItem::shapeChanged, this, &QQuickItem::update);
}

template <typename T>
void ShadowItem::reshape(T& field, T value) {
    // An equal value stops here, so it costs neither a repaint nor a signal.
    if (field == value) return;
    field = value;
    m_repaint = true;
    emit shapeChanged();
}

void ShadowItem::setColor(const QColor& color) { reshape(m_color, color); }
void ShadowItem::setRadius(double radius) { reshape(m_radius, radius); }
// Clamped before the comparison: -3 set over 0 counts as no change.
void ShadowItem::setLayers(int layers) { reshape(m_layers, std::max(0, layers)); }
void ShadowItem::setFirstLayer(int first) { reshape(m_firstLayer, std::max(0, first)); }
void ShadowItem::setSpread(double spread) { reshape(m_spread, spread); }
void ShadowItem::setDrop(double drop) { reshape(m_drop, drop); }
void ShadowItem::setBaseDrop(double drop) { reshape(m_baseDrop, drop); }

// How far the layers reach past the card. Spread 6 with drop 2 needs 6 at the sides, 4 above and 8
// below; a side that no layer reaches stays at 0.
QMarginsF ShadowItem::outside() const {
    QMarginsF out;
    for (int k = 0; k < m_layers; ++k) {
        const double s = layerSpread(k), d = layerDrop(k);
        out.setLeft(std::max(out.left(), s));
        out.setRight(std::max(out.right(), s));
        out.setTop(std::max(out.top(), s - d));
        out.setBottom(std::max(out.bottom(), s + d));
    }
    return {std::ceil(out.left()), std::ceil(out.top()), std::ceil(out.right()), std::ceil(out.bottom())};
}

QMarginsF ShadowItem::inside() const {
    // A layer's corner ends `radius` inside the card's edge, moved down by
    // its drop; sideways it ends there whatever the layer.
    double top = m_radius, bottom = m_radius;
    // The spread cancels out, as it moves the edge out and enlarges the radius alike. Radius 10
    // with drop 3 gives 13 at the top, while the bottom stays at 10.
    for (int k = 0; k < m_layers; ++k) {
        top = std::max(top, m_radius + layerDrop(k));
        bottom = std::max(bottom, m_radius - layerDrop(k));
    }
    return {std::ceil(m_radius), std::ceil(top), std::ceil(m_radius), std::ceil(bottom)};
}

QImage ShadowItem::paint(QSizeF card, qreal dpr) const {
    const QMarginsF out = outside();
    const QSizeF size(out.left() + card.width() + out.right(), out.top() + card.height() + out.bottom());
    QImage image((size * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_color);
    const QRectF at(QPointF(out.left(), out.top()), card);
    for (int k = 0; k < m_layers; ++k) {
        const double s = layerSpread(k);
        const QRectF layer = at.adjusted(-s, -s, s, s).translated(0, layerDrop(k));
        // Adding the spread to the radius keeps the layer's corners concentric with the card's,
        // apart from the drop.
        p.drawRoundedRect(layer, m_radius + s, m_radius + s);
    }
    return image;
}

QSGNode* ShadowItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* ring = static_cast<RingNode*>(old);
    if (m_layers == 0 || m_color.alpha() == 0 || width() <= 0 || height() <= 0) {
        delete ring;
        return nullptr;
    }
    const QMarginsF out = outside(), in = inside();
    const qreal dpr = window()->effectiveDevicePixelRatio();
    if (!ring) ring = new RingNode;
    // The card's size is no reason to repaint, but a window with another pixel ratio is.
    if (m_repaint || !ring->texture || ring->dpr != dpr) {
        // The smallest card that holds all corners whole, with a strip of 2 points between them to
        // stretch.
        const QSizeF card(in.left() + kMiddle + in.right(), in.top() + kMiddle + in.bottom());
        ring->texture.reset(window()->createTextureFromImage(paint(card, dpr)));
        ring->dpr = dpr;
        ring->picture = QSizeF(out.left() + card.width() + out.right(), out.top() + card.height() + out.bottom());
        m_repaint = false;
        // The old nodes still point to the texture just destroyed; the loop below makes new ones.
        while (QSGNode* child = ring->firstChild()) {
            ring->removeChildNode(child);
            delete child;
        }
    }
    // The picture's columns and rows: the outer and inner margins and the
    // stretched middle; on the card, the same margins around its own middle.
    const QSizeF pic = ring->picture;
    // With outer margins of 6 and inner ones of 10 the picture is 34 wide and its columns meet at
    // 16 and 18. On a card 200 wide the same columns run from -6 to 10, 190 and 206.
    const double px[4] = {0, out.left() + in.left(), pic.width() - out.right() - in.right(), pic.width()};
    const double py[4] = {0, out.top() + in.top(), pic.height() - out.bottom() - in.bottom(), pic.height()};
    // A card narrower than its inner margins gets no middle, and its last column is squeezed: at
    // width 15 it runs from 10 to 21 and shows 16 points of the picture.
    const double middleW = std::max(0.0, width() - in.left() - in.right());
    const double middleH = std::max(0.0, height() - in.top() - in.bottom());
    const double ix[4] = {-out.left(), in.left(), in.left() + middleW, width() + out.right()};
    const double iy[4] = {-out.top(), in.top(), in.top() + middleH, height() + out.bottom()};
    const QSizeF texturePixels = ring->texture->textureSize();
    // Taken from the real texture size, because paint() rounds to whole pixels: 34 points at ratio
    // 1.25 become 43 pixels, not 42.5.
    const double scaleX = texturePixels.width() / pic.width(), scaleY = texturePixels.height() / pic.height();
    // The children lie in the order of this loop, so walking the siblings finds each part's node
    // again; after a repaint there are none and each is made.
    QSGNode* child = ring->firstChild();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1) continue;  // under the card
            auto* image = static_cast<QSGImageNode*>(child);
            if (!image) {
                image = window()->createImageNode();
                image->setTexture(ring->texture.get());
                image->setFiltering(QSGTexture::Linear);
                ring->appendChildNode(image);
            }
            // The stretched parts take the middle of the middle, clear of
            // the filter's reach into their neighbours.
            QRectF source(QPointF(px[column], py[row]), QPointF(px[column + 1], py[row + 1]));
            // Columns meeting at 16 and 18 give a source from 16.5 to 17.5.
            if (column == 1) source.adjust(kMiddle / 4, 0, -kMiddle / 4, 0);
            if (row == 1) source.adjust(0, kMiddle / 4, 0, -kMiddle / 4);
            image->setSourceRect(QRectF(source.x() * scaleX, source.y() * scaleY, source.width() * scaleX,
                                        source.height() * scaleY));
            image->setRect(QRectF(QPointF(ix[column], iy[row]), QPointF(ix[column + 1], iy[row + 1])));
            child = image->nextSibling();
        }
    }
    return ring;
}
