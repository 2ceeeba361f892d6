#pragma once
// The AI library's log category ("tolvi.ai").
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAI)
