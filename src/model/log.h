#pragma once
// The logging category of the model library.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcModel)
