/*
 * Supplies the choices for the study questions and writes the finished answers into the study
 * profiles and the settings. Each option list pairs a fixed value, which the code compares and
 * stores, with localized text for display. Those values come back inside ProfileAnswers, so the
 * lists and the function that applies the answers have to agree on the same strings. Applying
 * changes the profile and settings objects but makes no save call; that is left to the caller.
 */
#include "screens/onboarding/profile_answers.h"

#include "model/app_settings.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/study_profile.h"

#include <QVariantMap>

namespace ProfileQuestions {

namespace {
// The same localized text goes in under both "title" and "label", so a reader can use either key.
// Only the value stays the same in every language.
QVariantMap option(const QString& value, const char* title, const char* note = nullptr) {
    QVariantMap m{{QStringLiteral("value"), value}, {QStringLiteral("title"), localizedText(title)},
                  {QStringLiteral("label"), localizedText(title)}};
    // Without a note the key is left out altogether, so a reader has to cope with its absence.
    if (note) m.insert(QStringLiteral("note"), localizedText(note));
    return m;
}
} // namespace

QVariantList learningOrderOptions() {
    return {option(QStringLiteral("recallFirst"), QT_TRID_NOOP("Test myself first, then fill the gaps"),
                   QT_TRID_NOOP("Strongest for remembering, a bit harder at first")),
            option(QStringLiteral("explanationFirst"), QT_TRID_NOOP("A clear explanation first"),
                   QT_TRID_NOOP("Then practise")),
            option(QStringLiteral("examplesFirst"), QT_TRID_NOOP("Examples first"),
                   QT_TRID_NOOP("See it worked out, then the theory")),
            option(QStringLiteral("problemsFirst"), QT_TRID_NOOP("Straight into problems"),
                   QT_TRID_NOOP("Learn by doing, explanations when stuck"))};
}

// These values are matched against the raw values of BlockType when the answers are applied; one
// that matches no case is dropped there without an error.
QVariantList favouriteOptions() {
    return {option(QStringLiteral("recall"), QT_TRID_NOOP("Writing down what I know")),
            option(QStringLiteral("flashcards"), QT_TRID_NOOP("Flashcards")),
            option(QStringLiteral("quiz"), QT_TRID_NOOP("Quizzes")),
            option(QStringLiteral("explainBack"), QT_TRID_NOOP("Explaining it out loud")),
            option(QStringLiteral("workedProblem"), QT_TRID_NOOP("Worked problems")),
            option(QStringLiteral("practiceExam"), QT_TRID_NOOP("Old exams")),
            option(QStringLiteral("tutor"), QT_TRID_NOOP("Asking questions")),
            option(QStringLiteral("learn"), QT_TRID_NOOP("Reading explanations"))};
}

// The three values are looked up literally when the answers are applied. Renaming one only here
// would leave its flag switched off.
QVariantList extrasOptions() {
    return {option(QStringLiteral("examples"), QT_TRID_NOOP("Examples")),
            option(QStringLiteral("analogies"), QT_TRID_NOOP("Analogies")),
            option(QStringLiteral("mnemonics"), QT_TRID_NOOP("Mnemonics"))};
}

QVariantList depthOptions() {
    return {option(QStringLiteral("brief"), QT_TRID_NOOP("Short")),
            option(QStringLiteral("standard"), QT_TRID_NOOP("Normal")),
            option(QStringLiteral("deep"), QT_TRID_NOOP("In depth"))};
}

QVariantList toneOptions() {
    return {option(QStringLiteral("direct"), QT_TRID_NOOP("Direct"), QT_TRID_NOOP("Straight to the point")),
            option(QStringLiteral("friendly"), QT_TRID_NOOP("Friendly"), QT_TRID_NOOP("Encouraging")),
            option(QStringLiteral("socratic"), QT_TRID_NOOP("Make me think"),
                   QT_TRID_NOOP("Asks questions back before explaining")),
            option(QStringLiteral("coach"), QT_TRID_NOOP("Push me"), QT_TRID_NOOP("Strict, keeps you going"))};
}

// The value is parsed as focus minutes, a slash and break minutes, while the title is separate
// text, so both have to change together.
QVariantList rhythmOptions() {
    return {option(QStringLiteral("25/5"), QT_TRID_NOOP("25 min + 5 break")),
            option(QStringLiteral("45/10"), QT_TRID_NOOP("45 + 10")),
            option(QStringLiteral("50/10"), QT_TRID_NOOP("50 + 10")),
            option(QStringLiteral("90/15"), QT_TRID_NOOP("90 + 15"))};
}

QVariantList strictnessOptions() {
    return {option(QStringLiteral("lenient"), QT_TRID_NOOP("Lenient")),
            option(QStringLiteral("fair"), QT_TRID_NOOP("Fair")),
            option(QStringLiteral("examiner"), QT_TRID_NOOP("Like the real examiner"))};
}

// Pieces that are empty or not whole numbers are dropped before the count is checked. "45/10"
// gives 45 and 10, "45/x" leaves one number and gives nullopt, and "45//10" still gives 45 and 10.
std::optional<std::pair<qint64, qint64>> rhythmMinutes(const QString& rhythm) {
    QList<qint64> numbers;
    for (const QString& piece : rhythm.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 n = piece.toLongLong(&ok);
        if (ok) numbers.append(n);
    }
    if (numbers.size() != 2) return std::nullopt;
    return std::pair{numbers[0], numbers[1]};
}

void applyProfileAnswers(ModelContext& context, const ProfileAnswers& answers) {
    StudyProfile* profile = context.profileNamed(QStringLiteral("Weekly"));
    if (!profile) profile = context.activeProfile();
    profile->setLearningOrderRaw(Enums::rawValue(answers.order));
    QStringList favourites;
    // Walking the enum instead of the answers stores the favourites in enum order, whatever order
    // they were picked in, and leaves out unknown values.
    for (BlockType type : allCases<BlockType>())
        if (answers.favourites.contains(Enums::rawValue(type))) favourites.append(Enums::rawValue(type));
    profile->setFavouriteBlocks(favourites);
    profile->setDepthRaw(Enums::rawValue(answers.depth));
    profile->setUseExamples(answers.extras.contains(QStringLiteral("examples")));
    profile->setUseAnalogies(answers.extras.contains(QStringLiteral("analogies")));
    profile->setUseMnemonics(answers.extras.contains(QStringLiteral("mnemonics")));
    profile->setToneRaw(Enums::rawValue(answers.tone));
    profile->setStrictnessRaw(Enums::rawValue(answers.strictness));
    // A rhythm that can't be parsed leaves both durations of the profile as they were.
    if (const auto minutes = rhythmMinutes(answers.rhythm)) {
        profile->setFocusMinutes(minutes->first);
        profile->setBreakMinutes(minutes->second);
    }
    // Cram takes over only examples, analogies and tone; its other settings stay untouched. The
    // second check matters when the active profile stood in for a missing "Weekly" and is Cram
    // itself, since the tone just set would otherwise be overwritten.
    if (StudyProfile* cram = context.profileNamed(QStringLiteral("Cram")); cram && cram != profile) {
        cram->setUseExamples(profile->useExamples());
        cram->setUseAnalogies(profile->useAnalogies());
        // A socratic answer becomes direct for Cram, while the main profile keeps socratic; the
        // other tones carry over unchanged.
        cram->setToneRaw(Enums::rawValue(answers.tone == Tone::socratic ? Tone::direct : answers.tone));
    }
    AppSettings* settings = context.currentSettings();
    settings->setStudyLanguage(answers.studyLanguage);
    settings->setActiveProfileName(QStringLiteral("Weekly"));
}

} // namespace ProfileQuestions
