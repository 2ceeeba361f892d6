#pragma once
// The onboarding screens' log category ("tolvi.screens.onboarding").
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcScreensOnboarding)
