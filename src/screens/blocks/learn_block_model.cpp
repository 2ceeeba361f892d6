/*
 * Walks the student through a block's concepts one by one, with the explanation, the key points
 * and a look at what follows. start() fixes the list of concept IDs, and the getters read the
 * concept at m_index afresh from the store on each call. A missing explanation is requested
 * through explain(), whose job ends in explainEnded(). That job and m_rewriting decide whether the
 * view shows text or work in progress. advance() lets go of a running request before it moves the
 * index, so a late result cannot touch the next concept's state.
 */
#include "learn_block_model.h"

#include "screens/blocks/answer_records.h"
#include "screens/blocks/block_jobs.h"
#include "screens/blocks/blocks_log.h"
#include "screens/blocks/diagram_fences.h"
#include "screens/blocks/flashcard_block_model.h"

#include "model/clock.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/study_session.h"
#include "model/text_length.h"
#include "planning/block_preparer.h"
#include "shell/app_state.h"
#include "shell/screen_context.h"
#include "study_ai/explain.h"

#include <QVariantMap>

namespace {

// How much of a key point the recall notes must name for it to count as missed.
constexpr qsizetype kKeyPointPrefix = 24;

// A new angle on one concept, stored on it and saved.
QCoro::Task<QVariant> rewriteWork(QPointer<ScreenContext> context, qint64 conceptID, qint64 blockID,
                                  CancelToken cancel) {
    // The window or the concept may be gone by the time this runs; it then ends with an empty
    // result and asks the AI nothing.
    ModelContext* store = context ? context->store() : nullptr;
    Concept* concept_ = store ? store->byID<Concept>(conceptID) : nullptr;
    if (!concept_) co_return QVariant();
    co_await StudyAI::explainConcept(concept_, BlockAnswers::profileOf(store->byID<StudyBlock>(blockID), *store),
                                     store->currentSettings(), true, cancel);
    // The context is tested again because it can be destroyed while the coroutine is suspended
    // above.
    if (context) context->saveNow();
    co_return QVariant();
}

// The count in recalledKeyPoints() and the marks from isRecalled() both use this prefix, so they
// agree. The notes must be lower-cased too before the search. "Mitochondria produce most of the
// cell's ATP" becomes "mitochondria produce mos", so notes that word the rest differently still
// match.
QString keyPointPrefix(const QString& point) { return firstCharacters(point.toLower(), kKeyPointPrefix); }

} // namespace

LearnBlockModel::~LearnBlockModel() = default;

void LearnBlockModel::start() {
    // IDs are kept instead of pointers, so a concept deleted while the block is open is looked up
    // as null and not left dangling.
    for (const Concept* c : BlockAnswers::conceptsOf(block(), *store())) m_conceptIDs << c->persistentID();
    // The explanations arrive from the preparer; the recall notes from the
    // session's other blocks.
    store()->observe(QStringLiteral("Concept"), this, [this] { emit conceptChanged(); });
    store()->observe(QStringLiteral("StudyBlock"), this, [this] { emit conceptChanged(); });
    // Worked out once and kept: the due count is a snapshot from the start of the block. It has to
    // be set before conceptChanged(), the signal that makes the view read it.
    m_nextPreview = computeNextPreview();
    emit inputsChanged();
    emit conceptChanged();
    ensureExplanation();
}

// Concepts that no longer exist are left out, so a position in this list need not match m_index.
QList<Concept*> LearnBlockModel::concepts() const {
    QList<Concept*> list;
    for (qint64 id : m_conceptIDs)
        if (Concept* c = store()->byID<Concept>(id)) list << c;
    return list;
}

// Null before start() has filled the list and when the shown concept has been deleted; callers
// test for both at once.
Concept* LearnBlockModel::current() const {
    return m_index < m_conceptIDs.size() && store() ? store()->byID<Concept>(m_conceptIDs[m_index]) : nullptr;
}

QString LearnBlockModel::conceptName() const {
    const Concept* c = current();
    return c ? c->name() : QString();
}

// False during a rewrite although the old text is still stored. The text, diagram and caption
// getters all ask here first, which also assures them that current() is not null.
bool LearnBlockModel::showsExplanation() const {
    const Concept* c = current();
    return c && !c->explanation().isEmpty() && !m_rewriting;
}

QString LearnBlockModel::explanation() const {
    return showsExplanation() ? splitDiagramFences(current()->explanation()).text : QString();
}

QString LearnBlockModel::diagram() const {
    return showsExplanation() ? splitDiagramFences(current()->explanation()).diagram.value_or(QString()) : QString();
}

QString LearnBlockModel::caption() const {
    return showsExplanation() ? splitDiagramFences(current()->explanation()).caption.value_or(QString()) : QString();
}

// The first fitting block in session order decides and later ones are not merged in. No value
// means that there are no notes to judge by, which differs from notes that name nothing as missed.
std::optional<LearnBlockModel::RecalledPoints> LearnBlockModel::recalledKeyPoints(const Concept& concept_,
                                                                                 const StudySession* session) {
    if (!session) return std::nullopt;
    const QString id = concept_.idText();
    for (const StudyBlock* b : session->sortedBlocks()) {
        const std::optional<BlockType> type = parseEnum<BlockType>(b->typeRaw());
        if (!type || (*type != BlockType::recall && *type != BlockType::explainBack)) continue;
        // A recall block without notes is passed over, so a later one on the same concept can
        // still supply them.
        if (!b->conceptIDs().contains(id) || b->aiText().isEmpty()) continue;
        const QString notes = b->aiText().toLower();
        RecalledPoints found;
        found.notes = b->aiText();
        for (const QString& point : concept_.keyPoints()) {
            ++found.total;
            // The notes list what was missed, so a hit counts against the student: five points
            // with two named in the notes give total 5 and missed 2.
            if (notes.contains(keyPointPrefix(point))) ++found.missed;
        }
        return found;
    }
    return std::nullopt;
}

// Without notes nothing counts as recalled, so the rows stay unmarked until a recall has taken
// place.
bool LearnBlockModel::isRecalled(const QString& keyPoint, const std::optional<RecalledPoints>& recalled) {
    return recalled && !recalled->notes.toLower().contains(keyPointPrefix(keyPoint));
}

QVariantList LearnBlockModel::keyPoints() const {
    const Concept* c = current();
    if (!c) return {};
    const StudyBlock* b = block();
    const std::optional<RecalledPoints> recalled = recalledKeyPoints(*c, b ? b->session() : nullptr);
    QVariantList rows;
    for (const QString& point : c->keyPoints())
        rows << QVariantMap{{QStringLiteral("text"), point}, {QStringLiteral("recalled"), isRecalled(point, recalled)}};
    return rows;
}

QString LearnBlockModel::recallBanner() const {
    const Concept* c = current();
    const StudyBlock* b = block();
    if (!c || !b) return {};
    const std::optional<RecalledPoints> recalled = recalledKeyPoints(*c, b->session());
    // With nothing missed there is no banner. With total 5 and missed 2 it reads "You recalled 3
    // of 5 key points. This covers the other 2."
    if (!recalled || recalled->missed <= 0) return {};
    return localizedText("You recalled %1 of %2 key points. This covers the other %3.")
        .arg(recalled->total - recalled->missed)
        .arg(recalled->total)
        .arg(recalled->missed);
}

QString LearnBlockModel::profileNote() const {
    const StudyBlock* b = block();
    const StudyProfile* profile = store() ? BlockAnswers::profileOf(b, *store()) : nullptr;
    if (!profile) return {};
    return localizedText("Explained with your profile: %1, %2 depth, %3 tone.")
        .arg(lowercaseLabel(profile->learningOrder()), lowercaseLabel(profile->depth()), lowercaseLabel(profile->tone()));
}

StudyBlock* LearnBlockModel::nextBlock() const {
    const StudyBlock* b = block();
    if (!b || !b->session()) return nullptr;
    const QList<StudyBlock*> blocks = b->session()->sortedBlocks();
    // indexOf() gives -1 for a block that is not in the list; i then starts at 0 and the i > 0
    // test ends the loop, so the result is null and not the session's first block.
    for (qsizetype i = blocks.indexOf(b) + 1; i > 0 && i < blocks.size(); ++i)
        if (blocks[i]->state() == QLatin1String("pending")) return blocks[i];
    return nullptr;
}

QString LearnBlockModel::computeNextPreview() const {
    const StudyBlock* next = nextBlock();
    if (!next) return localizedText("Last block");
    QString text = localizedText("Next:") + QLatin1Char(' ') + localizedText(Enums::label(next->type()));
    if (next->type() == BlockType::flashcards) {
        // The cards the flashcard block will show, on its own concepts.
        const qsizetype due = FlashcardBlockModel::queueFor(*next, *store(), Clock::now()).size();
        return text + QStringLiteral(" · ") + localizedText("%1 due").arg(due);
    }
    const QList<Concept*> nextConcepts = store()->conceptsByIDs(next->conceptIDs());
    if (!nextConcepts.isEmpty()) text += QStringLiteral(" · ") + nextConcepts.first()->name();
    return text;
}

QString LearnBlockModel::positionText() const {
    const int count = int(m_conceptIDs.size());
    return count >= 2 ? QStringLiteral("%1 / %2").arg(m_index + 1).arg(count) : QString();
}

// Uses the same bound as advance(), so "Continue" appears exactly when the next press ends the
// block.
QString LearnBlockModel::advanceLabel() const {
    return m_index + 1 < m_conceptIDs.size() ? localizedText("Next concept") : localizedText("Continue");
}

QString LearnBlockModel::workingLabel() const {
    return localizedText("Explaining ") + conceptName() + QStringLiteral("…");
}

// ---- explanations ----

void LearnBlockModel::ensureExplanation() {
    const Concept* c = current();
    if (c && c->explanation().isEmpty()) explain(false);
}

void LearnBlockModel::stopFollowing() {
    if (!m_job) return;
    // Disconnected before the cancel, so that a job which finishes during cancel() cannot call
    // explainEnded() and put an error on the card.
    disconnect(m_job, nullptr, this, nullptr);
    // The preparer's wait belongs to this view; a new angle runs on, for the records.
    if (m_job->parent() == this) {
        m_job->cancel();
        m_job->deleteLater();
    }
    m_job = nullptr;
    m_rewriting = false;
}

// Starts one request for the shown concept and drops the one before it. The choice is remembered
// for retry(). On both request paths m_job is set before the signals go out, because working()
// reads it.
void LearnBlockModel::explain(bool differently) {
    Concept* c = current();
    StudyBlock* b = block();
    if (!c || !b) return;
    stopFollowing();
    m_error.clear();
    m_lastDifferently = differently;
    if (differently) {
        m_rewriting = true;
        // The coroutine may outlive this view, so it is given a guarded context pointer and plain
        // IDs, never the view itself.
        QPointer<ScreenContext> owner(context());
        const qint64 conceptID = c->persistentID();
        const qint64 id = blockID();
        m_job = BlockJobs::ownedByContext(context(), [=](JobControl control) {
            return rewriteWork(owner, conceptID, id, control.token());
        });
    } else if (StudySession* session = b->session()) {
        m_job = BlockPreparer::shared().prepareJob(b, session, store(), this);
    } else {
        // Nothing is asked without a session: only a stored explanation shows.
        context()->saveNow();
        emit stateChanged();
        emit conceptChanged();
        return;
    }
    connect(m_job, &Job::finished, this, &LearnBlockModel::explainEnded);
    emit stateChanged();
    emit conceptChanged();
}

void LearnBlockModel::explainEnded() {
    // The job is kept in a local because m_job must be null before the signals below, or the view
    // would still read working() as true.
    Job* job = m_job;
    m_job = nullptr;
    m_rewriting = false;
    if (!job) return;
    if (job->succeeded()) {
        context()->saveNow();
    } else if (job->isCancelled()) {
        // A cancelled rewrite needs no message: the old explanation is still stored and shows
        // again. Only a concept left without text gets one.
        if (const Concept* c = current(); c && c->explanation().isEmpty())
            m_error = localizedText("Stopped before the explanation was written.");
    } else {
        m_error = job->error();
        qCWarning(lcScreensBlocks) << "writing an explanation failed:" << m_error;
    }
    // Deletes only the job this view owns; a rewrite belongs to the context. The deletion is
    // deferred because the job is still emitting finished().
    if (job->parent() == this) job->deleteLater();
    emit stateChanged();
    emit conceptChanged();
}

void LearnBlockModel::explainDifferently() {
    if (working()) return;
    explain(true);
}

void LearnBlockModel::retry() {
    if (working()) return;
    explain(m_lastDifferently);
}

void LearnBlockModel::cancel() {
    // m_job is not cleared here; explainEnded() does that when the job reports its end, so
    // working() stays true until then.
    if (m_job) m_job->cancel();
}

// ---- moving on ----

void LearnBlockModel::advance() {
    // Stamped before the end test, so the last concept counts as studied too.
    if (Concept* c = current()) c->setLastStudied(Clock::now());
    // With three concepts the press at index 2 ends the block (3 >= 3). An empty list ends at the
    // first press. The index never moves past the last concept.
    if (m_index + 1 >= m_conceptIDs.size()) {
        emit done();
        return;
    }
    stopFollowing();
    m_error.clear();
    ++m_index;
    emit stateChanged();
    emit conceptChanged();
    ensureExplanation();
}

void LearnBlockModel::reportWrongInfo() {
    if (const Concept* c = current(); c && state()) state()->openConcept(c->persistentID());
}
