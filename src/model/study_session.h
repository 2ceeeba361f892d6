#pragma once
// A study session and its blocks. A session owns its blocks, a block the
// questions of a quiz or practice exam; both lists are unordered in the store
// and read in running order through sortedBlocks / sortedQuestions.
#include "clock.h"
#include "enums.h"
#include "record.h"
#include "value_records.h"

class StudyBlock;
class Question;

class StudySession : public Record {
    TL_FIELD(QDateTime, startedAt, setStartedAt, Clock::now())
    TL_FIELD(std::optional<QDateTime>, endedAt, setEndedAt)
    TL_FIELD(qint64, plannedMinutes, setPlannedMinutes, 45)
    TL_FIELD(QString, goal, setGoal)
    TL_FIELD(QString, energyRaw, setEnergyRaw, QStringLiteral("normal"))
    TL_FIELD(QString, profileName, setProfileName, QStringLiteral("Weekly"))
    TL_FIELD(QStringList, subjectNames, setSubjectNames)
    TL_FIELD(QStringList, conceptIDs, setConceptIDs)
    TL_FIELD(QStringList, modeMix, setModeMix)
    TL_FIELD(QString, reportText, setReportText)
    TL_FIELD(qint64, tokensUsed, setTokensUsed, 0)
    TL_TO_MANY(StudyBlock, blocks)
public:
    StudySession() = default;
    static const EntityType& entityType();
    const EntityType& entity() const override { return entityType(); }

    Energy energy() const { return readEnergy(m_energyRaw); }
    void setEnergy(Energy e) { setEnergyRaw(Enums::rawValue(e)); }

    // Blocks by ascending order (stable).
    QList<StudyBlock*> sortedBlocks() const;

    // Where the session's time ends for its minutes: its end, else (left
    // without one: the program quit mid-session, or it went on after its
    // report) the latest finish of its blocks, else its start.
    QDateTime countedEnd() const;
    // Whole minutes from the start to countedEnd(), never below 0.
    qint64 studiedMinutes() const;
};

class StudyBlock : public Record {
    TL_FIELD(qint64, order, setOrder, 0)
    TL_FIELD(QString, typeRaw, setTypeRaw)
    TL_FIELD(qint64, minutes, setMinutes, 10)
    TL_FIELD(QStringList, conceptIDs, setConceptIDs)
    TL_FIELD(QString, state, setState, QStringLiteral("pending"))
    TL_FIELD(QString, userText, setUserText)
    TL_FIELD(QString, aiText, setAiText)
    TL_FIELD(QList<ChatTurn>, chat, setChat)
    TL_FIELD(std::optional<QDateTime>, startedAt, setStartedAt)
    TL_FIELD(std::optional<QDateTime>, finishedAt, setFinishedAt)
    TL_TO_ONE(StudySession, session, setSession, blocks)
    TL_TO_MANY(Question, questions)
public:
    StudyBlock() = default;
    StudyBlock(BlockType type, qint64 order, qint64 minutes) {
        m_typeRaw = Enums::rawValue(type);
        m_order = order;
        m_minutes = minutes;
    }
    static const EntityType& entityType();
    const EntityType& entity() const override { return entityType(); }

    // The block's type; a text that is no block type is hosted as a learn block.
    BlockType type() const { return readBlockType(m_typeRaw); }
    void setType(BlockType t) { setTypeRaw(Enums::rawValue(t)); }

    // Questions by ascending order (stable).
    QList<Question*> sortedQuestions() const;
};
