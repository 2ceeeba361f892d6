/*
 * Lists the generated documents newest first and handles the one open in the viewer. The viewer's
 * properties all read m_open, so every change of that pointer is followed by openChanged. The
 * pointer is not owned here, and it is cleared when its document leaves the rows or is deleted.
 * Copying, saving and deleting act on the open document and report to the student through
 * notice().
 */
#include "library_model.h"

#include "app/app_log.h"
#include "model/private_files.h"
#include "model/generated.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/subject.h"

#include <QClipboard>
#include <QFileDialog>
#include <QStandardPaths>
#include <QGuiApplication>

namespace {
RecordListModel::Query newestFirst() {
    FetchDescriptor<GeneratedDoc> d;
    d.sortBy = [](const GeneratedDoc& a, const GeneratedDoc& b) { return a.createdAt() > b.createdAt(); };
    return RecordListModel::query(d);
}
} // namespace

LibraryModel::LibraryModel(ModelContext* store, QObject* parent)
    : RecordListModel(store, newestFirst(), parent), m_store(store) {
    // Both signals are needed to notice a lost document: rows can go one by one or in a full
    // reset.
    connect(this, &QAbstractItemModel::rowsRemoved, this, &LibraryModel::closeIfGone);
    connect(this, &QAbstractItemModel::modelReset, this, &LibraryModel::closeIfGone);
}

void LibraryModel::closeIfGone() {
    if (m_open && rowOfID(m_open->persistentID()) < 0) close();
}

QHash<int, QByteArray> LibraryModel::extraRoleNames() const {
    return {{KindLabelRole, "kindLabel"}, {SubjectNameRole, "subjectName"}};
}

QVariant LibraryModel::extraData(const Record& record, int role) const {
    // The cast relies on newestFirst() querying GeneratedDoc records only.
    const auto& doc = static_cast<const GeneratedDoc&>(record);
    switch (role) {
    case KindLabelRole: return Enums::label(doc.kind());
    case SubjectNameRole: return doc.subject() ? doc.subject()->name() : QString();
    default: return {};
    }
}

// Rows show the subject's name, so they depend on Subject records as well as on the documents.
QStringList LibraryModel::dependencies() const { return {Subject::entityType().name}; }

QString LibraryModel::openTitle() const { return m_open ? m_open->title() : QString(); }
QString LibraryModel::openMarkdown() const { return m_open ? m_open->markdown() : QString(); }
QString LibraryModel::openKind() const { return m_open ? Enums::label(m_open->kind()) : QString(); }
QString LibraryModel::openSubject() const {
    return m_open && m_open->subject() ? m_open->subject()->name() : QString();
}

void LibraryModel::open(qint64 docID) {
    GeneratedDoc* doc = m_store->byID<GeneratedDoc>(docID);
    // Opening the document already shown emits nothing. If the lookup gives null while another
    // document is open, the viewer closes.
    if (doc == m_open) return;
    m_open = doc;
    emit openChanged();
}

void LibraryModel::close() {
    if (!m_open) return;
    m_open = nullptr;
    emit openChanged();
}

void LibraryModel::copyOpen() {
    if (!m_open) return;
    QGuiApplication::clipboard()->setText(m_open->markdown());
    emit notice(localizedText("Copied"));
}

QString LibraryModel::suggestedFileName() const {
    QString name = openTitle().trimmed();
    // A slash would be read as a folder in the path the dialog starts from: "Week 1/2" becomes
    // "Week 1-2.md".
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return (name.isEmpty() ? localizedText("Document") : name) + QStringLiteral(".md");
}

bool LibraryModel::saveOpenAs(const QUrl& file) {
    // These refusals are silent; only a failed write sends a notice.
    if (!m_open || !file.isLocalFile()) return false;
    try {
        // replaceFile() reports failure by throwing, which is turned into a notice and false here,
        // so no exception reaches QML.
        replaceFile(file.toLocalFile(), m_open->markdown().toUtf8(), localizedText("Couldn't save the file"),
                    MissingFolder::fail);
    } catch (const std::exception& e) {
        const QString message = QString::fromUtf8(e.what());
        qCWarning(lcApp) << "saving a document failed:" << message;
        emit notice(message);
        return false;
    }
    emit notice(localizedText("Saved"));
    return true;
}

void LibraryModel::saveOpenWithDialog() {
    if (!m_open) return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(nullptr, localizedText("Save as Markdown"),
                                                      folder + QLatin1Char('/') + suggestedFileName(),
                                                      localizedText("Markdown (*.md)"));
    // A cancelled dialog returns an empty path. The dialog runs its own event loop, so the
    // document may have closed meanwhile; saveOpenAs() checks for that again.
    if (!path.isEmpty()) saveOpenAs(QUrl::fromLocalFile(path));
}

void LibraryModel::deleteOpen() {
    if (!m_open) return;
    // The pointer is kept aside because close() clears m_open. Closing comes first so that the
    // viewer's bindings no longer read the document when it is removed.
    GeneratedDoc* doc = m_open;
    close();
    m_store->remove(doc);
    QString error;
    if (!m_store->trySave(&error)) {
        qCWarning(lcApp) << "deleting a document was not saved:" << error;
        emit notice(localizedText("Couldn't save your changes: ") + error);
    }
}
