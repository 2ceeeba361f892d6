#include "ai/key_store.h"

#include <QEventLoop>
#include <QStringDecoder>

#include <qt6keychain/keychain.h>

#include <mutex>

namespace {

// Runs one keyring job to its end. The jobs report through signals, so a
// local event loop waits for them.
void runJob(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

std::mutex storeMutex;
std::shared_ptr<KeyStore>& currentStore()
{
    static std::shared_ptr<KeyStore> store = std::make_shared<SecretServiceKeyStore>();
    return store;
}

} // namespace

std::optional<QString> SecretServiceKeyStore::read(const QString& account)
{
    QKeychain::ReadPasswordJob job(QString::fromLatin1(kKeyringService));
    job.setKey(account);
    runJob(job);
    if (job.error() != QKeychain::NoError)
        return std::nullopt;
    const QByteArray data = job.binaryData();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(data);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

void SecretServiceKeyStore::remove(const QString& account)
{
    QKeychain::DeletePasswordJob job(QString::fromLatin1(kKeyringService));
    job.setKey(account);
    runJob(job);
}

void SecretServiceKeyStore::add(const QString& account, const QString& key)
{
    QKeychain::WritePasswordJob job(QString::fromLatin1(kKeyringService));
    job.setKey(account);
    job.setTextData(key);
    runJob(job);
}

std::shared_ptr<KeyStore> keyStore()
{
    std::lock_guard lock(storeMutex);
    return currentStore();
}

void setKeyStore(std::shared_ptr<KeyStore> store)
{
    std::lock_guard lock(storeMutex);
    currentStore() = store ? std::move(store) : std::make_shared<SecretServiceKeyStore>();
}

QString providerKeyAccount(const QString& providerID) { return QStringLiteral("provider.") + providerID; }

std::optional<QString> readKeyringKey(const QString& account) { return keyStore()->read(account); }

QString savedProviderKey(const QString& providerID)
{
    return readKeyringKey(providerKeyAccount(providerID)).value_or(QString());
}

void writeKeyringKey(const std::optional<QString>& key, const QString& account)
{
    const std::shared_ptr<KeyStore> store = keyStore();
    store->remove(account);
    if (!key || key->isEmpty())
        return;
    store->add(account, *key);
}
