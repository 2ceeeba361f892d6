#include "fixtures.h"

#include "support/test_stores.h"
#include "support/window_grab.h"

#include <QQuickWindow>

namespace {
ScreenContext* contextOver(std::unique_ptr<ModelContext> store, QObject* owner) {
    auto* state = new AppState();
    auto* context = new ScreenContext(store.get(), state, nullptr, {QStringLiteral("test")}, owner);
    state->setParent(context);
    store.release()->setParent(context);
    return context;
}
} // namespace

ScreenContext* Fixtures::demoContext(int documents) { return contextOver(TestStores::demo(documents), this); }

ScreenContext* Fixtures::emptyContext() { return contextOver(TestStores::empty(), this); }

QString Fixtures::savePng(QQuickItem* item, const QString& name) {
    if (!item || !item->window()) return {};
    const QString path = WindowGrab::pngPath(name);
    return WindowGrab::savePng(*item->window(), path) ? path : QString();
}
