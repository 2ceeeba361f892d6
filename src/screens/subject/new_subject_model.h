#pragma once
// The new-subject sheet: a name, optionally the day of the first test, and the
// study language. "Create" makes the subject (its colour taken in turn from
// six) with its first test, saves and opens its page; the same sheet imports a
// subject file a classmate shared, and says why when the file is refused.
#include "shell/screen_model.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QPromise>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace SubjectFile { struct SubjectDTO; struct Imported; }
#include <QtQml/qqmlregistration.h>

class NewSubjectModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed FINAL)
    Q_PROPERTY(bool hasExam READ hasExam WRITE setHasExam NOTIFY changed FINAL)
    // The first test's day as "yyyy-MM-dd"; its time of day is the moment the sheet opened.
    Q_PROPERTY(QString examDateText READ examDateText NOTIFY changed FINAL)
    Q_PROPERTY(QDateTime examDate READ examDate NOTIFY changed FINAL)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed FINAL)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY changed FINAL)
    // Why the typed day or the chosen file was not taken ("" when nothing went wrong).
    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)
    // A file is being read and imported.
    Q_PROPERTY(bool importing READ importing NOTIFY changed FINAL)
    // How far the import is, 0 to 1.
    Q_PROPERTY(double importProgress READ importProgress NOTIFY changed FINAL)
public:
    explicit NewSubjectModel(QObject* parent = nullptr);
    ~NewSubjectModel() override;

    // The colours of new subjects, in turn.
    static const QStringList& colors();
    // The colour of a subject made when `existing` subjects are in the store.
    static QString colorForCount(qsizetype existing);

    QString name() const { return m_name; }
    void setName(const QString& name);
    bool hasExam() const { return m_hasExam; }
    void setHasExam(bool on);
    QString examDateText() const { return m_examDate.toString(QStringLiteral("yyyy-MM-dd")); }
    QDateTime examDate() const { return m_examDate; }
    QString language() const { return m_language; }
    void setLanguage(const QString& code);
    bool canCreate() const { return !m_name.isEmpty(); }
    QString error() const { return m_error; }
    bool importing() const { return m_importing; }
    double importProgress() const { return m_importProgress; }

    // Takes a typed day for the first test, keeping its time of day.
    Q_INVOKABLE bool setExamDateText(const QString& text);
    // Makes the subject (and its first test), saves, and shows its page;
    // returns its id (0 while the name is empty).
    Q_INVOKABLE qint64 create();
    // Reads a shared subject file as a new subject and shows its page; returns
    // its id, or 0 with `error` saying why nothing was made. Reads on the
    // calling thread: the sheet uses startImport.
    Q_INVOKABLE qint64 importFile(const QUrl& file);
    // The same off the GUI thread while `importing` is set: the file is
    // read, checked and, into a store file, written there by a worker
    // thread, with `importProgress` going up; the GUI thread only takes the
    // new subject in. A second start while one runs is refused (false).
    Q_INVOKABLE bool startImport(const QUrl& file);
    // Stops an import: nothing of it is made, unless it was written already
    // (the sheet closing does the same).
    Q_INVOKABLE void cancelImport();
    // Asks for the file (the desktop's dialog), then starts importing it.
    Q_INVOKABLE void importWithDialog();

    // What reading a subject file gave: its values and what was cut to fit
    // them, or why it was refused; and when it was imported already (into
    // a store file), what was made.
    struct FileReading {
        std::shared_ptr<SubjectFile::SubjectDTO> subject;
        QStringList notes;
        QString error;
        std::shared_ptr<SubjectFile::Imported> imported;
    };
    static FileReading readFile(const QString& path);

signals:
    void changed();

protected:
    void start() override {}

signals:
    // An import started with startImport ended (made a subject, or refused).
    void importFinished(qint64 subjectID);

private:
    void setError(const QString& error);
    qint64 finishImport(const FileReading& reading);
    void stopReading();
    // Runs `step` on a worker thread while the import goes from `from` to
    // `to`, then `then` with its result, unless the import was let go of.
    void runStep(std::function<void(QPromise<FileReading>&)> step, double from, double to,
                 std::function<void(const FileReading&)> then);

    QString m_name;
    bool m_hasExam = true;
    QDateTime m_examDate;
    QString m_language;
    QString m_error;
    bool m_importing = false;
    double m_importProgress = 0;
    QPointer<QFutureWatcher<FileReading>> m_reading;
};
