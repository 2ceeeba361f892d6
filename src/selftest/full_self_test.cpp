// "--selftest": the study road end to end on one built-in lecture text, with
// no course document and no window: the ready providers, the material kind
// guessed on this computer, a study map, a short quiz, one closed question
// graded locally and one open answer by AI, a recall check, and every AI call.
#include "self_test.h"
#include "self_test_lines.h"

#include "ai/router.h"
#include "materials/kind_guessing.h"
#include "model/ai_records.h"
#include "model/localization.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/ordering.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "study_ai/grading.h"
#include "study_ai/map_building.h"
#include "study_ai/questions.h"
#include "study_ai/recall_check.h"

namespace {

const QString kLecture = QStringLiteral(
    "Lecture 3: Hypothesis testing. The null hypothesis H0 states there is no effect. The p-value is the probability "
    "of data at least as extreme as observed, assuming H0 is true. If p < alpha (usually 0.05) we reject H0. A Type I "
    "error is rejecting a true H0 (probability alpha). A Type II error is failing to reject a false H0 (probability "
    "beta). Power = 1 - beta. Larger samples increase power. A confidence interval of 95% contains the true parameter "
    "in 95% of repeated samples.");
const QString kOpenAnswer = QStringLiteral("I think it has to do with rejecting H0 when the p-value is small.");
const QString kRecall =
    QStringLiteral("p-value below 0.05 means reject the null. Type I error is a false positive.");

// Answers the question and grades it through the study tasks.
QCoro::Task<Answer*> answerAndGrade(ModelContext& ctx, Question* q, Answer* answer, Subject* subject) {
    // The answer is stored and tied to its question before grading starts. Grading leaves its
    // result in the answer object itself, so callers read score, mistakes and grader from it once
    // this has been awaited.
    ctx.insert(answer);
    answer->setQuestion(q);
    co_await StudyAI::gradeAnswer(q, answer, subject, ctx.activeProfile(), ctx.currentSettings(), std::nullopt);
    co_return answer;
}

} // namespace

// Each step feeds the next: the lecture gives the map, the map gives the concepts, the first
// concepts give the quiz, and the quiz gives the two questions to grade. An exception in one step
// skips all later ones and ends in exit code 1.
QCoro::Task<int> runFullSelfTest() {
    try {
        SelfTestStore store = co_await openSelfTestStore();
        ModelContext& ctx = *store.context;
        AIRouter& router = AIRouter::shared();
        for (const ProviderConfig& p : router.providers()) {
            if (!p.enabled) continue;
            // A provider can be configured without having a status entry yet. The lookup is
            // checked against the end, and such a provider is logged with "?".
            const auto status = router.statuses().constFind(p.id);
            selfTestLog(QStringLiteral("provider %1: %2")
                            .arg(p.id, status == router.statuses().constEnd() ? QStringLiteral("?") : status->detail));
        }

        auto* subject = ctx.insert(new Subject(QStringLiteral("Statistics 1")));
        auto* lecture = ctx.insert(new Material(QStringLiteral("Lecture 3 hypothesis testing.txt")));
        lecture->setExtractedText(kLecture);
        // The kind is fixed by hand and marked as not detected. The guess made further down is
        // only logged and never written back to the material, so a wrong guess cannot change the
        // map.
        lecture->setKind(MaterialKind::slides);
        lecture->setKindDetectedAutomatically(false);
        lecture->setStatus(QStringLiteral("extracted"));
        lecture->setWeight(1.0);
        lecture->setSubject(subject);
        ctx.save();
        selfTestLog(QStringLiteral("detected kind locally: ")
                    + localizedText(Enums::label(guessMaterialKind(lecture->filename(), kLecture, QString()))));

        QElapsedTimer clock;
        clock.start();
        // Lists passed to an awaited call are named: GCC 12 cannot keep the
        // array behind a braced list alive across the suspension.
        const QList<Material*> materials{lecture};
        co_await StudyAI::buildStudyMap(materials, *subject, ctx.currentSettings(), ctx);
        // Read from the subject after the await, because the new topics and concepts are reached
        // through it and not through a return value.
        const QList<Concept*> concepts = allConcepts(subject->sortedTopics());
        selfTestLog(QStringLiteral("map: %1 topics, %2 concepts, %3 cards · %4 · %5s")
                        .arg(QString::number(subject->topics().size()), QString::number(concepts.size()),
                             QString::number(cardsOfConcepts(concepts).size()), router.lastDecision(),
                             secondsText(clock)));
        // mid stops at the end of the list: with three concepts it returns three, and with an
        // empty map it returns none.
        const QList<Concept*> firstFour = concepts.mid(0, 4);
        for (const Concept* c : firstFour) selfTestLog(conceptLine(*c));

        // Restarted so that the quiz time does not include building the map.
        clock.restart();
        const QList<QuestionType> types{QuestionType::multipleChoice, QuestionType::shortAnswer,
                                        QuestionType::findTheMistake};
        const QList<Question*> questions = co_await StudyAI::generateQuestions(
            firstFour, 3, types, 2, QString(), ctx.activeProfile(), ctx.currentSettings(), AITask::generateQuiz);
        selfTestLog(QStringLiteral("quiz: %1 questions · %2 · %3s")
                        .arg(QString::number(questions.size()), router.lastDecision(), secondsText(clock)));
        // The generated questions are inserted here, before an answer is linked to one of them
        // below.
        for (Question* q : questions) {
            ctx.insert(q);
            selfTestLog(questionLine(*q));
        }

        // Returns the first question whose type is closed, or the first that is not. Null means
        // the quiz has none of that sort, and the matching grading step is then skipped without
        // failing the test.
        const auto firstWhere = [&](bool closed) -> Question* {
            for (Question* q : questions)
                if (isClosedType(q->type()) == closed) return q;
            return nullptr;
        };
        if (Question* closed = firstWhere(true)) {
            auto* answer = new Answer(QString());
            // Selects the first entry of the question's own answer list. value(0) yields an empty
            // string when that list is empty, where indexing would be invalid.
            answer->setSelected({closed->answer().value(0)});
            co_await answerAndGrade(ctx, closed, answer, subject);
            // The grader's name is logged so that a reader can see whether this grade was indeed
            // made locally.
            selfTestLog(QStringLiteral("local grade (closed question): %1/%2 by %3")
                            .arg(decimalText(answer->score()), decimalText(answer->maxScore()), answer->gradedBy()));
        }
        if (Question* open = firstWhere(false)) {
            clock.restart();
            Answer* answer = co_await answerAndGrade(ctx, open, new Answer(kOpenAnswer), subject);
            selfTestLog(QStringLiteral("AI grade (open question): %1/%2, mistakes %3 · %4 · %5s")
                            .arg(decimalText(answer->score()), decimalText(answer->maxScore()),
                                 quotedList(answer->mistakeTypes()), router.lastDecision(), secondsText(clock)));
        }

        // The temporary list from mid lives until the whole awaited expression is done, so it
        // needs no name of its own.
        const StudyAI::GapResult recall = co_await StudyAI::checkRecall(
            concepts.mid(0, 3), kRecall, false, ctx.activeProfile(), ctx.currentSettings(), AITask::recallGaps);
        selfTestLog(QStringLiteral("recall: score %1, missed %2, wrong %3 · %4")
                        .arg(decimalText(recall.score), QString::number(recall.missed.size()),
                             QString::number(recall.wrong.size()), router.lastDecision()));

        // Fetched last, after all awaited steps, so that the total can include the usage rows of
        // each. The number of calls logged is the number of these rows.
        const QList<AIUsage*> rows = ctx.fetch<AIUsage>();
        for (const AIUsage* row : rows) selfTestLog(fullUsageLine(*row));
        selfTestLog(QStringLiteral("TOTAL tokens %1 across %2 calls").arg(totalTokens(rows)).arg(rows.size()));
        co_return 0;
    } catch (const std::exception& e) {
        // Only exceptions derived from std::exception are turned into a log line and exit code 1.
        selfTestLog(QStringLiteral("SELFTEST FAILED: ") + selfTestErrorText(e));
        co_return 1;
    }
}
