#pragma once
// The application library's log category ("tolvi.app").
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcApp)
