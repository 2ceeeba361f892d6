/*
 * Describes the study profile to the store, gives the two built-in profiles their shown texts and
 * builds the Cram one. A built-in profile is recognised by its stored name alone, "Weekly" or
 * "Cram". displayName and blurb compare against those exact strings and cramProfile writes one of
 * them, so they have to change together.
 */
#include "study_profile.h"

#include "localization.h"

const EntityType& StudyProfile::entityType() {
    // Built once, on the first call. The strings name the stored fields and needn't match the
    // members: "depth" is kept in m_depthRaw, "learningOrder" in m_learningOrderRaw.
    static const EntityType type = EntityBuilder<StudyProfile>(QStringLiteral("StudyProfile"))
                                       .field(QStringLiteral("name"), &StudyProfile::m_name, true)
                                       .field(QStringLiteral("learningOrder"), &StudyProfile::m_learningOrderRaw)
                                       .field(QStringLiteral("favouriteBlocks"), &StudyProfile::m_favouriteBlocks)
                                       .field(QStringLiteral("depth"), &StudyProfile::m_depthRaw)
                                       .field(QStringLiteral("useExamples"), &StudyProfile::m_useExamples)
                                       .field(QStringLiteral("useAnalogies"), &StudyProfile::m_useAnalogies)
                                       .field(QStringLiteral("useMnemonics"), &StudyProfile::m_useMnemonics)
                                       .field(QStringLiteral("tone"), &StudyProfile::m_toneRaw)
                                       .field(QStringLiteral("strictness"), &StudyProfile::m_strictnessRaw)
                                       .field(QStringLiteral("hints"), &StudyProfile::m_hints)
                                       .field(QStringLiteral("voiceTolerance"), &StudyProfile::m_voiceTolerance)
                                       .field(QStringLiteral("focusMinutes"), &StudyProfile::m_focusMinutes)
                                       .field(QStringLiteral("breakMinutes"), &StudyProfile::m_breakMinutes)
                                       .field(QStringLiteral("longBreakEvery"), &StudyProfile::m_longBreakEvery)
                                       .field(QStringLiteral("desiredRetention"), &StudyProfile::m_desiredRetention)
                                       .field(QStringLiteral("maxNewCardsPerDay"), &StudyProfile::m_maxNewCardsPerDay)
                                       .field(QStringLiteral("visuals"), &StudyProfile::m_visuals)
                                       .field(QStringLiteral("createdAt"), &StudyProfile::m_createdAt)
                                       .build();
    return type;
}

// The stored name stays a fixed key while the shown one is localized: "Cram" is shown as "Exam
// tomorrow". Code that looks for a built-in profile must therefore compare the stored name, not
// this text.
QString StudyProfile::displayName() const {
    if (m_name == QLatin1String("Weekly")) return localizedText("Regular");
    if (m_name == QLatin1String("Cram")) return localizedText("Exam tomorrow");
    // Other names are shown as stored, without translation. The comparisons above are
    // case-sensitive, so "cram" ends up here.
    return m_name;
}

// Tests the same two names as displayName, so a built-in profile that is renamed loses its
// description along with its localized name.
QString StudyProfile::blurb() const {
    if (m_name == QLatin1String("Weekly"))
        return localizedText(
            "For studying over weeks: full explanations, and cards come back just before you'd forget them.");
    if (m_name == QLatin1String("Cram"))
        return localizedText(
            "For the night before an exam: short, exam-style practice on what matters most, fewer explanations.");
    // A profile with another name has no description, and callers get a null string, for which
    // isEmpty() is true.
    return QString();
}

// The caller owns the returned profile; nothing here adds it to a context.
std::unique_ptr<StudyProfile> cramProfile() {
    // This name is what makes displayName and blurb treat the profile as built in.
    auto p = std::make_unique<StudyProfile>(QStringLiteral("Cram"));
    // Only the settings that are listed here are changed. The others, such as hints, voice
    // tolerance and visuals, keep what the constructor gave them, so a new default there reaches
    // this profile too.
    p->setLearningOrder(LearningOrder::problemsFirst);
    p->setFavouriteBlocks({"recall", "practiceExam", "flashcards"});
    p->setDepth(Depth::brief);
    p->setUseAnalogies(false);
    p->setUseMnemonics(true);
    p->setTone(Tone::coach);
    p->setStrictness(Strictness::examiner);
    p->setFocusMinutes(45);
    p->setBreakMinutes(7);
    p->setDesiredRetention(0.8);
    p->setMaxNewCardsPerDay(60);
    return p;
}
