#pragma once
// TLShadow: the soft shadow of a rounded card, the item laid over the card's
// own rectangle and drawn beneath it. The shadow is layers of `color`, each
// `spread` larger on every side than the one before and `drop` lower, with
// corners `radius` + its spread (layer k, counted from `firstLayer`, is k ×
// spread larger and baseDrop + k × drop lower). The layers are painted once
// into a small picture and its edges stretched along the card's: one
// textured ring around the card's edge, nothing under its middle, instead of
// as many full-size translucent rectangles as there are layers.
#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ShadowItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(TLShadow)
    // One layer's colour, its alpha included.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY shapeChanged FINAL)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY shapeChanged FINAL)
    Q_PROPERTY(int layers READ layers WRITE setLayers NOTIFY shapeChanged FINAL)
    Q_PROPERTY(int firstLayer READ firstLayer WRITE setFirstLayer NOTIFY shapeChanged FINAL)
    Q_PROPERTY(double spread READ spread WRITE setSpread NOTIFY shapeChanged FINAL)
    Q_PROPERTY(double drop READ drop WRITE setDrop NOTIFY shapeChanged FINAL)
    Q_PROPERTY(double baseDrop READ baseDrop WRITE setBaseDrop NOTIFY shapeChanged FINAL)
public:
    explicit ShadowItem(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    double radius() const { return m_radius; }
    void setRadius(double radius);
    int layers() const { return m_layers; }
    void setLayers(int layers);
    int firstLayer() const { return m_firstLayer; }
    void setFirstLayer(int first);
    double spread() const { return m_spread; }
    void setSpread(double spread);
    double drop() const { return m_drop; }
    void setDrop(double drop);
    double baseDrop() const { return m_baseDrop; }
    void setBaseDrop(double drop);

    // How far the shadow's uneven parts reach outside the card's edges
    // (left, top, right, bottom) and inside them: between the inner margins
    // every layer runs straight, so the picture's middle can be stretched.
    QMarginsF outside() const;
    QMarginsF inside() const;
    // The layers painted around a card of `card` size, at `dpr` pixels per
    // point, the card's top left at outside().left(), outside().top().
    QImage paint(QSizeF card, qreal dpr) const;

signals:
    void shapeChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    // Sets a property of the shape; the picture is painted again.
    template <typename T>
    void reshape(T& field, T value);
    double layerSpread(int k) const { return m_spread * (k + m_firstLayer); }
    double layerDrop(int k) const { return m_baseDrop + m_drop * (k + m_firstLayer); }

    QColor m_color = QColor(0, 0, 0, 20);
    double m_radius = 12;
    int m_layers = 8;
    int m_firstLayer = 1;
    double m_spread = 5;
    double m_drop = 3.5;
    double m_baseDrop = 0;
    // The picture is painted again on the next frame.
    bool m_repaint = true;
};
