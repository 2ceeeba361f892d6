// Times the planner and the due queue on large libraries so growth is visible:
// a 120-day plan over 10,000 to 200,000 concepts (10 subjects, two cards per
// concept), and the due queue over 10,000 to 200,000 cards. Every figure is
// the minimum, median and maximum of several runs on the same records.
//
//   planning_bench [--sizes 10000,50000] [--runs 7]
#include "model/app_settings.h"
#include "model/clock.h"
#include "model/model_context.h"
#include "model/ordering.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "planning/planner.h"
#include "planning/srs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Holds the records for one size. main makes a fresh Library for each size, fill populates it
// once, and measure then times the planner and the due queue on those same records, so building
// them stays out of the figures. The lists hold plain pointers to records inserted into `ctx`; use
// them only while the Library lives.
struct Library {
    std::unique_ptr<ModelContext> ctx = ModelContext::openInMemory();
    QList<Subject*> subjects;
    QList<Flashcard*> cards;
};

// `concepts` concepts over 10 subjects of 10 topics, two cards each; a third
// of the concepts answered, half of the cards reviewed (a spread of due
// times around now), one in six concepts skipped.
void fill(Library& lib, int concepts, const QDateTime& now) {
    constexpr int kSubjects = 10, kTopics = 10, kCardsPerConcept = 2;
    static const char* const kPriorities[] = {"auto", "low", "normal", "high", "mustKnow", "skip"};
    lib.ctx->setAutosaveEnabled(false);
    // Integer division rounds down to a multiple of 100 concepts: 250 gives 2 per topic, 200 in
    // all. Below 100 the floor of 1 still makes 100.
    const int perTopic = std::max(1, concepts / (kSubjects * kTopics));
    // `n` runs on across topics and subjects, unlike `c`, so the patterns below don't restart with
    // each topic.
    int n = 0;
    for (int s = 0; s < kSubjects; ++s) {
        auto* subject = lib.ctx->insert(new Subject(QStringLiteral("Subject %1").arg(s)));
        lib.subjects << subject;
        // The exams fall 20 to 101 days ahead, all inside the 120 days main plans.
        lib.ctx->insert(new Exam(QStringLiteral("Final"), now.addDays(20 + 9 * s)))->setSubject(subject);
        for (int t = 0; t < kTopics; ++t) {
            auto* topic = lib.ctx->insert(new Topic(QStringLiteral("Topic %1").arg(t), t));
            topic->setSubject(subject);
            for (int c = 0; c < perTopic; ++c, ++n) {
                auto* concept_ = lib.ctx->insert(new Concept(QStringLiteral("Concept %1").arg(n), c));
                concept_->setTopic(topic);
                concept_->setPriorityRaw(QString::fromLatin1(kPriorities[n % 6]));
                if (n % 3 == 0) {
                    concept_->setAttempts(4);
                    // n % 5 is at most 4, so correct answers never exceed the 4 attempts.
                    concept_->setCorrect(n % 5);
                }
                for (int k = 0; k < kCardsPerConcept; ++k) {
                    auto* card = lib.ctx->insert(new Flashcard(QStringLiteral("front"), QStringLiteral("back")));
                    card->setConcept(concept_);
                    // Exactly one card of each pair passes: the first when `n` is even, the second
                    // when it is odd.
                    if ((n + k) % 2 == 0) {
                        card->setReps(1 + n % 4);
                        card->setStability(1.0 + n % 17);
                        card->setLastReview(now.addDays(-(n % 11)));
                        // Due times run from 48 hours before `now` to 48 hours after; n = 48 is
                        // due exactly at `now`.
                        card->setDue(now.addSecs(3600 * ((n % 97) - 48)));
                    }
                }
            }
        }
    }
    // Gathered last, once every card is linked to its concept and every concept to its topic.
    lib.cards = cardsOfConcepts(conceptsOfSubjects(lib.subjects));
}

struct Stats {
    double min = 0, median = 0, max = 0;
    double cpuMedian = 0;  // this thread's processor time: what a busy machine's other work leaves out
};

// Counts the calling thread only; work handed to other threads would not show here.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Takes a copy, so sorting leaves the caller's samples in order. `v` must not be empty. An even
// count averages the middle two: 1, 2, 3, 10 gives 2.5.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t mid = v.size() / 2;
    return v.size() % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2.0;
}

// Wall-clock milliseconds of `runs` calls of `work`.
Stats measure(int runs, const std::function<void()>& work) {
    // `runs` must be at least 1, since the minimum, maximum and median below need a sample; main
    // ensures it.
    std::vector<double> ms, cpu;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        const double cpuStart = threadCpuMs();
        timer.start();
        work();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        cpu.push_back(threadCpuMs() - cpuStart);
    }
    return {*std::min_element(ms.begin(), ms.end()), median(ms), *std::max_element(ms.begin(), ms.end()), median(cpu)};
}

// The system's load average over the last minute, or -1.
double loadAverage() {
    double load[1] = {-1};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

// The text starts with a comma because row prints it straight after the unit. A median equal to
// the goal counts as missed.
const char* goal(const Stats& s, double goalMs) { return s.median < goalMs ? ", goal met" : ", GOAL MISSED"; }

void row(const char* what, int size, const Stats& s, qsizetype count, const char* unit, const char* verdict) {
    std::printf("%-10s %7d   min %7.2f   median %7.2f   max %7.2f ms   cpu median %7.2f ms   (%lld %s%s)\n", what,
                size, s.min, s.median, s.max, s.cpuMedian, static_cast<long long>(count), unit, verdict);
}

// Text that is no number converts to 0 and is dropped along with zero and negatives: "10000,,x,-5"
// gives just 10000. An empty result means main times nothing.
QList<int> parseSizes(const QString& text) {
    QList<int> out;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (const int n = part.trimmed().toInt(); n > 0) out << n;
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QList<int> sizes{10000, 50000, 100000, 200000};
    int runs = 7;
    const QStringList args = app.arguments();
    // Stopping one short keeps args[i + 1] valid, so an option given last without a value is
    // ignored.
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == u"--sizes") sizes = parseSizes(args[i + 1]);
        if (args[i] == u"--runs") runs = std::max(1, args[i + 1].toInt());
    }
    const QDateTime now(QDate(2025, 3, 5), QTime(10, 0));
    // Fixed before any record is made, so code reading Clock sees the same moment that fill and
    // the timed calls are given.
    Clock::setFixed(now);
    std::printf("cores: %d; load average %.1f; %d runs per figure; goals (wall-clock medians): 120-day plan over "
                "50,000 concepts < 50 ms, due queue over 100,000 cards < 20 ms\n",
                QThread::idealThreadCount(), loadAverage(), runs);

    for (int size : sizes) {
        Library lib;
        fill(lib, size, now);
        AppSettings* settings = lib.ctx->currentSettings();
        qsizetype items = 0;
        const Stats plan = measure(runs, [&] {
            const QList<Planner::Day> days = Planner::plan(lib.subjects, *settings, 120, now);
            // Reset in each run, or the printed count would be the sum over all runs.
            items = 0;
            for (const auto& d : days) items += d.items.size();
        });
        row("plan", size, plan, items, "items", size == 50000 ? goal(plan, 50) : "");

        // Two cards per concept make about twice `size`, so the list is cut: 10,000 concepts give
        // 20,000 cards, of which 10,000 are queued from.
        const QList<Flashcard*> cards = lib.cards.mid(0, size);
        qsizetype queued = 0;
        const Stats queue = measure(runs, [&] { queued = SRS::dueQueue(cards, now, 20).size(); });
        // Only the size named in the printed goal gets a verdict; other sizes print none.
        row("due queue", int(cards.size()), queue, queued, "cards queued", size == 100000 ? goal(queue, 20) : "");
        // Shows each size's rows as soon as they are ready, even when the output goes to a pipe or
        // file.
        std::fflush(stdout);
    }
    Clock::setFixed(std::nullopt);
    return 0;
}
