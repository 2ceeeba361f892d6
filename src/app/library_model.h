#pragma once
// The Library page: every generated study document of every subject,
// archived ones included, newest first, and the document open in the viewer.
#include "model/record_list_model.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

class GeneratedDoc;

class LibraryModel : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the window")
    // The document in the viewer sheet (none: the sheet is closed).
    Q_PROPERTY(bool viewerOpen READ viewerOpen NOTIFY openChanged)
    Q_PROPERTY(QString openTitle READ openTitle NOTIFY openChanged)
    Q_PROPERTY(QString openMarkdown READ openMarkdown NOTIFY openChanged)
    Q_PROPERTY(QString openKind READ openKind NOTIFY openChanged)
    Q_PROPERTY(QString openSubject READ openSubject NOTIFY openChanged)
public:
    // Beside the document's own fields (persistentID, title, ...).
    enum Role { KindLabelRole = kFirstExtraRole, SubjectNameRole };

    explicit LibraryModel(ModelContext* store, QObject* parent = nullptr);

    bool viewerOpen() const { return m_open != nullptr; }
    QString openTitle() const;
    QString openMarkdown() const;
    QString openKind() const;
    QString openSubject() const;

    Q_INVOKABLE void open(qint64 docID);
    Q_INVOKABLE void close();
    // Viewer actions. Each reports a failure through `failed` and changes nothing.
    Q_INVOKABLE void copyOpen();
    Q_INVOKABLE bool saveOpenAs(const QUrl& file);
    // Asks where to save the open document, then saves it there.
    Q_INVOKABLE void saveOpenWithDialog();
    Q_INVOKABLE void deleteOpen();
    // The file name the save dialog proposes: the title with ".md".
    Q_INVOKABLE QString suggestedFileName() const;

signals:
    void openChanged();
    // A message for the student (the window shows it as a toast).
    void notice(const QString& text);

protected:
    QHash<int, QByteArray> extraRoleNames() const override;
    QVariant extraData(const Record& record, int role) const override;
    QStringList dependencies() const override;

private:
    // A document that left the store closes its viewer.
    void closeIfGone();

    ModelContext* m_store;
    GeneratedDoc* m_open = nullptr;
};
