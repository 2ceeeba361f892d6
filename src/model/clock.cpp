/*
 * Answers time questions from one replaceable source, with day arithmetic done on local dates.
 */
#include "clock.h"

#include <QFile>
#include <ctime>

namespace {
std::optional<QDateTime>& fixedTime() {
    static std::optional<QDateTime> t;
    return t;
}
} // namespace

namespace Clock {
QDateTime now() {
    if (fixedTime()) return *fixedTime();
    return QDateTime::currentDateTime();
}

void setFixed(std::optional<QDateTime> t) { fixedTime() = std::move(t); }

qint64 daysBetween(const QDateTime& from, const QDateTime& to) {
    // Dates are compared, not hours: 23:50 to 00:10 the next day gives 1.
    return from.toLocalTime().date().daysTo(to.toLocalTime().date());
}

QDateTime startOfDay(const QDateTime& t) { return t.toLocalTime().date().startOfDay(); }

void pinLocalTimeZone() {
    if (!qEnvironmentVariableIsEmpty("TZ")) return;
    if (!QFile::exists(QStringLiteral("/etc/localtime"))) return;
    qputenv("TZ", ":/etc/localtime");
    // Makes the C library read the TZ value just set.
    tzset();
}
} // namespace Clock
