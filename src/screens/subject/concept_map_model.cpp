/*
 * Backs the card on which a subject's topics and concepts are listed, edited and rebuilt from its
 * files. reload() makes the topic list for the current subject and listens to the store; from then
 * on a change to a topic, concept or material comes back as countsChanged, and the bound
 * properties are read again. Records are looked up by id at each use, so an edit whose record is
 * gone ends early. Edits by hand are saved at once through saveNow(). A rebuild runs as a job held
 * in m_job: rebuild() starts it, mapFinished() reports the outcome and drops it.
 */
#include "screens/subject/concept_map_model.h"

#include "model/app_settings.h"
#include "model/localization.h"
#include "model/material.h"
#include "model/ordering.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "model/user_text.h"
#include "screens/subject/subject_log.h"
#include "study_ai/study_jobs.h"

#include <QLocale>
#include <QVariantMap>

#include <cmath>

// ---- the topics ----

MapTopics::MapTopics(ModelContext* store, qint64 subjectID, QObject* parent)
    : RecordListModel(store,
                      RecordListModel::query<Topic>(
                          {[subjectID](const Topic& t) { return t.subject() && t.subject()->persistentID() == subjectID; },
                           [](const Topic& a, const Topic& b) { return a.order() < b.order(); },
                           {}}),
                      parent) {}

QHash<int, QByteArray> MapTopics::extraRoleNames() const {
    return {{ConceptCountRole, "conceptCount"}, {MasteryRole, "mastery"},           {WeightTextRole, "weightText"},
            {PriorityLabelRole, "priorityLabel"}, {MustKnowRole, "mustKnow"}};
}

QVariant MapTopics::extraData(const Record& record, int role) const {
    // The query lists Topic records, which is what makes this cast valid.
    const auto& topic = static_cast<const Topic&>(record);
    switch (role) {
    case ConceptCountRole:
        return int(topic.concepts().size());
    case MasteryRole:
        return topic.mastery();
    case WeightTextRole:
        return ConceptMapModel::percentText(topic.examWeight());
    case PriorityLabelRole:
        return Enums::label(topic.priority());
    case MustKnowRole:
        return topic.priority() == Priority::mustKnow;
    default:
        return {};
    }
}

// ---- the chips of one topic ----

TopicChips::TopicChips(ModelContext* store, qint64 topicID, QObject* parent)
    : RecordListModel(store,
                      RecordListModel::query<Concept>(
                          {[topicID](const Concept& c) { return c.topic() && c.topic()->persistentID() == topicID; },
                           [](const Concept& a, const Concept& b) { return a.order() < b.order(); },
                           {}}),
                      parent),
      m_topicID(topicID) {}

QHash<int, QByteArray> TopicChips::extraRoleNames() const { return {{CountTextRole, "countText"}}; }

QVariant TopicChips::extraData(const Record& record, int role) const {
    if (role != CountTextRole) return {};
    const auto& c = static_cast<const Concept&>(record);
    const auto cards = c.cards().size();
    // The first chip is found by comparing addresses with the topic's first sorted concept;
    // value(0) gives null for an empty list instead of failing. Chips with 3, 5 and 2 cards read
    // "3 cards", "5" and "2".
    const bool first = c.topic() && c.topic()->sortedConcepts().value(0) == &c;
    return first ? localizedText("%n cards", cards) : QLocale().toString(qlonglong(cards));
}

// ---- the card ----

ConceptMapModel::ConceptMapModel(QObject* parent) : ScreenModel(parent) {
    // "Rebuild map" waits for files and for the build in progress.
    connect(this, &ConceptMapModel::countsChanged, this, &ConceptMapModel::canRebuildChanged);
    // canRebuild() is computed from mapping() and hasMaterials(), so it has to be announced again
    // whenever either of them may have changed.
    connect(this, &ConceptMapModel::mappingChanged, this, &ConceptMapModel::canRebuildChanged);
}

void ConceptMapModel::start() { reload(); }

// The id comes as a double because that is QML's number type; whole numbers are exact in it up to
// 2^53. Before start() the id is just stored, and start() does the first reload.
void ConceptMapModel::setSubjectIDNumber(double id) {
    const auto value = qint64(id);
    if (value == m_subjectID) return;
    m_subjectID = value;
    if (started()) reload();
}

// Rebuilds everything that depends on the subject. The chip lists and open topics belong to the
// old subject's topics, so they go together with the topic list.
void ConceptMapModel::reload() {
    delete m_topics;
    qDeleteAll(m_chips);
    m_chips.clear();
    m_expanded.clear();
    m_topics = store() ? new MapTopics(store(), m_subjectID, this) : nullptr;
    if (store()) {
        // Without this, each reload would add one more connection, and a single store change would
        // emit countsChanged several times.
        disconnect(store(), &ModelContext::changed, this, nullptr);
        connect(store(), &ModelContext::changed, this, [this](const StoreChange& change) {
            // The first matching entity ends the loop, so one change emits countsChanged once even
            // if it touches topics and concepts together.
            for (const char* entity : {"Topic", "Concept", "Material"})
                if (change.touches(QLatin1String(entity))) return emit countsChanged();
        });
    }
    // The signals come last, when the new list and the emptied sets are in place, because bindings
    // read them back during the emit.
    emit subjectChanged();
    emit countsChanged();
    emit expandedChanged();
}

// A record that the store still finds but that is no longer inserted counts as missing. A non-null
// result also means that store() is non-null, which the callers rely on.
Subject* ConceptMapModel::subject() const {
    Subject* s = store() ? store()->byID<Subject>(m_subjectID) : nullptr;
    return s && s->isInserted() ? s : nullptr;
}

Topic* ConceptMapModel::topicByID(qint64 topicID) const {
    Topic* t = store() ? store()->byID<Topic>(topicID) : nullptr;
    return t && t->isInserted() ? t : nullptr;
}

// Two topics with 4 and 3 concepts give "2 topics · 7 concepts"; with no subject both counts are
// 0.
QString ConceptMapModel::countsText() const {
    const Subject* s = subject();
    const qsizetype topics = s ? s->topics().size() : 0;
    qsizetype concepts = 0;
    if (s)
        for (const Topic* t : s->topics()) concepts += t->concepts().size();
    return localizedText("%n topics", topics) + QStringLiteral(" · ") + localizedText("%n concepts", concepts);
}

bool ConceptMapModel::hasMaterials() const { return subject() && !subject()->materials().isEmpty(); }

QVariantList ConceptMapModel::topicChoices() const {
    QVariantList out;
    if (const Subject* s = subject())
        for (const Topic* t : s->sortedTopics())
            out << QVariantMap{{QStringLiteral("id"), double(t->persistentID())}, {QStringLiteral("name"), shownName(t->name())}};
    return out;
}

// The ids come in no particular order, since a QSet keeps none.
QVariantList ConceptMapModel::expandedIDs() const {
    QVariantList out;
    for (qint64 id : m_expanded) out << double(id);
    return out;
}

QString ConceptMapModel::percentText(double share) {
    // Halves away from zero on the decimal value (0.575 is 57.5 %, not 57.4999…).
    const double scaled = share * 100;
    // 0.575 * 100 comes out just below 57.5 in binary and would round to 57. The nudge of 1e-9
    // lifts it over the half, giving 58%. copysign pushes negative values away from zero in the
    // same way, so -0.575 gives -58%.
    return QString::number(qint64(std::round(scaled + std::copysign(1e-9, scaled)))) + QLatin1Char('%');
}

QString ConceptMapModel::progressLine(int part, int total) {
    if (part < 1 || total < 1) return localizedText("Building the map…");
    return localizedText("Building the map: part %1 of %2").arg(QString::number(part), QString::number(total));
}

// Until the job reports a text of its own, progressLine(0, 0) supplies the general "Building the
// map…".
QString ConceptMapModel::progressText() const {
    if (!mapping()) return {};
    return m_job->progressText().isEmpty() ? progressLine(0, 0) : m_job->progressText();
}

// Takes the first status that has any files and never mixes the two. With A extracted and B
// mapped, just A is returned; with both mapped, both are. Files in another status are left out, so
// the result can be empty for a subject that has files.
QList<Material*> ConceptMapModel::materialsToMap(const Subject& subject) {
    for (const char* status : {"extracted", "mapped"}) {
        QList<Material*> chosen;
        for (Material* m : subject.materials())
            if (m->status() == QLatin1String(status)) chosen << m;
        if (!chosen.isEmpty()) return chosen;
    }
    return {};
}

void ConceptMapModel::rebuild() {
    Subject* s = subject();
    // One build at a time: m_job holds a single job, and a second start would lose track of the
    // first.
    if (!s || mapping()) return;
    const QList<Material*> materials = materialsToMap(*s);
    if (materials.isEmpty()) return;
    m_job = StudyJobs::buildStudyMap(materials, s, store()->currentSettings(), store(), this);
    // progressText is notified by mappingChanged, so each step of the job must be passed on as
    // that signal.
    connect(m_job, &Job::progressChanged, this, &ConceptMapModel::mappingChanged);
    connect(m_job, &Job::finished, this, &ConceptMapModel::mapFinished);
    emit mappingChanged();
}

// Just asks the job to stop; m_job is cleared in mapFinished().
void ConceptMapModel::cancelRebuild() {
    if (m_job) m_job->cancel();
}

// Success shows the new counts, failure is logged and shown, and a cancelled build ends without a
// message. All three then go through the same cleanup.
void ConceptMapModel::mapFinished() {
    Job* job = m_job;
    if (!job) return;
    if (job->succeeded()) {
        // The subject is looked up afresh, as it may have been deleted while the job ran; the
        // toast then counts 0.
        const Subject* s = subject();
        qsizetype concepts = 0;
        if (s)
            for (const Topic* t : s->topics()) concepts += t->concepts().size();
        // The first count stands in the sentence, the second on its own.
        context()->showToast(localizedText("Map ready: %n topics, %1", s ? s->topics().size() : 0)
                                 .arg(localizedText("%n concepts", concepts)));
    } else if (!job->isCancelled()) {
        qCWarning(lcScreensSubject) << "building the map failed:" << job->error();
        context()->showToast(job->error());
    }
    // This slot runs inside the job's own finished signal, so the job must outlive the call;
    // deleteLater() frees it once control is back in the event loop.
    job->deleteLater();
    // Cleared before the signals, so that their readers already find mapping() false.
    m_job = nullptr;
    emit mappingChanged();
    emit countsChanged();
}

void ConceptMapModel::toggleExpanded(qint64 topicID) {
    // remove() returns false when the id was not in the set, which means that the topic was closed
    // and is to be opened.
    if (!m_expanded.remove(topicID)) m_expanded.insert(topicID);
    emit expandedChanged();
}

TopicChips* ConceptMapModel::chipsOf(qint64 topicID) {
    if (!store()) return nullptr;
    // The reference points into the hash, where a first request creates a null entry, so the
    // assignment below also fills the cache. The lists are children of this model, and reload()
    // deletes them.
    TopicChips*& chips = m_chips[topicID];
    if (!chips) chips = new TopicChips(store(), topicID, this);
    return chips;
}

qint64 ConceptMapModel::newTopic() {
    Subject* s = subject();
    if (!s) return 0;
    // The size is taken before setSubject() attaches the new topic: with topics numbered 0 to 2 it
    // gets 3 and sorts last.
    auto* topic = store()->insert(new Topic(localizedText("New topic"), s->topics().size()));
    topic->setSubject(s);
    context()->saveNow();
    m_expanded.insert(topic->persistentID());
    emit expandedChanged();
    // startRename() finds the topic through the store, so it has to follow the insert.
    startRename(topic->persistentID());
    return topic->persistentID();
}

qint64 ConceptMapModel::newConcept(qint64 topicID) {
    Topic* topic = topicByID(topicID);
    if (!topic) return 0;
    auto* c = store()->insert(new Concept(localizedText("New concept"), topic->concepts().size()));
    c->setTopic(topic);
    context()->saveNow();
    // Inserting is harmless if the topic is open already, whereas toggleExpanded() would close it.
    m_expanded.insert(topicID);
    emit expandedChanged();
    state()->openConcept(c->persistentID());
    return c->persistentID();
}

void ConceptMapModel::startRename(qint64 topicID) {
    Topic* topic = topicByID(topicID);
    if (!topic) return;
    m_renameText = topic->name();
    m_renamingID = topicID;
    emit renamingChanged();
}

void ConceptMapModel::saveRename(const QString& name) {
    // If the topic was deleted in the meantime the name is dropped, but the dialog still closes
    // through cancelRename().
    if (Topic* topic = topicByID(m_renamingID)) {
        topic->setName(name);
        context()->saveNow();
    }
    cancelRename();
}

void ConceptMapModel::cancelRename() {
    // With no rename open there is nothing to announce, so callers may call this freely.
    if (!m_renamingID) return;
    m_renamingID = 0;
    m_renameText.clear();
    emit renamingChanged();
}

void ConceptMapModel::setTopicPriority(qint64 topicID, const QString& priorityRaw) {
    Topic* topic = topicByID(topicID);
    // A text that is no Priority value is refused here, before the raw text is stored.
    if (!topic || !parseEnum<Priority>(priorityRaw)) return;
    topic->setPriorityRaw(priorityRaw);
    context()->saveNow();
}

void ConceptMapModel::deleteTopic(qint64 topicID) {
    Topic* topic = topicByID(topicID);
    if (!topic) return;
    // Closes the rename dialog first if it is open on this topic, so that it does not outlast the
    // record it names.
    if (m_renamingID == topicID) cancelRename();
    store()->remove(topic);
    context()->saveNow();
}

void ConceptMapModel::studyTopic(qint64 topicID) {
    Topic* topic = topicByID(topicID);
    if (!topic) return;
    // Concepts are passed on by their text ids, the subject by its number, or 0 if the topic has
    // none.
    QStringList ids;
    for (const Concept* c : topic->concepts()) ids << c->idText();
    state()->openSetup(topic->subject() ? topic->subject()->persistentID() : 0, ids);
}

void ConceptMapModel::openConcept(qint64 conceptID) { state()->openConcept(conceptID); }
