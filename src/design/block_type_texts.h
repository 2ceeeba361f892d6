#pragma once
// The texts of the study block types as the chips that pick them show them
// (the session setup's mode mix, a study profile's favourite methods): the
// label, the tooltip, whether the block runs without an AI, and the types
// offered (every one but the break).
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class BlockTypes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList offered READ offered CONSTANT FINAL)
public:
    explicit BlockTypes(QObject* parent = nullptr) : QObject(parent) {}

    // Every block type's raw value but "pause", in declaration order.
    static QStringList offered();
    // The label, in the interface language; the raw text for no block type.
    Q_INVOKABLE static QString label(const QString& blockType);
    // The tooltip: the type's blurb, and for a type that needs no AI the
    // sentence saying it costs no tokens.
    Q_INVOKABLE static QString help(const QString& blockType);
    // False for the types that run on this computer alone (flashcards,
    // review, pause); true for any other text.
    Q_INVOKABLE static bool needsAI(const QString& blockType);
    // The selection with `blockType` removed when it holds it, else added at
    // the end; the order of the rest is kept.
    Q_INVOKABLE static QStringList toggled(const QStringList& selection, const QString& blockType);
};
