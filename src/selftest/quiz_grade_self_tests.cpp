// "--selftest-quiz": questions for a concept whose key points are written in
// plain-text maths, counting the fields that still carry plain maths outside
// inline formulas. "--selftest-grade": one open and one short answer graded in
// one batch, with scores, mistakes, feedback, calls and tokens.
#include "self_test.h"
#include "self_test_lines.h"

#include "ai/router.h"
#include "model/ai_records.h"
#include "model/model_context.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "study_ai/grading.h"
#include "study_ai/questions.h"

#include <QRegularExpression>

#include <memory>

namespace {

// Both tests build on this subject, so the language code nl is set before any Dutch key point,
// question or answer is hung on it.
Subject* dutchLinearAlgebra(ModelContext& ctx) {
    auto* subject = ctx.insert(new Subject(QStringLiteral("Lineaire Algebra")));
    subject->setLanguage(QStringLiteral("nl"));
    return subject;
}

// Each marking point gets the value 1, so the number of `points` sets what the scheme adds up to:
// 2 for the open question with its two columns, 1 for the determinant. `accepted` becomes the sole
// accepted answer.
Question* gradeQuestion(ModelContext& ctx, QuestionType type, const QString& prompt, qint64 order,
                        const QString& accepted, const QStringList& points) {
    auto* q = ctx.insert(new Question(type, prompt, order));
    q->setAnswer({accepted});
    QList<SchemePoint> scheme;
    // A fresh id per point keeps two points with the same text distinct.
    for (const QString& p : points) scheme << SchemePoint{QUuid::createUuid(), p, 1};
    q->setMarkingScheme(scheme);
    return q;
}

// All five values go into one `arg` call, which fills the places in a single pass. Feedback that
// itself contains "%1" is therefore printed as it stands; a chain of separate calls would fill it
// with a later value.
QString answerLine(const char* label, const Answer& a) {
    return QStringLiteral("  %1: %2/%3 %4 · %5")
        .arg(QLatin1String(label), decimalText(a.score()), decimalText(a.maxScore()), quotedList(a.mistakeTypes()),
             a.feedback());
}

} // namespace

// Cuts out each `$…$` and then looks for a sign in what remains. "$a·b$ geeft u²" leaves " geeft
// u²" and counts because of the ²; "$a·b$" alone leaves nothing and does not. A lone $ has no
// partner, so the text around it stays in the search.
bool hasPlainMaths(const QString& field) {
    static const QRegularExpression inlineFormula(QStringLiteral("\\$[^$]*\\$"));
    // The search goes by single QChar, which works because each of these signs fits in one UTF-16
    // unit. A sign that needs two units would be split and matched by halves.
    static const QString plainSigns = QStringLiteral("·⋅×÷≤≥≠√²³θ");
    // `remove` changes the string it is called on, so it works on a copy and the caller's field
    // stays intact.
    const QString outside = QString(field).remove(inlineFormula);
    return std::any_of(plainSigns.begin(), plainSigns.end(), [&](QChar c) { return outside.contains(c); });
}

// The count of plain fields is a reported figure, not a verdict: the test returns 0 however high
// it is, and 1 only when an exception ends the run.
QCoro::Task<int> runQuizSelfTest() {
    try {
        SelfTestStore store = co_await openSelfTestStore();
        ModelContext& ctx = *store.context;
        Subject* subject = dutchLinearAlgebra(ctx);
        // The generator is handed concepts and no subject, so the links from concept to topic and
        // from topic to subject must be in place before the call.
        auto* topic = ctx.insert(new Topic(QStringLiteral("Inproduct"), 0));
        topic->setSubject(subject);
        auto* dot = ctx.insert(new Concept(QStringLiteral("Inproduct (dot product)"), 0));
        dot->setTopic(topic);
        dot->setKeyPoints({QStringLiteral("u·v = u1v1 + u2v2"), QStringLiteral("u·v = |u||v|cos θ"),
                           QStringLiteral("u·v < 0 betekent een stompe hoek, u·v = 0 betekent loodrecht")});

        // Lists passed to an awaited call are named: GCC 12 cannot keep the
        // array behind a braced list alive across the suspension.
        const QList<Concept*> concepts{dot};
        const QList<QuestionType> types{QuestionType::multipleChoice, QuestionType::shortAnswer,
                                        QuestionType::calculation};
        const QList<Question*> made = co_await StudyAI::generateQuestions(concepts, 4, types, 2, QString(),
                                                                          store.profile, store.settings,
                                                                          AITask::generateQuiz);
        // Takes over deletion of the questions, which are never inserted into the context here.
        // `made` still points at the same objects, so `owned` has to live until the loops are
        // done. Being declared after `store`, it is destroyed first, while the context still
        // exists.
        std::vector<std::unique_ptr<Question>> owned(made.begin(), made.end());

        int plainFields = 0;
        for (const Question* q : made) {
            // Prompt, options and accepted answers are checked as separate fields, and a field
            // counts once however many signs it holds. A prompt, four options and one answer make
            // six fields; a text that is both an option and the answer counts twice.
            for (const QString& field : QStringList{q->prompt()} + q->options() + q->answer())
                if (hasPlainMaths(field)) {
                    ++plainFields;
                    selfTestLog(QStringLiteral("  PLAIN MATHS: ") + field);
                }
            selfTestLog(QStringLiteral("[%1] %2").arg(Enums::rawValue(q->type()), q->prompt()));
            for (const QString& option : q->options()) selfTestLog(QStringLiteral("    - ") + option);
        }
        selfTestLog(QStringLiteral("fields with plain-text maths: %1").arg(plainFields));
        co_return 0;
    } catch (const std::exception& e) {
        selfTestLog(QStringLiteral("QUIZ FAILED: ") + selfTestErrorText(e));
        co_return 1;
    }
}

// The exit code depends on both answers having been graded, not on the scores they got, so a
// change in the marks alone does not turn the result into 1.
QCoro::Task<int> runGradeSelfTest() {
    try {
        SelfTestStore store = co_await openSelfTestStore();
        ModelContext& ctx = *store.context;
        Subject* subject = dutchLinearAlgebra(ctx);
        Question* open = gradeQuestion(
            ctx, QuestionType::open, QStringLiteral("Waarom zijn de kolommen van A de beelden van e₁ en e₂?"), 0,
            QStringLiteral("A·e₁ pakt de eerste kolom van A en A·e₂ de tweede, dus T(e₁) en T(e₂) zijn de kolommen."),
            {QStringLiteral("Ae₁ = eerste kolom"), QStringLiteral("Ae₂ = tweede kolom")});
        // The accepted value is 1·4 − 2·3 = 4 − 6 = −2. The answer given below, 10, is what adding
        // the products yields: 4 + 6.
        Question* shortQ = gradeQuestion(ctx, QuestionType::shortAnswer,
                                         QStringLiteral("Wat is de determinant van [[1,2],[3,4]]?"), 1,
                                         QStringLiteral("1·4 − 2·3 = −2"), {QStringLiteral("Juiste waarde −2")});
        // Covers both marking points in everyday words, without the notation of the accepted
        // answer.
        auto* informal = ctx.insert(new Answer(QStringLiteral(
            "Omdat als je A met e1 vermenigvuldigt je precies de eerste kolom krijgt, en met e2 de tweede.")));
        auto* wrong = ctx.insert(new Answer(QStringLiteral("10")));
        informal->setQuestion(open);
        wrong->setQuestion(shortQ);

        // Started after the store is open, so refreshing the provider statuses is not part of the
        // printed time.
        QElapsedTimer clock;
        clock.start();
        const QList<StudyAI::GradingPair> pairs{{open, informal}, {shortQ, wrong}};
        co_await StudyAI::gradeBatch(pairs, subject, store.profile, store.settings);
        // Read only after the batch has been awaited. The store is new for this run, so no filter
        // is needed: the row count serves as the number of calls, and one row with 900 tokens in
        // and 150 out prints as 1050.
        const QList<AIUsage*> rows = ctx.fetch<AIUsage>();
        qint64 tokens = 0;
        for (const AIUsage* row : rows) tokens += row->inputTokens() + row->outputTokens();
        selfTestLog(QStringLiteral("batch grade: %1s, %2 call(s), %3 tokens · %4")
                        .arg(secondsText(clock), QString::number(rows.size()), QString::number(tokens),
                             AIRouter::shared().lastDecision()));
        selfTestLog(answerLine("q1", *informal));
        selfTestLog(answerLine("q2", *wrong));
        co_return informal->isGraded() && wrong->isGraded() ? 0 : 1;
    } catch (const std::exception& e) {
        selfTestLog(QStringLiteral("GRADE FAILED: ") + selfTestErrorText(e));
        co_return 1;
    }
}
