/*
 * Keeps one process-wide scale and derives drawn sizes from design sizes: lengths are rounded to
 * whole points, font sizes keep their fraction.
 */
#include "metrics.h"

#include <cmath>

namespace {
double g_scale = Metrics::kDefaultScale;
}

double currentUIScale() { return g_scale; }
void setCurrentUIScale(double scale) { g_scale = scale; }

namespace Metrics {

double roundPoint(double x) { return std::round(x); } // std::round takes halves away from zero

double scaledLength(double x, double scale) { return roundPoint(x * scale / kDefaultScale); }
double rowLength(double x, double scale) { return roundPoint(x * scale); }
double fontSize(double x, double scale) { return x * scale / kDefaultScale; }
double fontSizeScaled(double x, double scale) { return x * scale; }

ButtonMetrics buttonMetrics(bool compact, std::optional<double> height, double scale) {
    const double h = height.value_or(compact ? 30 : 34);
    // The padding rule looks at the unscaled height.
    const double padding = compact ? 10 : (h >= 38 ? 16 : 14);
    // At scale 1.3 the default height 34 is drawn as 38 (38.43 rounded), yet its padding is still
    // chosen as 14, drawn as 16.
    return {scaledLength(h, scale), scaledLength(padding, scale), fontSize(compact ? 14 : 15, scale)};
}

} // namespace Metrics
