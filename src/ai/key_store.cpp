#include "ai/key_store.h"

#include <QCoro/QCoroSignal>
#include <QStringDecoder>

#include <qt6keychain/keychain.h>

#include <mutex>

namespace {

std::mutex storeMutex;
std::shared_ptr<KeyStore>& currentStore()
{
    static std::shared_ptr<KeyStore> store = std::make_shared<SecretServiceKeyStore>();
    return store;
}

} // namespace

SecretServiceKeyStore::SecretServiceKeyStore(JobStarter starter)
    : m_start(starter ? std::move(starter) : [](QKeychain::Job& job) { job.start(); })
{
}

// Runs one keyring job to its end; the job reports through its finished signal.
QCoro::Task<> SecretServiceKeyStore::run(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &job, [&finished] { finished = true; });
    m_start(job);
    if (!finished)
        co_await qCoro(&job, &QKeychain::Job::finished);
}

QCoro::Task<std::optional<QString>> SecretServiceKeyStore::read(QString account)
{
    QKeychain::ReadPasswordJob job(QString::fromLatin1(kKeyringService));
    job.setKey(account);
    co_await run(job);
    if (job.error() != QKeychain::NoError)
        co_return std::nullopt;
    const QByteArray data = job.binaryData();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(data);
    if (decoder.hasError())
        co_return std::nullopt;
    co_return text;
}

QCoro::Task<> SecretServiceKeyStore::remove(QString account)
{
    QKeychain::DeletePasswordJob job(QString::fromLatin1(kKeyringService));
    job.setKey(account);
    co_await run(job);
}

QCoro::Task<> SecretServiceKeyStore::add(QString account, QString key)
{
    QKeychain::WritePasswordJob job(QString::fromLatin1(kKeyringService));
    job.setKey(account);
    job.setTextData(key);
    co_await run(job);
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

QCoro::Task<std::optional<QString>> readKeyringKey(QString account)
{
    // Held until the read ends, even when the store is replaced meanwhile.
    const std::shared_ptr<KeyStore> store = keyStore();
    co_return co_await store->read(account);
}

QCoro::Task<QString> savedProviderKey(QString providerID)
{
    const std::optional<QString> key = co_await readKeyringKey(providerKeyAccount(providerID));
    co_return key.value_or(QString());
}

QCoro::Task<> writeKeyringKey(std::optional<QString> key, QString account)
{
    const std::shared_ptr<KeyStore> store = keyStore();
    co_await store->remove(account);
    if (!key || key->isEmpty())
        co_return;
    co_await store->add(account, *key);
}
