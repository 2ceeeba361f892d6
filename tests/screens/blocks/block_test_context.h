#pragma once
// The C++ tests' window context: the demo library in memory, a real router
// over a user-defaults file of the test's own, and the stand-in grader, which
// writes a usage row for each answer it gives.
#include "block_fixtures.h"
#include "support/test_stores.h"

#include "ai/router.h"
#include "model/model_context.h"
#include "shell/app_state.h"
#include "shell/screen_context.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

struct BlockTestContext {
    QTemporaryDir dir;
    std::unique_ptr<ModelContext> store = TestStores::demo();
    AppState state;
    std::unique_ptr<AIRouter> router;
    std::unique_ptr<ScreenContext> context;
    FakeGrader grader;

    BlockTestContext() {
        router = std::make_unique<AIRouter>(
            std::make_unique<QSettings>(dir.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat));
        router->setContainer(store.get());
        context = std::make_unique<ScreenContext>(store.get(), &state, router.get());
        grader.usageStore = store.get();
    }
};
