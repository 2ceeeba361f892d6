/*
 * Takes the student's input for one question, turns it into an Answer and shows how that answer
 * stands. start() loads the content first and then the earlier input, and choices and reorderings
 * pass through setSelectedList(), text through setText(), to inputEdited(), which also writes a
 * draft while grading is deferred. submit() grades closed types on the spot and sends the others
 * to the host's queue or to a grading job. Whether the card is graded, skipped, waiting or held is
 * not stored but derived from latestAnswer() and the host's flags, so a change in the store shows
 * through the observers.
 */
#include "question_card_model.h"

#include "screens/blocks/answer_records.h"
#include "screens/blocks/blocks_log.h"
#include "screens/blocks/grading_jobs.h"

#include "model/job.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/subject.h"
#include "model/user_text.h"
#include "study_ai/grading.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

// Trims spaces and tabs (not line breaks) from both ends.
QString trimSpacesAndTabs(const QString& text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (from < to && blank(text.at(from))) ++from;
    while (to > from && blank(text.at(to - 1))) --to;
    return text.mid(from, to - from);
}

// "H2O => water" gives "H2O" and "water". Text without an arrow comes back as a single part, so
// the list is never empty, but callers must check its size before they read a right side.
QStringList matchParts(const QString& option) {
    QStringList parts = option.split(QStringLiteral("=>"));
    for (QString& part : parts) part = trimSpacesAndTabs(part);
    return parts;
}

// A uniform random permutation (Fisher-Yates from the front).
void shuffleStrings(QStringList& list) {
    for (qsizetype i = 0; i + 1 < list.size(); ++i) {
        // The bound is exclusive, so i + r stays inside the list: with four items and i = 1, r is
        // 0 to 2. An r of 0 leaves the item in place, which a uniform shuffle has to allow.
        const qsizetype r = qsizetype(QRandomGenerator::global()->bounded(quint64(list.size() - i)));
        list.swapItemsAt(i, i + r);
    }
}

// Both lists are copies, so sorting leaves the callers' order alone. Duplicates count: a, a, b is
// no permutation of a, b, b.
bool isPermutationOf(QStringList list, QStringList of) {
    if (list.size() != of.size()) return false;
    std::sort(list.begin(), list.end());
    std::sort(of.begin(), of.end());
    return list == of;
}

} // namespace

QuestionCardModel::QuestionCardModel(QObject* parent) : ScreenModel(parent), m_shuffle(shuffleStrings) {}

QuestionCardModel::~QuestionCardModel() = default;

// ---- inputs ----

void QuestionCardModel::setQuestionID(double id) {
    const auto value = qint64(id);
    if (value == m_questionID) return;
    // The typed text, the chosen rows and the order belong to the question, and earlier input is
    // loaded in start(); another question set later would inherit them.
    if (started()) {
        qCWarning(lcScreensBlocks) << "a question card keeps its question; the host makes a new card for another";
        return;
    }
    m_questionID = value;
    emit inputsChanged();
}

void QuestionCardModel::setSubjectID(double id) {
    if (qint64(id) == m_subjectID) return;
    m_subjectID = qint64(id);
    emit inputsChanged();
}

void QuestionCardModel::setNumber(int n) {
    if (n == m_number) return;
    m_number = n;
    emit inputsChanged();
}

void QuestionCardModel::setTotal(int n) {
    if (n == m_total) return;
    m_total = n;
    emit inputsChanged();
}

// Deferring hides grades, skips and waiting from the state getters below, so a change has to
// announce the state as well as the input.
void QuestionCardModel::setDeferGrading(bool on) {
    if (on == m_deferGrading) return;
    m_deferGrading = on;
    emit inputsChanged();
    emit stateChanged();
}

void QuestionCardModel::setQueueOpen(bool on) {
    if (on == m_queueOpen) return;
    m_queueOpen = on;
    emit inputsChanged();
    emit stateChanged();
}

void QuestionCardModel::setHoldUngraded(bool on) {
    if (on == m_holdUngraded) return;
    m_holdUngraded = on;
    emit inputsChanged();
    emit stateChanged();
}

void QuestionCardModel::setFreshAttempt(bool on) {
    if (on == m_freshAttempt) return;
    // latestAnswer() compares against the start time under this flag; switching it midway would
    // make an earlier answer vanish or come back on an open card.
    if (started()) {
        qCWarning(lcScreensBlocks) << "a question card is a fresh attempt from its start or not at all";
        return;
    }
    m_freshAttempt = on;
    emit inputsChanged();
}

void QuestionCardModel::setOffersNext(bool on) {
    if (on == m_offersNext) return;
    m_offersNext = on;
    emit inputsChanged();
    emit stateChanged();
}

void QuestionCardModel::start() {
    // Set before anything calls latestAnswer(), which needs this time to tell a fresh attempt's
    // answers from older ones.
    m_startedAt = Clock::now();
    store()->observe(QStringLiteral("Answer"), this, [this] { emit stateChanged(); });
    store()->observe(QStringLiteral("Question"), this, [this] {
        refreshContent();
        emit stateChanged();
    });
    // The labels must be there before the input is restored, because restoreChosenRows() finds the
    // chosen rows by comparing the stored texts with them.
    refreshContent();
    restoreInput();
    emit stateChanged();
}

Question* QuestionCardModel::question() const {
    return store() && m_questionID ? store()->byID<Question>(m_questionID) : nullptr;
}

Answer* QuestionCardModel::latestAnswer() const {
    const Question* q = question();
    Answer* latest = q ? q->latestAnswer() : nullptr;
    // For a fresh attempt an answer from before the card started counts as none, so the card opens
    // empty and saveDraft() makes a new record and leaves the old one alone.
    if (latest && m_freshAttempt && latest->createdAt() < m_startedAt) return nullptr;
    return latest;
}

Subject* QuestionCardModel::subject() const {
    return store() && m_subjectID ? store()->byID<Subject>(m_subjectID) : nullptr;
}

StudyProfile* QuestionCardModel::profile() const {
    const Question* q = question();
    return store() ? BlockAnswers::profileOf(q ? q->block() : nullptr, *store()) : nullptr;
}

// ---- what the question shows ----

QString QuestionCardModel::inputKind() const {
    const Question* q = question();
    if (!q) return QStringLiteral("text");
    switch (q->type()) {
    case QuestionType::multipleChoice:
    case QuestionType::trueFalse: return QStringLiteral("choice");
    case QuestionType::multiSelect: return QStringLiteral("multi");
    case QuestionType::matching: return QStringLiteral("matching");
    case QuestionType::ordering: return QStringLiteral("ordering");
    default: return QStringLiteral("text");
    }
}

bool QuestionCardModel::closedType() const {
    const Question* q = question();
    return q && isClosedType(q->type());
}

QString QuestionCardModel::typeLabel() const {
    const Question* q = question();
    return q ? localizedText(Enums::label(q->type())) : QString();
}

QString QuestionCardModel::positionText() const {
    return localizedText("Question %1 of %2").arg(m_number).arg(m_total);
}

QString QuestionCardModel::pointsText() const {
    const Question* q = question();
    if (!q) return {};
    const double points = q->maxPoints();
    return (points == 1 ? localizedText("%1 point") : localizedText("%1 points")).arg(BlockAnswers::formatPoints(points));
}

QString QuestionCardModel::prompt() const {
    const Question* q = question();
    return q ? q->prompt() : QString();
}

QStringList QuestionCardModel::choiceOptions() const {
    const Question* q = question();
    if (!q) return {};
    if (q->type() == QuestionType::trueFalse && q->options().isEmpty())
        return {localizedText("True"), localizedText("False")};
    return q->options();
}

void QuestionCardModel::refreshContent() {
    const QString kind = inputKind();
    QStringList labels = kind == QLatin1String("choice") || kind == QLatin1String("multi") ? choiceOptions() : QStringList();
    QStringList lefts;
    QStringList rights;
    const Question* q = question();
    if (q && q->type() == QuestionType::matching) {
        // Each option adds a left side, while equal right sides are listed once: "H2O => water",
        // "NaCl => salt" and "ice => water" give three lefts and the rights "salt" and "water". An
        // option without an arrow adds a left side only.
        for (const QString& option : q->options()) {
            const QStringList parts = matchParts(option);
            lefts << parts.value(0);
            if (parts.size() >= 2 && !rights.contains(parts.at(1))) rights << parts.at(1);
        }
        std::sort(rights.begin(), rights.end());  // by code points, not by locale
    }
    // The store's observer calls this on Question changes; without this return each of them would
    // make the view rebuild its options even when they read the same.
    if (labels == m_optionLabels && lefts == m_matchLefts && rights == m_rightSides) return;
    m_optionLabels = labels;
    m_matchLefts = lefts;
    m_rightSides = rights;
    // Chosen rows are positions in the old labels, so they are found again from the selected texts
    // before the view hears of the new ones.
    restoreChosenRows();
    emit contentChanged();
}

QStringList QuestionCardModel::optionStates() const {
    QStringList states;
    const QStringList options = optionLabels();
    // Until the answer is decided every option stays neutral, so nothing gives the solution away.
    // Decided also implies that an answer exists, and with it the question used below.
    const bool decided = isGraded() || isSkipped();
    QStringList accepted;
    if (decided)
        for (const QString& a : question()->answer()) accepted << StudyAI::comparableAnswer(*question(), a);
    // One state is added per option, so the size of the list so far is the current row. With A, B
    // and C, B right and A chosen, the result is wrong, correct, neutral: the right option is
    // marked even when it was not picked.
    for (const QString& option : options) {
        if (!decided) states << QStringLiteral("neutral");
        else if (accepted.contains(StudyAI::comparableAnswer(*question(), option))) states << QStringLiteral("correct");
        else if (m_chosenRows.contains(int(states.size()))) states << QStringLiteral("wrong");
        else states << QStringLiteral("neutral");
    }
    return states;
}

QStringList QuestionCardModel::matchChoices() const {
    QStringList choices;
    const qsizetype pairs = matchLefts().size();
    for (qsizetype i = 0; i < pairs; ++i)
        choices << (i < m_selected.size() ? matchParts(m_selected.at(i)).constLast() : QString());
    return choices;
}

QVariantList QuestionCardModel::optionChosen() const {
    // By row, not by text: of two options with the same text only the one
    // the student picked shows as chosen.
    QVariantList chosen;
    for (qsizetype i = 0; i < m_optionLabels.size(); ++i) chosen << m_chosenRows.contains(int(i));
    return chosen;
}

// Each stored text takes the first matching row that is still free: x, x against the labels x, y,
// x gives rows 0 and 2. A text that matches no label gets no row but stays in m_selected.
void QuestionCardModel::restoreChosenRows() {
    m_chosenRows.clear();
    for (const QString& text : m_selected)
        for (qsizetype i = 0; i < m_optionLabels.size(); ++i)
            if (m_optionLabels.at(i) == text && !m_chosenRows.contains(int(i))) {
                m_chosenRows << int(i);
                break;
            }
}

void QuestionCardModel::setChosenRows(const QList<int>& rows) {
    // The rows are set first because setSelectedList() emits the signals on which the view reads
    // them. The texts follow the order in which the rows were picked.
    m_chosenRows = rows;
    QStringList list;
    for (int row : rows)
        if (row >= 0 && row < m_optionLabels.size()) list << m_optionLabels.at(row);
    setSelectedList(list);
}

QString QuestionCardModel::placeholder() const {
    const Question* q = question();
    if (!q) return {};
    switch (q->type()) {
    case QuestionType::calculation: return localizedText("Answer, with steps if you like");
    case QuestionType::open:
    case QuestionType::caseStudy: return localizedText("Write your answer as you would on the exam…");
    case QuestionType::findTheMistake: return localizedText("What's the mistake, and what should it be?");
    default: return localizedText("Your answer");
    }
}

int QuestionCardModel::editorMinHeight() const {
    const Question* q = question();
    if (!q) return 64;
    switch (q->type()) {
    case QuestionType::open:
    case QuestionType::caseStudy: return 160;
    case QuestionType::findTheMistake: return 90;
    default: return 64;
    }
}

QString QuestionCardModel::hint() const {
    const Question* q = question();
    return q ? q->hint() : QString();
}

QString QuestionCardModel::modelAnswerText() const {
    const Question* q = question();
    return q ? q->answer().join(QStringLiteral("\n\n")) : QString();
}

QString QuestionCardModel::explanation() const {
    const Question* q = question();
    return q ? q->explanation() : QString();
}

// ---- where the card stands ----

bool QuestionCardModel::isGraded() const {
    const Answer* a = latestAnswer();
    return a && a->isGraded() && !m_deferGrading;
}

bool QuestionCardModel::isSkipped() const {
    const Answer* a = latestAnswer();
    return a && a->isSkipped() && !m_deferGrading;
}

bool QuestionCardModel::isAwaitingGrade() const {
    const Answer* a = latestAnswer();
    // Closed types are left out because submit() grades them itself and never queues them.
    return m_queueOpen && a && !a->isGraded() && !closedType() && !m_deferGrading;
}

bool QuestionCardModel::isHeld() const {
    const Answer* a = latestAnswer();
    // Waiting in the queue goes first, so a card is never both held and awaiting a grade. Unlike
    // the queue, holding applies to closed types too.
    return m_holdUngraded && a && !a->isGraded() && !m_deferGrading && !isAwaitingGrade();
}

bool QuestionCardModel::inputEnabled() const {
    return exists() && !isGraded() && !isAwaitingGrade() && !isHeld();
}

bool QuestionCardModel::showsInput() const {
    // A closed question keeps its options on screen after grading, since optionStates() marks them
    // right or wrong; a written one gives way to the student's text.
    return closedType() || !(isGraded() || isAwaitingGrade() || isSkipped() || isHeld());
}

bool QuestionCardModel::showsYourAnswer() const {
    return !showsInput() && !yourAnswerText().isEmpty();
}

QString QuestionCardModel::yourAnswerText() const {
    const Answer* a = latestAnswer();
    return a ? a->text() : QString();
}

double QuestionCardModel::latestAnswerIDNumber() const {
    const Answer* a = latestAnswer();
    return a ? double(a->persistentID()) : 0;
}

bool QuestionCardModel::hintOffered() const {
    const StudyProfile* p = profile();
    // Without a profile hints are offered; only a profile that declines them turns them off.
    return !answered() && !hint().isEmpty() && (!p || p->offersHints());
}

bool QuestionCardModel::modelAnswerShown() const {
    // After a skip the model answer appears without being asked for, which is why
    // modelToggleOffered() leaves skipped cards out.
    return (m_showModel || isSkipped()) && !modelAnswerText().isEmpty() && exists() && !closedType();
}

bool QuestionCardModel::modelToggleOffered() const {
    return answered() && !isSkipped() && !modelAnswerText().isEmpty() && exists() && !closedType();
}

bool QuestionCardModel::canSubmit() const {
    if (!exists() || working() || answered() || m_deferGrading) return false;
    // A written answer needs something written: the options an open question
    // may carry do not make an empty answer worth handing in.
    if (inputKind() == QLatin1String("text")) return !m_text.trimmed().isEmpty();
    return !m_text.isEmpty() || !m_selected.isEmpty() || !m_order.isEmpty();
}

bool QuestionCardModel::unsentWork() const {
    if (!exists() || answered() || m_deferGrading) return false;
    const QString kind = inputKind();
    if (kind == QLatin1String("text")) return !m_text.trimmed().isEmpty();
    // An ordering question holds its shown order from the start: only a choice counts.
    return kind != QLatin1String("ordering") && !m_selected.isEmpty();
}

QString QuestionCardModel::nextLabel() const {
    return m_number < m_total ? localizedText("Next question") : localizedText("Done");
}

QString QuestionCardModel::conceptLine() const {
    const Question* q = question();
    if (!q || !answered() || q->conceptIDs().isEmpty()) return {};
    // Only the question's first concept is named, and a deleted one leaves the line empty.
    const QList<Concept*> concepts = store()->conceptsByIDs({q->conceptIDs().first()});
    if (concepts.isEmpty()) return {};
    const Answer* a = latestAnswer();
    // Only full marks count as solid; a fraction of 0.75 gets the "comes back tomorrow" line.
    const bool solid = a && a->fraction() >= 1;
    return (solid ? localizedText("%1 is solid for now.") : localizedText("%1 comes back tomorrow, so it sticks."))
        .arg(isolated(shownName(concepts.first()->name())));
}

// ---- input ----

void QuestionCardModel::restoreInput() {
    const Question* q = question();
    if (!q) return;
    const Answer* latest = latestAnswer();
    if (m_order.isEmpty()) {
        m_order = q->options();
        if (q->type() == QuestionType::ordering) {
            // A draft or an answer keeps the order the student gave it.
            if (latest && isPermutationOf(latest->selected(), m_order)) m_order = latest->selected();
            else m_shuffle(m_order);
        }
    }
    if (latest) {
        m_text = latest->text();
        m_selected = latest->selected();
    }
    restoreChosenRows();
    emit inputChanged();
    // This has to come last: while grading is deferred it goes on to saveDraft(), which writes
    // m_text over the stored draft, so the text must have been restored by then. It also makes the
    // shown order the selection, even if the student moves nothing.
    if (q->type() == QuestionType::ordering) setSelectedList(m_order);
}

void QuestionCardModel::setSelectedList(const QStringList& list) {
    m_selected = list;
    inputEdited();
}

void QuestionCardModel::inputEdited() {
    emit inputChanged();
    // The draft is written before stateChanged(), so whoever reads latestAnswer() on that signal
    // finds the new input in it.
    if (m_deferGrading) saveDraft();
    emit stateChanged();
}

void QuestionCardModel::saveDraft() {
    Question* q = question();
    if (!q) return;
    // Later edits go into the same record, so one attempt does not leave an answer for each
    // keystroke. Nothing here asks for a save to disk.
    Answer* draft = latestAnswer();
    if (!draft) {
        draft = store()->insert(new Answer(QString()));
        draft->setQuestion(q);
    }
    draft->setText(m_text);
    draft->setSelected(m_selected);
}

void QuestionCardModel::setText(const QString& text) {
    // Unchanged text stops here, so an editor that writes back what it was just given starts no
    // further round of signals.
    if (text == m_text) return;
    m_text = text;
    inputEdited();
}

void QuestionCardModel::chooseOption(int index) {
    if (!inputEnabled() || index < 0 || index >= m_optionLabels.size()) return;
    setChosenRows({index});
}

void QuestionCardModel::toggleSelection(int index) {
    if (!inputEnabled() || index < 0 || index >= m_optionLabels.size()) return;
    QList<int> rows = m_chosenRows;
    if (rows.contains(index)) rows.removeAll(index);
    else rows << index;
    // Goes through setChosenRows() with the complete new set, so the rows and their texts cannot
    // drift apart.
    setChosenRows(rows);
}

void QuestionCardModel::setMatchChoice(int pair, const QString& right) {
    const QStringList lefts = matchLefts();
    if (!inputEnabled() || pair < 0 || pair >= lefts.size()) return;
    // Padded with empty entries so that pairs can be filled in any order: with three left sides,
    // choosing "salt" for pair 1 first gives "", "NaCl => salt", "". matchParts() takes this form
    // apart again.
    QStringList list = m_selected;
    while (list.size() < lefts.size()) list << QString();
    list[pair] = lefts.at(pair) + QStringLiteral(" => ") + right;
    setSelectedList(list);
}

void QuestionCardModel::moveItem(int index, int by) {
    const int target = index + by;
    if (!inputEnabled() || index < 0 || index >= m_order.size() || target < 0 || target >= m_order.size()) return;
    // The two items trade places and those between them stay: moving index 0 by 2 turns A, B, C
    // into C, B, A.
    m_order.swapItemsAt(index, target);
    setSelectedList(m_order);
}

void QuestionCardModel::revealHint() {
    if (m_showHint) return;
    m_showHint = true;
    // An answer that already exists is marked right away; one handed in later gets the mark from
    // m_showHint in submit().
    if (Answer* latest = latestAnswer()) latest->setUsedHint(true);
    emit stateChanged();
}

void QuestionCardModel::toggleModelAnswer() {
    m_showModel = !m_showModel;
    emit stateChanged();
}

void QuestionCardModel::primaryAction() {
    // The same button submits and moves on, and the order of the tests decides which. A card with
    // deferred grading does neither, since its input is kept as a draft.
    if (m_deferGrading) return;
    if (answered()) next();
    else if (canSubmit()) submit();
}

// ---- answering ----

void QuestionCardModel::submit() {
    Question* q = question();
    // Asked again here because a call may come from somewhere other than the button. It also keeps
    // a second call from adding another answer once the card is answered or working.
    if (!canSubmit() || !q) return;
    m_error.clear();
    auto* answer = new Answer(m_text);
    answer->setSelected(q->type() == QuestionType::ordering ? m_order : m_selected);
    answer->setUsedHint(m_showHint);
    store()->insert(answer);
    answer->setQuestion(q);

    // Tested before the queue, so a closed question gets its grade at once even while the queue is
    // open; isAwaitingGrade() relies on that.
    if (closedType()) {
        // Graded here and now: no AI, nothing to wait for.
        StudyAI::gradeLocally(*q, *answer);
        countAnswer(*q, *answer, *store(), Clock::now());
        context()->saveNow();
        emit stateChanged();
        return;
    }
    if (m_queueOpen) {
        // Saved before queued() goes out, so the answer is stored before the host starts to act on
        // its ID.
        context()->saveNow();
        emit stateChanged();
        emit queued(double(answer->persistentID()));
        return;
    }
    m_job = GradingJobs::gradeSubmitted(context(), q, answer, subject(), profile());
    // The job belongs to the window's context and may outlive the card. The card therefore only
    // listens to it and never deletes it.
    connect(m_job, &Job::finished, this, &QuestionCardModel::gradingEnded);
    emit stateChanged();
}

void QuestionCardModel::gradingEnded() {
    // After a failure gradeSubmitted() has deleted the answer, so the card counts as unanswered
    // again, while m_text and the selection stay for another try.
    if (m_job) m_error = m_job->error();
    if (!m_error.isEmpty()) qCWarning(lcScreensBlocks) << "grading an answer failed:" << m_error;
    m_job = nullptr;
    emit stateChanged();
}

void QuestionCardModel::skip() {
    Question* q = question();
    if (!canSkip() || !q) return;
    auto* answer = new Answer(QString());
    // A skip is stored as a finished answer with no points, so a 2-point question gives 0 of 2 and
    // needs no grading job. Its text is empty, so showsYourAnswer() stays false.
    answer->setMaxScore(q->maxPoints());
    answer->setScore(0);
    answer->setGradedBy(QStringLiteral("skipped"));
    answer->setAwards({PointAward{localizedText("Skipped"), 0, q->maxPoints(), QString()}});
    store()->insert(answer);
    answer->setQuestion(q);
    // Counted on the concepts like a graded answer, so skipping a question does not keep it out of
    // the student's record. The count comes before the save so that both are written together.
    countAnswer(*q, *answer, *store(), Clock::now());
    context()->saveNow();
    emit stateChanged();
}
