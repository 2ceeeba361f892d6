#pragma once
// Tutor chat: the answer to the student's last message about some concepts,
// with the last eight turns of the conversation as context.
#include "model/cancellation.h"
#include "model/value_records.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>

class AppSettings;
class Concept;
class StudyProfile;

namespace StudyAI {

// How many of the latest turns go with each tutor request.
inline constexpr qsizetype kTutorTurns = 8;

// The latest turns as "Student: …" / "Tutor: …" lines, oldest first.
QString conversationLines(const QList<ChatTurn>& chat);

// The tutor's answer to the last turn of `chat` (oldest first). A profile
// whose hints are "none" asks for no hints or answers to practice questions.
// `onText`, when given, sees the answer's text so far as a provider that
// streams sends it. Throws AIError; stores nothing.
QCoro::Task<QString> tutorReply(QList<Concept*> concepts, QList<ChatTurn> chat, const StudyProfile* profile,
                                const AppSettings* settings, CancelToken cancel = {},
                                std::function<void(const QString&)> onText = {});

} // namespace StudyAI
