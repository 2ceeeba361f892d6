#pragma once
// API keys live in the user's keyring (Secret Service), one item per provider,
// never in the study records or the settings. There is no plaintext fallback:
// when no keyring can be reached, no key is read and none is stored.
//
// Every operation is awaited: the keyring answers over D-Bus, and the caller
// (often the GUI thread) goes on with other work meanwhile; nothing spins an
// event loop of its own. The keyring's jobs run on a thread of their own, as
// reaching the keyring can block for seconds (a session bus started on first
// use, synchronous D-Bus calls while the backend is picked); the awaiting
// coroutine resumes on its own thread.
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace QKeychain {
class Job;
}

// Where keys are kept. The program uses the Secret Service store; tests put
// an in-memory store in its place.
class KeyStore {
public:
    virtual ~KeyStore() = default;
    // The key filed under `account`, or absent (missing, unreachable, not UTF-8).
    virtual QCoro::Task<std::optional<QString>> read(QString account) = 0;
    // Removes the key filed under `account`; quiet when there is none.
    virtual QCoro::Task<> remove(QString account) = 0;
    // Files `key` under `account`, where no item is now.
    virtual QCoro::Task<> add(QString account, QString key) = 0;
};

// The keyring through QtKeychain, service "app.tolvi.study".
class SecretServiceKeyStore : public KeyStore {
public:
    // Starts a keyring job, on the keyring's thread; the default calls its
    // start(). A test passes one that never starts it, to see that nothing
    // waits on the job by blocking.
    using JobStarter = std::function<void(QKeychain::Job&)>;
    explicit SecretServiceKeyStore(JobStarter starter = {});

    QCoro::Task<std::optional<QString>> read(QString account) override;
    QCoro::Task<> remove(QString account) override;
    QCoro::Task<> add(QString account, QString key) override;

private:
    // What a job gave: its error (a QKeychain::Error) and, for a read, the data.
    struct Outcome {
        int error = 0;
        QByteArray data;
    };
    QCoro::Task<Outcome> run(std::function<QKeychain::Job*()> makeJob);
    JobStarter m_start;
};

inline constexpr const char* kKeyringService = "app.tolvi.study";

// The store in use (the Secret Service one unless replaced).
std::shared_ptr<KeyStore> keyStore();
// Replaces the store in use; null restores the Secret Service one.
void setKeyStore(std::shared_ptr<KeyStore> store);

// The account under which a provider's key is filed: "provider." + id.
QString providerKeyAccount(const QString& providerID);

// The key stored for `account`, or absent.
QCoro::Task<std::optional<QString>> readKeyringKey(QString account);
// The key saved for a provider, or empty.
QCoro::Task<QString> savedProviderKey(QString providerID);
// Replaces the stored key; an absent or empty key removes it. Reports nothing.
QCoro::Task<> writeKeyringKey(std::optional<QString> key, QString account);
