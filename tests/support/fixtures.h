#pragma once
// What a screen's Quick test starts from: the window's context over a fresh
// store in memory (the demo library, or only the default records), and
// pictures of windows. SlotHarness.qml loads any slot with such a context.
#include "shell/screen_context.h"

#include <QObject>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQml/qqmlregistration.h>

class Fixtures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit Fixtures(QObject* parent = nullptr) : QObject(parent) {}

    // A context over the demo library (onboarded) with `documents` generated
    // study documents added to it, and its own window state.
    Q_INVOKABLE ScreenContext* demoContext(int documents = 0);
    // A context over a store with its default records and no subject.
    Q_INVOKABLE ScreenContext* emptyContext();
    // The oldest subject by creation date (archived ones included), as the
    // launch switch "--open=" picks it; 0 when there is none.
    Q_INVOKABLE double oldestSubjectID(ScreenContext* context);
    // The first concept of the subject's map, in map order; 0 when it has none.
    Q_INVOKABLE double firstConceptID(ScreenContext* context, double subjectID);
    // Adds a summary of the oldest subject with this title and text, saved; its id.
    Q_INVOKABLE double addDocument(ScreenContext* context, const QString& title, const QString& markdown);
    // A path named `name` in a folder of the test's own, removed when the test ends.
    Q_INVOKABLE QString scratchPath(const QString& name);
    // The value of an environment variable of the test ("" when unset).
    Q_INVOKABLE QString environment(const QString& name);
    // The text of a UTF-8 file ("" when it can't be read).
    Q_INVOKABLE QString fileText(const QString& path);
    // The first value of the first row `sql` gives on the store file at
    // `path`, read through a connection of its own (what the next launch would
    // read); undefined when there is no row or the query fails.
    Q_INVOKABLE QVariant queryStoreFile(const QString& path, const QString& sql);
    // Saves the picture of the item's window as "<name>.png" in the test's
    // picture folder; returns the path, or "" when nothing was written.
    Q_INVOKABLE QString savePng(QQuickItem* item, const QString& name);

private:
    QTemporaryDir m_scratch;
};
