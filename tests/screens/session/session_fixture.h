#pragma once
// The session tests' store file (see SessionStoreFixture) with the window's
// state and context over it.
#include "../../planning/session_store_fixture.h"

#include "shell/app_state.h"
#include "shell/screen_context.h"

struct SessionFixture : SessionStoreFixture {
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    std::unique_ptr<ScreenContext> context = std::make_unique<ScreenContext>(store.get(), state.get(), nullptr);
};
