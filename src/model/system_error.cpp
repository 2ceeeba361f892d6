/*
 * Keeps a UTF-8 copy of the message, so the pointer from what() stays valid while the error
 * exists.
 */
#include "model/system_error.h"

SystemError::SystemError(Domain domain, int code, const QString& message)
    : m_domain(domain), m_code(code), m_message(message), m_what(message.toUtf8())
{
}
