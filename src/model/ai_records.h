/*
 * Declares two records whose fields come from macros; each class adds constructors and an entity()
 * override that leads from an object to the type description shared by its class.
 */
#pragma once
// The log of AI work and the answer cache. Only the AI router writes them.
#include "clock.h"
#include "record.h"

class AIUsage : public Record {
    TL_FIELD(QDateTime, date, setDate, Clock::now())
    TL_FIELD(QString, providerID, setProviderID)
    TL_FIELD(QString, model, setModel)
    TL_FIELD(QString, task, setTask)
    TL_FIELD(qint64, inputTokens, setInputTokens, 0)
    TL_FIELD(qint64, outputTokens, setOutputTokens, 0)
    TL_FIELD(qint64, cachedTokens, setCachedTokens, 0)
    TL_FIELD(double, costUSD, setCostUSD, 0.0)
    TL_FIELD(bool, subscription, setSubscription, false)
    TL_FIELD(qint64, milliseconds, setMilliseconds, 0)
    TL_FIELD(bool, success, setSuccess, true)
    TL_FIELD(qint64, userRating, setUserRating, 0)
    TL_FIELD(bool, cacheHit, setCacheHit, false)
public:
    AIUsage() = default;
    // Fills the members directly rather than through the setters; the rest keep their defaults, so
    // a new entry counts as a success with zero tokens and zero cost until told otherwise.
    AIUsage(const QString& providerID, const QString& model, const QString& task) {
        m_providerID = providerID;
        m_model = model;
        m_task = task;
    }
    // cachedTokens is left out of the sum: 1200 in, 300 out and 1000 cached gives 1500.
    qint64 totalTokens() const { return m_inputTokens + m_outputTokens; }
    static const EntityType& entityType();
    const EntityType& entity() const override { return entityType(); }
};

class CachedResponse : public Record {
    TL_FIELD(QString, key, setKey)
    TL_LAZY_FIELD(QString, text, setText)
    TL_FIELD(QDateTime, createdAt, setCreatedAt, Clock::now())
public:
    CachedResponse() = default;
    CachedResponse(const QString& key, const QString& text) {
        m_key = key;
        m_text = text;
    }
    static const EntityType& entityType();
    const EntityType& entity() const override { return entityType(); }
};
