/*
 * Works out which part of an item is on screen by walking up its parent chain, and signals when
 * that answer may have changed. The constructor and each change of parent or window run watch(),
 * which drops the old connections and listens to the whole chain afresh. rect() stores no result
 * and computes from the current geometry at each call.
 */
#include "visible_area.h"

#include <QQuickItem>
#include <QQuickWindow>

VisibleArea::VisibleArea(QQuickItem *item) : QObject(item), m_item(item) {
    connect(item, &QQuickItem::parentChanged, this, &VisibleArea::watch);
    connect(item, &QQuickItem::windowChanged, this, &VisibleArea::watch);
    watch();
}

QRectF VisibleArea::rect() const {
    const QQuickWindow *w = m_item ? m_item->window() : nullptr;
    if (!w || !m_item->isVisible()) return {};
    QRectF area = m_item->mapRectFromScene(QRectF(0, 0, w->width(), w->height()));
    // Each clipping holder's bounds are mapped into the item's own coordinates before they are
    // intersected. An item 1000 high at y -300 in a clipping holder 200 high is seen from y 300 to
    // 500.
    for (const QQuickItem *holder = m_item->parentItem(); holder; holder = holder->parentItem())
        if (holder->clip()) area &= m_item->mapRectFromItem(holder, QRectF(0, 0, holder->width(), holder->height()));
    return area & QRectF(0, 0, m_item->width(), m_item->height());
}

QQuickItem *VisibleArea::flickable() const {
    for (QQuickItem *holder = m_item ? m_item->parentItem() : nullptr; holder; holder = holder->parentItem())
        if (holder->inherits("QQuickFlickable")) return holder;
    return nullptr;
}

void VisibleArea::watch() {
    for (const auto &watch : std::as_const(m_watches))
        disconnect(watch);
    // Kept connections would pile up with each run and repeat changed() for a single move.
    m_watches.clear();
    if (!m_item) return;
    const auto moved = [this] { emit changed(); };
    for (QQuickItem *holder = m_item; holder; holder = holder->parentItem()) {
        for (auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                            &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
            m_watches << connect(holder, signal, this, moved);
        // An item further up put elsewhere: the chain is watched anew, once things settle.
        if (holder != m_item)
            m_watches << connect(holder, &QQuickItem::parentChanged, this, &VisibleArea::watch, Qt::QueuedConnection);
    }
    if (QQuickWindow *w = m_item->window()) {
        m_watches << connect(w, &QWindow::widthChanged, this, moved);
        m_watches << connect(w, &QWindow::heightChanged, this, moved);
    }
    emit changed();
}
