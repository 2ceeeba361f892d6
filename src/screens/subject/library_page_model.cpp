/*
 * Runs the Library page: a list of documents and at most one open document, whose texts are read
 * from the record on demand. Opening and closing change one pointer and emit openChanged; copying
 * and saving pass the open document's Markdown to DocumentFiles.
 */
#include "library_page_model.h"

#include "model/generated.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/subject.h"
#include "model/user_text.h"
#include "screens/subject/document_files.h"
#include "screens/subject/subject_log.h"

Q_LOGGING_CATEGORY(lcScreensSubject, "tolvi.screens.subject")

void LibraryPageModel::start() {
    m_documents = new LibraryDocuments(store(), this);
    connect(m_documents, &QAbstractItemModel::rowsRemoved, this, &LibraryPageModel::closeIfGone);
    connect(m_documents, &QAbstractItemModel::modelReset, this, &LibraryPageModel::closeIfGone);
    emit documentsChanged();
}

// Runs after rows are removed or the list is reset, so that a document deleted elsewhere does not
// stay open.
void LibraryPageModel::closeIfGone() {
    if (m_open && m_documents->rowOfID(m_open->persistentID()) < 0) close();
}

QString LibraryPageModel::openTitle() const { return m_open ? shownName(m_open->title()) : QString(); }
QString LibraryPageModel::openMarkdown() const { return m_open ? m_open->markdown() : QString(); }
QString LibraryPageModel::openKind() const { return m_open ? Enums::label(m_open->kind()) : QString(); }
QString LibraryPageModel::openSubject() const {
    return m_open && m_open->subject() ? shownName(m_open->subject()->name()) : QString();
}

// An unknown ID gives null, which closes the document that was open. Opening the same one again
// emits nothing.
void LibraryPageModel::open(qint64 docID) {
    GeneratedDoc* doc = store() ? store()->byID<GeneratedDoc>(docID) : nullptr;
    if (doc == m_open) return;
    m_open = doc;
    emit openChanged();
}

void LibraryPageModel::close() {
    if (!m_open) return;
    m_open = nullptr;
    emit openChanged();
}

void LibraryPageModel::copyOpen() {
    if (m_open) DocumentFiles::copyMarkdown(context(), m_open->markdown());
}

QString LibraryPageModel::suggestedFileName() const { return DocumentFiles::markdownFileName(openTitle()); }

QString LibraryPageModel::saveFolder() { return DocumentFiles::saveFolder(); }

bool LibraryPageModel::saveOpenAs(const QUrl& file) {
    return m_open && DocumentFiles::saveMarkdown(context(), m_open->markdown(), file);
}

void LibraryPageModel::saveOpenWithDialog() {
    if (m_open) DocumentFiles::saveMarkdownWithDialog(context(), openTitle(), m_open->markdown());
}

void LibraryPageModel::deleteOpen() {
    if (!m_open) return;
    GeneratedDoc* doc = m_open;
    // Closing comes first so that the viewer lets go of the record before it is removed;
    // closeIfGone() then finds nothing open. The local pointer is needed because close() clears
    // m_open.
    close();
    store()->remove(doc);
    context()->saveNow();
}
