#pragma once
// What the review at the end of the first run says about the subject that
// was set up: the summary sentence, the tests still to sit (by date), the
// course guide they were found in, the counts of the map and the material
// lines with the failures. Everything is read from the records afresh.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Exam;
class Material;
class Subject;

namespace SetupReview {

// "I read 4 files from the folder “Course” and built a map. …", or the
// shorter form without a folder; the no-map tail when there are no topics.
QString summary(const Subject& subject, const std::optional<QString>& folder, qsizetype fileCount);

// The tests without a real grade, by date (equal dates keep the list order).
QList<Exam*> listedExams(const Subject& subject);

// The file name of the first course guide, if any.
std::optional<QString> courseGuideName(const Subject& subject);

// "3 topics · 12 concepts · 40 flashcards".
QString mapCounts(const Subject& subject);

// "2 slide decks", "3 practice exams, 2 linked to answer keys", …, in order.
QStringList materialLines(const Subject& subject);

// "1 failed: notes.pdf" / "3 failed, first: notes.pdf"; nothing without failures.
std::optional<QString> failureLine(const Subject& subject);

// The chips of a topic row: the first four concepts' names, then "+N".
QStringList conceptChips(const QStringList& sortedConceptNames);

} // namespace SetupReview
