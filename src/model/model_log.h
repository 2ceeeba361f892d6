#pragma once
// The model library's log category ("tolvi.model").
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcModel)
