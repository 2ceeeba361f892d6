#pragma once
// The interface scale and the sizes that follow it. Design sizes are given at
// the default scale 1.15; the student's "Text size" picks 1.0, 1.15 or 1.3.

#include <optional>

// The process-wide interface scale (1.15 until the root view writes it).
double currentUIScale();
void setCurrentUIScale(double scale);

namespace Metrics {

inline constexpr double kDefaultScale = 1.15;

// Rounds to a whole point, halves away from zero.
double roundPoint(double x);

// A component length: x × scale ÷ 1.15, rounded to a whole point.
double scaledLength(double x, double scale = currentUIScale());
// A length scaled without the division: x × scale, rounded (list rows).
double rowLength(double x, double scale = currentUIScale());
// Font sizes, unrounded: x × scale ÷ 1.15 (the common form), and x × scale.
double fontSize(double x, double scale = currentUIScale());
double fontSizeScaled(double x, double scale = currentUIScale());

// The drawn height, side padding and label size of a text button.
struct ButtonMetrics {
    double height = 0;
    double padding = 0;
    double fontSize = 0;
};
// `height` is the explicit height before scaling (none: 30 compact, 34 else).
ButtonMetrics buttonMetrics(bool compact, std::optional<double> height, double scale = currentUIScale());

} // namespace Metrics
