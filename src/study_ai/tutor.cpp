/*
 * Builds one prompt from the topic notes and the end of the chat and returns the model's text
 * unchanged; the chat gets into the prompt only through conversationLines, so the tutor knows
 * nothing of the turns cut there.
 */
#include "study_ai/tutor.h"

#include "study_ai/explain.h"
#include "study_ai/frame.h"

#include "model/study_profile.h"

namespace StudyAI {

QString conversationLines(const QList<ChatTurn>& chat)
{
    QStringList lines;
    // With 11 turns the copy starts at index 3 and holds the last 8; with 5 the start would be -3,
    // which max raises to 0, so all 5 stay.
    for (const ChatTurn& turn : chat.mid(std::max<qsizetype>(0, chat.size() - kTutorTurns)))
        lines << turn.speaker() + QStringLiteral(": ") + turn.text;
    return lines.join(QLatin1Char('\n'));
}

QCoro::Task<QString> tutorReply(QList<Concept*> concepts, QList<ChatTurn> chat, const StudyProfile* profile,
                                const AppSettings* settings, CancelToken cancel,
                                std::function<void(const QString&)> onText)
{
    QString prompt = QStringLiteral("Task: You are a patient tutor. Answer the last student message; keep it short.");
    if (profile && profile->hints() == QLatin1String("none"))
        prompt += QStringLiteral(" Don't give hints or answers to practice questions.");
    // The joined lines end without a break, so one is added before the closing "Tutor:", which
    // leaves the next turn to the model.
    prompt += QStringLiteral("\nTopic notes:\n") + conceptsBlock(concepts) + QStringLiteral("\n\nConversation:\n")
              + conversationLines(chat) + QStringLiteral("\nTutor:");

    const Concept* first = concepts.isEmpty() ? nullptr : concepts.first();
    AIRequest request = makeRequest(AITask::tutorChat, systemFor(first, profile, settings), prompt);
    request.onText = std::move(onText);
    const AIResponse response = co_await run(std::move(request), cancel);
    co_return response.text;
}

} // namespace StudyAI
