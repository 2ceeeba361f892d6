#pragma once
// The two layouts of the first-run screens as items: FlowLayout lays its
// visible children left to right at their implicit sizes and wraps them into
// rows at its width (one row when it is given no width); WeightedHStack puts
// them side by side and shares its width among them by `weights`. Both take
// their own implicit size from the rows; the arithmetic is FlowGeometry's.
#include <QList>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ArrangingItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)
public:
    explicit ArrangingItem(QQuickItem* parent = nullptr);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

signals:
    void spacingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& next, const QRectF& previous) override;
    void componentComplete() override;
    // The children that take part: visible ones, in order.
    QList<QQuickItem*> arranged() const;
    bool hasWidth() const { return widthValid(); }

private:
    qreal m_spacing = 0;
};

class FlowLayout : public ArrangingItem {
    Q_OBJECT
    QML_ELEMENT
public:
    using ArrangingItem::ArrangingItem;

protected:
    void updatePolish() override;
};

class WeightedHStack : public ArrangingItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qreal> weights READ weights WRITE setWeights NOTIFY weightsChanged FINAL)
public:
    using ArrangingItem::ArrangingItem;
    QList<qreal> weights() const { return m_weights; }
    void setWeights(const QList<qreal>& weights);

signals:
    void weightsChanged();

protected:
    void updatePolish() override;

private:
    QList<qreal> m_weights;
};
