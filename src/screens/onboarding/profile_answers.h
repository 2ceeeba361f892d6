#pragma once
// The answers of the study questions of the first run (languages, how the
// student learns, how they like it), the options each question offers, and
// writing them into the study profiles and the settings row.
#include "model/enums.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <utility>

class ModelContext;

struct ProfileAnswers {
    QString studyLanguage = QStringLiteral("en");
    LearningOrder order = LearningOrder::recallFirst;
    // BlockType raw values.
    QSet<QString> favourites{QStringLiteral("recall"), QStringLiteral("quiz"), QStringLiteral("flashcards")};
    QSet<QString> extras{QStringLiteral("examples")};
    Depth depth = Depth::standard;
    Tone tone = Tone::direct;
    QString rhythm = QStringLiteral("25/5"); // focus and break minutes
    Strictness strictness = Strictness::fair;
};

namespace ProfileQuestions {

// The options of each question as views take them: lists of maps with
// "value" and "title" (and "note" for the single-choice lists; "label" for
// the segmented pickers), texts localized when the list is made.
QVariantList learningOrderOptions();
QVariantList favouriteOptions();
QVariantList extrasOptions();
QVariantList depthOptions();
QVariantList toneOptions();
QVariantList rhythmOptions();
QVariantList strictnessOptions();

// The focus and break minutes of a rhythm "25/5"; nothing unless it holds
// exactly two whole numbers.
std::optional<std::pair<qint64, qint64>> rhythmMinutes(const QString& rhythm);

// Writes the answers into the profile "Weekly" (else the active profile),
// copies the explanation extras and the tone into "Cram" (a Socratic tone
// becomes direct there), and sets the study language and the active profile
// "Weekly" in the settings row. Does not save.
void applyProfileAnswers(ModelContext& context, const ProfileAnswers& answers);

} // namespace ProfileQuestions
