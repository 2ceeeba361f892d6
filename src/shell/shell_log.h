#pragma once
// The shell library's log category ("tolvi.shell").
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcShell)
