#pragma once
// Where an item is seen: the part of it that its window shows, inside every
// clipping item that holds it. The views of long texts use it to make only
// what is on screen. `changed` follows every move that may change it: the
// item or any item holding it moving, resizing or scrolling, showing or
// hiding, being put elsewhere, and the window resizing.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>

class QQuickItem;

class VisibleArea : public QObject {
    Q_OBJECT
public:
    explicit VisibleArea(QQuickItem *item);

    // The visible part in the item's coordinates; empty while the item has
    // no window, is hidden or lies outside what is shown.
    QRectF rect() const;
    // The nearest Flickable that holds the item, if any.
    QQuickItem *flickable() const;

signals:
    void changed();

private:
    void watch();

    QPointer<QQuickItem> m_item;
    QList<QMetaObject::Connection> m_watches;
};
