// Runs the keyring store against a real Secret Service and reports by exit
// code: 0 passed, 1 failed (message on stderr), 77 no Secret Service here.
// "roundtrip" expects a running service; "nobus" expects none and checks
// that nothing is stored anywhere else.
#include "ai/key_store.h"
#include "await_task.h"
#include "secret_service.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {
int fail(const QString& message)
{
    QTextStream(stderr) << message << '\n';
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString mode = app.arguments().value(1);
    const QString account = QStringLiteral("provider.probe-test");
    SecretServiceKeyStore store;

    if (mode == QLatin1String("nobus")) {
        awaitTask(writeKeyringKey(QStringLiteral("sk-never-stored"), account));
        if (awaitTask(readKeyringKey(account)))
            return fail(QStringLiteral("a key was stored without a keyring"));
        return 0;
    }

    if (!secretServiceOnBus())
        return 77;

    awaitTask(writeKeyringKey(QStringLiteral(" sk-first "), account));
    if (awaitTask(readKeyringKey(account)) != std::optional<QString>(QStringLiteral(" sk-first ")))
        return fail(QStringLiteral("first write did not read back"));
    awaitTask(writeKeyringKey(QStringLiteral("sk-second-ключ"), account));
    if (awaitTask(readKeyringKey(account)) != std::optional<QString>(QStringLiteral("sk-second-ключ")))
        return fail(QStringLiteral("overwrite did not read back"));
    awaitTask(writeKeyringKey(QString(), account));
    if (awaitTask(readKeyringKey(account)))
        return fail(QStringLiteral("empty key did not delete"));
    awaitTask(writeKeyringKey(QStringLiteral("sk-third"), account));
    awaitTask(writeKeyringKey(std::nullopt, account));
    if (awaitTask(readKeyringKey(account)))
        return fail(QStringLiteral("absent key did not delete"));
    if (awaitTask(readKeyringKey(QStringLiteral("provider.never-written"))))
        return fail(QStringLiteral("unknown account read a key"));
    return 0;
}
