/*
 * Spreads open concepts over a run of days. Each unarchived subject is first turned into a list of
 * concepts sorted by urgency; the days then take from the front of those lists in date order, so a
 * day's content depends on the days before it. Within a day, minutes are shared among subjects by
 * nearness of the test and missing mastery. Item ids are built from positions and therefore come
 * last, and again after a due review is put in front.
 */
#include "planner.h"

#include "pass_lookups.h"

#include "model/app_settings.h"
#include "model/clock.h"
#include "model/localization.h"
#include "model/ordering.h"
#include "model/study_map.h"
#include "model/subject.h"

#include <QHashFunctions>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace Planner {

namespace {

// Ids depend on an item's place, so this has to run again after items are added, removed or moved.
// Kind and subject name go in through one arg call, which leaves a "%3" inside a subject's name
// untouched.
void numberItems(Day& day, int dayIndex) {
    for (qsizetype k = 0; k < day.items.size(); ++k) {
        Item& item = day.items[k];
        item.id = QStringLiteral("%1-%2-%3-%4").arg(dayIndex).arg(k).arg(Enums::rawValue(item.kind), item.subjectName);
    }
}

const QString kAllSubjects = QStringLiteral("All subjects");
const QString kReviewColor = QStringLiteral("#FFD23F");

// The nearness factor and the rest of the score, in this exact order so that
// equal inputs sort alike everywhere.
double urgencyScore(double weight, double topicWeight, double mastery, double days) {
    // With weight 1, topic weight 0.75 and mastery 0.5, a test in 6 days scores 2 × 0.375 = 0.75
    // and one in 30 days 1.2 × 0.375 = 0.45.
    return (6.0 / days + 1.0) * (((1.0 - mastery) * topicWeight) * weight);
}

// The floor of 1 keeps a test today or in the past from dividing by zero or turning the score
// negative. Without a test the concept ranks as if one were 30 days off.
double daysForUrgency(const Exam* exam) {
    return exam ? double(std::max<qint64>(1, exam->daysUntil())) : 30.0;
}

// The 0.25 keeps concepts of a topic with exam weight 0 in the ranking; a concept without a topic
// ranks like one whose topic weighs 0.5.
double topicWeight(const Concept& c) { return c.topic() ? c.topic()->examWeight() + 0.25 : 0.75; }

double urgencyAt(const Concept& c, double days, const QDateTime& now) {
    return urgencyScore(priorityWeight(c.effectivePriority()), topicWeight(c), c.mastery(now), days);
}

bool hasPractice(const Concept& c) {
    if (c.attempts() > 0) return true;
    return std::any_of(c.cards().cbegin(), c.cards().cend(), [](const Flashcard* f) { return f->reps() > 0; });
}

struct PlannedWork : Work {
    double mastery = 0;
    QDate examDay;  // invalid without an exam
};

// One subject's work: its open concepts, most urgent first, and its mastery.
// Each concept's priority and mastery are read once; the subject's mastery is
// the mean over the same concepts in the same order as Subject::mastery, so
// it comes out the same to the last bit.
PlannedWork buildWork(Subject* s, MasteryAt& masteries, EffectivePriorities& priorities) {
    PlannedWork w;
    w.subject = s;
    w.exam = s->nextExam();
    if (w.exam) w.examDay = w.exam->date().toLocalTime().date();
    const double days = daysForUrgency(w.exam);
    double masterySum = 0;
    qsizetype counted = 0;
    QList<std::pair<double, Concept*>> ranked;
    const QList<Concept*> concepts = allConcepts(s->sortedTopics());
    // Mostly a wait on memory (concepts, their card lists and cards lie
    // scattered): ask for the concepts a little ahead, and for their cards
    // once those concepts have arrived.
    constexpr qsizetype kConceptsAhead = 8, kCardsAhead = 4;
    for (qsizetype i = 0; i < concepts.size(); ++i) {
        if (i + kConceptsAhead < concepts.size()) __builtin_prefetch(&concepts[i + kConceptsAhead]->priorityRaw());
        if (i + kCardsAhead < concepts.size())
            for (const Flashcard* f : concepts[i + kCardsAhead]->cards()) __builtin_prefetch(&f->lastReview());
        Concept* c = concepts[i];
        const Priority p = priorities.of(*c);
        // Skipped concepts leave both the mean and the plan, while those at 0.9 or above, passed
        // over further down, still raise the subject's mean.
        if (p == Priority::skip) continue;
        const double mastery = masteries.mastery(*c);
        masterySum += mastery;
        ++counted;
        if (mastery >= 0.9) continue;
        ranked.append({urgencyScore(priorityWeight(p), topicWeight(*c), mastery, days), c});
    }
    w.mastery = counted ? masterySum / double(counted) : 0.0;
    // Stable, so concepts with equal scores keep the order of the sorted topics.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    w.concepts.reserve(ranked.size());
    for (const auto& r : ranked) w.concepts.append(r.second);
    return w;
}

// One set of lookups serves the whole run, so the hour offsets found for one subject's cards are
// reused for the next.
QList<PlannedWork> buildWorks(const QList<Subject*>& subjects, const QDateTime& now) {
    MasteryAt masteries(now);
    EffectivePriorities priorities;
    QList<PlannedWork> works;
    for (Subject* s : subjects)
        if (!s->archived()) works.append(buildWork(s, masteries, priorities));
    return works;
}

// Looks at archived subjects as well: their tests still shorten the day they fall on.
QSet<QDate> examDays(const QList<Subject*>& subjects) {
    QSet<QDate> out;
    for (const Subject* s : subjects)
        for (const Exam* e : s->exams())
            if (e->date().isValid()) out.insert(e->date().toLocalTime().date());
    return out;
}

// 60 minutes or more give 15, 20 to 59 give a quarter (50 gives 12), and less gives no review.
qint64 reviewMinutes(qint64 capacity) {
    if (capacity >= 60) return 15;
    if (capacity >= 20) return capacity / 4;
    return 0;
}

// A single practised concept makes the whole group a quiz labelled as practice; a group with none
// becomes recall labelled as learning.
Item conceptItem(const PlannedWork& w, QList<Concept*> concepts, qint64 minutes) {
    const bool practise = std::any_of(concepts.cbegin(), concepts.cend(), [](const Concept* c) { return hasPractice(*c); });
    QStringList names;
    Item item;
    for (const Concept* c : concepts) {
        names << c->name();
        item.conceptIDs << c->idText();
    }
    item.subjectName = w.subject->name();
    item.subjectColor = w.subject->colorHex();
    item.detail = names.join(QStringLiteral(", "));
    item.label = (practise ? localizedText("Practise: %1") : localizedText("Learn: %1")).arg(item.detail);
    item.minutes = minutes;
    item.kind = practise ? BlockType::quiz : BlockType::recall;
    return item;
}

// Fills day `index` of the run from the works (consuming their concepts). Days
// to a test are counted from the planned day itself.
void planDay(Day& day, int index, QList<PlannedWork>& works) {
    const QDate date = day.date.date();
    QList<double> weights;
    QList<std::optional<qint64>> daysToExam;
    double total = 0;
    for (const PlannedWork& w : works) {
        std::optional<qint64> toExam;
        if (w.exam) toExam = date.daysTo(w.examDay);
        double weight = 0;
        // A subject gets no weight once its concepts are used up or its test lies before the
        // planned day.
        if (!w.concepts.isEmpty() && !(toExam && *toExam < 0)) {
            // Without a test the distance starts at 60 days and shrinks by one per planned day,
            // down to 1. At mastery 0.5, a test in 5 days gives (2 + 1) × 0.7 = 2.1.
            const qint64 d = std::max<qint64>(1, toExam ? *toExam : 60 - index);
            weight = (10.0 / double(d) + 1.0) * ((1.0 - w.mastery) + 0.2);
        }
        weights << weight;
        daysToExam << toExam;
        total += weight;
    }
    // Leaves before the review is added, so a day with nothing left to study stays empty here;
    // addDueReview can still fill it.
    if (!(total > 0)) return;

    const qint64 review = reviewMinutes(day.capacity);
    if (review > 0)
        day.items.append(Item{{}, kAllSubjects, kReviewColor, localizedText("Flashcard review"), review, {}, BlockType::flashcards, {}});
    const qint64 remaining = day.capacity - review;

    for (qsizetype k = 0; k < works.size(); ++k) {
        if (!(weights[k] > 0)) continue;
        PlannedWork& w = works[k];
        // Weights 2.1 and 0.7 over 45 minutes give shares of 34 and 11.
        qint64 share = qint64(std::round(weights[k] * double(remaining) / total));
        // Blocks run 15 to 25 minutes with up to three concepts. A share of 34 becomes one block
        // of 25 and its last 9 minutes go unused; a share of 11 gets no block.
        while (share >= 15 && !w.concepts.isEmpty()) {
            const qsizetype n = std::min<qsizetype>(3, w.concepts.size());
            const qint64 minutes = std::min<qint64>(share, 25);
            day.items.append(conceptItem(w, w.concepts.mid(0, n), minutes));
            // The works are shared by the run, so the next block or day goes on with the concepts
            // after these.
            w.concepts.remove(0, n);
            share -= minutes;
        }
        const auto& toExam = daysToExam[k];
        // A practice exam is offered one to three days before the test, not on its day. Its
        // minutes, at most 60, are not taken from the subject's share.
        if (toExam && *toExam >= 1 && *toExam <= 3) {
            const QString& name = w.subject->name();
            // Each subject comes up once per day, so this matches when two subjects share a name:
            // the second gets no practice exam.
            const bool already = std::any_of(day.items.cbegin(), day.items.cend(), [&](const Item& i) {
                return i.kind == BlockType::practiceExam && i.subjectName == name;
            });
            if (!already)
                day.items.append(Item{{}, name, w.subject->colorHex(), localizedText("Practice exam: %1").arg(w.exam->title()),
                                      std::min<qint64>(w.exam->durationMinutes(), 60), {}, BlockType::practiceExam,
                                      w.exam->title()});
        }
    }
}

} // namespace

// Covers the same fields as the defaulted comparison, so equal items hash alike.
size_t qHash(const Item& item, size_t seed) {
    return qHashMulti(seed, item.id, item.subjectName, item.subjectColor, item.label, item.minutes, item.conceptIDs,
                      int(item.kind), item.detail);
}

qint64 Day::plannedMinutes() const {
    qint64 sum = 0;
    for (const Item& i : items) sum += i.minutes;
    return sum;
}

double priorityWeight(Priority p) {
    switch (p) {
    case Priority::auto_: return 1.0;
    // Zero makes the whole urgency product zero, whatever the mastery or the test date.
    case Priority::skip: return 0.0;
    case Priority::low: return 0.5;
    case Priority::normal: return 1.0;
    case Priority::high: return 1.6;
    case Priority::mustKnow: return 2.2;
    }
    return 1.0;
}

double urgency(const Concept& c, const Exam* exam) {
    return urgencyAt(c, daysForUrgency(exam), Clock::now());
}

double urgency(const Concept& c, const Exam* exam, double mastery) {
    return urgencyScore(priorityWeight(c.effectivePriority()), topicWeight(c), mastery, daysForUrgency(exam));
}

double urgency(Priority effective, std::optional<double> topicExamWeight, double mastery, const Exam* exam) {
    return urgencyScore(priorityWeight(effective), topicExamWeight ? *topicExamWeight + 0.25 : 0.75, mastery,
                        daysForUrgency(exam));
}

QList<Day> plan(const QList<Subject*>& subjects, const AppSettings& settings, int days, const QDateTime& from) {
    QList<Day> out;
    if (days <= 0) return out;
    const QDate start = from.toLocalTime().date();
    const QSet<QDate> testDays = examDays(subjects);
    const QList<qint64>& weekdays = settings.weekdayMinutes();
    out.reserve(days);
    for (int i = 0; i < days; ++i) {
        const QDate date = start.addDays(i);
        const int weekday = date.dayOfWeek() - 1; // Monday 0 … Sunday 6
        // A weekday missing from the settings list counts as 60 minutes.
        qint64 capacity = weekday < weekdays.size() ? weekdays[weekday] : 60;
        // A day with a test keeps at most 20 minutes: 5 of review and 15 for study, just enough
        // for one block if a single subject gets them.
        if (testDays.contains(date)) capacity = std::min<qint64>(capacity, 20);
        // Takes the first moment of the day, since a clock change can skip midnight in some zones.
        out.append(Day{date.startOfDay(), capacity, {}});
    }

    // Mastery is read as of the clock's now, not of `from`, so a plan starting later still rests
    // on today's recall.
    QList<PlannedWork> works = buildWorks(subjects, Clock::now());
    // The order of the days matters, because planDay removes the concepts it places.
    if (!works.isEmpty())
        for (int i = 0; i < days; ++i)
            if (out[i].capacity > 0) planDay(out[i], i, works);

    for (int i = 0; i < days; ++i) numberItems(out[i], i);
    return out;
}

// Halves are rounded up before the limits apply: 1 card gives 5 minutes, 21 give 11 and 40 give
// 15.
qint64 dueReviewMinutes(qint64 dueCards) {
    return std::clamp<qint64>((dueCards + 1) / 2, 5, 15);
}

// Calling it twice adds nothing the second time, as the first review is found. The new item shifts
// the others by one place, hence the renumbering with the same day index the plan used.
void addDueReview(Day& day, int dayIndex, qint64 dueCards) {
    if (dueCards <= 0) return;
    const bool reviewed = std::any_of(day.items.cbegin(), day.items.cend(),
                                      [](const Item& item) { return item.kind == BlockType::flashcards; });
    if (reviewed) return;
    day.items.prepend(Item{{}, kAllSubjects, kReviewColor, localizedText("Flashcard review"), dueReviewMinutes(dueCards), {},
                           BlockType::flashcards, {}});
    numberItems(day, dayIndex);
}

} // namespace Planner
