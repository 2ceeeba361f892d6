#include "library_page_model.h"

#include "model/generated.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/private_files.h"
#include "model/subject.h"
#include "model/user_text.h"
#include "screens/subject/subject_log.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcScreensSubject, "tolvi.screens.subject")

void LibraryPageModel::start() {
    m_documents = new LibraryDocuments(store(), this);
    connect(m_documents, &QAbstractItemModel::rowsRemoved, this, &LibraryPageModel::closeIfGone);
    connect(m_documents, &QAbstractItemModel::modelReset, this, &LibraryPageModel::closeIfGone);
    emit documentsChanged();
}

void LibraryPageModel::closeIfGone() {
    if (m_open && m_documents->rowOfID(m_open->persistentID()) < 0) close();
}

QString LibraryPageModel::openTitle() const { return m_open ? shownName(m_open->title()) : QString(); }
QString LibraryPageModel::openMarkdown() const { return m_open ? m_open->markdown() : QString(); }
QString LibraryPageModel::openKind() const { return m_open ? Enums::label(m_open->kind()) : QString(); }
QString LibraryPageModel::openSubject() const {
    return m_open && m_open->subject() ? shownName(m_open->subject()->name()) : QString();
}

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
    if (!m_open) return;
    QGuiApplication::clipboard()->setText(m_open->markdown());
    context()->showToast(QStringLiteral("Copied"));
}

QString LibraryPageModel::suggestedFileName() const {
    QString name = openTitle().trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return (name.isEmpty() ? localizedText("Document") : name) + QStringLiteral(".md");
}

QString LibraryPageModel::saveFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

bool LibraryPageModel::saveOpenAs(const QUrl& file) {
    if (!m_open || !file.isLocalFile()) return false;
    try {
        replaceFile(file.toLocalFile(), m_open->markdown().toUtf8(), localizedText("Couldn't save the file"),
                    MissingFolder::fail);
    } catch (const std::exception& e) {
        const QString message = QString::fromUtf8(e.what());
        qCWarning(lcScreensSubject) << "saving a document failed:" << message;
        context()->showToast(message);
        return false;
    }
    context()->showToast(QStringLiteral("Saved"));
    return true;
}

void LibraryPageModel::saveOpenWithDialog() {
    if (!m_open) return;
    const QString path = QFileDialog::getSaveFileName(nullptr, localizedText("Save as Markdown"),
                                                      saveFolder() + QLatin1Char('/') + suggestedFileName(),
                                                      localizedText("Markdown (*.md)"));
    if (!path.isEmpty()) saveOpenAs(QUrl::fromLocalFile(path));
}

void LibraryPageModel::deleteOpen() {
    if (!m_open) return;
    GeneratedDoc* doc = m_open;
    close();
    store()->remove(doc);
    context()->saveNow();
}
