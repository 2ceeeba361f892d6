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
    if (!m_enter || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    QKeyEvent space(key->type(), Qt::Key_Space, key->modifiers(), QStringLiteral(" "), key->isAutoRepeat(),
                    ushort(key->count()));
    QCoreApplication::sendEvent(watched, &space);
    // A key the button does not take goes on to its parents as the key it was.
    event->setAccepted(space.isAccepted());
    return space.isAccepted();
}
