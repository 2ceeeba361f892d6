#pragma once
// The menu commands and their keyboard shortcuts. Every command only changes
// the window state; the root view shows the result.
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppState;

struct AppCommand {
    QString id;      // "settings", "newSubject", "quickCapture", "studyNow", "search", "toggleSidebar", "today", …
    QString menu;    // "Tolvi Study", "File" or "Study"
    QString title;   // interface-text key
    QList<QKeySequence> keys; // the first is the one shown
    bool dividerBefore = false;
};

// The commands in menu order.
const QList<AppCommand>& appCommands();
// Runs the command `id` on `state`; false for an unknown id.
bool runAppCommand(const QString& id, AppState& state);
// The shortcut of a command as the interface shows it ("Ctrl+K"), or "".
QString shortcutText(const QString& id);

// The commands for QML: the menu's rows and the shortcuts bound to `state`.
class AppCommands : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppState* appState READ state WRITE setState NOTIFY stateChanged)
    // One map per command: id, menu, title (localized), shortcut (shown text),
    // sequences (every key sequence as portable text), dividerBefore.
    Q_PROPERTY(QVariantList commands READ commands CONSTANT)
public:
    explicit AppCommands(QObject* parent = nullptr) : QObject(parent) {}
    AppState* state() const { return m_state; }
    void setState(AppState* state);
    QVariantList commands() const;
    Q_INVOKABLE bool trigger(const QString& id);
    Q_INVOKABLE QString shortcut(const QString& id) const { return shortcutText(id); }

signals:
    void stateChanged();

private:
    AppState* m_state = nullptr;
};
