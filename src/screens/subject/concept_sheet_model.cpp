/*
 * Lets one concept be viewed and edited, and runs AI actions on it. Getters look the concept up by
 * id each time and return empty values once it is gone; setters write to the record, and the
 * store's change signal makes the bound properties be read again. Most edits stay pending in the
 * store until save() runs, which happens on closing, on "Quiz me", on a reported error and when an
 * AI job ends. The AI actions all pass through runAI(), which tracks the running jobs and keeps
 * their last result or error for the output panel.
 */
#include "screens/subject/concept_sheet_model.h"

#include "ai/router.h"
#include "model/app_settings.h"
#include "model/clock.h"
#include "model/localization.h"
#include "model/ordering.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/subject.h"
#include "model/user_text.h"
#include "screens/subject/subject_log.h"
#include "study_ai/study_jobs.h"

#include <QVariantMap>

// ---- the cards ----

ConceptCards::ConceptCards(ModelContext* store, qint64 conceptID, QObject* parent)
    // Found in the file by the concept: the flashcards are too many to read whole.
    : RecordListModel(store, RecordListModel::query<Flashcard>(Where::eq(QStringLiteral("concept"), conceptID)),
                      parent) {}

// A card with no reviews is "new" whatever its due date says. Otherwise calendar days are
// compared, not hours: at 23:50 a card due at 00:10 is "due tomorrow". A date three days back
// gives -3 and reads "due 3 days ago".
QString ConceptCards::dueText(qint64 reps, const QDateTime& due, const QDateTime& now) {
    if (reps == 0) return localizedText("new");
    const qint64 days = now.date().daysTo(due.date());
    QString when;
    if (days == 0) when = localizedText("today");
    else if (days == 1) when = localizedText("tomorrow");
    else if (days == -1) when = localizedText("yesterday");
    else if (days > 1) when = localizedText("in %n days", days);
    else when = localizedText("%n days ago", -days);
    return localizedText("due %1").arg(when);
}

QVariant ConceptCards::extraData(const Record& record, int role) const {
    if (role != DueTextRole) return {};
    const auto& card = static_cast<const Flashcard&>(record);
    // The time is read at each call, so the text fits the moment at which the row is read.
    return dueText(card.reps(), card.due(), Clock::now());
}

// ---- the sheet ----

ConceptSheetModel::ConceptSheetModel(QObject* parent) : ScreenModel(parent) {
    // Connected in the constructor, ahead of any outside listener. Qt calls slots in the order of
    // connection, so the cached candidates are gone before a binding reads the list again on the
    // same signal.
    connect(this, &ConceptSheetModel::conceptChanged, this, [this] { m_candidates.reset(); });
}

void ConceptSheetModel::start() { reload(); }

void ConceptSheetModel::setConceptIDNumber(double id) {
    const auto value = qint64(id);
    if (value == m_conceptID) return;
    m_conceptID = value;
    // Before start() the id is just kept, and start() loads it.
    if (started()) reload();
}

void ConceptSheetModel::reload() {
    delete m_cards;
    m_cards = store() ? new ConceptCards(store(), m_conceptID, this) : nullptr;
    // The title is built from the list's count, so it follows countChanged. The connection to the
    // previous list ended when that list was deleted.
    if (m_cards) connect(m_cards, &RecordListModel::countChanged, this, &ConceptSheetModel::cardsTitleChanged);
    if (store()) {
        // Drops the connection of the previous reload; otherwise one store change would be
        // announced several times.
        disconnect(store(), &ModelContext::changed, this, nullptr);
        connect(store(), &ModelContext::changed, this, [this](const StoreChange& change) {
            // A topic or subject counts too, because their names appear in the context line and
            // the compare list.
            for (const char* entity : {"Concept", "Topic", "Subject"})
                if (change.touches(QLatin1String(entity))) {
                    emit conceptChanged();
                    // The panel falls back to the explanation stored in the concept, so a change
                    // to the record can change the shown text as well.
                    emit outputChanged();
                    return;
                }
        });
    }
    emit conceptChanged();
    emit cardsTitleChanged();
    emit outputChanged();
}

// Null without a store, for an unknown id and for a record that is no longer inserted. A non-null
// result therefore also proves that store() can be used.
Concept* ConceptSheetModel::concept_() const {
    Concept* c = store() ? store()->byID<Concept>(m_conceptID) : nullptr;
    return c && c->isInserted() ? c : nullptr;
}

QString ConceptSheetModel::name() const { return concept_() ? concept_()->name() : QString(); }

void ConceptSheetModel::setName(const QString& name) {
    // An unchanged name is not written, so a field that hands back the text it was given makes no
    // edit.
    if (Concept* c = concept_(); c && c->name() != name) c->setName(name);
}

QString ConceptSheetModel::contextLine() const {
    const Concept* c = concept_();
    const Topic* topic = c ? c->topic() : nullptr;
    const Subject* subject = topic ? topic->subject() : nullptr;
    // The cast cuts the fraction off instead of rounding: a mastery of 0.876 shows as 87%, and
    // 100% is not shown early for 0.999.
    const int percent = c ? int(c->mastery() * 100) : 0;
    return localizedText("%1 · %2 · %3% mastered")
        .arg(isolated(subject ? shownName(subject->name()) : QString()),
             isolated(topic ? shownName(topic->name()) : QString()))
        .arg(percent);
}

QString ConceptSheetModel::priority() const { return concept_() ? concept_()->priorityRaw() : QString(); }

void ConceptSheetModel::setPriority(const QString& raw) {
    Concept* c = concept_();
    // Unknown priority texts are refused, and an unchanged one is not written again.
    if (c && parseEnum<Priority>(raw) && c->priorityRaw() != raw) c->setPriorityRaw(raw);
}

QStringList ConceptSheetModel::keyPoints() const { return concept_() ? concept_()->keyPoints() : QStringList(); }

QString ConceptSheetModel::sourceLine() const {
    const QStringList refs = concept_() ? concept_()->sourceRefs() : QStringList();
    // Two references "a" and "b" read "From: a, b"; with none the line is empty, without a lone
    // "From:".
    return refs.isEmpty() ? QString() : QStringLiteral("From: ") + refs.join(QStringLiteral(", "));
}

QStringList ConceptSheetModel::corrections() const { return concept_() ? concept_()->corrections() : QStringList(); }
QString ConceptSheetModel::notes() const { return concept_() ? concept_()->notes() : QString(); }

void ConceptSheetModel::setNotes(const QString& notes) {
    if (Concept* c = concept_(); c && c->notes() != notes) c->setNotes(notes);
}

QString ConceptSheetModel::cardsTitle() const {
    return QString::number(m_cards ? m_cards->count() : 0) + QStringLiteral(" flashcards");
}

QVariantList ConceptSheetModel::compareCandidates() const {
    // An empty list is a valid cached answer as well, which is why the cache is an optional and
    // not a plain list.
    if (m_candidates) return *m_candidates;
    QVariantList out;
    const Concept* c = concept_();
    // A concept without a topic, or whose topic has no subject, has nothing to be compared with
    // and gets an empty list.
    const Subject* subject = c && c->topic() ? c->topic()->subject() : nullptr;
    if (subject)
        for (const Concept* other : allConcepts(subject->sortedTopics()))
            if (other->id() != c->id())
                out << QVariantMap{{QStringLiteral("id"), double(other->persistentID())},
                                   {QStringLiteral("name"), shownName(other->name())}};
    m_candidates = out;
    return out;
}

QString ConceptSheetModel::shownText() const {
    // A result from this sheet goes before the stored explanation, so a comparison or worked
    // problem can be shown without being the concept's explanation.
    if (!m_output.isEmpty()) return m_output;
    return concept_() ? concept_()->explanation() : QString();
}

QString ConceptSheetModel::workingText() const {
    if (!working()) return {};
    // m_lastMode belongs to the action started last. If an explanation is started while a
    // comparison runs, the text changes to "Working…".
    if (m_lastMode == QLatin1String("compare")) return localizedText("Comparing with %1…").arg(isolated(shownName(m_compareName)));
    return localizedText("Working…");
}

// value() returns an empty string for a row outside the list.
QString ConceptSheetModel::keyPointText(int row) const { return keyPoints().value(row); }

void ConceptSheetModel::setKeyPointText(int row, const QString& text) {
    Concept* c = concept_();
    if (!c) return;
    QStringList points = c->keyPoints();
    // The range is tested first, since points[row] may not be read outside it. The row can be out
    // of date if the list has become shorter.
    if (row < 0 || row >= points.size() || points[row] == text) return;
    points[row] = text;
    c->setKeyPoints(points);
}

bool ConceptSheetModel::addKeyPoint(const QString& text) {
    Concept* c = concept_();
    if (!c || text.isEmpty()) return false;
    c->setKeyPoints(c->keyPoints() << text);
    return true;
}

void ConceptSheetModel::removeKeyPoint(int row) {
    Concept* c = concept_();
    if (!c) return;
    QStringList points = c->keyPoints();
    if (row < 0 || row >= points.size()) return;
    points.removeAt(row);
    c->setKeyPoints(points);
}

// Stores the correction, then withdraws the explanation. Returns false, with nothing changed, for
// an empty text or a missing concept.
bool ConceptSheetModel::reportWrongInformation(const QString& text) {
    Concept* c = concept_();
    if (!c || text.isEmpty()) return false;
    c->setCorrections(c->corrections() << text);
    // Both usage ids are read before the explanation's id is reset to 0 below; read afterwards,
    // the rating would go to 0 instead of the call that wrote the text.
    const qint64 explanationUsage = c->explanationUsageID();
    const qint64 mapUsage = c->mapUsageID();
    c->setExplanation(QString());
    c->setExplanationUsageID(0);
    // Without a router the rating is skipped, but the correction is still stored and saved.
    if (AIRouter* router = context()->router()) {
        router->rateUsage(explanationUsage, false);
        router->rateUsage(mapUsage, false);
    }
    save();
    emit outputChanged();
    return true;
}

void ConceptSheetModel::removeCorrection(const QString& text) {
    Concept* c = concept_();
    if (!c) return;
    QStringList corrections = c->corrections();
    // removeAll() returns how many entries it took out; with 0 the record is left untouched.
    if (corrections.removeAll(text) > 0) c->setCorrections(corrections);
}

void ConceptSheetModel::addCard() {
    Concept* c = concept_();
    if (!c) return;
    // The card starts with placeholder texts to be overwritten, and stays pending until the next
    // save().
    store()->insert(new Flashcard(QStringLiteral("Question"), QStringLiteral("Answer")))->setConcept(c);
}

void ConceptSheetModel::deleteCard(qint64 cardID) {
    Flashcard* card = store() ? store()->byID<Flashcard>(cardID) : nullptr;
    if (card && card->isInserted()) store()->remove(card);
}

void ConceptSheetModel::setCardText(qint64 cardID, bool front, const QString& text) {
    Flashcard* card = store() ? store()->byID<Flashcard>(cardID) : nullptr;
    if (!card || !card->isInserted()) return;
    // Only the side named by `front` is compared and written; the other keeps its text.
    if (front && card->front() != text) card->setFront(text);
    if (!front && card->back() != text) card->setBack(text);
}

// Several jobs may run at once: working() stays true until m_jobs is empty, and the job that
// succeeds last decides the text shown.
void ConceptSheetModel::runAI(Job* job, const QString& mode) {
    m_lastMode = mode;
    m_jobs << job;
    connect(job, &Job::finished, this, [this, job] {
        m_jobs.removeAll(job);
        // A job destroyed before finishing leaves a null QPointer in the list, which would keep
        // working() true for good.
        m_jobs.removeAll(nullptr);
        if (job->succeeded()) {
            m_output = job->result().toString();
            // Success clears an earlier error. A failure sets the error but leaves m_output, and a
            // cancelled job changes neither.
            m_error.clear();
        } else if (!job->isCancelled()) {
            qCWarning(lcScreensSubject) << "an AI action on a concept failed:" << job->error();
            m_error = QStringLiteral("⚠︎ ") + job->error();
        }
        // Runs whatever the outcome, so edits still pending in the store are written too.
        save();
        // The job is still emitting finished here, so it must not be deleted on the spot.
        job->deleteLater();
        emit outputChanged();
    });
    // Announces the start, so that working and workingText are read again; the lambda above
    // announces the end.
    emit outputChanged();
}

void ConceptSheetModel::runExplain(bool differently) {
    Concept* c = concept_();
    if (!c) return;
    runAI(StudyJobs::explainConcept(c, store()->activeProfile(), store()->currentSettings(), differently, this),
          QStringLiteral("explain"));
}

void ConceptSheetModel::workedProblem() {
    Concept* c = concept_();
    if (!c) return;
    runAI(StudyJobs::workedProblem(c, store()->activeProfile(), store()->currentSettings(), this),
          QStringLiteral("worked"));
}

void ConceptSheetModel::compareWith(qint64 otherID) {
    Concept* c = concept_();
    Concept* other = store() ? store()->byID<Concept>(otherID) : nullptr;
    if (!c || !other || !other->isInserted()) return;
    // Set before runAI(), whose signal makes workingText read it. Being a copy, the name remains
    // even if the other concept is deleted during the job.
    m_compareName = other->name();
    runAI(StudyJobs::compareConcepts(c, other, store()->activeProfile(), store()->currentSettings(), this),
          QStringLiteral("compare"));
}

void ConceptSheetModel::quizMe() {
    Concept* c = concept_();
    if (!c) return;
    // Pending edits are stored before the sheet closes and the setup opens.
    save();
    const Subject* subject = c->topic() ? c->topic()->subject() : nullptr;
    // A list of one id limits the session to this concept.
    const QStringList ids{c->idText()};
    state()->closeSheet(ScreenSlots::conceptSheet);
    state()->openSetup(subject ? subject->persistentID() : 0, ids);
}

void ConceptSheetModel::close() {
    save();
    state()->closeSheet(ScreenSlots::conceptSheet);
}

void ConceptSheetModel::save() {
    // Skips the write when nothing is pending, and does nothing if there is no store yet.
    if (store() && store()->hasChanges()) context()->saveNow();
}
