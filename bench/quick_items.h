#pragma once
// Finding the benches' items in a window.
#include <QQuickItem>
#include <QList>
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

// The objects named `name` held by the items under `item` (a view's helper
// objects, found through the item tree).
inline void findHeld(QQuickItem* item, const QString& name, QList<QObject*>& out) {
    if (!item) return;
    for (QObject* child : item->children())
        if (child->objectName() == name && !qobject_cast<QQuickItem*>(child)) out << child;
    for (QQuickItem* child : item->childItems()) findHeld(child, name, out);
}

} // namespace bench
