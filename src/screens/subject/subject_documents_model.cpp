/*
 * Lists a subject's generated documents, has new ones written by a job, and edits, exports or
 * deletes the open one. DocumentWriter belongs to the ScreenContext, so a job does not depend on
 * the life of the SubjectDocumentsModel that asked for it. generate() leads to
 * DocumentWriter::start(), finish() stores the result, and written() makes the model open it if
 * that subject is still chosen. The open document is kept as an id and looked up at each use, so a
 * deleted one reads as none.
 */
#include "screens/subject/subject_documents_model.h"

#include "model/app_settings.h"
#include "model/generated.h"
#include "model/localization.h"
#include "model/study_profile.h"
#include "model/subject.h"
#include "model/user_text.h"
#include "screens/subject/document_files.h"
#include "screens/subject/subject_log.h"
#include "study_ai/study_jobs.h"

// ---- the list ----

SubjectDocuments::SubjectDocuments(ModelContext* store, qint64 subjectID, QObject* parent)
    : RecordListModel(store,
                      RecordListModel::query<GeneratedDoc>(
                          {[subjectID](const GeneratedDoc& d) {
                               // A document may have no subject, so that is tested before the id
                               // is read. The second function sorts the newest first.
                               return d.subject() && d.subject()->persistentID() == subjectID;
                           },
                           [](const GeneratedDoc& a, const GeneratedDoc& b) { return a.createdAt() > b.createdAt(); },
                           {}}),
                      parent) {}

// A role needs its name here and its case in extraData(); without the case it yields an empty
// value.
QHash<int, QByteArray> SubjectDocuments::extraRoleNames() const {
    return {{KindLabelRole, "kindLabel"}, {DateTextRole, "dateText"}};
}

// The cast relies on the query in the constructor, which asks for GeneratedDoc records only.
QVariant SubjectDocuments::extraData(const Record& record, int role) const {
    const auto& doc = static_cast<const GeneratedDoc&>(record);
    switch (role) {
    case KindLabelRole: return Enums::label(doc.kind());
    case DateTextRole: return QLocale().toString(doc.createdAt().date(), QLocale::ShortFormat);
    default: return {};
    }
}

// ---- the writer ----

DocumentWriter::DocumentWriter(ScreenContext* context) : QObject(context), m_context(context) {
    // of() finds the writer by this name; if the two texts differed, each call would make another
    // writer and running jobs would be lost from view.
    setObjectName(QStringLiteral("documentWriter"));
}

// Made on first use and owned by the context, so models on the same context share one writer and
// see the same jobs.
DocumentWriter* DocumentWriter::of(ScreenContext* context) {
    if (!context) return nullptr;
    auto* writer = context->findChild<DocumentWriter*>(QStringLiteral("documentWriter"), Qt::FindDirectChildrenOnly);
    return writer ? writer : new DocumentWriter(context);
}

Job* DocumentWriter::running(qint64 subjectID) const {
    Job* job = m_jobs.value(subjectID);
    return job && job->isRunning() ? job : nullptr;
}

// One job at a time for each subject, while different subjects may be written side by side.
// Returns null when the subject is missing or already has a running job.
Job* DocumentWriter::start(qint64 subjectID, const QString& kindRaw) {
    ModelContext* store = m_context->store();
    Subject* subject = store ? store->byID<Subject>(subjectID) : nullptr;
    if (!subject || running(subjectID)) return nullptr;
    Job* job = StudyJobs::generateDocument(readGeneratedKind(kindRaw), subject, {}, store->activeProfile(),
                                           store->currentSettings(), this);
    m_jobs.insert(subjectID, job);
    // Keeps the kind as it was understood, not the text passed in, so the title and the progress
    // text match what the job writes.
    m_kinds.insert(subjectID, Enums::rawValue(readGeneratedKind(kindRaw)));
    connect(job, &Job::progressChanged, this, [this, subjectID] { emit changed(subjectID); });
    connect(job, &Job::finished, this, [this, subjectID, job] { finish(subjectID, job); });
    emit changed(subjectID);
    return job;
}

// Both entries are removed before any signal goes out, so listeners already see the subject as
// free. changed() is sent for each outcome, written() only when a document was stored.
void DocumentWriter::finish(qint64 subjectID, Job* job) {
    const QString kindRaw = m_kinds.take(subjectID);
    m_jobs.remove(subjectID);
    job->deleteLater();
    ModelContext* store = m_context->store();
    // Looked up again because the subject may have been deleted during the job; the finished text
    // is then dropped without a message.
    Subject* subject = store ? store->byID<Subject>(subjectID) : nullptr;
    qint64 docID = 0;
    if (job->succeeded() && subject && subject->isInserted()) {
        const GeneratedKind kind = readGeneratedKind(kindRaw);
        auto* doc = store->insert(new GeneratedDoc(
            kind, SubjectDocumentsModel::documentTitle(kindRaw, subject->name()), job->result().toString()));
        doc->setSubject(subject);
        m_context->saveNow();
        docID = doc->persistentID();
    } else if (!job->succeeded() && !job->isCancelled()) {
        qCWarning(lcScreensSubject) << "writing a study document failed:" << job->error();
        m_context->showToast(job->error());
    }
    emit changed(subjectID);
    if (docID) emit written(subjectID, docID);
}

// ---- the model ----

void SubjectDocumentsModel::start() {
    m_writer = DocumentWriter::of(context());
    // The writer is shared, so its signals also tell of other subjects and have to be filtered by
    // id.
    connect(m_writer, &DocumentWriter::changed, this, [this](qint64 subjectID) {
        if (subjectID == m_subjectID) emit workingChanged();
    });
    connect(m_writer, &DocumentWriter::written, this, [this](qint64 subjectID, qint64 docID) {
        if (subjectID == m_subjectID) open(docID);
    });
    connect(store(), &ModelContext::changed, this, [this](const StoreChange& change) {
        // hasTopics() reads the store each time and keeps nothing, so a change of topics must be
        // announced from here.
        if (change.touches(QStringLiteral("Topic"))) {
            emit subjectChanged();
            emit workingChanged();
        }
        if (change.touches(QStringLiteral("GeneratedDoc"))) {
            // An id without a document means it was deleted, perhaps elsewhere; close() then sends
            // openChanged() itself.
            if (m_openID && !openDoc()) close();
            else emit openChanged();
        }
    });
    reload();
}

// The open document belongs to the former subject, so it is closed first. Before start() there is
// no list to replace; start() builds it with the id set here.
void SubjectDocumentsModel::setSubjectIDNumber(double id) {
    const auto value = qint64(id);
    if (value == m_subjectID) return;
    m_subjectID = value;
    close();
    if (started()) reload();
    else emit subjectChanged();
}

// The list is replaced as a whole because its filter holds the subject id it was made with.
void SubjectDocumentsModel::reload() {
    delete m_documents;
    m_documents = new SubjectDocuments(store(), m_subjectID, this);
    emit subjectChanged();
    emit workingChanged();
}

// A record that is found but no longer inserted counts as missing.
Subject* SubjectDocumentsModel::subject() const {
    Subject* s = store() ? store()->byID<Subject>(m_subjectID) : nullptr;
    return s && s->isInserted() ? s : nullptr;
}

QVariantList SubjectDocumentsModel::kinds() {
    QVariantList out;
    for (const auto& [kind, raw] : EnumCases<GeneratedKind>::all())
        out << QVariantMap{{QStringLiteral("value"), QString::fromLatin1(raw)},
                           {QStringLiteral("label"), Enums::label(kind)}};
    return out;
}

bool SubjectDocumentsModel::hasTopics() const { return subject() && !subject()->topics().isEmpty(); }

QString SubjectDocumentsModel::working() const {
    return m_writer && m_writer->running(m_subjectID) ? m_writer->kindOf(m_subjectID) : QString();
}

QString SubjectDocumentsModel::progressText() const {
    const QString kind = working();
    if (kind.isEmpty()) return {};
    // A non-empty kind means working() just found a writer with a running job, so neither needs a
    // null check here.
    const Job* job = m_writer->running(m_subjectID);
    if (!job->progressText().isEmpty()) return job->progressText();
    return localizedText("Writing: %1…").arg(Enums::label(readGeneratedKind(kind)));
}

QString SubjectDocumentsModel::documentTitle(const QString& kindRaw, const QString& subjectName) {
    return Enums::label(readGeneratedKind(kindRaw)) + QStringLiteral(": ") + subjectName;
}

void SubjectDocumentsModel::generate(const QString& kindRaw) {
    if (!canMake() || !m_writer) return;
    m_writer->start(m_subjectID, kindRaw);
}

// Only asks the job to stop; clearing the entries is left to finish().
void SubjectDocumentsModel::cancelGeneration() {
    if (Job* job = m_writer ? m_writer->running(m_subjectID) : nullptr) job->cancel();
}

GeneratedDoc* SubjectDocumentsModel::openDoc() const {
    GeneratedDoc* d = m_openID && store() ? store()->byID<GeneratedDoc>(m_openID) : nullptr;
    return d && d->isInserted() ? d : nullptr;
}

// Opening a document, even the same one again, leaves edit mode.
void SubjectDocumentsModel::open(qint64 docID) {
    m_openID = docID;
    m_editing = false;
    emit openChanged();
}

void SubjectDocumentsModel::close() {
    if (!m_openID) return;
    m_openID = 0;
    m_editing = false;
    emit openChanged();
}

QString SubjectDocumentsModel::openTitle() const { return openDoc() ? openDoc()->title() : QString(); }
// Neither saves nor signals here; openChanged() comes from the store connection made in start()
// when a GeneratedDoc change is reported.
void SubjectDocumentsModel::setOpenTitle(const QString& title) {
    if (GeneratedDoc* d = openDoc()) d->setTitle(title);
}
QString SubjectDocumentsModel::openMarkdown() const { return openDoc() ? openDoc()->markdown() : QString(); }
void SubjectDocumentsModel::setOpenMarkdown(const QString& markdown) {
    if (GeneratedDoc* d = openDoc()) d->setMarkdown(markdown);
}

void SubjectDocumentsModel::setEditing(bool on) {
    if (on == m_editing) return;
    m_editing = on;
    emit openChanged();
}

void SubjectDocumentsModel::copyOpen() {
    if (const GeneratedDoc* d = openDoc()) DocumentFiles::copyMarkdown(context(), d->markdown());
}

QString SubjectDocumentsModel::suggestedFileName() const { return DocumentFiles::markdownFileName(openTitle()); }

// False both when no document is open and when saving fails.
bool SubjectDocumentsModel::exportOpenTo(const QUrl& file) {
    const GeneratedDoc* d = openDoc();
    return d && DocumentFiles::saveMarkdown(context(), d->markdown(), file);
}

void SubjectDocumentsModel::exportOpenWithDialog() {
    if (const GeneratedDoc* d = openDoc()) DocumentFiles::saveMarkdownWithDialog(context(), d->title(), d->markdown());
}

void SubjectDocumentsModel::deleteOpen() {
    GeneratedDoc* d = openDoc();
    if (!d) return;
    // Closed before the removal, so the views let go of the document while it still exists. The
    // pointer was fetched first, because openDoc() returns null once the id is cleared.
    close();
    store()->remove(d);
    context()->saveNow();
}
