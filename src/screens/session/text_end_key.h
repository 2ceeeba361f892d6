#pragma once
// A window-wide key of the session that a focused text field would take for
// itself (Ctrl+Right moves the caret by a word): while the caret stands at
// the end of the field's text, with nothing left to move over, the field
// gives the key up and the window's shortcut for it runs. Anywhere else in
// the text the field keeps the key as usual.
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

class TextEndKey : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged FINAL)
    Q_PROPERTY(QString sequence READ sequence WRITE setSequence NOTIFY sequenceChanged FINAL)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)

public:
    explicit TextEndKey(QObject* parent = nullptr);
    ~TextEndKey() override;

    QQuickWindow* window() const { return m_window; }
    void setWindow(QQuickWindow* window);
    // In the portable form, "Ctrl+Right".
    QString sequence() const { return m_sequence.toString(QKeySequence::PortableText); }
    void setSequence(const QString& sequence);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Whether `item` is a text field whose caret is at the end of its text.
    static bool caretAtEnd(const QQuickItem* item);

signals:
    void windowChanged();
    void sequenceChanged();
    void enabledChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QQuickWindow> m_window;
    QKeySequence m_sequence;
    bool m_enabled = true;
};
