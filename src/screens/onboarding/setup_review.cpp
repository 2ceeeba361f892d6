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
    const QString tail = subject.topics().isEmpty()
        ? localizedText("No map yet: connect an AI and press Rebuild map on the subject's page.")
        : localizedText("and built a map. Fix anything that looks off. You can change all of it later.");
    if (folder)
        return localizedText("I read %1 files from the folder “%2” %3").arg(fileCount).arg(isolated(*folder), tail);
    return localizedText("I read %1 files %2").arg(fileCount).arg(tail);
}

QList<Exam*> listedExams(const Subject& subject) {
    QList<Exam*> out;
    for (Exam* exam : subject.exams())
        if (!exam->realGrade()) out.append(exam);
    std::stable_sort(out.begin(), out.end(), [](const Exam* a, const Exam* b) { return a->date() < b->date(); });
    return out;
}

std::optional<QString> courseGuideName(const Subject& subject) {
    for (const Material* m : subject.materials())
        if (parseEnum<MaterialKind>(m->kindRaw()) == MaterialKind::courseGuide) return m->filename();
    return std::nullopt;
}

QString mapCounts(const Subject& subject) {
    const QList<Concept*> concepts = allConcepts(subject.sortedTopics());
    qsizetype cards = 0;
    for (const Concept* c : concepts) cards += c->cards().size();
    return localizedText("%1 topics · %2 concepts · %3 flashcards")
        .arg(subject.topics().size())
        .arg(concepts.size())
        .arg(cards);
}

QStringList materialLines(const Subject& subject) {
    std::map<MaterialKind, qsizetype> counts;
    const auto count = [&](MaterialKind k) { const auto it = counts.find(k); return it == counts.end() ? qsizetype(0) : it->second; };
    qsizetype linkedExams = 0;
    const QList<Material*>& materials = subject.materials();
    for (const Material* m : materials) {
        const MaterialKind kind = readMaterialKind(m->kindRaw());
        ++counts[kind];
        if (kind == MaterialKind::practiceExam && !m->linkedMaterialID().isEmpty()) ++linkedExams;
    }
    QStringList lines;
    if (const qsizetype n = count(MaterialKind::slides))
        lines << localizedText("%n slide decks", n);
    if (const qsizetype n = count(MaterialKind::practiceExam)) {
        QString line = localizedText("%n practice exams", n);
        if (linkedExams > 0) line += QStringLiteral(", ") + localizedText("%1 linked to answer keys").arg(linkedExams);
        lines << line;
    }
    if (const qsizetype n = count(MaterialKind::ownNotes)) lines << localizedText("%1 own notes").arg(n);
    const qsizetype recordings = count(MaterialKind::audio) + count(MaterialKind::video);
    if (recordings > 0) lines << localizedText("%n recordings", recordings);
    const qsizetype other = materials.size() - count(MaterialKind::slides) - count(MaterialKind::practiceExam)
        - count(MaterialKind::ownNotes) - recordings - count(MaterialKind::answerKey);
    if (other > 0) lines << localizedText("%1 other files").arg(other);
    return lines;
}

std::optional<QString> failureLine(const Subject& subject) {
    QList<const Material*> failed;
    for (const Material* m : subject.materials())
        if (m->status() == QLatin1String("failed")) failed.append(m);
    if (failed.isEmpty()) return std::nullopt;
    const QString first = isolated(shownFileName(failed.first()->filename()));
    return (failed.size() == 1 ? localizedText("%1 failed: %2") : localizedText("%1 failed, first: %2"))
        .arg(failed.size())
        .arg(first);
}

QStringList conceptChips(const QStringList& sortedConceptNames) {
    QStringList chips = sortedConceptNames.mid(0, 4);
    if (sortedConceptNames.size() > 4) chips << QStringLiteral("+%1").arg(sortedConceptNames.size() - 4);
    return chips;
}

} // namespace SetupReview
