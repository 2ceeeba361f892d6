#pragma once
// The settings screens' log category ("tolvi.screens.settings").
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcScreensSettings)
