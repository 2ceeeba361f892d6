#include "design_log.h"

Q_LOGGING_CATEGORY(lcDesign, "tolvi.design")
