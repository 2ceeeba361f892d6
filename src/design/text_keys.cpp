/*
 * Filters the key events of the item it is attached to and turns Tab presses into focus moves
 * while the option is on. A key it doesn't act on, or a move with no target, goes on to the item
 * as usual.
 */
#include "text_keys.h"

#include <QKeyEvent>
#include <QQuickItem>

// The item is also the parent, so the filter is deleted along with it.
TextKeys::TextKeys(QObject *item) : QObject(item) { item->installEventFilter(this); }

void TextKeys::setTabMovesFocus(bool on) {
    if (m_tabMovesFocus == on) return;
    m_tabMovesFocus = on;
    emit tabMovesFocusChanged();
}

bool TextKeys::moveFocus(QQuickItem *item, bool forward) {
    if (!item) return false;
    QQuickItem *next = item->nextItemInFocusChain(forward);
    if (!next || next == item) return false;
    next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool TextKeys::eventFilter(QObject *watched, QEvent *event) {
    if (!m_tabMovesFocus) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (type == QEvent::ShortcutOverride) return false;
    // Going back can arrive as Backtab or as Tab with Shift; both count as backward.
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    if (!moveFocus(qobject_cast<QQuickItem *>(watched), forward)) return false;
    event->accept();
    return true;
}
