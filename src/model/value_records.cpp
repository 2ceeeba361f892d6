/*
 * Turns the value records into JSON objects and back. Decoding reads each key through a typed
 * helper and builds the record only when every key was there with its type, so a caller gets a
 * whole record or none.
 */
#include "value_records.h"

#include "record.h"

#include <QRegularExpression>

// The pattern is tested first because QUuid::fromString also takes text in braces and answers bad
// text with a null UUID, not with a failure. The all-zero UUID in the right form therefore still
// counts as parsed.
std::optional<QUuid> parseUuidText(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    if (!form.match(text).hasMatch()) return std::nullopt;
    return QUuid::fromString(text);
}

namespace {
// A key that is absent reads as an undefined value, which is not a string, so absent and wrongly
// typed keys both give nullopt. An empty string is accepted.
std::optional<QString> stringKey(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString()) return std::nullopt;
    return v.toString();
}
// A number written as a string, such as "2", is refused; nothing is converted.
std::optional<double> numberKey(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble()) return std::nullopt;
    return v.toDouble();
}
} // namespace

QJsonObject ChatTurn::toJson() const { return {{"role", role}, {"text", text}}; }

std::optional<ChatTurn> ChatTurn::decode(const QJsonObject& o) {
    const auto role = stringKey(o, "role");
    const auto text = stringKey(o, "text");
    if (!role || !text) return std::nullopt;
    return ChatTurn{*role, *text};
}

QString ChatTurn::speaker() const {
    return role == QLatin1String("user") ? QStringLiteral("Student") : QStringLiteral("Tutor");
}

QJsonObject SchemePoint::toJson() const { return {{"id", uuidText(id)}, {"criterion", criterion}, {"points", points}}; }

std::optional<SchemePoint> SchemePoint::decode(const QJsonObject& o) {
    const auto idText = stringKey(o, "id");
    // Absent and malformed ids both leave this empty, so one test below rejects either.
    const auto id = idText ? parseUuidText(*idText) : std::nullopt;
    const auto criterion = stringKey(o, "criterion");
    const auto points = numberKey(o, "points");
    if (!id || !criterion || !points) return std::nullopt;
    return SchemePoint{*id, *criterion, *points};
}

QJsonObject PointAward::toJson() const {
    return {{"criterion", criterion}, {"awarded", awarded}, {"max", max}, {"comment", comment}};
}

std::optional<PointAward> PointAward::decode(const QJsonObject& o) {
    const auto criterion = stringKey(o, "criterion");
    const auto awarded = numberKey(o, "awarded");
    const auto max = numberKey(o, "max");
    const auto comment = stringKey(o, "comment");
    if (!criterion || !awarded || !max || !comment) return std::nullopt;
    return PointAward{*criterion, *awarded, *max, *comment};
}

// The hashes take the same fields as the defaulted operator==, so equal records hash alike.
size_t qHash(const ChatTurn& t, size_t seed) { return qHashMulti(seed, t.role, t.text); }
size_t qHash(const SchemePoint& p, size_t seed) { return qHashMulti(seed, p.id, p.criterion, p.points); }
size_t qHash(const PointAward& a, size_t seed) { return qHashMulti(seed, a.criterion, a.awarded, a.max, a.comment); }
