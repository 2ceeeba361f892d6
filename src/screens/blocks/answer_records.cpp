/*
 * Turns the records behind a block or question into what a view shows or a job needs: points as
 * text, a short label, and the concepts, subject and profile. Nothing is kept between calls, so a
 * result reflects the store and locale at that moment. conceptIDsOf picks the ids and conceptsOf
 * resolves them through the store; a missing block or link ends in null, an empty list or the
 * active profile.
 */
#include "answer_records.h"

#include "design/plain_maths.h"

#include "model/localization.h"
#include "model/model_context.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/study_session.h"
#include "model/subject.h"
#include "model/user_text.h"

#include <QLocale>

namespace BlockAnswers {

Clock systemClock() {
    return [] { return ::Clock::now(); };
}

QString formatPoints(double value) {
    const QLocale locale;
    // Rounds to one digit first, then drops a zero fraction, so 2.0 becomes 2. A small negative
    // such as -0.04 gives -0.0, loses its fraction and would show as -0, so that sign is dropped
    // too.
    QString text = locale.toString(value, 'f', 1);
    const QString zero = locale.decimalPoint() + locale.zeroDigit();
    if (text.endsWith(zero)) text.chop(zero.size());
    if (text == locale.negativeSign() + locale.zeroDigit()) text = locale.zeroDigit();
    return text;
}

QString questionLabel(const Question& question, ModelContext& store) {
    // The label shows in plain text: its maths as plain characters, never as TeX.
    const StudyBlock* block = question.block();
    if (block && block->session() && !question.conceptIDs().isEmpty()) {
        const QList<Concept*> first = store.conceptsByIDs({question.conceptIDs().first()});
        if (!first.isEmpty()) return shownName(plainMathsLine(first.first()->name()));
    }
    QString prompt = question.prompt();
    prompt.replace(QLatin1Char('\n'), QLatin1Char(' '));
    prompt = plainMathsLine(prompt);
    // A prompt of 40 characters stays whole; one of 41 is cut to 40 plus the ellipsis.
    if (prompt.size() < 41) return prompt;
    return prompt.left(40) + QStringLiteral("…");
}

Subject* subjectOfConcepts(const QStringList& conceptIDs, ModelContext& store) {
    if (conceptIDs.isEmpty()) return nullptr;
    const QList<Concept*> first = store.conceptsByIDs({conceptIDs.first()});
    if (first.isEmpty() || !first.first()->topic()) return nullptr;
    return first.first()->topic()->subject();
}

StudyProfile* profileOf(const StudyBlock* block, ModelContext& store) {
    if (block && block->session())
        if (StudyProfile* named = store.profileNamed(block->session()->profileName())) return named;
    return store.activeProfile();
}

QStringList conceptIDsOf(const StudyBlock* block) {
    if (!block) return {};
    if (block->conceptIDs().isEmpty() && block->session()) return block->session()->conceptIDs().mid(0, 3);
    return block->conceptIDs();
}

QList<Concept*> conceptsOf(const StudyBlock* block, ModelContext& store) {
    return store.conceptsByIDs(conceptIDsOf(block));
}

} // namespace BlockAnswers
