/*
 * Turns the priority enum into value and label pairs for a picker, and answers for single raw
 * values by parsing them on each call.
 */
#include "screens/subject/priorities.h"

#include "model/enums.h"

#include <QVariantMap>

QVariantList Priorities::options() {
    QVariantList out;
    for (const auto& [priority, raw] : EnumCases<Priority>::all())
        out << QVariantMap{{QStringLiteral("value"), QString::fromLatin1(raw)},
                           {QStringLiteral("label"), Enums::label(priority)}};
    return out;
}

QString Priorities::label(const QString& raw) {
    const auto priority = parseEnum<Priority>(raw);
    return priority ? Enums::label(*priority) : QStringLiteral("Auto");
}

// A text that is no priority parses to an empty value, which equals no priority, so the answer is
// false.
bool Priorities::mustKnow(const QString& raw) { return parseEnum<Priority>(raw) == Priority::mustKnow; }
