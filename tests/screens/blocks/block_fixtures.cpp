/*
 * Fills stores with study blocks, questions and answers for the block screens, and answers their
 * AI requests from a fake. BlockFixtures works on the store of a ScreenContext and names records
 * by their ids as doubles, leaning on BlockTestData for the records themselves. FakeGrader
 * registers itself as the AI access of StudyAI; run() goes through runJSON(), which picks its
 * answer by the request's schema. What it answers and whether it waits is read from its fields,
 * which BlockFixtures sets after installing it; a held request goes on at release() or when it is
 * cancelled.
 */
#include "block_fixtures.h"

#include "model/ai_records.h"
#include "model/model_context.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "screens/blocks/answer_records.h"
#include "support/test_stores.h"
#include "shell/app_state.h"
#include "study_ai/grading.h"
#include "study_ai/recall_check.h"

#include <QCoro/QCoroSignal>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace BlockTestData {

// Each call makes a session of its own with this block at order 0. The save at the end puts the
// records in the store before the caller uses their ids.
StudyBlock* addBlock(ModelContext& store, BlockType type, qint64 minutes) {
    auto* session = store.insert(new StudySession());
    auto* block = store.insert(new StudyBlock(type, 0, minutes));
    // Ids are written in upper case without braces, the form in which learnBlock later hands them
    // to conceptsByIDs.
    QStringList conceptIDs;
    for (const Concept* c : store.fetch<Concept>(Query{Where(), std::nullopt, 3}))
        conceptIDs << c->id().toString(QUuid::WithoutBraces).toUpper();
    block->setConceptIDs(conceptIDs);
    block->setSession(session);
    store.save();
    return block;
}

// Adds one question of the given type with fixed content at the end of the block. The content
// depends on the type alone, so two questions of one type differ only in order and concept.
Question* addQuestion(ModelContext& store, StudyBlock& block, QuestionType type) {
    struct Content {
        QString prompt;
        QStringList options;
        QStringList answer;
    };
    // For the types with options, each answer repeats the text of an option to the letter, as
    // "$2x$" does. Matching pairs are single texts joined by " => ", and ordering lists its
    // options already in the right order. A change to an option has to be made in the answer too.
    static const QHash<int, Content> contents{
        {int(QuestionType::multipleChoice),
         {QStringLiteral("Which function is the derivative of $f(x) = x^2$?"),
          {QStringLiteral("$x^2$"), QStringLiteral("$2x$"), QStringLiteral("$2$"), QStringLiteral("$\\frac{x}{2}$")},
          {QStringLiteral("$2x$")}}},
        {int(QuestionType::multiSelect),
         {QStringLiteral("Which of these square matrices are invertible?"),
          {QStringLiteral("One with determinant 0"), QStringLiteral("One with determinant 3"),
           QStringLiteral("The identity matrix"), QStringLiteral("One with a zero row")},
          {QStringLiteral("One with determinant 3"), QStringLiteral("The identity matrix")}}},
        {int(QuestionType::trueFalse), {QStringLiteral("Every square matrix has an inverse."), {}, {QStringLiteral("False")}}},
        {int(QuestionType::fillBlank),
         {QStringLiteral("The rank of the 3 × 3 identity matrix is ___."), {}, {QStringLiteral("3")}}},
        {int(QuestionType::shortAnswer),
         {QStringLiteral("Name the method that brings a matrix to row echelon form."), {},
          {QStringLiteral("Gaussian elimination")}}},
        {int(QuestionType::open),
         {QStringLiteral("Explain why an eigenvector can never be the zero vector."), {},
          {QStringLiteral("Because $A\\mathbf{0} = \\lambda\\mathbf{0}$ holds for every λ, so the eigenvalue would "
                          "not be determined.")}}},
        {int(QuestionType::matching),
         {QStringLiteral("Match each quantity with what it equals."),
          {QStringLiteral("Trace => Sum of the diagonal"), QStringLiteral("Determinant => Product of the eigenvalues"),
           QStringLiteral("Rank => Number of pivots")},
          {QStringLiteral("Trace => Sum of the diagonal"), QStringLiteral("Determinant => Product of the eigenvalues"),
           QStringLiteral("Rank => Number of pivots")}}},
        {int(QuestionType::ordering),
         {QStringLiteral("Put the steps of solving a linear system in order."),
          {QStringLiteral("Write the augmented matrix"), QStringLiteral("Eliminate below the pivots"),
           QStringLiteral("Substitute back")},
          {QStringLiteral("Write the augmented matrix"), QStringLiteral("Eliminate below the pivots"),
           QStringLiteral("Substitute back")}}},
        {int(QuestionType::calculation),
         {QStringLiteral("Compute $\\det\\begin{pmatrix}1 & 2\\\\ 3 & 4\\end{pmatrix}$."), {}, {QStringLiteral("-2")}}},
        {int(QuestionType::findTheMistake),
         {QStringLiteral("A student writes $(AB)^{-1} = A^{-1}B^{-1}$. What is wrong?"), {},
          {QStringLiteral("The order flips: $(AB)^{-1} = B^{-1}A^{-1}$.")}}},
        {int(QuestionType::caseStudy),
         {QStringLiteral("A shop models its stock flow with a 2 × 2 matrix whose eigenvalues are 1 and 0.5. What "
                         "happens to the stock in the long run?"),
          {}, {QStringLiteral("It settles on the eigenvector of eigenvalue 1; the other part halves every step.")}}},
    };
    // A type without an entry gives empty texts and lists rather than an error.
    const Content content = contents.value(int(type));
    // The number of questions already there is the new order, so orders run 0, 1, 2 and so on.
    auto* q = store.insert(new Question(type, content.prompt, block.questions().size()));
    q->setOptions(content.options);
    q->setAnswer(content.answer);
    // The remaining types are marked by criteria, one point each. The two names and the maximum of
    // 1 must agree with the awards FakeGrader gives.
    if (!isClosedType(type) && type != QuestionType::fillBlank && type != QuestionType::shortAnswer) {
        SchemePoint idea;
        idea.criterion = QStringLiteral("Main idea");
        idea.points = 1;
        SchemePoint reasoning;
        reasoning.criterion = QStringLiteral("Reasoning");
        reasoning.points = 1;
        q->setMarkingScheme({idea, reasoning});
    }
    q->setHint(QStringLiteral("Think of what the definition says."));
    q->setExplanation(QStringLiteral("The definition decides it."));
    // Concepts are handed out in turn: with three of them the fourth question gets 3 % 3 = 0, the
    // first concept again. The check keeps an empty list from leading to a division by zero.
    if (!block.conceptIDs().isEmpty())
        q->setConceptIDs({block.conceptIDs().at(block.questions().size() % block.conceptIDs().size())});
    // Attached only now, because the order and the concept above count the questions the block had
    // before this one.
    q->setBlock(&block);
    store.save();
    return q;
}

} // namespace BlockTestData

FakeGrader::FakeGrader(QObject* parent) : QObject(parent) { StudyAI::setAIAccess(this); }

// Takes the pointer back, so that StudyAI does not keep one to a deleted object.
FakeGrader::~FakeGrader() { StudyAI::setAIAccess(nullptr); }

// Wakes all requests waiting at this moment. While hold stays set, a request that comes later
// waits for the next call.
void FakeGrader::release() { emit released(); }

// Whether the request wants free text is read before the move, since the request must not be
// relied on afterwards. Going through runJSON gives free text the same counting, holding,
// cancelling and failing as the graded requests.
QCoro::Task<AIResponse> FakeGrader::run(AIRequest request) {
    const bool freeText = !request.schema;
    StudyAI::JSONAnswer answer = co_await runJSON(std::move(request));
    if (freeText) answer.response.text = textAnswer;
    co_return answer.response;
}

// The order of the steps matters: the request is recorded, then held if asked, then checked for a
// cancel, then for a planned failure, and only then answered. A request that ends in an error is
// therefore still in requests and asked.
QCoro::Task<StudyAI::JSONAnswer> FakeGrader::runJSON(AIRequest request) {
    ++requests;
    asked << request;
    ++running;
    // Nothing suspends between the two changes of running unless hold is set, so requests overlap
    // here only when they are held.
    mostAtOnce = std::max(mostAtOnce, running);
    if (hold) {
        // A cancelled request stops waiting, as the router's does.
        const QMetaObject::Connection stop = request.cancel.onCancel(this, [this] { emit released(); });
        co_await qCoro(this, &FakeGrader::released);
        // Without this, a cancel that comes after the wait would emit released once more and wake
        // other requests.
        disconnect(stop);
    }
    // Counted down before the throws below, so cancelled and failed requests do not stay in the
    // count.
    --running;
    // Comes before the planned failures, so a cancelled request does not use one up.
    if (request.cancel.isCancelled()) throw AIError::cancelled();
    // With failures at 2 the next two requests throw and the third is answered.
    if (failures > 0) {
        --failures;
        throw AIError::process(QStringLiteral("The grader is away."));
    }
    // Gives each criterion the same share: at 0.5 a question earns 1 of 2 points, with a mistake
    // noted and the feedback for a partial answer. The share is read when the answer is made, so a
    // change during a hold still counts.
    const auto grade = [this] {
        QJsonArray awards;
        for (const char* criterion : {"Main idea", "Reasoning"})
            awards << QJsonObject{{QStringLiteral("criterion"), QString::fromUtf8(criterion)},
                                  {QStringLiteral("awarded"), share},
                                  {QStringLiteral("max"), 1},
                                  {QStringLiteral("comment"), share >= 1 ? QStringLiteral("Clear.")
                                                                         : QStringLiteral("Only half of it.")}};
        return QJsonObject{{QStringLiteral("awards"), awards},
                           {QStringLiteral("mistakes"), share >= 1 ? QJsonArray() : QJsonArray{QStringLiteral("incomplete")}},
                           {QStringLiteral("feedback"), share >= 1 ? QStringLiteral("All there.")
                                                                   : QStringLiteral("Say **why** it holds.")}};
    };
    QJsonObject json;
    if (request.schema && *request.schema == StudyAI::recallSchema()) {
        json = recallAnswer;
    } else if (request.schema && *request.schema == StudyAI::batchGradeSchema()) {
        QJsonArray results;
        // Finds the question numbers in a batch prompt, as in "#3 (" at the start of a line; the
        // same text in the middle of a line does not match.
        static const QRegularExpression number(QStringLiteral("(?:^|\\n)#(\\d+) \\("));
        auto it = number.globalMatch(request.prompt);
        int count = 0;
        while (it.hasNext()) {
            const int n = it.next().captured(1).toInt();
            ++count;
            // The omitted number is already counted, so batchSizes tells how many questions were
            // asked, not how many got a result.
            if (n == omit) continue;
            QJsonObject result = grade();
            result.insert(QStringLiteral("n"), n);
            results << result;
        }
        batchSizes << count;
        json.insert(QStringLiteral("results"), results);
    } else {
        // Requests without a schema land here as well and count as a batch of one; run() then puts
        // its text in the response.
        batchSizes << 1;
        json = grade();
    }
    AIResponse response;
    response.providerID = QStringLiteral("fake");
    response.model = QStringLiteral("grader");
    if (usageStore) {
        auto* row = usageStore->insert(new AIUsage(response.providerID, response.model, Enums::rawValue(request.task)));
        // Saved before the id is read, so the response points to a row that is in the store.
        usageStore->save();
        response.usageID = row->persistentID();
    }
    co_return StudyAI::JSONAnswer{json, response};
}

// Adds the questions in the order of the list, so their position in it is also their order in the
// block. The id goes back as a double, which is exact for whole numbers up to 2^53.
double BlockFixtures::block(ScreenContext* context, const QString& blockType, int minutes,
                            const QStringList& questionTypes) {
    ModelContext& store = *context->store();
    StudyBlock* block = BlockTestData::addBlock(store, readBlockType(blockType), minutes);
    for (const QString& type : questionTypes) BlockTestData::addQuestion(store, *block, readQuestionType(type));
    return double(block->persistentID());
}

double BlockFixtures::questionAt(ScreenContext* context, double blockID, int index) {
    const StudyBlock* block = context->store()->byID<StudyBlock>(qint64(blockID));
    return block ? double(block->sortedQuestions().value(index)->persistentID()) : 0;
}

// Stores an answer given in the past and grades it at once with the local rules, without a request
// to the AI.
void BlockFixtures::answerEarlier(ScreenContext* context, double questionID, bool right, int minutesAgo) {
    ModelContext& store = *context->store();
    Question* q = store.byID<Question>(qint64(questionID));
    auto* answer = store.insert(new Answer(QString()));
    answer->setSelected(right ? q->answer().mid(0, 1) : QStringList{QStringLiteral("Something else")});
    if (!right) answer->setText(QStringLiteral("Something else"));
    // Set back from the app's clock, so that answers with different minutesAgo have a clear order
    // in time.
    answer->setCreatedAt(Clock::now().addSecs(-60 * qint64(minutesAgo)));
    // The answer is tied to its question before it is graded and saved.
    answer->setQuestion(q);
    StudyAI::gradeLocally(*q, *answer);
    store.save();
}

BlockFixtures::~BlockFixtures() {
    // The stores close before their folders go.
    qDeleteAll(findChildren<ScreenContext*>(Qt::FindDirectChildrenOnly));
    // Deleting a QTemporaryDir removes its folder with the store file in it. The dirs are no
    // QObjects, so no parent would delete them.
    qDeleteAll(m_folders);
}

// Makes the grader once and keeps it, so fields set earlier survive. It is registered on each
// call, which brings it back if something else has become the AI access since.
void BlockFixtures::installGrader() {
    if (!m_grader) m_grader = new FakeGrader(this);
    StudyAI::setAIAccess(m_grader);
}

void BlockFixtures::setRecallAnswer(const QVariantMap& answer) {
    installGrader();
    m_grader->recallAnswer = QJsonObject::fromVariantMap(answer);
}

// Used only for requests without a schema; graded and recall requests do not read it.
void BlockFixtures::setTextAnswer(const QString& text) {
    installGrader();
    m_grader->textAnswer = text;
}

// Turning the hold off does not wake requests that already wait; that takes release().
void BlockFixtures::holdAnswers(bool hold) {
    installGrader();
    m_grader->hold = hold;
}

void BlockFixtures::release() {
    // Without a grader nothing can be waiting, so none is made here.
    if (m_grader) m_grader->release();
}

// A demo store in a real file, which storedCard can open a second time. The folder is kept in
// m_folders and lives as long as these fixtures.
ScreenContext* BlockFixtures::demoFileContext() {
    auto* folder = new QTemporaryDir();
    m_folders << folder;
    std::unique_ptr<ModelContext> store = TestStores::demoAt(folder->filePath(QStringLiteral("study.store")));
    auto* state = new AppState();
    auto* context = new ScreenContext(store.get(), state, nullptr, {QStringLiteral("test")}, this);
    // The context needs the state and the store when it is built, so they can become its children
    // only afterwards. From then on, deleting the context deletes both, and the unique_ptr has to
    // let go of the store.
    state->setParent(context);
    store.release()->setParent(context);
    return context;
}

// Reads the card through a second context on the same file, so it shows what was saved and not
// what the screen's store merely holds in memory. The map is empty for a store without a path and
// for an unknown card; lastReviewMs is 0 for a card not yet reviewed.
QVariantMap BlockFixtures::storedCard(ScreenContext* context, double cardID) {
    if (!context || !context->store() || context->store()->path().isEmpty()) return {};
    const std::unique_ptr<ModelContext> reader = ModelContext::open(context->store()->path());
    const Flashcard* card = reader->byID<Flashcard>(qint64(cardID));
    if (!card) return {};
    return {{QStringLiteral("reps"), card->reps()},
            {QStringLiteral("lapses"), card->lapses()},
            {QStringLiteral("dueMs"), double(card->due().toMSecsSinceEpoch())},
            {QStringLiteral("lastReviewMs"), card->lastReview() ? double(card->lastReview()->toMSecsSinceEpoch()) : 0.0}};
}

// Builds a session of three blocks over the same concepts, recall, learn and flashcards, and
// returns the id of the learn block in the middle.
double BlockFixtures::learnBlock(ScreenContext* context) {
    ModelContext& store = *context->store();
    StudyBlock* learn = BlockTestData::addBlock(store, BlockType::learn, 10);
    StudySession* session = learn->session();
    // addBlock put the block at order 0, which the recall block below takes.
    learn->setOrder(1);
    auto* recall = store.insert(new StudyBlock(BlockType::recall, 0, 10));
    recall->setConceptIDs(learn->conceptIDs());
    recall->setSession(session);
    auto* cards = store.insert(new StudyBlock(BlockType::flashcards, 2, 10));
    cards->setConceptIDs(learn->conceptIDs());
    cards->setSession(session);
    const QList<Concept*> concepts = store.conceptsByIDs(learn->conceptIDs());
    if (!concepts.isEmpty()) {
        Concept* first = concepts.first();
        first->setKeyPoints({QStringLiteral("Swapping two rows keeps the solution set"),
                             QStringLiteral("Scaling a row by a number other than 0 keeps the solutions"),
                             QStringLiteral("Adding a multiple of one row to another keeps the solutions")});
        // The bold words repeat the third key point above to the letter; keep the two texts alike
        // when changing either.
        recall->setAiText(QStringLiteral("**Adding a multiple of one row to another keeps the solutions**: each "
                                         "equation still holds, so no solution is gained or lost."));
        // One text with bold, formulas, a mermaid diagram, a caption and a list, so the screen has
        // each of these to render. The doubled backslashes reach it as single ones.
        first->setExplanation(QStringLiteral(
            "The three **row operations** change how a system of equations looks, never what solves it: swap two "
            "rows, scale a row by $c \\neq 0$, or add $c$ times one row to another, "
            "$R_2 \\leftarrow R_2 + c R_1$.\n\nEach can be undone by another row operation, so the solution set "
            "stays the same.\n\n"
            "```mermaid\ngraph TD\n  A[Augmented matrix] -->|row operations| B[Row echelon form]\n  "
            "B -->|back substitution| C[Solutions]\n```\n\n"
            "*From a system to its solutions*\n\n- Write down each step.\n- Never multiply a row by 0."));
    }
    store.save();
    return double(learn->persistentID());
}

// Replaces the whole chat of the block. A turn without a "student" entry reads as false and
// becomes one of the assistant's; an unknown block changes nothing.
void BlockFixtures::setChat(ScreenContext* context, double blockID, const QVariantList& turns) {
    StudyBlock* block = context->store()->byID<StudyBlock>(qint64(blockID));
    if (!block) return;
    QList<ChatTurn> chat;
    for (const QVariant& turn : turns) {
        const QVariantMap map = turn.toMap();
        chat << ChatTurn{map.value(QStringLiteral("student")).toBool() ? QStringLiteral("user") : QStringLiteral("assistant"),
                         map.value(QStringLiteral("text")).toString()};
    }
    block->setChat(chat);
    context->store()->save();
}

// Looks at the latest answer of each question only, so a new ungraded answer makes this false
// again even if an earlier one was graded. A block without questions counts as graded, an unknown
// block does not.
bool BlockFixtures::allGraded(ScreenContext* context, double blockID) {
    const StudyBlock* block = context->store()->byID<StudyBlock>(qint64(blockID));
    if (!block) return false;
    for (const Question* q : block->sortedQuestions())
        if (!q->latestAnswer() || !q->latestAnswer()->isGraded()) return false;
    return true;
}
