/*
 * Defines the category under which the model sources log their messages.
 */
#include "model/log.h"

Q_LOGGING_CATEGORY(lcModel, "tolvi.model")
