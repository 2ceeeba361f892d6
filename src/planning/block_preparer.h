#pragma once
// Prepares the AI content of study blocks before the student reaches them:
// the explanations of a learn block, the questions of a quiz or practice
// exam, the worked problem of a worked-problem block. There is at most one
// running job per block, so the session's look-ahead and the block view that
// opens later share one piece of work. Main thread only. A view learns when
// its block's preparation starts and ends from preparingChanged.
#include "model/enums.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>

#include <memory>

class Concept;
class Job;
class ModelContext;
class StudyBlock;
class StudySession;

class BlockPreparer : public QObject {
    Q_OBJECT
public:
    BlockPreparer();
    ~BlockPreparer() override;
    BlockPreparer(const BlockPreparer&) = delete;
    BlockPreparer& operator=(const BlockPreparer&) = delete;

    // The program's one preparer.
    static BlockPreparer& shared();

    // Prepares the block and saves. A caller that asks while the block's job
    // runs waits for that job and gets its outcome. Throws AIError.
    QCoro::Task<> prepare(StudyBlock* block, StudySession* session, ModelContext* context);
    // Starts preparing, in the background, the first pending block after
    // `current` (or from the first block) that still needs content; at most
    // one block per call. Its outcome is not reported.
    void prepareNext(StudyBlock* current, StudySession* session, ModelContext* context);
    // Whether a job for the block is running.
    bool isPreparing(const StudyBlock* block) const;
    // The same by the block's persistent identifier, for views.
    Q_INVOKABLE bool isPreparingBlock(qint64 blockID) const;
    // prepare() as a job a view can show and await, owned by `parent`.
    // Cancelling it stops the waiting only: the preparation itself runs on
    // for the next view of the block.
    Job* prepareJob(StudyBlock* block, StudySession* session, ModelContext* context, QObject* parent);

    // Whether the block still lacks its AI content: always for a learn block,
    // no questions for a quiz or practice exam, no text for a worked problem.
    static bool needsPreparation(const StudyBlock& block);
    // The block's concepts, else the session's first three.
    static QList<Concept*> blockConcepts(const StudyBlock& block, const StudySession& session, ModelContext& context);
    // The body of one job: generates what the block lacks and saves.
    static QCoro::Task<> runJob(StudyBlock* block, StudySession* session, ModelContext* context);

    // How many questions a block of `minutes` asks for.
    static qint64 quizQuestionCount(qint64 minutes);
    static qint64 practiceExamQuestionCount(qint64 minutes);
    // The question types of a quiz block, in the order they are asked for.
    static const QList<QuestionType>& quizQuestionTypes();

signals:
    // A preparation of the block (by persistent identifier) began or ended.
    void preparingChanged(qint64 blockID, bool preparing);

private:
    struct Preparation;
    QCoro::Task<> drive(std::shared_ptr<Preparation> job, StudyBlock* block, StudySession* session,
                        ModelContext* context);

    QHash<const StudyBlock*, std::shared_ptr<Preparation>> m_jobs;
};
