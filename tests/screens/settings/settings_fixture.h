#pragma once
// What the settings tests start from: a store in memory (only the default
// records unless told), the window state, and a router whose user defaults
// live in a private folder, with back-ends a test can script.
#include "ai/router_fixture.h"
#include "shell/app_state.h"
#include "shell/screen_context.h"
#include "support/test_stores.h"

#include <QSettings>

#include <memory>

struct SettingsFixture {
    explicit SettingsFixture(std::unique_ptr<ModelContext> made = TestStores::empty(), bool withRouter = true)
        : ai(false)
    {
        ai.store = std::move(made);
        ai.router = withRouter ? ai.makeRouter() : nullptr;
        context = std::make_unique<ScreenContext>(store.get(), &state, router.get(), QStringList{QStringLiteral("test")});
    }

    std::unique_ptr<QSettings> defaults() const { return ai.userDefaults(); }
    // What "providers.v1" holds in the user defaults now.
    QVariant storedProviders() const { return defaults()->value(AIRouter::kProvidersKey); }
    QList<ProviderConfig> storedProviderList() const
    {
        const QVariant stored = storedProviders();
        return stored.isValid() ? decodeProviderList(stored.toByteArray()) : QList<ProviderConfig>();
    }

    RouterFixture ai;
    QTemporaryDir& dir = ai.dir;
    std::unique_ptr<ModelContext>& store = ai.store;
    std::shared_ptr<FakeBackends>& backends = ai.backends;
    std::unique_ptr<AIRouter>& router = ai.router;
    AppState state;
    std::unique_ptr<ScreenContext> context;
};
