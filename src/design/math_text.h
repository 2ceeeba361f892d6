#pragma once
// One paragraph of AI text as the native views draw it: inline Markdown
// (strong, emphasis, inline code, links, strikethrough; no block structure,
// line breaks kept) with the maths operators set apart.
#include <QColor>
#include <QString>

// The twelve characters drawn in a heavy font: · ⋅ × ÷ ± ∓ ≤ ≥ ≠ ≈ ∘ ∙
const QString &mathSymbols();

// Puts a thin space (U+2009) on each side of "·", "⋅", "×" or "÷" standing
// directly between two characters that are not white space. Every Unicode
// space counts as white space: a no-break or thin space beside the operator
// keeps it as written.
QString spaceMathOperators(const QString &text);

// The Qt rich-text (HTML) form of `text` at the base size `size` (design
// points) and interface scale `scale`: operators spaced, inline Markdown
// applied, every maths symbol in a heavy sans-serif at size × 1.08 × scale
// pixels. Links keep only http, https and mailto targets and are drawn in
// `linkColor` when one is given; unmatched delimiters stay as written.
QString renderMathText(const QString &text, double size, double scale, const QColor &linkColor = QColor());
