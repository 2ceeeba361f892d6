#pragma once
// The study priorities as the priority badge and picker offer them: in the
// order auto, skip, low, normal, high, must-know, each with its label.
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Priorities : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // [{ value: raw value, label: localized label }], in the picker's order.
    Q_PROPERTY(QVariantList options READ options CONSTANT FINAL)
public:
    explicit Priorities(QObject* parent = nullptr) : QObject(parent) {}
    static QVariantList options();
    // The label of a raw value; "Auto" for a text that is no priority.
    Q_INVOKABLE static QString label(const QString& raw);
    // Whether the raw value is must-know (the badge's accent tone).
    Q_INVOKABLE static bool mustKnow(const QString& raw);
};
