#include "materials/calendar_export.h"

#include "model/clock.h"
#include "model/private_files.h"
#include "model/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimeZone>
#include <QUuid>

#include <libical/ical.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

const QString kCalendarName = QStringLiteral("Tolvi Study");

struct ComponentFreer {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFreer>;

[[noreturn]] void throwFileError(const QFileDevice& file, const QString& failure)
{
    throw SystemError(SystemError::Domain::file, file.error(), failure + QStringLiteral(": ") + file.errorString());
}

icaltimetype utcTime(const QDateTime& time)
{
    return icaltime_from_timet_with_zone(time.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
}

QDateTime toDateTime(const icaltimetype& time)
{
    const QDate date(time.year, time.month, time.day);
    const QTime clock = time.is_date ? QTime(0, 0) : QTime(time.hour, time.minute, time.second);
    if (icaltime_is_utc(time))
        return QDateTime(date, clock, QTimeZone::utc());
    if (const char* zone = icaltime_get_tzid(time)) {
        const QTimeZone named(zone);
        if (named.isValid())
            return QDateTime(date, clock, named);
    }
    return QDateTime(date, clock);  // floating: this computer's time
}

// A new calendar holding only its own description.
Component emptyCalendar()
{
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Tolvi Study//Study plan//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    const QByteArray name = kCalendarName.toUtf8();
    icalcomponent_add_property(calendar.get(), icalproperty_new_name(name.constData()));
    icalproperty* shownName = icalproperty_new_x(name.constData());
    icalproperty_set_x_name(shownName, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), shownName);
    icalcomponent_add_property(calendar.get(), icalproperty_new_color("gold"));
    return calendar;
}

// The calendar as it stands in the file; none when there is no file or it
// does not hold a calendar (it is then written anew).
Component storedCalendar(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throwFileError(file, QStringLiteral("Couldn't read the calendar file “Tolvi Study.ics”"));
    const QByteArray bytes = file.readAll();
    Component parsed(icalparser_parse_string(bytes.constData()));
    if (!parsed || icalcomponent_isa(parsed.get()) != ICAL_VCALENDAR_COMPONENT)
        return {};
    return parsed;
}

void save(const QString& path, icalcomponent* calendar)
{
    char* text = icalcomponent_as_ical_string_r(calendar);
    const QByteArray bytes(text);
    icalmemory_free_buffer(text);
    replaceFile(path, bytes, QStringLiteral("Couldn't write the calendar file “Tolvi Study.ics”"));
}

// Whether `event` takes place (in part) within [from, to).
bool overlaps(icalcomponent* event, const QDateTime& from, const QDateTime& to)
{
    const icaltimetype start = icalcomponent_get_dtstart(event);
    if (icaltime_is_null_time(start))
        return false;
    const QDateTime begins = toDateTime(start);
    const icaltimetype end = icalcomponent_get_dtend(event);
    const QDateTime ends = icaltime_is_null_time(end) ? begins : toDateTime(end);
    return begins < to && (ends > from || begins >= from);
}

// The event's id stays the same for the same block on the same date, so a
// subscribed calendar updates its event instead of adding another.
QByteArray eventId(const Planner::Day& day, const Planner::Item& item)
{
    static const QUuid space = QUuid::fromString(QStringLiteral("{5b0c7d7e-3f41-4b8e-9d2a-6f1e0c4a9b31}"));
    // The item's own id begins with the day's index within the plan, which
    // changes with the plan's first day; the date takes its place.
    const QString withinDay = item.id.section(QLatin1Char('-'), 1);
    const QString key = day.date.date().toString(Qt::ISODate) + QLatin1Char('/') + withinDay;
    return QUuid::createUuidV5(space, key).toString(QUuid::WithoutBraces).toUtf8() + "@tolvi.study";
}

icalcomponent* newEvent(const Planner::Day& day, const Planner::Item& item, const QDateTime& start,
                        const QDateTime& end, const QDateTime& stamp)
{
    icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_set_uid(event, eventId(day, item).constData());
    icalcomponent_set_dtstamp(event, utcTime(stamp));
    icalcomponent_set_dtstart(event, utcTime(start));
    icalcomponent_set_dtend(event, utcTime(end));
    const QByteArray title = (item.subjectName + QStringLiteral(": ") + item.label).toUtf8();
    icalcomponent_set_summary(event, title.constData());
    return event;
}

// Where the day's first block begins: `startHour` o'clock that day, or the
// start of the day when that time does not exist.
QDateTime firstStart(const Planner::Day& day, int startHour)
{
    const QTime hour(startHour, 0);
    if (!hour.isValid())
        return day.date;
    const QTimeZone zone = day.date.timeZone();
    // The wall-clock time read as UTC; each offset in use around it gives an
    // instant, and the earliest that shows that time is the first of repeated
    // times (Qt takes the later one).
    const QDateTime wall(day.date.date(), hour, Qt::UTC);
    std::optional<QDateTime> first;
    for (const qint64 around : {-86400, 0, 86400}) {
        const int offset = zone.offsetFromUtc(wall.addSecs(around));
        const QDateTime instant = wall.addSecs(-offset);
        if (zone.offsetFromUtc(instant) == offset && (!first || instant < *first))
            first = instant;
    }
    if (first)
        return first->toTimeZone(zone);
    // A time skipped by a clock change: the first time that exists after it.
    const QTimeZone::OffsetData change = zone.nextTransition(wall.addSecs(-86400));
    return change.atUtc.isValid() ? change.atUtc.toTimeZone(zone) : day.date;
}

}  // namespace

QString studyCalendarPath()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("Tolvi Study/Tolvi Study.ics"));
}

QString ensureStudyCalendar()
{
    const QString path = studyCalendarPath();
    if (!QFile::exists(path))
        save(path, emptyCalendar().get());
    return path;
}

QCoro::Task<int> syncPlanToCalendar(QList<Planner::Day> days, int startHour)
{
    const QString path = ensureStudyCalendar();
    if (days.isEmpty())
        co_return 0;

    // A calendar of the program's own description, with everything of the
    // stored one except its events inside the planned range.
    Component calendar = emptyCalendar();
    const QDateTime from = days.first().date;
    const QDateTime to = days.last().date.addSecs(86400);
    if (Component stored = storedCalendar(path)) {
        std::vector<icalcomponent*> kept;
        for (icalcomponent* part = icalcomponent_get_first_component(stored.get(), ICAL_ANY_COMPONENT); part;
             part = icalcomponent_get_next_component(stored.get(), ICAL_ANY_COMPONENT)) {
            if (icalcomponent_isa(part) != ICAL_VEVENT_COMPONENT || !overlaps(part, from, to))
                kept.push_back(part);
        }
        for (icalcomponent* part : kept) {
            icalcomponent_remove_component(stored.get(), part);
            icalcomponent_add_component(calendar.get(), part);
        }
    }

    const QDateTime stamp = Clock::now();
    int count = 0;
    for (const Planner::Day& day : days) {
        QDateTime cursor = firstStart(day, startHour);
        for (const Planner::Item& item : day.items) {
            const QDateTime end = cursor.addSecs(item.minutes * 60);
            icalcomponent_add_component(calendar.get(), newEvent(day, item, cursor, end, stamp));
            cursor = end;
            ++count;
        }
    }
    save(path, calendar.get());
    co_return count;
}
