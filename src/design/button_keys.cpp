#include "button_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

ButtonKeys::ButtonKeys(QObject *button) : QObject(button) { button->installEventFilter(this); }

void ButtonKeys::setEnter(bool enter) {
    if (m_enter == enter) return;
    m_enter = enter;
    emit enterChanged();
}

bool ButtonKeys::eventFilter(QObject *watched, QEvent *event) {
    if (!m_enter) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (type == QEvent::ShortcutOverride) {
        // The focused button takes the key before any shortcut of the window
        // (a sheet's default action on Return): Return on "Cancel" cancels.
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        event->accept();
        return true;
    }
    QKeyEvent space(key->type(), Qt::Key_Space, key->modifiers(), QStringLiteral(" "), key->isAutoRepeat(),
                    ushort(key->count()));
    QCoreApplication::sendEvent(watched, &space);
    // A key the button does not take goes on to its parents as the key it was.
    event->setAccepted(space.isAccepted());
    return space.isAccepted();
}
