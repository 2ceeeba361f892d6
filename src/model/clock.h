#pragma once
// The program's clock. Everything that depends on "now" asks here, so tests can
// fix the time. Days are counted between local midnights, so a daylight-saving
// change never shifts a count of days.
#include <QDate>
#include <QDateTime>
#include <optional>

namespace Clock {
QDateTime now();
// Fix the clock at `t` (tests); std::nullopt returns to the system clock.
void setFixed(std::optional<QDateTime> t);
// Whole calendar days from the local date of `from` to the local date of `to`.
qint64 daysBetween(const QDateTime& from, const QDateTime& to);
// Local midnight that starts the day of `t`.
QDateTime startOfDay(const QDateTime& t);
// Names the system's time zone file in TZ when TZ is unset, so the C library
// does not look the zone up again on every local-time conversion (loading a
// large store converts hundreds of thousands of dates).
void pinLocalTimeZone();
} // namespace Clock
