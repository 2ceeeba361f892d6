#include "ai/key_store.h"

#include "ai/ai_log.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QDeadlineTimer>
#include <QFuture>
#include <QPromise>
#include <QStringDecoder>
#include <QThread>

#include <qt6keychain/keychain.h>

#include <mutex>
#include <utility>

namespace {

std::mutex storeMutex;
std::shared_ptr<KeyStore>& currentStore()
{
    static std::shared_ptr<KeyStore> store = std::make_shared<SecretServiceKeyStore>();
    return store;
}

// The thread every keyring job runs on. It is started on first use and
// stopped when the application object goes; a job still pending then is
// dropped with it.
QThread* keyringThread = nullptr;

void stopKeyringThread()
{
    keyringThread->quit();
    // A keyring call can block the thread for a few seconds (a session bus
    // being started); the program does not wait longer than that to end.
    if (!keyringThread->wait(QDeadlineTimer(5000)))
        qCWarning(lcAI) << "The keyring did not answer before the program ended.";
}

// An object living on the keyring's thread, to hand jobs to.
QObject* keyringContext()
{
    static QObject* const context = [] {
        keyringThread = new QThread; // never deleted: it may still be blocked when the program ends
        keyringThread->setObjectName(QStringLiteral("keyring"));
        auto* object = new QObject;
        object->moveToThread(keyringThread);
        keyringThread->start();
        qAddPostRoutine(stopKeyringThread);
        return object;
    }();
    return context;
}

} // namespace

SecretServiceKeyStore::SecretServiceKeyStore(JobStarter starter)
    : m_start(starter ? std::move(starter) : [](QKeychain::Job& job) { job.start(); })
{
}

// Makes and runs one keyring job on the keyring's thread and awaits what it
// gave. Its errors are the callers' to report: a key that can't be read is
// absent, and a save is checked by reading the key back.
QCoro::Task<SecretServiceKeyStore::Outcome> SecretServiceKeyStore::run(std::function<QKeychain::Job*()> makeJob)
{
    // The job's answer, given once: when the job finishes, or as "no answer"
    // when the job goes without finishing (the keyring's thread stopped).
    struct Reply {
        QPromise<Outcome> promise;
        bool given = false;
        void give(Outcome outcome)
        {
            if (std::exchange(given, true))
                return;
            promise.addResult(std::move(outcome));
            promise.finish();
        }
        ~Reply() { give({QKeychain::OtherError, {}}); }
    };
    auto reply = std::make_shared<Reply>();
    reply->promise.start();
    QFuture<Outcome> answer = reply->promise.future();
    QMetaObject::invokeMethod(
        keyringContext(),
        [reply, makeJob = std::move(makeJob), start = m_start] {
            QKeychain::Job* job = makeJob();
            job->setAutoDelete(false);
            job->setInsecureFallback(false);
            QObject::connect(job, &QKeychain::Job::finished, job, [reply, job] {
                const QKeychain::Error error = job->error();
                const auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job);
                reply->give({error, read && error == QKeychain::NoError ? read->binaryData() : QByteArray()});
                job->deleteLater();
            });
            start(*job);
        },
        Qt::QueuedConnection);
    const Outcome outcome = co_await answer;
    co_return outcome;
}

// The three jobs are made in named functions and awaited through named tasks:
// GCC 12 destroys a temporary argument inside a co_await expression twice.
QCoro::Task<std::optional<QString>> SecretServiceKeyStore::read(QString account)
{
    const std::function<QKeychain::Job*()> makeJob = [account] {
        auto* job = new QKeychain::ReadPasswordJob(QString::fromLatin1(kKeyringService));
        job->setKey(account);
        return job;
    };
    auto reading = run(makeJob);
    const Outcome outcome = co_await reading;
    if (outcome.error != QKeychain::NoError)
        co_return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(outcome.data);
    if (decoder.hasError())
        co_return std::nullopt;
    co_return text;
}

QCoro::Task<> SecretServiceKeyStore::remove(QString account)
{
    const std::function<QKeychain::Job*()> makeJob = [account] {
        auto* job = new QKeychain::DeletePasswordJob(QString::fromLatin1(kKeyringService));
        job->setKey(account);
        return job;
    };
    auto removing = run(makeJob);
    co_await removing;
}

QCoro::Task<> SecretServiceKeyStore::add(QString account, QString key)
{
    const std::function<QKeychain::Job*()> makeJob = [account, key] {
        auto* job = new QKeychain::WritePasswordJob(QString::fromLatin1(kKeyringService));
        job->setKey(account);
        job->setTextData(key);
        return job;
    };
    auto saving = run(makeJob);
    co_await saving;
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
