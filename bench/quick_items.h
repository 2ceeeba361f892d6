#pragma once
// Finding the benches' items in a window.
#include <QList>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QUrl>

#include <cstdio>

namespace bench {

// Makes the screen at `url` with its context, as the window fills a slot, and
// puts it over the whole window; null (with the reason printed) when it does
// not load.
inline QQuickItem* showScreen(QQmlEngine& engine, const QUrl& url, QObject* context, QQuickWindow& window,
                              const char* what) {
    QQmlComponent component(&engine, url);
    QObject* made = component.createWithInitialProperties({{QStringLiteral("context"), QVariant::fromValue(context)}});
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        std::fprintf(stderr, "%s did not load: %s\n", what, qPrintable(component.errorString()));
        delete made;
        return nullptr;
    }
    item->setParentItem(window.contentItem());
    item->setSize(window.size());
    window.update();
    return item;
}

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
