#pragma once
// A subject's study documents: the eight kinds offered, writing one from the
// subject's map as a job (progress and cancel), the documents newest first,
// and the viewer of one document (title and text edited in place, copy,
// export as Markdown, delete).
//
// The writing is the window's, not the sheet's: closing the documents sheet or
// leaving the page lets it finish, and the document is still made and saved;
// the sheet opened again shows the job still running.
#include "model/job.h"
#include "model/record_list_model.h"
#include "shell/screen_model.h"

#include <QHash>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class GeneratedDoc;
class Subject;

// The documents of one subject, newest first (equal times keep their order),
// with the kind's label and the creation day.
class SubjectDocuments : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the documents' model")
public:
    enum Role { KindLabelRole = kFirstExtraRole, DateTextRole };
    SubjectDocuments(ModelContext* store, qint64 subjectID, QObject* parent = nullptr);

protected:
    QHash<int, QByteArray> extraRoleNames() const override;
    QVariant extraData(const Record& record, int role) const override;
};

// The documents being written in one window, one at most per subject. A
// finished one becomes a document of its subject, saved; a failed one says
// why in a toast.
class DocumentWriter : public QObject {
    Q_OBJECT
public:
    // The writer of the window `context` belongs to (made on first use).
    static DocumentWriter* of(ScreenContext* context);

    Job* running(qint64 subjectID) const;
    QString kindOf(qint64 subjectID) const { return m_kinds.value(subjectID); }
    // Starts writing a document of `kind` for the subject; refused while one runs for it.
    Job* start(qint64 subjectID, const QString& kindRaw);

signals:
    // A job started or ended for the subject.
    void changed(qint64 subjectID);
    // The document it wrote was saved.
    void written(qint64 subjectID, qint64 docID);

private:
    explicit DocumentWriter(ScreenContext* context);
    void finish(qint64 subjectID, Job* job);

    ScreenContext* m_context;
    QHash<qint64, QPointer<Job>> m_jobs;
    QHash<qint64, QString> m_kinds;
};

class SubjectDocumentsModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double subjectID READ subjectIDNumber WRITE setSubjectIDNumber NOTIFY subjectChanged FINAL)
    // The kinds in their order: [{ value, label }].
    Q_PROPERTY(QVariantList kinds READ kinds CONSTANT FINAL)
    Q_PROPERTY(SubjectDocuments* documents READ documents NOTIFY subjectChanged FINAL)
    Q_PROPERTY(bool hasTopics READ hasTopics NOTIFY subjectChanged FINAL)
    // The kind being written ("" when none), its progress line, and whether a kind can be started.
    Q_PROPERTY(QString working READ working NOTIFY workingChanged FINAL)
    Q_PROPERTY(QString progressText READ progressText NOTIFY workingChanged FINAL)
    Q_PROPERTY(bool canMake READ canMake NOTIFY workingChanged FINAL)
    // The document in the viewer (0: none), and the viewer's fields.
    Q_PROPERTY(double openID READ openIDNumber NOTIFY openChanged FINAL)
    Q_PROPERTY(QString openTitle READ openTitle WRITE setOpenTitle NOTIFY openChanged FINAL)
    Q_PROPERTY(QString openMarkdown READ openMarkdown WRITE setOpenMarkdown NOTIFY openChanged FINAL)
    Q_PROPERTY(bool editing READ editing WRITE setEditing NOTIFY openChanged FINAL)
public:
    explicit SubjectDocumentsModel(QObject* parent = nullptr) : ScreenModel(parent) {}

    double subjectIDNumber() const { return double(m_subjectID); }
    void setSubjectIDNumber(double id);
    Subject* subject() const;
    static QVariantList kinds();
    SubjectDocuments* documents() const { return m_documents; }
    bool hasTopics() const;
    QString working() const;
    QString progressText() const;
    bool canMake() const { return working().isEmpty() && hasTopics(); }
    double openIDNumber() const { return double(m_openID); }
    GeneratedDoc* openDoc() const;
    QString openTitle() const;
    void setOpenTitle(const QString& title);
    QString openMarkdown() const;
    void setOpenMarkdown(const QString& markdown);
    bool editing() const { return m_editing; }
    void setEditing(bool on);

    // The title of a new document: the kind's label, ": ", the subject's name.
    static QString documentTitle(const QString& kindRaw, const QString& subjectName);

    // Starts writing a document of the kind (a raw value); it opens in the
    // viewer once made.
    Q_INVOKABLE void generate(const QString& kindRaw);
    Q_INVOKABLE void cancelGeneration();
    // The viewer: open a document (always in preview), close it, and its actions.
    Q_INVOKABLE void open(qint64 docID);
    Q_INVOKABLE void close();
    Q_INVOKABLE void copyOpen();
    Q_INVOKABLE bool exportOpenTo(const QUrl& file);
    Q_INVOKABLE void exportOpenWithDialog();
    Q_INVOKABLE QString suggestedFileName() const;
    // Deletes the open document and closes the viewer.
    Q_INVOKABLE void deleteOpen();

signals:
    void subjectChanged();
    void workingChanged();
    void openChanged();

protected:
    void start() override;

private:
    void reload();

    qint64 m_subjectID = 0;
    SubjectDocuments* m_documents = nullptr;
    DocumentWriter* m_writer = nullptr;
    qint64 m_openID = 0;
    bool m_editing = false;
};
