/*
 * Defines the logging category that importing writes its messages to.
 */
#include "exchange/log.h"

Q_LOGGING_CATEGORY(lcExchange, "tolvi.exchange")
