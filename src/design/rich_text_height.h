#pragma once
// The height a rich text will take before the page has measured it, so the
// view reserves its space at once and does not jump when the page reports.
//
// A text the page has measured before (at the same size and width) gets its
// measured height back; any other gets an estimate that follows the page's
// own style sheet (render.css): Markdown blocks with their margins, lines
// wrapped in the page's font, formulas, plots and diagrams by their kind.
#include <QString>

#include <optional>

namespace RichTextHeight {

// The content height in CSS pixels (without the view's 2 points) of `text`
// drawn at `px` into `width` pixels; 0 for an empty text.
double estimate(const QString &text, double px, double width);

// Heights the page measured, kept for the last texts shown (main thread only).
std::optional<double> measured(const QString &text, double px, double width);
void remember(const QString &text, double px, double width, double height);

} // namespace RichTextHeight
