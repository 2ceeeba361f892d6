#pragma once
// Return and the keypad Enter press a button as Space does: the button goes
// down on the key press and is clicked on its release. A design button opts
// in with `ButtonKeys.enter: true`; the attached object watches the button's
// key events and hands those two keys on to it as Space, so the button's own
// Space handling (pressed look, click, auto-repeat) serves both. A Keys
// handler on such a button sees Space in their place. The focused button
// takes the two keys before the window's shortcuts (a default action on
// Return); with Ctrl or another modifier they stay the shortcuts'.
#include <QObject>
#include <QtQml/qqmlregistration.h>

class ButtonKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ButtonKeys is an attached property")
    QML_ATTACHED(ButtonKeys)
    Q_PROPERTY(bool enter READ enter WRITE setEnter NOTIFY enterChanged FINAL)
public:
    explicit ButtonKeys(QObject *button);
    static ButtonKeys *qmlAttachedProperties(QObject *button) { return new ButtonKeys(button); }

    bool enter() const { return m_enter; }
    void setEnter(bool enter);

signals:
    void enterChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_enter = false;
};
