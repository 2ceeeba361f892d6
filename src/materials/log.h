#pragma once
// The logging category of the material readers and the import.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMaterials)
