/*
 * Defines the logging category that log.h declares for other files.
 */
#include "materials/log.h"

Q_LOGGING_CATEGORY(lcMaterials, "tolvi.materials")
