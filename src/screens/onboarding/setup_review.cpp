/*
 * Turns the records of one subject into the sentences, counts and lists that the review shows. The
 * functions only read: each takes what it needs as arguments, keeps nothing between calls and can
 * be called in any order. Counted texts hand their number to localizedText for %n, while names are
 * filled in afterwards through %1.
 */
#include "screens/onboarding/setup_review.h"

#include "model/enums.h"
#include "model/localization.h"
#include "model/material.h"
#include "model/ordering.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "model/user_text.h"

#include <algorithm>
#include <map>

namespace SetupReview {

QString summary(const Subject& subject, const std::optional<QString>& folder, qsizetype fileCount) {
    // One topic is enough to count as a map, even if it holds no concepts.
    const bool mapped = !subject.topics().isEmpty();
    // The folder name goes in last, after the count, so a "%n" inside the name is not taken for a
    // placeholder.
    if (folder)
        return (mapped ? localizedText("I read %n files from the folder “%1” and built a map. Fix anything that looks off. "
                                       "You can change all of it later.",
                                       fileCount)
                       : localizedText("I read %n files from the folder “%1”. No map yet: connect an AI and press Rebuild "
                                       "map on the subject's page.",
                                       fileCount))
            .arg(isolated(*folder));
    return mapped ? localizedText("I read %n files and built a map. Fix anything that looks off. You can change all of it later.",
                                  fileCount)
                  : localizedText("I read %n files. No map yet: connect an AI and press Rebuild map on the subject's page.",
                                  fileCount);
}

QList<Exam*> listedExams(const Subject& subject) {
    QList<Exam*> out;
    for (Exam* exam : subject.exams())
        if (!exam->realGrade()) out.append(exam);
    // The sort must be stable: otherwise tests on the same date could swap rows after an unrelated
    // edit, as the list is built anew on each reading.
    std::stable_sort(out.begin(), out.end(), [](const Exam* a, const Exam* b) { return a->date() < b->date(); });
    return out;
}

std::optional<QString> courseGuideName(const Subject& subject) {
    // A raw kind that does not parse equals no kind and is passed over.
    for (const Material* m : subject.materials())
        if (parseEnum<MaterialKind>(m->kindRaw()) == MaterialKind::courseGuide) return m->filename();
    return std::nullopt;
}

QString mapCounts(const Subject& subject) {
    // Flashcards are summed through the concepts, so a card counts only by way of a concept that
    // the topics lead to.
    const QList<Concept*> concepts = allConcepts(subject.sortedTopics());
    qsizetype cards = 0;
    for (const Concept* c : concepts) cards += c->cards().size();
    return QStringList{localizedText("%n topics", subject.topics().size()), localizedText("%n concepts", concepts.size()),
                       localizedText("%n flashcards", cards)}
        .join(QStringLiteral(" · "));
}

QStringList materialLines(const Subject& subject) {
    std::map<MaterialKind, qsizetype> counts;
    // Looks up with find, because operator[] would add an empty entry for each kind asked about.
    const auto count = [&](MaterialKind k) { const auto it = counts.find(k); return it == counts.end() ? qsizetype(0) : it->second; };
    qsizetype linkedExams = 0;
    const QList<Material*>& materials = subject.materials();
    for (const Material* m : materials) {
        const MaterialKind kind = readMaterialKind(m->kindRaw());
        ++counts[kind];
        if (kind == MaterialKind::practiceExam && !m->linkedMaterialID().isEmpty()) ++linkedExams;
    }
    QStringList lines;
    // Here and below, a count of zero writes no line, so a subject without materials gives an
    // empty list.
    if (const qsizetype n = count(MaterialKind::slides))
        lines << localizedText("%n slide decks", n);
    if (const qsizetype n = count(MaterialKind::practiceExam)) {
        QString line = localizedText("%n practice exams", n);
        // Each text can carry one %n, so the finished first part is put into a second text. With 3
        // exams of which 2 are linked, "3 practice exams" becomes the %1 of "%1, 2 linked to
        // answer keys".
        if (linkedExams > 0) line = localizedText("%1, %n linked to answer keys", linkedExams).arg(line);
        lines << line;
    }
    if (const qsizetype n = count(MaterialKind::ownNotes)) lines << localizedText("%n own notes", n);
    const qsizetype recordings = count(MaterialKind::audio) + count(MaterialKind::video);
    if (recordings > 0) lines << localizedText("%n recordings", recordings);
    // Whatever has no line of its own ends up here, course guides included. Answer keys are
    // subtracted as well, so they are not listed as other files. Of 10 materials with 2 slide
    // decks, 3 practice exams, 2 answer keys, 1 set of notes and 1 recording, 1 is left. A kind
    // that gains its own line must be subtracted here too.
    const qsizetype other = materials.size() - count(MaterialKind::slides) - count(MaterialKind::practiceExam)
        - count(MaterialKind::ownNotes) - recordings - count(MaterialKind::answerKey);
    if (other > 0) lines << localizedText("%n other files", other);
    return lines;
}

std::optional<QString> failureLine(const Subject& subject) {
    QList<const Material*> failed;
    for (const Material* m : subject.materials())
        if (m->status() == QLatin1String("failed")) failed.append(m);
    if (failed.isEmpty()) return std::nullopt;
    // First means first in the subject's material list, not the earliest failure.
    const QString first = isolated(shownFileName(failed.first()->filename()));
    // One form names the file that failed, the others the first of them.
    return localizedText("%n failed, first: %1", failed.size()).arg(first);
}

QStringList conceptChips(const QStringList& sortedConceptNames) {
    // mid() returns a shorter list when there are fewer than four names. Seven names give four
    // chips and "+3".
    QStringList chips = sortedConceptNames.mid(0, 4);
    if (sortedConceptNames.size() > 4) chips << QStringLiteral("+%1").arg(sortedConceptNames.size() - 4);
    return chips;
}

} // namespace SetupReview
