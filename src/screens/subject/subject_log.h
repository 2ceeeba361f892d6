#pragma once
// The subject screens' log category ("tolvi.screens.subject").
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcScreensSubject)
