#pragma once
// Plain value records stored inside other records as JSON: a turn of a tutor
// conversation, a marking point of a question and the points an answer got for
// one criterion.
//
// `decode` reads the strict JSON form: every key is required with its type,
// other keys are ignored. `fromJson` is what the store uses for the lists it
// wrote itself.
#include <QHashFunctions>
#include <QJsonObject>
#include <QString>
#include <QUuid>
#include <optional>

// Parses the standard 36-character UUID text (either case, no braces).
std::optional<QUuid> parseUuidText(const QString& text);

struct ChatTurn {
    QString role;  // "user" or "assistant"
    QString text;

    QJsonObject toJson() const;
    static std::optional<ChatTurn> decode(const QJsonObject& o);
    static ChatTurn fromJson(const QJsonObject& o) { return decode(o).value_or(ChatTurn{}); }
    // How a prompt names the speaker: "Student" for the user, "Tutor" for any other role.
    QString speaker() const;
    friend bool operator==(const ChatTurn&, const ChatTurn&) = default;
};

struct SchemePoint {
    QUuid id = QUuid::createUuid();
    QString criterion;
    double points = 0;

    QJsonObject toJson() const;
    static std::optional<SchemePoint> decode(const QJsonObject& o);
    static SchemePoint fromJson(const QJsonObject& o) { return decode(o).value_or(SchemePoint{}); }
    friend bool operator==(const SchemePoint&, const SchemePoint&) = default;
};

struct PointAward {
    QString criterion;
    double awarded = 0;
    double max = 0;
    QString comment;

    QJsonObject toJson() const;
    static std::optional<PointAward> decode(const QJsonObject& o);
    static PointAward fromJson(const QJsonObject& o) { return decode(o).value_or(PointAward{}); }
    friend bool operator==(const PointAward&, const PointAward&) = default;
};

size_t qHash(const ChatTurn& t, size_t seed = 0);
size_t qHash(const SchemePoint& p, size_t seed = 0);
size_t qHash(const PointAward& a, size_t seed = 0);
