#pragma once
// The Today page's log category ("tolvi.screens.today").
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcScreensToday)
