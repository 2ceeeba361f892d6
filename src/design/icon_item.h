#pragma once
// TLIcon: one glyph of the icon set, drawn at its design size scaled by the
// interface scale (rounded to whole points), stroked in `color` with round
// caps and joins; the play triangle is filled. Hidden from accessibility.
#include "glyphs.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class IconItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(TLIcon)
    // The glyph's name ("search", "chevronRight"); an unknown name draws nothing.
    Q_PROPERTY(QString glyph READ glyph WRITE setGlyph NOTIFY glyphChanged)
    // Design size in points; the item is size × scale ÷ 1.15 points square.
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY sizeChanged)
    // Stroke width at a drawn size of 20 points.
    Q_PROPERTY(double weight READ weight WRITE setWeight NOTIFY weightChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    explicit IconItem(QQuickItem* parent = nullptr);

    QString glyph() const { return m_glyph; }
    void setGlyph(const QString& glyph);
    double size() const { return m_size; }
    void setSize(double size);
    double weight() const { return m_weight; }
    void setWeight(double weight);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    // The drawn side in points, and the stroke width, at the current scale.
    double drawnSize() const;
    double strokeWidth() const;

    void paint(QPainter* painter) override;

signals:
    void glyphChanged();
    void sizeChanged();
    void weightChanged();
    void colorChanged();

private:
    void updateSize();

    QString m_glyph;
    double m_size = 16;
    double m_weight = 1.6;
    QColor m_color = Qt::black;
};
