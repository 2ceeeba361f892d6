#pragma once
// One line of text with its TeX maths written as plain characters, for the
// places that show a short label in a plain text (lists, rows): "$u \cdot v$"
// reads "u · v", "$x^{2}$" reads "x²", "$\frac{a}{b}$" reads "a/b". Commands
// it does not know keep their name without the backslash; the delimiters
// ($, $$, \( \), \[ \]) and grouping braces go.
#include <QString>

QString plainMathsLine(const QString &text);
