/*
 * Cross-casts an exception to find its display text; SystemError keeps a UTF-8 copy so what()'s
 * pointer stays valid.
 */
#include "model/errors.h"

QString userMessage(const std::exception& error)
{
    if (const auto* shown = dynamic_cast<const UserFacingError*>(&error))
        return shown->message();
    return QString::fromUtf8(error.what());
}

SystemError::SystemError(Domain domain, int code, const QString& message)
    : m_domain(domain), m_code(code), m_message(message), m_what(message.toUtf8())
{
}
