/*
 * Runs a study session block by block, from its first open block to the report. The current block
 * is not stored: it is looked up each time as the first open one in order, so closing a block in
 * finishBlock() is what moves the session on. The session's planned minutes decide what follows
 * the last block: 0 means no limit and leads to "round done", another value leads to the report.
 * From there keepGoing() composes another round, while closeReport() closes the session. start()
 * also sets the notes for the AI and the interface language, which live outside this object, and
 * leave() takes them back.
 */
#include "session_runner_model.h"

#include "screens/session/pool_reader.h"
#include "screens/session/session_log.h"

#include "model/app_settings.h"
#include "model/clock.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "model/subject.h"
#include "planning/block_preparer.h"
#include "planning/session_composer.h"
#include "shell/app_state.h"
#include "study_ai/frame.h"

#include <QQmlEngine>
#include <QSet>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcScreensSession, "tolvi.screens.session")

namespace {

// The states that count as not finished; with any other state, such as "done" or "skipped", a
// block is passed over when looking for the current or next one.
bool isOpen(const StudyBlock& b) {
    return b.state() == QLatin1String("pending") || b.state() == QLatin1String("active");
}

Subject* subjectOf(const Concept* c) { return c && c->topic() ? c->topic()->subject() : nullptr; }

} // namespace

// The work done ahead of a block is held as a replaceable function; by default it goes to the
// shared BlockPreparer. The timer is only configured here and starts in start(), once there is a
// session.
SessionRunnerModel::SessionRunnerModel(QObject* parent)
    : ScreenModel(parent), m_prepareAhead([](StudyBlock* current, StudySession* session, ModelContext* store) {
          BlockPreparer::shared().prepareNext(current, session, store);
      }) {
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &SessionRunnerModel::tick);
}

// The notes and the language override would outlive this object, so they are also taken back when
// the screen is destroyed without a call to leave().
SessionRunnerModel::~SessionRunnerModel() { leave(); }

void SessionRunnerModel::start() {
    m_session = state()->activeSession();
    if (!m_session) {
        qCWarning(lcScreensSession) << "the session runner was opened without a session";
        m_showReport = true;
        emit changed();
        return;
    }
    // Done before the first refresh(), so the texts read on its signal are already in the
    // subject's language.
    followSubjectLanguage();
    // An empty session opens on its report.
    if (m_session->blocks().isEmpty()) m_showReport = true;
    StudyAI::sessionNotes = SessionComposer::firstNotes(*m_session, *store());
    store()->observe(QStringLiteral("StudyBlock"), this, [this] { refresh(); });
    store()->observe(QStringLiteral("StudySession"), this, [this] { refresh(); });
    // A changed concept can alter titles and names but not which block is current, so announcing
    // the change is enough.
    store()->observe(QStringLiteral("Concept"), this, [this] { emit changed(); });
    // The figures a next round ranks by, read while the student studies.
    m_pool = new PoolReader(*store(), this);
    // Connected before the subjects are set, so a reading that finishes early is still noticed.
    // The result matters here only if a round is waiting for it; otherwise composeNextRound()
    // picks up the rows later.
    connect(m_pool, &PoolReader::ready, this, [this] {
        if (m_roundPending) composeRoundNow();
    });
    m_pool->setSubjects(SessionComposer::sessionSubjects(*m_session, *store()));
    m_timer.start();
    refresh();
    emit tick();  // the timer shows the time so far at once, not after a second
}

void SessionRunnerModel::leave() {
    // Runs its body once. A second call, such as the destructor's after an explicit one, must not
    // clear notes or a language that another screen has set in the meantime.
    if (m_left || !started()) return;
    m_left = true;
    m_timer.stop();
    StudyAI::sessionNotes.clear();
    setLanguageOverride(std::nullopt);
}

void SessionRunnerModel::followSubjectLanguage() {
    AppSettings* settings = store()->currentSettings();
    if (!settings || !settings->studyScreensFollowSubject()) return;
    const Subject* subject = sessionSubject();
    setLanguageOverride(subject ? std::optional(subject->language()) : std::nullopt);
}

void SessionRunnerModel::setLanguageOverride(const std::optional<QString>& code) {
    const auto before = interfaceLanguageOverride();
    applyInterfaceLanguage(code);
    // Compares the override in force before and after, not the requested code, so the interface is
    // retranslated only when something really changed.
    if (interfaceLanguageOverride() == before) return;
    qCInfo(lcScreensSession) << "interface language for the session:" << interfaceLanguageOverride().value_or("(own)");
    // The texts already on screen follow at the next turn of the event loop.
    if (QQmlEngine* engine = qmlEngine(this))
        QMetaObject::invokeMethod(engine, &QQmlEngine::retranslate, Qt::QueuedConnection);
}

void SessionRunnerModel::refresh() {
    if (!m_session) return;
    StudyBlock* current = currentBlock();
    const qint64 id = current ? current->persistentID() : 0;
    // Preparation starts once per current block, however often the records change. While the
    // report shows, the id is not noted either, so a block that is current after keepGoing() still
    // gets its turn. Noting the id before the call keeps a refresh set off by the preparation from
    // starting it again.
    if (id != m_preparedFor && !m_showReport) {
        m_preparedFor = id;
        if (m_prepareAhead) m_prepareAhead(current, m_session, store());
    }
    emit changed();
}

void SessionRunnerModel::save() { context()->saveNow(); }

// Ids reach the screen as doubles, the number type of QML's JavaScript, which holds whole numbers
// exactly up to 2^53. 0 stands for no session.
double SessionRunnerModel::sessionIDNumber() const { return m_session ? double(m_session->persistentID()) : 0; }

StudyBlock* SessionRunnerModel::currentBlock() const {
    if (!m_session) return nullptr;
    for (StudyBlock* b : m_session->sortedBlocks())
        if (isOpen(*b)) return b;
    return nullptr;
}

StudyBlock* SessionRunnerModel::nextBlock(const StudyBlock* after) const {
    if (!m_session || !after) return nullptr;
    for (StudyBlock* b : m_session->sortedBlocks())
        if (b->order() > after->order() && isOpen(*b)) return b;
    return nullptr;
}

double SessionRunnerModel::currentBlockIDNumber() const {
    const StudyBlock* b = currentBlock();
    return b ? double(b->persistentID()) : 0;
}

double SessionRunnerModel::nextBlockIDNumber() const {
    const StudyBlock* b = nextBlock(currentBlock());
    return b ? double(b->persistentID()) : 0;
}

QList<Concept*> SessionRunnerModel::blockConcepts(const StudyBlock& block) const {
    if (!m_session) return {};
    return BlockPreparer::blockConcepts(block, *m_session, *store());
}

// Decided by the first concept id alone; if that concept no longer exists or has no topic, there
// is no subject, even if later ids would lead to one.
Subject* SessionRunnerModel::sessionSubject() const {
    if (!m_session || m_session->conceptIDs().isEmpty()) return nullptr;
    const QList<Concept*> first = store()->conceptsByIDs({m_session->conceptIDs().first()});
    return first.isEmpty() ? nullptr : subjectOf(first.first());
}

Subject* SessionRunnerModel::headerSubject() const {
    if (const StudyBlock* b = currentBlock()) {
        const QList<Concept*> concepts = blockConcepts(*b);
        // A block without concepts, or whose first concept has no subject, falls back to the
        // session's subject.
        if (Subject* s = concepts.isEmpty() ? nullptr : subjectOf(concepts.first())) return s;
    }
    return sessionSubject();
}

// A session with a time limit shows its report as soon as no block is open, even if the flag was
// never set.
bool SessionRunnerModel::reportShown() const {
    if (m_showReport) return true;
    return m_session && !currentBlock() && m_session->plannedMinutes() != 0;
}

QString SessionRunnerModel::mode() const {
    if (reportShown()) return QStringLiteral("report");
    return currentBlock() ? QStringLiteral("block") : QStringLiteral("roundDone");
}

QString SessionRunnerModel::glyph() const {
    const StudyBlock* b = currentBlock();
    return b ? Enums::rawValue(b->type()) : QString();
}

QString SessionRunnerModel::tintHex() const {
    const Subject* s = headerSubject();
    return s ? s->colorHex() : QString();
}

QString SessionRunnerModel::title() const {
    const StudyBlock* b = currentBlock();
    return b ? blockTitle(*b, blockConcepts(*b)) : localizedText("Round done");
}

QString SessionRunnerModel::subtitle() const {
    if (const Subject* s = headerSubject()) return s->name();
    return m_session ? m_session->subjectNames().join(QStringLiteral(", ")) : QString();
}

int SessionRunnerModel::blockCount() const { return m_session ? int(m_session->blocks().size()) : 0; }

int SessionRunnerModel::position() const {
    if (!m_session) return 0;
    const QList<StudyBlock*> blocks = m_session->sortedBlocks();
    const StudyBlock* current = currentBlock();
    const qsizetype at = current ? blocks.indexOf(current) : -1;
    // Counted from 0. With no open block it equals the block count, one past the last index.
    return at >= 0 ? int(at) : int(blocks.size());
}

QString SessionRunnerModel::progressText() const {
    const int count = blockCount();
    const int at = position();
    // With 5 blocks and the second one current, this reads 2 of 5 with 3 left. After the last
    // block the position is 5, and the two limits keep it at 5 of 5 with 0 left instead of 6 and
    // -1.
    return localizedText("%1 of %2 \u00B7 %3 left").arg(std::min(count, at + 1)).arg(count).arg(std::max(0, count - at - 1));
}

QString SessionRunnerModel::goal() const { return m_session ? m_session->goal() : QString(); }

qint64 SessionRunnerModel::elapsedSeconds() const {
    if (!m_session) return 0;
    const QDateTime now = Clock::now();
    // Finished pauses are in the total, the running one is taken off separately. Started 600 s ago
    // with 60 s of earlier pauses and 30 s into a new one gives 510. During a pause both sides
    // grow alike, so the time stands still. A clock set back gives 0, not a negative time.
    double elapsed = double(m_session->startedAt().msecsTo(now)) / 1000.0 - m_pausedTotal;
    if (m_pausedAt) elapsed -= double(m_pausedAt->msecsTo(now)) / 1000.0;
    return elapsed < 1 ? 0 : qint64(std::floor(elapsed));
}

QString SessionRunnerModel::timerText() const {
    const qint64 s = elapsedSeconds();
    // Minutes are not split into hours: 3725 seconds show as 62:05.
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

bool SessionRunnerModel::timerWarning() const {
    if (!m_session || m_session->plannedMinutes() == 0) return false;
    // Whole minutes are compared, so with 25 planned the warning starts at 26:00, not at 25:01.
    return m_session->plannedMinutes() < elapsedSeconds() / 60;
}

QString SessionRunnerModel::blockTitle(const StudyBlock& block, const QList<Concept*>& concepts) {
    const BlockType type = block.type();
    const QString label = localizedText(Enums::label(type));
    const QString dot = QStringLiteral(" \u00B7 ");
    if (type == BlockType::flashcards || type == BlockType::pause || concepts.isEmpty()) return label;
    if (concepts.size() == 1) return label + dot + concepts.first()->name();
    // Several concepts share a title only if they lead to exactly one topic. With two or more
    // topics, or none, the first two concept names are shown instead.
    QSet<QUuid> topics;
    for (const Concept* c : concepts)
        if (c->topic()) topics.insert(c->topic()->id());
    if (topics.size() != 1) {
        QStringList names;
        for (const Concept* c : concepts.mid(0, 2)) names << c->name();
        return label + dot + names.join(QStringLiteral(", "));
    }
    const Concept* first = concepts.first();
    // Concepts without a topic are not counted above, so the first one may lack a topic although
    // the others share one; its own name is used then.
    return label + dot + (first->topic() ? first->topic()->name() : first->name());
}

void SessionRunnerModel::finishBlock(double blockID, bool done) {
    StudyBlock* block = store() ? store()->byID<StudyBlock>(qint64(blockID)) : nullptr;
    // The id comes from the screen and may be out of date. A block of another session or one
    // already closed is left alone, so a repeated call cannot overwrite its state or finishing
    // time.
    if (!block || !m_session || block->session() != m_session || !isOpen(*block)) return;
    block->setState(done ? QStringLiteral("done") : QStringLiteral("skipped"));
    const QDateTime now = Clock::now();
    block->setFinishedAt(now);
    save();
    // Asked after the state was set, so the block just finished no longer counts as open. A
    // session with a limit ends at the same moment as its last block; one without a limit gets no
    // end here, since another round may follow.
    if (!currentBlock() && m_session->plannedMinutes() != 0) {
        m_session->setEndedAt(now);
        m_showReport = true;
    }
    refresh();
}

void SessionRunnerModel::skip(bool unsentWork) {
    const StudyBlock* b = currentBlock();
    if (!b || reportShown()) return;
    // The first press on unsent work only warns, the second skips. The warning is remembered by
    // block id, so one given for an earlier block does not let the next block be skipped unasked.
    if (unsentWork && m_skipWarnedFor != b->persistentID()) {
        m_skipWarnedFor = b->persistentID();
        state()->showToast(QStringLiteral(QT_TRID_NOOP("What you wrote here isn't checked yet. Press Ctrl+Right again to skip it.")));
        return;
    }
    finishBlock(double(b->persistentID()), false);
}

// The timer keeps ticking during a pause; only the computed time stops. On resuming, the pause is
// added to the total and its start is cleared together, or it would be subtracted twice.
void SessionRunnerModel::togglePause() {
    const QDateTime now = Clock::now();
    if (!m_paused) {
        m_pausedAt = now;
        m_paused = true;
    } else {
        if (m_pausedAt) m_pausedTotal += double(m_pausedAt->msecsTo(now)) / 1000.0;
        m_pausedAt.reset();
        m_paused = false;
    }
    emit pausedChanged();
    emit tick();
}

// An end that is already set is kept. Blocks still open are not closed here but left for
// closeReport().
void SessionRunnerModel::endSession() {
    if (!m_session) return;
    m_showReport = true;
    if (!m_session->endedAt()) m_session->setEndedAt(Clock::now());
    refresh();
}

void SessionRunnerModel::endAfterRound() {
    if (!m_session) return;
    m_showReport = true;
    // Unlike endSession(), this replaces an end that was set before.
    m_session->setEndedAt(Clock::now());
    refresh();
}

// Setting the planned minutes to 0 lifts the limit for good: later rounds end in "round done"
// instead of the report. The report flag is dropped first because refresh() prepares no block
// while it is set, and the end is cleared so that a later endSession() can set a new one.
void SessionRunnerModel::keepGoing() {
    if (!m_session) return;
    m_showReport = false;
    m_session->setEndedAt(std::nullopt);
    m_session->setPlannedMinutes(0);
    composeNextRound();
}

void SessionRunnerModel::closeReport() {
    if (!m_session) {
        state()->setActiveSession(nullptr);
        return;
    }
    // Must come before the loop, which reads the end as the finishing time of the active block.
    // Blocks that are still "pending" keep that state.
    if (!m_session->endedAt()) m_session->setEndedAt(Clock::now());
    // The block on screen when the session ended is closed with it, its text
    // kept: an ended session holds no block that is still "active".
    for (StudyBlock* b : m_session->sortedBlocks())
        if (b->state() == QLatin1String("active")) {
            b->setState(QStringLiteral("skipped"));
            b->setFinishedAt(*m_session->endedAt());
        }
    save();
    state()->setActiveSession(nullptr);
}

void SessionRunnerModel::composeNextRound() {
    if (!m_session || m_roundPending) return;
    // Waits only while the first figures are still being read; the ready signal then composes the
    // round. If there are rows already, or no reading is under way, the round is composed at once,
    // in the latter case without figures. The pending flag also makes further calls do nothing
    // meanwhile.
    if (m_pool && !m_pool->rows() && m_pool->reading()) {
        m_roundPending = true;
        emit changed();
        return;
    }
    composeRoundNow();
}

void SessionRunnerModel::composeRoundNow() {
    // Cleared first, so a later ready signal does not compose a second round. The closing
    // refresh() then finds the new current block and has it prepared.
    m_roundPending = false;
    StudyAI::sessionNotes = SessionComposer::composeNextRound(*m_session, *store(), m_pool ? m_pool->rows() : nullptr);
    save();
    refresh();
}
