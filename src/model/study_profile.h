/*
 * Holds one study style as a stored record: what to learn first, which blocks to favour, the tone,
 * the timing and the card limits. Choices with a fixed set of cases are kept as text, and the enum
 * getters and setters convert on each call, so the text is the only state and no enum copy can
 * drift from it. Presets come from the default values or from cramProfile(), whose caller owns the
 * result.
 */
#pragma once
// A named study style; "Weekly" (the default) and "Cram" are the presets.
#include "clock.h"
#include "enums.h"
#include "record.h"

#include <memory>

// The m_ members and raw setters used further down come from these TL_FIELD lines, each giving a
// type, a name, a setter and, where there is one, a starting value.
class StudyProfile : public Record {
    TL_FIELD(QString, name, setName)
    TL_FIELD(QString, learningOrderRaw, setLearningOrderRaw, QStringLiteral("recallFirst"))
    TL_FIELD(QStringList, favouriteBlocks, setFavouriteBlocks, QStringList{"recall", "quiz", "flashcards"})
    TL_FIELD(QString, depthRaw, setDepthRaw, QStringLiteral("standard"))
    TL_FIELD(bool, useExamples, setUseExamples, true)
    TL_FIELD(bool, useAnalogies, setUseAnalogies, true)
    TL_FIELD(bool, useMnemonics, setUseMnemonics, false)
    TL_FIELD(QString, toneRaw, setToneRaw, QStringLiteral("direct"))
    TL_FIELD(QString, strictnessRaw, setStrictnessRaw, QStringLiteral("fair"))
    TL_FIELD(QString, hints, setHints, QStringLiteral("onRequest"))
    TL_FIELD(double, voiceTolerance, setVoiceTolerance, 0.6)
    TL_FIELD(qint64, focusMinutes, setFocusMinutes, 25)
    TL_FIELD(qint64, breakMinutes, setBreakMinutes, 5)
    TL_FIELD(qint64, longBreakEvery, setLongBreakEvery, 4)
    TL_FIELD(double, desiredRetention, setDesiredRetention, 0.9)
    TL_FIELD(qint64, maxNewCardsPerDay, setMaxNewCardsPerDay, 20)
    TL_FIELD(QString, visuals, setVisuals, QStringLiteral("helpful"))
    TL_FIELD(QDateTime, createdAt, setCreatedAt, Clock::now())
public:
    StudyProfile() = default;
    // Sets only the name; the other fields keep their starting values, such as 25 focus minutes
    // and 5 break minutes.
    explicit StudyProfile(const QString& name) { m_name = name; }
    static const EntityType& entityType();
    const EntityType& entity() const override { return entityType(); }

    // Enumeration views of the stored texts (unknown texts read as the fallback case).
    LearningOrder learningOrder() const { return readLearningOrder(m_learningOrderRaw); }
    // Goes through the raw setter, so a change by enum and a change by text take the same path.
    void setLearningOrder(LearningOrder v) { setLearningOrderRaw(Enums::rawValue(v)); }
    Depth depth() const { return readDepth(m_depthRaw); }
    void setDepth(Depth v) { setDepthRaw(Enums::rawValue(v)); }
    Tone tone() const { return readTone(m_toneRaw); }
    void setTone(Tone v) { setToneRaw(Enums::rawValue(v)); }
    Strictness strictness() const { return readStrictness(m_strictnessRaw); }
    void setStrictness(Strictness v) { setStrictnessRaw(Enums::rawValue(v)); }
    // Only "none" turns hints off; any other text offers them on request.
    bool offersHints() const { return m_hints != QLatin1String("none"); }

    QString displayName() const;
    QString blurb() const;
};

// The "Cram" preset (not inserted).
std::unique_ptr<StudyProfile> cramProfile();
