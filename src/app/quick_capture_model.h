#pragma once
// The quick-capture sheet's rules: the note, the subject chips (not archived,
// oldest first, following the store), the chip picked in advance from the
// open subject page, Save only for a note that is not blank, and saving: a
// save that fails says why and keeps the sheet open with the note.
#include "shell/screen_model.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Capture;

class QuickCaptureModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // QML reads the identifier as a number (exact up to 2^53).
    Q_PROPERTY(double subjectID READ subjectIDNumber WRITE setSubjectIDNumber NOTIFY subjectIDChanged)
    // One map per chip: id (0 for "No subject"), name, colorHex.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY textChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
public:
    explicit QuickCaptureModel(QObject* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    qint64 subjectID() const { return m_subjectID; }
    void setSubjectID(qint64 id);
    double subjectIDNumber() const { return double(m_subjectID); }
    void setSubjectIDNumber(double id) { setSubjectID(qint64(id)); }
    QVariantList chips() const;
    bool canSave() const;
    QString error() const { return m_error; }

    // Picks the subject of the open subject page, when it is one of the chips.
    Q_INVOKABLE void preselectFromRoute();
    // Stores the note; true when it was saved (the sheet then closes).
    Q_INVOKABLE bool save();
    // Takes back a note whose save failed (the sheet closed without saving).
    Q_INVOKABLE void discardPending();

signals:
    void textChanged();
    void subjectIDChanged();
    void chipsChanged();
    void errorChanged();

protected:
    void start() override;

private:
    void setError(const QString& error);

    QString m_text;
    qint64 m_subjectID = 0;
    QString m_error;
    Capture* m_pending = nullptr;  // inserted, but its save failed
};
