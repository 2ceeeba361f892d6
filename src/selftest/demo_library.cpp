/*
 * Fills a store with sample courses in Dutch and German, dated relative to the current clock so
 * that exams and due cards stay fresh whenever it runs. seedDemo calls one function per course,
 * then the one for past sessions, then optionally the translation, and saves once at the end. The
 * add helpers insert an object into the context, link it to its parent and return it, so the
 * caller can set further fields. seedTopic builds a whole topic from a single mastery value, using
 * demoStability and demoCorrectAnswers to keep its cards and answer counts in agreement. The
 * translation looks names up by their exact text, so a name changed here needs its table entry
 * changed too.
 */
#include "demo_library.h"

#include "model/clock.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "model/subject.h"

#include <QCoreApplication>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace {

// Seconds in 24 hours. Adding it moves by elapsed time, so across a daylight-saving change the
// local hour shifts, unlike in demoDate, which counts calendar days.
constexpr qint64 kDay = 86400;

// The card numbers of a demo concept's flashcards start at 1: "Name (1)".
QString cardFront(const QString& name, int index) {
    // translatedFront finds the end of the name by the last " (", so this shape has to stay the
    // same in both places.
    return name + QStringLiteral(" (") + QString::number(index + 1) + QLatin1Char(')');
}

Subject* addCourse(ModelContext& context, const QString& name, const QString& colorHex, const QString& language) {
    auto* subject = context.insert(new Subject(name));
    subject->setColorHex(colorHex);
    subject->setLanguage(language);
    return subject;
}

Exam* addExam(ModelContext& context, Subject& subject, const QString& title, const QDateTime& date, ExamType type) {
    auto* exam = context.insert(new Exam(title, date));
    exam->setType(type);
    exam->setSubject(&subject);
    return exam;
}

Topic* addTopic(ModelContext& context, Subject& subject, const QString& name, qint64 order) {
    auto* topic = context.insert(new Topic(name, order));
    // The link is needed beyond display: seedLinearAlgebra finds its topics again through the
    // course's sortedTopics().
    topic->setSubject(&subject);
    return topic;
}

Concept* addConcept(ModelContext& context, Topic& topic, const QString& name, qint64 order) {
    auto* item = context.insert(new Concept(name, order));
    item->setTopic(&topic);
    return item;
}

Material* addFile(ModelContext& context, Subject& subject, const QString& filename, const QString& folder,
                  MaterialKind kind, qsizetype textLength, const QString& status, const QString& error = {}) {
    auto* file = context.insert(new Material(filename));
    file->setFolderPath(folder);
    file->setKind(kind);
    // The content is filler of the wanted length, so a file can have a text size without real
    // text. A length of 0 gives an empty text, as for the audio recording.
    file->setExtractedText(QString(textLength, QLatin1Char('x')));
    file->setStatus(status);
    file->setError(error);
    file->setSubject(&subject);
    return file;
}

// The fullest course: one exam ahead and one graded, four topics at different masteries, and files
// in several states. The exam weights 0.7 and 0.3 add up to 1, and so do the topic weights 0.25,
// 0.2, 0.25 and 0.3; keep both sums when changing one.
void seedLinearAlgebra(ModelContext& context) {
    Subject* course = addCourse(context, QStringLiteral("Lineaire Algebra"), QStringLiteral("#FFD23F"),
                                QStringLiteral("nl"));
    course->setTerm(QStringLiteral("Blok 2, 2026–27"));
    course->setTargetGrade(7.5);
    course->setPassGrade(5.5);

    Exam* final = addExam(context, *course, QStringLiteral("Tentamen"), demoDate(6, 9), ExamType::written);
    final->setWeight(0.7);
    final->setDurationMinutes(180);
    final->setAllowedAids(QString());
    Exam* midterm = addExam(context, *course, QStringLiteral("Deeltoets"), demoDate(-22, 9), ExamType::multipleChoice);
    midterm->setWeight(0.3);
    // With a real grade set, examDetailLine shows the day it was graded on instead of a countdown.
    midterm->setRealGrade(6.9);
    midterm->setForecastGrade(7.1);

    // Each entry gives name, card count and due count. Both counts are equal throughout this
    // topic, so all 36 of its cards are due; the next topic has 5 due out of 35.
    seedTopic(*course, QStringLiteral("Gauss-Jordan eliminatie"), 0, Priority::mustKnow,
              {{QStringLiteral("Rijoperaties"), 8, 8},
               {QStringLiteral("Gereduceerde trapvorm"), 7, 7},
               {QStringLiteral("Pivot"), 5, 5},
               {QStringLiteral("Inverse via [A | I]"), 6, 6},
               {QStringLiteral("Rang"), 4, 4},
               {QStringLiteral("Stelsels oplossen"), 6, 6}},
              0.25, 0.48, context);
    seedTopic(*course, QStringLiteral("Het inproduct"), 1, Priority::high,
              {{QStringLiteral("Definitie"), 12, 2},
               {QStringLiteral("Orthogonaliteit"), 8, 1},
               {QStringLiteral("Projectie op een vector"), 6, 1},
               {QStringLiteral("Hoek tussen vectoren"), 5, 1},
               {QStringLiteral("Cauchy-Schwarz"), 4, 0}},
              0.2, 0.71, context);
    seedTopic(*course, QStringLiteral("Determinanten"), 2, Priority::normal,
              {{QStringLiteral("2×2 en 3×3"), 5, 1},
               {QStringLiteral("Cofactor-ontwikkeling"), 4, 0},
               {QStringLiteral("Oppervlaktefactor"), 4, 1},
               {QStringLiteral("Rijreductie"), 3, 0},
               {QStringLiteral("Product-regel"), 3, 0},
               {QStringLiteral("Inverteerbaarheid"), 3, 0},
               {QStringLiteral("Regel van Cramer"), 3, 0}},
              0.25, 0.62, context);
    // The lowest mastery of the four topics. 0.22 gives lround(1.32) = 1 right answer out of 6 and
    // a stability of about 0.094 days.
    seedTopic(*course, QStringLiteral("Eigenwaarden"), 3, Priority::mustKnow,
              {{QStringLiteral("Eigenvector"), 9, 1},
               {QStringLiteral("Karakteristieke vergelijking"), 5, 1},
               {QStringLiteral("Diagonaliseren"), 4, 0},
               {QStringLiteral("Eigenruimte"), 3, 0},
               {QStringLiteral("Algebraïsche multipliciteit"), 3, 0},
               {QStringLiteral("Symmetrische matrices"), 3, 0}},
              0.3, 0.22, context);

    // The concept keeps its cards and key point under the old word.
    [&] {
        // The search sits in a lambda so that one return leaves both loops at the first match,
        // while the rest of the seeding goes on.
        for (Topic* topic : course->sortedTopics())
            for (Concept* item : topic->sortedConcepts())
                if (item->name() == QLatin1String("Oppervlaktefactor")) {
                    item->setName(QStringLiteral("De determinant als oppervlaktefactor"));
                    return;
                }
    }();

    const QString lectures = QStringLiteral("Hoorcolleges");
    const QString practice = QStringLiteral("Oefententamens");
    addFile(context, *course, QStringLiteral("HC05 Inproduct en projecties.pdf"), lectures, MaterialKind::slides, 38000,
            QStringLiteral("mapped"));
    addFile(context, *course, QStringLiteral("College 6 opname.m4a"), lectures, MaterialKind::audio, 0,
            QStringLiteral("imported"));
    Material* exam = addFile(context, *course, QStringLiteral("Oefententamen 2024.pdf"), practice,
                             MaterialKind::practiceExam, 9000, QStringLiteral("mapped"));
    Material* key = addFile(context, *course, QStringLiteral("Antwoorden 2024.pdf"), practice, MaterialKind::answerKey,
                            7000, QStringLiteral("mapped"));
    // The one file with a failed status and an error text. translateDemoLibrary turns it into a
    // mapped file without an error.
    addFile(context, *course, QStringLiteral("Aantekeningen HC5.jpg"), QStringLiteral("Eigen aantekeningen"),
            MaterialKind::ownNotes, 600, QStringLiteral("failed"),
            QStringLiteral("handwriting on the lower half couldn't be read"));
    // The exam and its answer key point at each other by id, so both have to exist before either
    // link is set.
    exam->setLinkedMaterialID(key->idText());
    key->setLinkedMaterialID(exam->idText());
}

void seedStatistics(ModelContext& context) {
    Subject* course = addCourse(context, QStringLiteral("Statistiek 1"), QStringLiteral("#5B8CFF"), QStringLiteral("nl"));
    course->setTargetGrade(7);
    // addExam returns the new exam, so a single further field can be set without naming it.
    addExam(context, *course, QStringLiteral("Deeltoets 2"), demoDate(13, 9), ExamType::multipleChoice)->setWeight(0.5);
    Exam* first = addExam(context, *course, QStringLiteral("Deeltoets 1"), demoDate(-14, 9), ExamType::multipleChoice);
    first->setWeight(0.5);
    first->setRealGrade(6.8);
    first->setForecastGrade(7.0);

    // New cards, never reviewed, all due.
    const QDateTime dueNow = Clock::now().addSecs(-3600);
    Topic* distributions = addTopic(context, *course, QStringLiteral("Kansverdelingen"), 0);
    const QStringList names{QStringLiteral("Normale verdeling"), QStringLiteral("Binomiale verdeling"),
                            QStringLiteral("Verwachtingswaarde")};
    // Three concepts with six cards each give 18 cards, all sharing one due time an hour ago.
    // Unlike in seedTopic, no repetitions, last review or stability are set, which is what makes
    // them new.
    for (int i = 0; i < names.size(); ++i) {
        Concept* item = addConcept(context, *distributions, names[i], i);
        for (int k = 0; k < 6; ++k) {
            auto* card = context.insert(new Flashcard(cardFront(names[i], k), names[i]));
            card->setDue(dueNow);
            card->setConcept(item);
        }
    }
    // A second topic whose only concept has no cards.
    Topic* intervals = addTopic(context, *course, QStringLiteral("Betrouwbaarheidsintervallen"), 1);
    addConcept(context, *intervals, QStringLiteral("95%-interval"), 0);
}

// The smallest course: one exam, one topic and one concept, without grades, cards or files.
void seedDatabases(ModelContext& context) {
    Subject* course = addCourse(context, QStringLiteral("Wirtschaftsinformatik und Datenmodellierung"),
                                QStringLiteral("#2DB8A8"), QStringLiteral("de"));
    addExam(context, *course, QStringLiteral("Klausur"), demoDate(21, 9), ExamType::written);
    Topic* topic = addTopic(context, *course, QStringLiteral("Normalisatie"), 0);
    addConcept(context, *topic, QStringLiteral("Dritte Normalform"), 0);
}

void seedPastSessions(ModelContext& context) {
    // Minutes per session, yesterday first: n = 1 reads 40 and runs from 20:00 to 20:40. The loop
    // below counts to 9, so its bound has to change together with this list.
    static constexpr int kMinutes[] = {40, 35, 30, 25, 30, 40, 20, 30, 30};
    for (int n = 1; n <= 9; ++n) {
        auto* session = context.insert(new StudySession());
        // One session on each of the nine days before today, and none today.
        const QDateTime start = demoDate(-n, 20);
        session->setStartedAt(start);
        session->setEndedAt(start.addSecs(qint64(kMinutes[n - 1]) * 60));
        // The session holds the course's name as text rather than a link, so it must match the
        // name given in seedLinearAlgebra.
        session->setSubjectNames({QStringLiteral("Lineaire Algebra")});
    }
}

} // namespace

// `hour` has to lie between 0 and 23. The day is fixed first, by calendar, and only the time of
// day is searched.
QDateTime demoDate(int days, int hour) {
    const QDate day = Clock::now().date().addDays(days);
    // Search forward from hour:00 for the first time of day that exists on that day.
    for (int minute = 0; minute <= 24 * 60; ++minute) {
        const int total = hour * 60 + minute;
        // The search stops at midnight, so the result never slips to the following day.
        if (total >= 24 * 60) break;
        const QTime time(total / 60, total % 60);
        const QDateTime candidate(day, time);
        // For a time inside a daylight-saving gap Qt may give an invalid value or move it to a
        // neighbouring time, so date and time are compared as well. If 02:00 to 03:00 is skipped,
        // hour 2 tries 60 minutes in vain and returns 03:00.
        if (candidate.isValid() && candidate.date() == day && candidate.time() == time) return candidate;
    }
    return QDateTime(day, QTime(hour, 0));
}

// Solves mastery = 1 / (1 + t / (9 * stability)) for the stability at t = 3 days. For 0.48: 1 /
// 0.48 - 1 is 1.0833, times 9 is 9.75, and 3 / 9.75 gives about 0.31 days. The 3 has to match the
// last review date set in seedTopic.
double demoStability(double mastery) {
    // At a mastery of 1 the formula would divide by zero. The constant is the formula's own value
    // at 0.95, so there is no jump at the limit.
    if (mastery >= 0.95) return 6.33333333333334;
    // The floor of 0.05 keeps a mastery of 0 from dividing by zero; it gives 3 / 171, about 0.018
    // days.
    return 3.0 / ((1.0 / std::max(mastery, 0.05) - 1.0) * 9.0);
}

qint64 demoCorrectAnswers(double mastery) { return std::lround(6.0 * mastery); }

void seedTopic(Subject& subject, const QString& name, qint64 order, Priority priority,
               const QList<DemoConceptSpec>& concepts, double examWeight, double mastery, ModelContext& context) {
    auto* topic = context.insert(new Topic(name, order));
    topic->setExamWeight(examWeight);
    topic->setPriority(priority);
    topic->setSubject(&subject);

    // Worked out once, so every concept of the topic has the same answer count and every card the
    // same stability.
    const double stability = demoStability(mastery);
    const qint64 correct = demoCorrectAnswers(mastery);
    const QDateTime now = Clock::now();
    for (int i = 0; i < concepts.size(); ++i) {
        const DemoConceptSpec& spec = concepts[i];
        Concept* item = addConcept(context, *topic, spec.name, i);
        // Set before the cards are made, because the back of each card is read from these key
        // points.
        item->setKeyPoints({spec.name});
        item->setAttempts(6);
        item->setCorrect(correct);
        for (int k = 0; k < spec.cardCount; ++k) {
            auto* card = context.insert(new Flashcard(cardFront(spec.name, k), item->keyPoints().join('\n')));
            card->setReps(1);
            // Three days ago is the interval demoStability assumes; with another one the cards
            // would no longer come out at the wanted mastery.
            card->setLastReview(now.addSecs(-3 * kDay));
            card->setStability(stability);
            // The first dueNowCount cards were due an hour ago, the others follow one per day.
            // With 12 cards and 2 due, k = 2 is due in 5 days and k = 11 in 14. A due count equal
            // to the card count leaves none for later.
            card->setDue(k < spec.dueNowCount ? now.addSecs(-3600) : now.addSecs(qint64(k + 3) * kDay));
            card->setConcept(item);
        }
    }
}

void seedDemo(ModelContext& context) {
    // arguments() reads from the application object, so a QCoreApplication has to exist before
    // this overload is called.
    seedDemo(context, QCoreApplication::arguments().contains(QStringLiteral("--demo-site")));
}

void seedDemo(ModelContext& context, bool english) {
    seedLinearAlgebra(context);
    seedStatistics(context);
    seedDatabases(context);
    seedPastSessions(context);
    // Runs after all seeders, since it changes what it finds in the store, and before the save, so
    // that only the final names are written. It relies on fetch returning objects that are
    // inserted but not yet saved.
    if (english) translateDemoLibrary(context);
    context.save();
}
