#pragma once
// What the block views' tests start from: a study session with a block of
// any type in a store, questions of every type (with maths in prompts and
// options), and a stand-in for the AI layer that grades with full or set
// points, answers a recall check and free text as the test sets them, fails
// on request, and can hold its answers until the test lets them go.
#include "study_ai/ai_access.h"

#include "model/enums.h"
#include "shell/screen_context.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class ModelContext;
class Question;
class StudyBlock;

namespace BlockTestData {
// A session with one block of `type` and `minutes`, on the demo library's
// first concepts when there are any.
StudyBlock* addBlock(ModelContext& store, BlockType type, qint64 minutes);
// A question of `type` in the block (at the end), with options, accepted
// answers, a two-point scheme for open types, a hint and an explanation.
Question* addQuestion(ModelContext& store, StudyBlock& block, QuestionType type);
} // namespace BlockTestData

// The stand-in grader: installed while it lives.
class FakeGrader : public QObject, public StudyAI::AIAccess {
    Q_OBJECT
public:
    explicit FakeGrader(QObject* parent = nullptr);
    ~FakeGrader() override;

    QCoro::Task<AIResponse> run(AIRequest request) override;
    QCoro::Task<StudyAI::JSONAnswer> runJSON(AIRequest request) override;
    QCoro::Task<bool> quickCheckUsable() override { co_return false; }
    bool canQuickCheck(const Question&, const Answer&) override { return false; }
    QCoro::Task<QList<StudyAI::GradingPair>> quickCheck(QList<StudyAI::GradingPair> pairs) override {
        co_return pairs;
    }

    // Lets every held request answer.
    void release();

    // Requests wait for release() while this is on.
    bool hold = false;
    // The next requests fail with this message, this many times.
    int failures = 0;
    // A batch leaves the answer of this number out of its results (0: none).
    int omit = 0;
    // The share of each marking point awarded.
    double share = 1;
    // The answer to a recall check, and to a request for free text.
    QJsonObject recallAnswer;
    QString textAnswer = QStringLiteral("A short answer.");
    // Every request, in the order asked.
    QList<AIRequest> asked;
    // Where the grader writes a usage row for each answer it gives (none: no row).
    ModelContext* usageStore = nullptr;
    // Requests so far, and how many answers each batch request held.
    int requests = 0;
    QList<int> batchSizes;
    int running = 0;
    int mostAtOnce = 0;

signals:
    void released();
};

// The same for the Quick tests (Tolvi.Testing.Blocks).
class BlockFixtures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit BlockFixtures(QObject* parent = nullptr) : QObject(parent) {}
    ~BlockFixtures() override;
    // A block of the type's raw value with questions of these types; its id.
    Q_INVOKABLE double block(ScreenContext* context, const QString& blockType, int minutes,
                             const QStringList& questionTypes);
    // The id of the block's question at a position.
    Q_INVOKABLE double questionAt(ScreenContext* context, double blockID, int index);
    // Answers the question (right or wrong) and grades it, as an earlier session did.
    Q_INVOKABLE void answerEarlier(ScreenContext* context, double questionID, bool right, int minutesAgo);
    // Installs the stand-in grader (full points, at once), again when another
    // AI took its place.
    Q_INVOKABLE void installGrader();
    // What the stand-in answers to a recall check and to a request for free
    // text; whether it holds its answers until release().
    Q_INVOKABLE void setRecallAnswer(const QVariantMap& answer);
    Q_INVOKABLE void setTextAnswer(const QString& text);
    Q_INVOKABLE void holdAnswers(bool hold);
    Q_INVOKABLE void release();
    // A context over the demo library in a store file of its own.
    Q_INVOKABLE ScreenContext* demoFileContext();
    // A card as its store file holds it, read through a connection of its
    // own: { reps, lapses, dueMs, lastReviewMs } (empty when there is none).
    Q_INVOKABLE QVariantMap storedCard(ScreenContext* context, double cardID);
    // A session of a recall block, a learn block and a flashcard block on the
    // demo's first concepts; the recall block's notes name the first concept's
    // first key point as missed, and the first concept is explained with a
    // diagram and its caption. The learn block's id.
    Q_INVOKABLE double learnBlock(ScreenContext* context);
    // Turns of a chat, { student, text } each, written into a block.
    Q_INVOKABLE void setChat(ScreenContext* context, double blockID, const QVariantList& turns);
    // Every latest answer of the block's questions is graded.
    Q_INVOKABLE bool allGraded(ScreenContext* context, double blockID);

private:
    FakeGrader* m_grader = nullptr;
    QList<QTemporaryDir*> m_folders;
};
