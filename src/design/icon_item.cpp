/*
 * Paints a named glyph as a scaled vector outline. The setters ignore an unchanged value;
 * otherwise they store it, emit its signal and ask for a repaint. A new design size or interface
 * scale goes through updateSize(), which also renews the implicit size. paint() looks the glyph up
 * by name each time, fits its path to a centred square and fills or strokes it.
 */
#include "icon_item.h"

#include "metrics.h"
#include "svg_path.h"
#include "theme.h"

#include <QPainter>

IconItem::IconItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(Theme::instance(), &Theme::uiScaleChanged, this, &IconItem::updateSize);
    updateSize();
}

void IconItem::setGlyph(const QString& glyph) {
    if (glyph == m_glyph) return;
    m_glyph = glyph;
    emit glyphChanged();
    update();
}

void IconItem::setSize(double size) {
    if (size == m_size) return;
    m_size = size;
    emit sizeChanged();
    updateSize();
}

void IconItem::setWeight(double weight) {
    if (weight == m_weight) return;
    m_weight = weight;
    emit weightChanged();
    update();
}

void IconItem::setColor(const QColor& color) {
    if (color == m_color) return;
    m_color = color;
    emit colorChanged();
    update();
}

double IconItem::drawnSize() const { return Metrics::scaledLength(m_size); }

// The weight grows with the drawn side: 1.6 at 30 points gives 2.4, and 2.28 for the gear. An
// unknown name compares unequal to the gear and takes the factor 1.
double IconItem::strokeWidth() const {
    const std::optional<Glyph> glyph = glyphFromName(m_glyph);
    return m_weight * drawnSize() / 20 * (glyph == Glyph::gear ? 0.95 : 1.0);
}

void IconItem::updateSize() {
    setImplicitSize(drawnSize(), drawnSize());
    update();
}

void IconItem::paint(QPainter* painter) {
    const std::optional<Glyph> glyph = glyphFromName(m_glyph);
    if (!glyph) return;
    // The icon keeps its drawn size, centred in whatever box it is given.
    const double side = drawnSize();
    const QRectF box(width() / 2 - side / 2, height() / 2 - side / 2, side, side);
    const QPainterPath path = SvgPath::fitted(SvgPath::cached(glyphSvg(*glyph)), glyphViewBox(*glyph), box);
    painter->setRenderHint(QPainter::Antialiasing);
    if (glyphFilled(*glyph)) {
        painter->fillPath(path, m_color);
        return;
    }
    QPen pen(m_color, strokeWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    painter->strokePath(path, pen);
}
