// Saves and deletes a provider's key through the providers tab against a
// real Secret Service, and reports by exit code: 0 passed, 1 failed (message
// on stderr), 77 no Secret Service here. Run inside a private D-Bus session.
#include "settings_fixture.h"

#include "ai/await_task.h"
#include "ai/key_store.h"
#include "ai/secret_service.h"
#include "screens/settings/provider_card.h"
#include "screens/settings/provider_settings_model.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTextStream>

namespace {
int fail(const QString& message)
{
    QTextStream(stderr) << message << '\n';
    return 1;
}

// Spins the event loop until `done` holds or ten seconds pass.
template <class F>
bool waitFor(F done)
{
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!secretServiceOnBus())
        return 77;

    SettingsFixture f;
    const QString id = QStringLiteral("anthropic-probe");
    f.router->setProviders({ProviderConfig{id, ProviderKind::anthropicAPI, QStringLiteral("Anthropic API"), true,
                                           {}, {}, {}}});
    ProviderSettingsModel tab;
    tab.startWith(f.context.get());
    ProviderCard* card = tab.cards().at(0);
    int saved = 0;
    QObject::connect(card, &ProviderCard::keySaved, [&saved] { ++saved; });

    card->saveKey(QStringLiteral("sk-ant-probe-9876"));
    if (!waitFor([&] { return saved == 1; })) return fail(QStringLiteral("the key was not saved: ") + f.state.toast());
    if (awaitTask(readKeyringKey(providerKeyAccount(id))) != std::optional<QString>(QStringLiteral("sk-ant-probe-9876")))
        return fail(QStringLiteral("the keyring does not hold the key"));
    if (card->subtitle() != QStringLiteral("Key ending 9876 · fallback when the plan is used up"))
        return fail(QStringLiteral("subtitle: ") + card->subtitle());
    if (f.storedProviders().toString().contains(QStringLiteral("probe-9876")))
        return fail(QStringLiteral("the key reached the user defaults"));

    card->saveKey(QString());
    if (!waitFor([&] { return saved == 2; })) return fail(QStringLiteral("the key was not removed: ") + f.state.toast());
    if (awaitTask(readKeyringKey(providerKeyAccount(id))))
        return fail(QStringLiteral("an empty key left the old one"));

    card->saveKey(QStringLiteral("sk-ant-probe-again"));
    if (!waitFor([&] { return saved == 3; })) return fail(QStringLiteral("the second key was not saved"));
    card->remove();
    if (!waitFor([&] { return !awaitTask(readKeyringKey(providerKeyAccount(id))).has_value(); }))
        return fail(QStringLiteral("removing the provider left its key in the keyring"));
    return 0;
}
