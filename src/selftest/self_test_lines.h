#pragma once
// How values are written in the self-tests' lines.
#include <QElapsedTimer>
#include <QString>

#include <cmath>

// Whole seconds since the timer started, the fraction dropped.
inline qint64 wholeSeconds(const QElapsedTimer& timer) { return timer.elapsed() / 1000; }

inline QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// A share (0.25) as whole percent (25), the fraction dropped.
inline qint64 percentText(double share) { return qint64(std::trunc(share * 100)); }
