#pragma once
// The paste sheet of the materials card: one material from pasted text, or
// from the text of a web page read from a link. A link that cannot be read
// (refused address, error page, nothing readable on it) says why in the
// sheet and creates nothing.
#include "model/job.h"
#include "shell/screen_model.h"

#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Material;
class Subject;

class PasteSheetModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double subjectID READ subjectIDNumber WRITE setSubjectIDNumber NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed FINAL)
    Q_PROPERTY(QString link READ link WRITE setLink NOTIFY changed FINAL)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList kindChoices READ kindChoices CONSTANT FINAL)
    // Why the page was not added ("" when nothing went wrong).
    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)
    // A page is being read.
    Q_PROPERTY(bool reading READ reading NOTIFY changed FINAL)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed FINAL)
public:
    explicit PasteSheetModel(QObject* parent = nullptr) : ScreenModel(parent) {}

    double subjectIDNumber() const { return double(m_subjectID); }
    void setSubjectIDNumber(double id);
    QString title() const { return m_title; }
    void setTitle(const QString& v);
    QString text() const { return m_text; }
    void setText(const QString& v);
    QString link() const { return m_link; }
    void setLink(const QString& v);
    QString kind() const { return m_kind; }
    void setKind(const QString& v);
    static QVariantList kindChoices();
    QString error() const { return m_error; }
    bool reading() const { return m_reading && m_reading->isRunning(); }
    bool canAdd() const { return !reading() && (!m_text.isEmpty() || !m_link.isEmpty()); }

    // The weight a new material of the kind gets.
    static double defaultWeight(const QString& kindRaw);
    // The new material's name: the title, else the link, else "Pasted text".
    static QString nameFor(const QString& title, const QString& link);
    // Why a link cannot be read ("" when it can).
    static QString linkRefusal(const QUrl& url);

    // Adds the text, or reads the page first; emits added() once the material is made.
    Q_INVOKABLE void add();
    // Empties the form for the next opening; a page being read is let go.
    Q_INVOKABLE void reset();

signals:
    void changed();
    void added(qint64 materialID);

protected:
    void start() override {}

private:
    Material* create(const QString& body);
    void setError(const QString& error);

    qint64 m_subjectID = 0;
    QString m_title, m_text, m_link;
    QString m_kind = QStringLiteral("ownNotes");
    QString m_error;
    QPointer<Job> m_reading;
};
