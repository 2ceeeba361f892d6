#pragma once
// An in-memory key store that tests put in place of the user's keyring.
#include "ai/key_store.h"

#include <QMap>

class MemoryKeyStore : public KeyStore {
public:
    QCoro::Task<std::optional<QString>> read(QString account) override
    {
        ++reads;
        if (!items.contains(account))
            co_return std::nullopt;
        co_return items.value(account);
    }
    QCoro::Task<> remove(QString account) override
    {
        items.remove(account);
        co_return;
    }
    QCoro::Task<> add(QString account, QString key) override
    {
        // The keyring refuses a second item for an account; so does the double.
        if (!items.contains(account))
            items.insert(account, key);
        ++adds;
        co_return;
    }

    QMap<QString, QString> items;
    int reads = 0;
    int adds = 0;
};

// Installs a fresh in-memory store for the life of the object.
class ScopedMemoryKeyStore {
public:
    ScopedMemoryKeyStore() : store(std::make_shared<MemoryKeyStore>()) { setKeyStore(store); }
    ~ScopedMemoryKeyStore() { setKeyStore(nullptr); }
    MemoryKeyStore* operator->() { return store.get(); }
    std::shared_ptr<MemoryKeyStore> store;
};
