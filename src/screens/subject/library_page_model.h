#pragma once
// The Library page: the list of every generated document and the one open
// in the viewer sheet, with the viewer's actions. Each action that fails says
// why in a toast and changes nothing.
#include "screens/subject/library_documents.h"
#include "shell/screen_model.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

class GeneratedDoc;

class LibraryPageModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LibraryDocuments* documents READ documents NOTIFY documentsChanged FINAL)
    // The document in the viewer sheet (none: the sheet is closed).
    Q_PROPERTY(bool viewerOpen READ viewerOpen NOTIFY openChanged FINAL)
    Q_PROPERTY(QString openTitle READ openTitle NOTIFY openChanged FINAL)
    Q_PROPERTY(QString openMarkdown READ openMarkdown NOTIFY openChanged FINAL)
    Q_PROPERTY(QString openKind READ openKind NOTIFY openChanged FINAL)
    Q_PROPERTY(QString openSubject READ openSubject NOTIFY openChanged FINAL)
public:
    explicit LibraryPageModel(QObject* parent = nullptr) : ScreenModel(parent) {}

    LibraryDocuments* documents() const { return m_documents; }
    bool viewerOpen() const { return m_open != nullptr; }
    QString openTitle() const;
    QString openMarkdown() const;
    QString openKind() const;
    QString openSubject() const;

    Q_INVOKABLE void open(qint64 docID);
    Q_INVOKABLE void close();
    Q_INVOKABLE void copyOpen();
    Q_INVOKABLE bool saveOpenAs(const QUrl& file);
    // Asks where to save the open document (starting in the documents
    // folder, or the home folder when there is none), then saves it there.
    Q_INVOKABLE void saveOpenWithDialog();
    Q_INVOKABLE void deleteOpen();
    // The file name the save dialog proposes: the title with ".md".
    Q_INVOKABLE QString suggestedFileName() const;
    // Where the save dialog starts.
    static QString saveFolder();

signals:
    void documentsChanged();
    void openChanged();

protected:
    void start() override;

private:
    // A document that left the store closes its viewer.
    void closeIfGone();

    LibraryDocuments* m_documents = nullptr;
    GeneratedDoc* m_open = nullptr;
};
