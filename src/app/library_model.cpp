#include "library_model.h"

#include "app/app_log.h"
#include "model/private_files.h"
#include "model/generated.h"
#include "model/localization.h"
#include "model/model_context.h"

#include <QClipboard>
#include <QFileDialog>
#include <QStandardPaths>
#include <QGuiApplication>

LibraryModel::LibraryModel(ModelContext* store, QObject* parent)
    : RecordListModel(store, {QStringLiteral("GeneratedDoc"), QStringLiteral("Subject")}, parent) {
    refresh();
}

QList<Record*> LibraryModel::fetchRows(const ModelContext& store) const {
    FetchDescriptor<GeneratedDoc> d;
    d.sortBy = [](const GeneratedDoc& a, const GeneratedDoc& b) { return a.createdAt() > b.createdAt(); };
    QList<Record*> out;
    for (GeneratedDoc* doc : store.fetch(d)) out << doc;
    return out;
}

void LibraryModel::rowsRefreshed() {
    if (m_open && !rows().contains(m_open)) close();
}

QVariant LibraryModel::data(const QModelIndex& index, int role) const {
    const auto* doc = static_cast<const GeneratedDoc*>(recordAt(index));
    if (!doc) return {};
    const GeneratedDoc& d = *doc;
    switch (role) {
    case DocIDRole: return d.persistentID();
    case Qt::DisplayRole:
    case TitleRole: return d.title();
    case KindLabelRole: return Enums::label(d.kind());
    case SubjectNameRole: return d.subject() ? d.subject()->name() : QString();
    default: return {};
    }
}

QHash<int, QByteArray> LibraryModel::roleNames() const {
    return {{DocIDRole, "docID"}, {TitleRole, "title"}, {KindLabelRole, "kindLabel"}, {SubjectNameRole, "subjectName"}};
}

QString LibraryModel::openTitle() const { return m_open ? m_open->title() : QString(); }
QString LibraryModel::openMarkdown() const { return m_open ? m_open->markdown() : QString(); }
QString LibraryModel::openKind() const { return m_open ? Enums::label(m_open->kind()) : QString(); }
QString LibraryModel::openSubject() const {
    return m_open && m_open->subject() ? m_open->subject()->name() : QString();
}

void LibraryModel::open(qint64 docID) {
    GeneratedDoc* doc = store() ? store()->byID<GeneratedDoc>(docID) : nullptr;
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
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return (name.isEmpty() ? localizedText("Document") : name) + QStringLiteral(".md");
}

bool LibraryModel::saveOpenAs(const QUrl& file) {
    if (!m_open || !file.isLocalFile()) return false;
    try {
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
    if (!path.isEmpty()) saveOpenAs(QUrl::fromLocalFile(path));
}

void LibraryModel::deleteOpen() {
    if (!m_open || !store()) return;
    GeneratedDoc* doc = m_open;
    close();
    store()->remove(doc);
    QString error;
    if (!store()->trySave(&error)) {
        qCWarning(lcApp) << "deleting a document was not saved:" << error;
        emit notice(localizedText("Couldn't save your changes: ") + error);
    }
    refresh();
}
