#include "text_end_key.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

TextEndKey::TextEndKey(QObject* parent) : QObject(parent) {}

TextEndKey::~TextEndKey() {
    if (m_window) m_window->removeEventFilter(this);
}

void TextEndKey::setWindow(QQuickWindow* window) {
    if (window == m_window) return;
    if (m_window) m_window->removeEventFilter(this);
    m_window = window;
    if (m_window) m_window->installEventFilter(this);
    emit windowChanged();
}

void TextEndKey::setSequence(const QString& text) {
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (sequence == m_sequence) return;
    m_sequence = sequence;
    emit sequenceChanged();
}

void TextEndKey::setEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    emit enabledChanged();
}

bool TextEndKey::caretAtEnd(const QQuickItem* item) {
    if (!item) return false;
    // Text inputs and text edits alike: both tell their caret and length.
    const QVariant caret = item->property("cursorPosition");
    const QVariant length = item->property("length");
    if (!caret.isValid() || !length.isValid()) return false;
    return caret.toInt() >= length.toInt();
}

bool TextEndKey::eventFilter(QObject* watched, QEvent* event) {
    // Before a key reaches the shortcuts, the focused item is asked whether
    // it wants the key itself; a text field at its end is not asked, so the
    // window's shortcut takes it.
    if (event->type() != QEvent::ShortcutOverride || !m_enabled || m_sequence.isEmpty() || watched != m_window)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (QKeySequence(key->keyCombination()) != m_sequence || !caretAtEnd(m_window->activeFocusItem()))
        return QObject::eventFilter(watched, event);
    event->ignore();
    return true;
}
