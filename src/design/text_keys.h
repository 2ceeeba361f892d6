#pragma once
// Tab and Shift+Tab leave a multi-line text field for the next (or the
// previous) control instead of typing a tab character into the text, so
// every control after a text area stays in reach of the keyboard. A text
// area opts in with `TextKeys.tabMovesFocus: true`; the attached object
// watches its key events. Tab with Ctrl, Alt or Meta is left to the field.
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

class TextKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("TextKeys is an attached property")
    QML_ATTACHED(TextKeys)
    Q_PROPERTY(bool tabMovesFocus READ tabMovesFocus WRITE setTabMovesFocus NOTIFY tabMovesFocusChanged FINAL)
public:
    explicit TextKeys(QObject *item);
    static TextKeys *qmlAttachedProperties(QObject *item) { return new TextKeys(item); }

    bool tabMovesFocus() const { return m_tabMovesFocus; }
    void setTabMovesFocus(bool on);

    // Gives the keyboard focus to the control before or after `item` in the
    // window's Tab order; false when there is none but `item` itself.
    static bool moveFocus(QQuickItem *item, bool forward);

signals:
    void tabMovesFocusChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_tabMovesFocus = false;
};
