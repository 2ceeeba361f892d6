#pragma once
// The logging category of the subject files library.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcExchange)
