/*
 * Describes sessions and their blocks to the store and works out how long a session lasted. Each
 * entityType() pairs a stored name with a member, and the link between the two types is declared
 * from both ends. Running order is produced by sorting on each call, since the member lists carry
 * none. The studied time rests on countedEnd(), which falls back from the session's own end to its
 * blocks and then to its start.
 */
#include "study_session.h"

#include "ordering.h"
#include "question.h"

#include <algorithm>

const EntityType& StudySession::entityType() {
    // Built on the first call and shared from then on; a local static is initialised once even
    // when several threads arrive together. The stored name can differ from the member: "energy"
    // holds the raw text of m_energyRaw.
    static const EntityType type = EntityBuilder<StudySession>(QStringLiteral("StudySession"))
                                       .field(QStringLiteral("startedAt"), &StudySession::m_startedAt)
                                       .field(QStringLiteral("endedAt"), &StudySession::m_endedAt)
                                       .field(QStringLiteral("plannedMinutes"), &StudySession::m_plannedMinutes)
                                       .field(QStringLiteral("goal"), &StudySession::m_goal)
                                       .field(QStringLiteral("energy"), &StudySession::m_energyRaw)
                                       .field(QStringLiteral("profileName"), &StudySession::m_profileName)
                                       .field(QStringLiteral("subjectNames"), &StudySession::m_subjectNames)
                                       .field(QStringLiteral("conceptIDs"), &StudySession::m_conceptIDs)
                                       .field(QStringLiteral("modeMix"), &StudySession::m_modeMix)
                                       .field(QStringLiteral("reportText"), &StudySession::m_reportText)
                                       .field(QStringLiteral("tokensUsed"), &StudySession::m_tokensUsed)
                                       .toMany(&StudySession::m_blocks)
                                       .build();
    return type;
}

QList<StudyBlock*> StudySession::sortedBlocks() const { return sortedByOrder(m_blocks); }

QDateTime StudySession::countedEnd() const {
    // A recorded end wins over the blocks, even when it lies before the start; studiedMinutes()
    // deals with that case.
    if (m_endedAt) return *m_endedAt;
    // Starts out invalid, so the first valid finish is taken whatever its time, and later ones
    // only when they are greater.
    QDateTime last;
    for (const StudyBlock* b : m_blocks)
        if (b->finishedAt() && b->finishedAt()->isValid() && (!last.isValid() || *b->finishedAt() > last))
            last = *b->finishedAt();
    // A latest finish at or before the start is dropped in favour of the start, which gives a
    // length of zero.
    return last.isValid() && last > m_startedAt ? last : m_startedAt;
}

// Integer division drops the started minute: 10:00:00 to 10:44:59 is 2699 seconds, so 44. An end
// five minutes before the start gives -5, which the max turns into 0.
qint64 StudySession::studiedMinutes() const { return std::max<qint64>(0, m_startedAt.secsTo(countedEnd()) / 60); }

const EntityType& StudyBlock::entityType() {
    // The link's delete rule is set here, on the block's side; StudySession lists the same
    // m_blocks with toMany().
    static const EntityType type =
        EntityBuilder<StudyBlock>(QStringLiteral("StudyBlock"))
            .field(QStringLiteral("order"), &StudyBlock::m_order)
            .field(QStringLiteral("type"), &StudyBlock::m_typeRaw)
            .field(QStringLiteral("minutes"), &StudyBlock::m_minutes)
            .field(QStringLiteral("conceptIDs"), &StudyBlock::m_conceptIDs)
            .field(QStringLiteral("state"), &StudyBlock::m_state)
            .field(QStringLiteral("userText"), &StudyBlock::m_userText)
            .field(QStringLiteral("aiText"), &StudyBlock::m_aiText)
            .field(QStringLiteral("chat"), &StudyBlock::m_chat)
            .field(QStringLiteral("startedAt"), &StudyBlock::m_startedAt)
            .field(QStringLiteral("finishedAt"), &StudyBlock::m_finishedAt)
            .toOne(QStringLiteral("session"), &StudyBlock::m_session, &StudySession::m_blocks, DeleteRule::Cascade)
            .toMany(&StudyBlock::m_questions)
            .build();
    return type;
}

QList<Question*> StudyBlock::sortedQuestions() const { return sortedByOrder(questions()); }
