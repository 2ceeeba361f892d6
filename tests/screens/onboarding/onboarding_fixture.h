#pragma once
// A first run as the window starts one: a study store file with its default
// records, the window state, a router whose statuses the test sets, and the
// flow's model over private user defaults, started on a given step.
#include "../../ai/router_fixture.h"
#include "app/startup.h"
#include "ai/router.h"
#include "model/model_context.h"
#include "screens/onboarding/onboarding_model.h"
#include "shell/app_state.h"
#include "shell/screen_context.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

struct OnboardingFixture {
    OnboardingFixture() {
        store = ModelContext::open(dir.filePath("study.store"));
        Startup::ensureDefaults(*store);
        router = std::make_unique<AIRouter>(
            std::make_unique<QSettings>(dir.filePath("router.ini"), QSettings::IniFormat));
        router->setProviders({});
        // Status checks answer at once from scripts, never from a real back-end.
        auto shared = backends;
        router->setProviderFactory([shared](const ProviderConfig& config) -> std::unique_ptr<AIProvider> {
            return std::make_unique<FakeProvider>(config, shared);
        });
        context = std::make_unique<ScreenContext>(store.get(), &state, router.get(), QStringList{"tolvi-study"});
    }

    std::unique_ptr<QSettings> userDefaults() const {
        return std::make_unique<QSettings>(dir.filePath("defaults.ini"), QSettings::IniFormat);
    }

    // One provider, enabled or not, whose status is ready.
    void readyProvider(bool enabled = true) {
        router->setProviders({ProviderConfig{"prov", ProviderKind::openAICompatible, "Provider", enabled, {}, {}, {}}});
        router->setStatuses({{"prov", ProviderStatus{true, "ready", true}}});
    }

    // A new flow model (as after a relaunch) on the stored step, or on `step`.
    std::unique_ptr<OnboardingModel> makeModel(int step = -1) {
        if (step >= 0) userDefaults()->setValue(OnboardingModel::kStepKey, step);
        auto made = std::make_unique<OnboardingModel>();
        made->setUserDefaults(userDefaults());
        made->setFinalPause(std::chrono::milliseconds(0));
        made->setTerminal([this](const QString& command) { terminalCommands << command; });
        made->startWith(context.get());
        return made;
    }

    QTemporaryDir dir;
    std::shared_ptr<FakeBackends> backends = std::make_shared<FakeBackends>();
    std::unique_ptr<ModelContext> store;
    AppState state;
    std::unique_ptr<AIRouter> router;
    std::unique_ptr<ScreenContext> context;
    QStringList terminalCommands;
};
