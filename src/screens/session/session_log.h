#pragma once
// The study session screens' log category ("tolvi.screens.session").
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcScreensSession)
