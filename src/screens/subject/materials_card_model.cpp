/*
 * Lists one subject's materials in course order and carries out what the card asks of them, from
 * import and mapping to links, removal and corrected transcriptions. Starting the card or giving
 * it another subject leads to reload, which builds a new row list and closes the editor. The card
 * owns the set of busy IDs and the rows read it through a pointer, so a change to that set needs a
 * refresh of the rows. Records are looked up by ID for each action, because they can go while a
 * job or a read is running. Job outcomes are reported through the screen context, so they still
 * reach the user after the card is gone.
 */
#include "screens/subject/materials_card_model.h"

#include "materials/import.h"
#include "materials/material_folder.h"
#include "model/localization.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/store_snapshot.h"
#include "model/subject.h"
#include "model/user_text.h"
#include "screens/subject/material_texts.h"
#include "screens/subject/subject_log.h"
#include "screens/subject/subject_page_model.h"
#include "shell/file_chooser.h"
#include "study_ai/study_jobs.h"

#include <QCollator>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QVariantMap>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <memory>

// ---- the rows ----

namespace {
// The subject's materials in course order. Names are compared by their
// collation keys, made once per name: a long list sorts without asking the
// collator again for every pair.
RecordListModel::Query courseOrderQuery(qint64 subjectID) {
    // Shared, because the query's functions hold copies of the comparison: fetch keeps its own
    // copy of lessThan, and both use this one cache.
    auto keys = std::make_shared<QHash<QString, QCollatorSortKey>>();
    const auto key = [keys](const QString& text) -> const QCollatorSortKey& {
        auto found = keys->constFind(text);
        if (found == keys->constEnd()) found = keys->insert(text, naturalSortKey(text));
        return *found;
    };
    RecordListModel::Query q;
    q.entity = &Material::entityType();
    q.matches = [subjectID](const Record& r) {
        const auto& m = static_cast<const Material&>(r);
        return m.subject() && m.subject()->persistentID() == subjectID;
    };
    q.lessThan = [key](const Record& ra, const Record& rb) {
        const auto& a = static_cast<const Material&>(ra);
        const auto& b = static_cast<const Material&>(rb);
        if (a.folderPath() != b.folderPath()) {
            // Files without a folder come before the folders. The paths differ here, so at most
            // one of them is empty.
            if (a.folderPath().isEmpty() || b.folderPath().isEmpty()) return a.folderPath().isEmpty();
            const int order = key(a.folderPath()).compare(key(b.folderPath()));
            // Names the file manager takes as equal ("Week 1", "week 1") stay apart.
            return order != 0 ? order < 0 : a.folderPath() < b.folderPath();
        }
        // Names with equal keys count as neither less nor greater; the stable sort in fetch then
        // leaves them in the subject's own order.
        return key(a.filename()).compare(key(b.filename())) < 0;
    };
    q.fetch = [subjectID, less = q.lessThan](ModelContext& context) {
        QList<Record*> rows;
        // A subject that is no longer in the store gives an empty list.
        if (const Subject* s = context.byID<Subject>(subjectID))
            for (Material* m : s->materials()) rows << m;
        std::stable_sort(rows.begin(), rows.end(), [&less](const Record* a, const Record* b) { return less(*a, *b); });
        return rows;
    };
    return q;
}
} // namespace

// The busy set stays the caller's and must outlive the rows, which read it whenever a row's data
// is asked for.
MaterialRows::MaterialRows(ModelContext* store, qint64 subjectID, const QSet<qint64>* busy, QObject* parent)
    : RecordListModel(store, courseOrderQuery(subjectID), parent),
      m_subjectID(subjectID), m_busy(busy) {
    m_storedLengths = StoredMaterialTexts::lengths(*store, subjectID);
    // A record changed here counts its own text from now on; the lengths
    // refresh after the list has taken the change.
    connect(store, &ModelContext::changed, this, [this](const StoreChange& change) {
        if (!change.touches(Material::entityType().name)) return;
        // IDs stay in this set for the life of the list: the stored lengths are read once, at
        // construction, so after a change they are out of date for good, even when the change has
        // been saved.
        for (const QSet<RecordKey>* keys : {&change.inserted, &change.updated})
            m_changed.unite(StoreChange::idsOf(*keys, Material::entityType().name));
        // Refreshes more than the changed rows, since a renamed partner or a moved neighbour
        // alters what other rows show.
        refreshExtraRoles();
    });
}

qsizetype MaterialRows::characters(const Material& material) const {
    const qint64 id = material.persistentID();
    // A length from the file counts while the record is as it was read. If a text of 1200
    // characters is corrected to 300, the stored length would keep the row at "1k characters"; the
    // record's own text gives "300 characters". A material without a stored length is counted the
    // same way.
    if (!material.hasChanges() && !m_changed.contains(id)) {
        const auto stored = m_storedLengths.constFind(id);
        if (stored != m_storedLengths.constEnd()) return *stored;
    }
    return MaterialTexts::characterCount(material.effectiveText());
}

QHash<int, QByteArray> MaterialRows::extraRoleNames() const {
    return {{DetailLineRole, "detailLine"},   {BadgeTextRole, "badgeText"},       {BadgeToneRole, "badgeTone"},
            {FailedRole, "failed"},           {BusyRole, "busy"},                 {KindLabelRole, "kindLabel"},
            {FolderHeaderRole, "folderHeader"}, {FolderCountRole, "folderCount"}, {FirstSectionRole, "firstSection"},
            {LinkableRole, "linkable"},       {MappedRole, "mapped"},             {HasOriginalRole, "hasOriginal"}};
}

QVariant MaterialRows::extraData(const Record& record, int role) const {
    const auto& m = static_cast<const Material&>(record);
    const bool busy = m_busy && m_busy->contains(m.persistentID());
    switch (role) {
    case DetailLineRole:
        return MaterialTexts::detailLine(m, characters(m));
    case BadgeTextRole:
        return MaterialTexts::statusBadge(m.status(), busy).text;
    case BadgeToneRole:
        return MaterialTexts::statusBadge(m.status(), busy).tone;
    case FailedRole:
        return m.status() == u"failed";
    case BusyRole:
        return busy;
    case KindLabelRole:
        return MaterialTexts::kindLabel(m.kindRaw());
    case FolderHeaderRole:
    case FolderCountRole:
    case FirstSectionRole: {
        // These three roles depend on the row's place. With the folders "", "Week 1", "Week 1",
        // "Week 2" in rows 0 to 3, rows 1 and 3 carry headers with the counts 2 and 1, and row 0
        // is the first section. A record that is not in the list has a negative row and starts
        // nothing.
        const int row = rowOfID(m.persistentID());
        const auto* before = row > 0 ? static_cast<const Material*>(recordAt(row - 1)) : nullptr;
        const bool starts = row >= 0 && (!before || before->folderPath() != m.folderPath());
        if (role == FirstSectionRole) return row == 0;
        if (role == FolderHeaderRole) return starts && !m.folderPath().isEmpty();
        int n = 0;
        // Counting forward until the folder changes is enough, because the sort order keeps the
        // files of a folder next to each other. Rows inside a folder report 0.
        if (starts && !m.folderPath().isEmpty())
            for (int r = row; r < count() && static_cast<const Material*>(recordAt(r))->folderPath() == m.folderPath(); ++r) ++n;
        return n;
    }
    case LinkableRole:
        return MaterialTexts::isLinkKind(m.kindRaw());
    case MappedRole:
        return m.status() == u"mapped";
    case HasOriginalRole:
        return !m.storedPath().isEmpty();
    default:
        return {};
    }
}

// ---- the card ----

MaterialsCardModel::~MaterialsCardModel() = default;

void MaterialsCardModel::start() { reload(); }

void MaterialsCardModel::setSubjectIDNumber(double id) {
    // QML hands numbers over as doubles, which hold whole IDs exactly up to 2 to the power of 53.
    const auto value = qint64(id);
    // Setting the same subject again must not reload, as that would close an open editor.
    if (value == m_subjectID) return;
    m_subjectID = value;
    // Before the start the ID is just remembered; start() then does the first load.
    if (started()) reload();
}

void MaterialsCardModel::reload() {
    delete m_rows;
    m_rows = store() ? new MaterialRows(store(), m_subjectID, &m_busy, this) : nullptr;

    if (m_rows) connect(m_rows, &RecordListModel::countChanged, this, &MaterialsCardModel::countChanged);
    // The material being edited belongs to the list that was just replaced, and a read still under
    // way for it must not deliver its text.
    closeEditor();
    emit subjectChanged();
    // The new list was filled before its signal was connected, so the count has to be announced
    // here.
    emit countChanged();
}

Subject* MaterialsCardModel::subject() const {
    Subject* s = store() ? store()->byID<Subject>(m_subjectID) : nullptr;
    // A record that is found but not inserted in the store is treated as absent, so the actions
    // below leave it alone.
    return s && s->isInserted() ? s : nullptr;
}

Material* MaterialsCardModel::material(qint64 materialID) const {
    Material* m = store() ? store()->byID<Material>(materialID) : nullptr;
    return m && m->isInserted() ? m : nullptr;
}

QString MaterialsCardModel::countText(qsizetype files) {
    return localizedText("%n files", files);
}

QString MaterialsCardModel::countText() const { return countText(m_rows ? m_rows->count() : 0); }

QVariantList MaterialsCardModel::kindChoices() { return MaterialTexts::kindChoices(); }
QVariantList MaterialsCardModel::weightChoices() { return MaterialTexts::weightChoices(); }

void MaterialsCardModel::save() const {
    if (context()) context()->saveNow();
}

// ---- adding files ----

QString MaterialsCardModel::activity() const {
    if (!importing()) return {};
    return m_import->progressText().isEmpty() ? localizedText("Reading files on this computer…") : m_import->progressText();
}

bool MaterialsCardModel::addFiles(const QList<QUrl>& urls) {
    Subject* s = subject();
    if (!s || importing()) return false;
    // Remembered for a cancelled import, which gives no result to count from.
    const qsizetype before = s->materials().size();
    // The window's, not the card's: leaving the page lets the import finish.
    Job* job = ::importJob(urls, s, store(), context());
    m_import = job;
    connect(job, &Job::progressChanged, this, &MaterialsCardModel::activityChanged);
    ScreenContext* ctx = context();
    // The ID is captured rather than the subject, which may be deleted while the import runs.
    const qint64 subjectID = m_subjectID;
    connect(job, &Job::finished, ctx, [ctx, job, subjectID, before] {
        // Deleted later, since this runs inside the job's own signal. The QPointer in m_import
        // then clears itself.
        job->deleteLater();
        const Subject* s = ctx->store() ? ctx->store()->byID<Subject>(subjectID) : nullptr;
        if (!job->error().isEmpty()) {
            qCWarning(lcScreensSubject) << "adding files failed:" << job->error();
            ctx->showToast(job->error());
            return;
        }
        // A cancelled import keeps the files read until then.
        const qsizetype added = job->succeeded() ? job->result().toLongLong()
                                                 : std::max<qsizetype>(0, (s ? s->materials().size() : 0) - before);
        ctx->showToast(localizedText("Added %n files", added));
    });
    // Tied to the card, unlike the connection above, because it refreshes the card's own
    // properties.
    connect(job, &Job::finished, this, &MaterialsCardModel::activityChanged);
    emit activityChanged();
    return true;
}

void MaterialsCardModel::cancelImport() {
    if (m_import) m_import->cancel();
}

void MaterialsCardModel::pickFiles(int kind) {
    FileChooser::instance()->choose({FileChooser::Kind(kind), localizedText("Add files or folders"), {},
                                     importableNameFilters(), {}, {}},
                                    this, [this](const QList<QUrl>& urls) { addFiles(urls); });
}

// ---- mapping one file ----

void MaterialsCardModel::setBusy(qint64 materialID, bool on) {
    // Inserting counts as a change each time, while removing counts when the ID was in the set;
    // the rows are refreshed after a change.
    if (on ? (m_busy.insert(materialID), true) : m_busy.remove(materialID))
        if (m_rows) m_rows->refreshExtraRoles();
}

void MaterialsCardModel::mapMaterial(qint64 materialID) {
    Material* m = material(materialID);
    Subject* s = subject();
    if (!m || !s) return;
    // Set before the job is made, so that the finish handler below clears it afterwards.
    setBusy(materialID, true);
    Job* job = StudyJobs::buildStudyMap({m}, s, store()->currentSettings(), store(), context());
    ScreenContext* ctx = context();
    // Two handlers follow the job: this one, tied to the context, reports the outcome even without
    // the card; the one below, tied to the card, clears the busy mark in the card's own set.
    connect(job, &Job::finished, ctx, [ctx, job, materialID] {
        job->deleteLater();
        // Looked up again, because the material may have been removed while it was being mapped.
        Material* m = ctx->store() ? ctx->store()->byID<Material>(materialID) : nullptr;
        if (job->succeeded()) {
            // A cancelled job shows no toast and leaves the material's error as it was.
            if (m) ctx->showToast(localizedText("Mapped %1").arg(isolated(shownFileName(m->filename()))));
        } else if (!job->isCancelled()) {
            qCWarning(lcScreensSubject) << "mapping one file failed:" << job->error();
            if (m && m->isInserted()) {
                m->setError(job->error());
                ctx->saveNow();
            }
            ctx->showToast(job->error());
        }
    });
    connect(job, &Job::finished, this, [this, materialID] { setBusy(materialID, false); });
}

// ---- the row menu ----

void MaterialsCardModel::setKind(qint64 materialID, const QString& kindRaw) {
    Material* m = material(materialID);
    // A text that names no kind is refused rather than stored.
    if (!m || !parseEnum<MaterialKind>(kindRaw)) return;
    m->setKindRaw(kindRaw);
    // The kind is now the user's choice, so it no longer counts as detected.
    m->setKindDetectedAutomatically(false);
    save();
}

void MaterialsCardModel::setWeight(qint64 materialID, double weight) {
    Material* m = material(materialID);
    // NaN < 0 is false, so the sign test alone would let NaN through. A weight of 0 is allowed and
    // is among the choices offered.
    if (!m || !std::isfinite(weight) || weight < 0) return;
    m->setWeight(weight);
    save();
}

QVariantList MaterialsCardModel::linkTargets(qint64 materialID) const {
    QVariantList out;
    const Material* m = material(materialID);
    if (!m || !m->subject()) return out;
    for (const Material* other : m->subject()->materials())
        if (other != m && MaterialTexts::isLinkKind(other->kindRaw()))
            out << QVariantMap{{QStringLiteral("id"), double(other->persistentID())},
                               {QStringLiteral("name"), shownFileName(other->filename())}};
    return out;
}

namespace {
// The partner lets go of `m` when it was linked to it.
void releasePartner(Material& m, const Material* keep) {
    // The partner is cleared when it points back at `m`, so a link it has to some third material
    // stays. `keep` spares the one about to be paired with `m`.
    Material* partner = MaterialTexts::partnerOf(m);
    if (partner && partner != keep && partner->linkedMaterialID() == m.idText()) partner->setLinkedMaterialID({});
}
} // namespace

void MaterialsCardModel::link(qint64 materialID, qint64 partnerID) {
    Material* m = material(materialID);
    Material* partner = material(partnerID);
    if (!m || !partner || m == partner) return;
    // Both old partners must be released before the new links are written, since they are found
    // through the current links. With A linked to B and C to D, linking A and C first clears B and
    // D, then points A and C at each other. Written the other way round, A's partner would already
    // be C, and B would keep its link to A.
    releasePartner(*m, partner);
    releasePartner(*partner, m);
    m->setLinkedMaterialID(partner->idText());
    partner->setLinkedMaterialID(m->idText());
    save();
}

void MaterialsCardModel::unlink(qint64 materialID) {
    Material* m = material(materialID);
    if (!m) return;
    m->setLinkedMaterialID({});
    save();
}

void MaterialsCardModel::showOriginal(qint64 materialID) {
    const Material* m = material(materialID);
    if (!m || m->storedPath().isEmpty()) return;
    const QString path = m->storedPath();
    if (!QFileInfo::exists(path)) {
        qCWarning(lcScreensSubject) << "the copy of a material is missing:" << path;
        context()->showToast(localizedText("The file's copy is no longer on this computer."));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    // Asked without waiting, so a slow file manager does not hold up the window. The watcher is
    // the card's child: once the card is gone, the fallback below no longer runs.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    ScreenContext* ctx = context();
    connect(watcher, &QDBusPendingCallWatcher::finished, ctx, [ctx, watcher, path] {
        watcher->deleteLater();
        if (!watcher->isError()) return;
        // No file manager answers on the bus: open the folder instead.
        qCInfo(lcScreensSubject) << "the file manager did not answer:" << watcher->error().message();
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()))) {
            qCWarning(lcScreensSubject) << "no file manager could show" << path;
            ctx->showToast(localizedText("Couldn't open the file manager."));
        }
    });
}

void MaterialsCardModel::remove(qint64 materialID) {
    Material* m = material(materialID);
    if (!m) return;
    // Closed while the record still exists, so that no read or editor is left holding its ID.
    if (m_editingID == materialID) closeEditor();
    // Needs the material's subject and link, so it comes before the removal.
    releasePartner(*m, nullptr);
    // Taken now because the record must not be read after its removal. If the save fails, the copy
    // is kept, as the saved data may still refer to it.
    const QString copy = m->storedPath();
    store()->remove(m);
    // The copy goes once the record is gone from the file.
    if (context()->saveNow() && !copy.isEmpty())
        SubjectPageModel::removeMaterialCopies({copy}, materialFolder(context()->arguments()));
}

// ---- the editor ----

void MaterialsCardModel::openEditor(qint64 materialID) {
    const Material* m = material(materialID);
    if (!m) return;
    // A read for the material opened before must not put its text into this editor.
    stopEditorRead();
    m_editingID = materialID;
    m_editorParagraphs.clear();
    m_editorText.clear();
    m_editorOriginal.clear();
    // Sent after the old texts are cleared, so the editor does not open with those of the previous
    // material.
    emit editingChanged();
    readEditorTexts(*m);
}

// A large text is read on the store's reading thread, from the file: the
// record's own text is the same unless it has unsaved changes, and a store
// in memory has no file. Either of those, or a failed read, takes the
// record's text.
void MaterialsCardModel::readEditorTexts(const Material& edited) {
    const QString path = store()->path();
    if (path.isEmpty() || edited.hasChanges()) {
        showEditorTexts(edited.effectiveText(), edited.extractedText());
        return;
    }
    // A new source for each read: stopEditorRead cancels the old one, and its token would stop
    // this read too.
    m_editorCancel = CancellationSource();
    const CancelToken cancel = m_editorCancel.token();
    m_editorRead = std::make_unique<QFutureWatcher<StoredMaterialTexts::Texts>>();
    const qint64 id = edited.persistentID();
    connect(m_editorRead.get(), &QFutureWatcherBase::finished, this, [this, id] {
        // Copied out before the watcher is let go. After the release editorLoading() is false, so
        // the signal from showEditorTexts announces the text and the end of loading together.
        const StoredMaterialTexts::Texts stored = m_editorRead->result();
        // Released later: this runs inside the watcher's own signal.
        m_editorRead.release()->deleteLater();
        const Material* m = material(id);
        // The material was removed while its text was being read, so there is nothing left to
        // edit.
        if (!m) {
            closeEditor();
            return;
        }
        // A change made meanwhile is in the record, not yet in the file.
        if (!stored.found || m->hasChanges())
            showEditorTexts(m->effectiveText(), m->extractedText());
        else
            showEditorTexts(stored.corrected.isEmpty() ? stored.extracted : stored.corrected, stored.extracted);
    });
    // Started after the finish handler is connected, so that even a very quick read is noticed.
    // The worker gets copies of the path, ID and token and touches neither the record nor the
    // card, which belong to the GUI thread.
    m_editorRead->setFuture(QtConcurrent::run(&storeReadingPool(), [path, id, cancel] {
        StoredMaterialTexts::Texts texts;
        // An error that left this function would be thrown again by result() on the GUI thread.
        // Marking the texts as not found makes the handler use the record's own text.
        try {
            StoreSnapshot snapshot(path);
            texts = StoredMaterialTexts::read(snapshot, id, cancel);
        } catch (const StoreError& e) {
            qCWarning(lcScreensSubject) << "reading a material's text from the file failed:" << e.message();
            texts.found = false;
        }
        return texts;
    }));
    // The watcher now exists, so editorLoading() has become true.
    emit editorTextChanged();
}

void MaterialsCardModel::showEditorTexts(const QString& text, const QString& original) {
    m_editorText = text;
    m_editorOriginal = original;
    emit editorTextChanged();
}

void MaterialsCardModel::stopEditorRead() {
    if (!m_editorRead) return;
    m_editorCancel.cancel();
    // The finish handler uses m_editorRead, which is empty after the next line, so it must not run
    // any more. Cancelling is a request: the worker may go on for a while, and its result is
    // dropped.
    m_editorRead->disconnect(this);
    m_editorRead.release()->deleteLater();
}

QString MaterialsCardModel::editorNote() const {
    const Material* m = material(m_editingID);
    if (!m) return {};
    return localizedText("%1. Your version replaces what was read from the file. Map it again afterwards to update the concepts.")
        .arg(shownFileName(m->filename()));
}

QString MaterialsCardModel::originalText() const {
    return m_editingID && !editorLoading() ? m_editorOriginal : QString();
}

void MaterialsCardModel::fillEditor(QQuickTextDocument* document, bool original) {
    fillEditor(document ? document->textDocument() : nullptr, original);
}

void MaterialsCardModel::fillEditor(QTextDocument* document, bool original) {
    m_editorParagraphs.fill(document, original ? originalText() : editorText());
}

bool MaterialsCardModel::saveEditorDocument(QQuickTextDocument* document) {
    // The document may hold a long paragraph in pieces, so its text has to be joined through
    // editedText before it is stored.
    return document && saveEditor(editedText(document->textDocument()));
}

bool MaterialsCardModel::saveEditor(const QString& text) {
    Material* m = material(m_editingID);
    // While the text is loading the editor is still empty, and saving it would replace the
    // transcription with nothing.
    if (!m || editorLoading()) return false;
    MaterialTexts::applyCorrection(*m, text);
    // The record already holds the correction at this point; the editor stays open so that saving
    // can be tried again.
    if (!context()->saveNow()) return false;
    closeEditor();
    return true;
}

void MaterialsCardModel::closeEditor() {
    // Closing a closed editor sends no signals, so reload can call this without asking first.
    if (!m_editingID) return;
    stopEditorRead();
    m_editingID = 0;
    m_editorParagraphs.clear();
    m_editorText.clear();
    m_editorOriginal.clear();
    emit editingChanged();
    emit editorTextChanged();
}
