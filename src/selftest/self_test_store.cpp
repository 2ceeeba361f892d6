/*
 * Builds the in-memory store of a test run, saving settings and profile before the provider
 * statuses are awaited.
 */
#include "self_test.h"

#include "ai/ai_types.h"
#include "ai/router.h"
#include "model/app_settings.h"
#include "model/model_context.h"
#include "model/study_profile.h"

QCoro::Task<SelfTestStore> openSelfTestStore() {
    SelfTestStore store;
    store.context = ModelContext::openInMemory();
    AIRouter& router = AIRouter::shared();
    // The address stays valid after the return: moving a `unique_ptr` leaves its object in place.
    router.setContainer(store.context.get());
    store.settings = store.context->insert(new AppSettings());
    store.profile = store.context->insert(new StudyProfile(QStringLiteral("Weekly")));
    store.context->save();
    co_await router.refreshStatuses();
    co_return store;
}

QString selfTestErrorText(const std::exception& error) { return userMessage(error); }
