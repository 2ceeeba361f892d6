#pragma once
// Finding the benches' items in a window.
#include <QQuickItem>
#include <QString>

namespace bench {

// The item named `name` under `item`, through the item tree (loaded pages
// are items of their loaders, not their QObject children).
inline QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

} // namespace bench
