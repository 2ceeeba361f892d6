#pragma once
// The design library's log category.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDesign)
