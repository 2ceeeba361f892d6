/*
 * Describes two record classes through EntityBuilder, pairing each field name with the member that
 * holds it. Each entityType() builds its description once and hands out that same object
 * afterwards, also through the entity() overrides in the header. A member added there with a field
 * macro needs its own line here to be part of the description.
 */
#include "ai_records.h"

const EntityType& AIUsage::entityType() {
    // A function-local static is built on the first call, and concurrent first calls wait for it,
    // so the returned reference stays valid. The second index names task before date, the order
    // that suits picking one task and then a range of dates.
    static const EntityType type = EntityBuilder<AIUsage>(QStringLiteral("AIUsage"))
                                       .field(QStringLiteral("date"), &AIUsage::m_date)
                                       .field(QStringLiteral("providerID"), &AIUsage::m_providerID)
                                       .field(QStringLiteral("model"), &AIUsage::m_model)
                                       .field(QStringLiteral("task"), &AIUsage::m_task)
                                       .field(QStringLiteral("inputTokens"), &AIUsage::m_inputTokens)
                                       .field(QStringLiteral("outputTokens"), &AIUsage::m_outputTokens)
                                       .field(QStringLiteral("cachedTokens"), &AIUsage::m_cachedTokens)
                                       .field(QStringLiteral("costUSD"), &AIUsage::m_costUSD)
                                       .field(QStringLiteral("subscription"), &AIUsage::m_subscription)
                                       .field(QStringLiteral("milliseconds"), &AIUsage::m_milliseconds)
                                       .field(QStringLiteral("success"), &AIUsage::m_success)
                                       .field(QStringLiteral("userRating"), &AIUsage::m_userRating)
                                       .field(QStringLiteral("cacheHit"), &AIUsage::m_cacheHit)
                                       .onDemand()
                                       .index({QStringLiteral("date")})
                                       .index({QStringLiteral("task"), QStringLiteral("date")})
                                       .build();
    return type;
}

const EntityType& CachedResponse::entityType() {
    // text goes through lazyField to match its TL_LAZY_FIELD declaration, so change the two
    // together.
    static const EntityType type = EntityBuilder<CachedResponse>(QStringLiteral("CachedResponse"))
                                       .field(QStringLiteral("key"), &CachedResponse::m_key, true)
                                       .lazyField(QStringLiteral("text"), &CachedResponse::m_text)
                                       .field(QStringLiteral("createdAt"), &CachedResponse::m_createdAt)
                                       .onDemand()
                                       .build();
    return type;
}
