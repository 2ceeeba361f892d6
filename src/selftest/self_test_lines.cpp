/*
 * Formats records as the text lines the self-tests print, without writing anything itself: the
 * callers pass the results to the log. Counts and sums are worked out here from the records, while
 * elapsed seconds, the routing decision and the number of batches come in from the test that
 * measured them. Most lines with free text fill their places in one `arg` call, so a percent sign
 * in a title or model name is not taken for a place to fill.
 */
#include "self_test_lines.h"
#include "self_test.h"

#include "model/text_length.h"
#include "model/ai_records.h"
#include "model/material.h"
#include "model/ordering.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "study_ai/frame.h"

#include <QLocale>

namespace {

// A material's text as the student sees it: the correction when there is one.
qsizetype workingLength(const Material& m) { return characterCount(m.effectiveText()); }

} // namespace

// Borrows the points format of the study AI code, so a score reads the same in the log as there.
QString decimalText(double value) { return StudyAI::pointsText(value); }

QStringList importLines(const QList<Material*>& imported, const Subject& subject) {
    QStringList lines{QStringLiteral("imported %1 files (natural order):").arg(imported.size())};
    for (const Material* m : imported) {
        QString line =
            QStringLiteral("  %1  [%2]").arg(controlsEscaped(m->displayPath()), Enums::rawValue(m->kind()));
        // Searches all the subject's materials, not just the imported ones, so a partner that was
        // already there is found too. The check for an empty id keeps unlinked files from
        // matching; a link whose target is absent simply adds no arrow.
        for (const Material* other : subject.materials())
            if (!m->linkedMaterialID().isEmpty() && other->idText() == m->linkedMaterialID()) {
                line += QStringLiteral(" ↔ ") + controlsEscaped(other->displayPath());
                break;
            }
        lines << line;
    }
    // A second pass, so that the warnings come after the complete list of files. Short files count
    // towards the total as well.
    qsizetype total = 0;
    for (const Material* m : imported) {
        total += workingLength(*m);
        // A text of 39 characters is warned about, one of 40 is not. Files of 39 and 1200
        // characters give one warning and a total of 1239.
        if (workingLength(*m) < 40)
            lines << QStringLiteral("  ⚠︎ little or no text: %1 (%2 chars) %3")
                         .arg(controlsEscaped(m->displayPath()))
                         .arg(workingLength(*m))
                         .arg(controlsEscaped(m->error()));
    }
    lines << QStringLiteral("text read on this computer: %1 characters").arg(total);
    return lines;
}

QString setupLine(const QString& seconds, const QString& decision, const Subject& s) {
    return QStringLiteral("setup (%1s, %2): %3 · %4 · lang %5 · %6 · scale %7 pass %8")
        .arg(seconds, decision, s.name(), s.courseCode(), s.language(), s.term(), decimalText(s.gradeScaleMax()),
             decimalText(s.passGrade()));
}

// In "%5%" the second sign is a literal percent: a weight of 0.125 prints as 12%, the half
// dropped. The date follows the default locale, so its form can differ between machines.
QString examLine(const Exam& e) {
    return QStringLiteral("  test: %1 · %2 · %3 confirmed=%4 · %5% · %6m · aids: %7 · pass: %8 · retake=%9")
        .arg(e.title(), e.typeRaw(), QLocale().toString(e.date().date(), QLocale::ShortFormat),
             boolText(e.dateConfirmed()), QString::number(percentOf(e.weight())), QString::number(e.durationMinutes()),
             e.allowedAids(), e.passRule(), boolText(e.isRetake()));
}

// Cards are counted through the concepts of the sorted topics, so a card attached to none of them
// is not in the figure.
QString mapLine(const QString& seconds, qsizetype batches, const Subject& s) {
    const QList<Concept*> concepts = allConcepts(s.sortedTopics());
    return QStringLiteral("map (%1s, %2 batch call(s)): %3 topics, %4 concepts, %5 cards")
        .arg(seconds)
        .arg(batches)
        .arg(s.topics().size())
        .arg(concepts.size())
        .arg(cardsOfConcepts(concepts).size());
}

QString topicLine(const Topic& t) {
    QStringList names;
    for (const Concept* c : t.sortedConcepts()) names << c->name();
    return QStringLiteral("  %1. %2 (%3%): %4")
        .arg(QString::number(t.order()), t.name(), QString::number(percentOf(t.examWeight())),
             names.join(QLatin1String(", ")));
}

QString setupUsageLine(const AIUsage& row) {
    return QStringLiteral("usage %1: %2 %3 tokens, %4ms")
        .arg(row.task(), row.model(), QString::number(row.totalTokens()), QString::number(row.milliseconds()));
}

qint64 totalTokens(const QList<AIUsage*>& rows) {
    qint64 sum = 0;
    for (const AIUsage* row : rows) sum += row->totalTokens();
    return sum;
}

// `mid` accepts a shorter list: one key point prints without a separator, and none leaves the part
// after the colon empty.
QString conceptLine(const Concept& c) {
    return QStringLiteral("  - %1: %2").arg(c.name(), c.keyPoints().mid(0, 2).join(QLatin1String(" | ")));
}

// `first` must not be called on an empty list, so a question without an accepted answer ends after
// the arrow.
QString questionLine(const Question& q) {
    return QStringLiteral("  [%1] %2 → %3")
        .arg(Enums::rawValue(q.type()), firstCharacters(q.prompt(), 90),
             q.answer().isEmpty() ? QString() : firstCharacters(q.answer().first(), 60));
}

QString fullUsageLine(const AIUsage& row) {
    return QStringLiteral("usage %1: %2/%3 in %4+cached %5 out %6 · %7ms · ok %8")
        .arg(row.task(), row.providerID(), row.model(), QString::number(row.inputTokens()),
             QString::number(row.cachedTokens()), QString::number(row.outputTokens()),
             QString::number(row.milliseconds()), boolText(row.success()));
}
