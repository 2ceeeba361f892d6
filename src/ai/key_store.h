#pragma once
// API keys live in the user's keyring (Secret Service), one item per provider,
// never in the study records or the settings. There is no plaintext fallback:
// when no keyring can be reached, no key is read and none is stored.
#include <QString>

#include <memory>
#include <optional>

// Where keys are kept. The program uses the Secret Service store; tests put
// an in-memory store in its place.
class KeyStore {
public:
    virtual ~KeyStore() = default;
    // The key filed under `account`, or absent (missing, unreachable, not UTF-8).
    virtual std::optional<QString> read(const QString& account) = 0;
    // Removes the key filed under `account`; quiet when there is none.
    virtual void remove(const QString& account) = 0;
    // Files `key` under `account`, where no item is now.
    virtual void add(const QString& account, const QString& key) = 0;
};

// The keyring through QtKeychain, service "app.tolvi.study".
class SecretServiceKeyStore : public KeyStore {
public:
    std::optional<QString> read(const QString& account) override;
    void remove(const QString& account) override;
    void add(const QString& account, const QString& key) override;
};

inline constexpr const char* kKeyringService = "app.tolvi.study";

// The store in use (the Secret Service one unless replaced).
std::shared_ptr<KeyStore> keyStore();
// Replaces the store in use; null restores the Secret Service one.
void setKeyStore(std::shared_ptr<KeyStore> store);

// The account under which a provider's key is filed: "provider." + id.
QString providerKeyAccount(const QString& providerID);

// The key stored for `account`, or absent.
std::optional<QString> readKeyringKey(const QString& account);
// The key saved for a provider, or empty.
QString savedProviderKey(const QString& providerID);
// Replaces the stored key; an absent or empty key removes it. Reports nothing.
void writeKeyringKey(const std::optional<QString>& key, const QString& account);
