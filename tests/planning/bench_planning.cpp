// Times the planner and the due queue on a large library: 120 days for 10
// subjects of 5,000 concepts each, and the due queue over 100,000 cards.
// Prints both figures; the figure to watch as libraries grow.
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
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QDateTime now(QDate(2025, 3, 5), QTime(10, 0));
    Clock::setFixed(now);
    auto ctx = ModelContext::openInMemory();
    ctx->setAutosaveEnabled(false);

    constexpr int kSubjects = 10, kTopics = 10, kConceptsPerTopic = 500, kCardsPerConcept = 2;
    static const char* const kPriorities[] = {"auto", "low", "normal", "high", "mustKnow", "skip"};
    QList<Subject*> subjects;
    int n = 0;
    for (int s = 0; s < kSubjects; ++s) {
        auto* subject = ctx->insert(new Subject(QStringLiteral("Subject %1").arg(s)));
        subjects << subject;
        ctx->insert(new Exam(QStringLiteral("Final"), now.addDays(20 + 9 * s)))->setSubject(subject);
        for (int t = 0; t < kTopics; ++t) {
            auto* topic = ctx->insert(new Topic(QStringLiteral("Topic %1").arg(t), t));
            topic->setSubject(subject);
            for (int c = 0; c < kConceptsPerTopic; ++c, ++n) {
                auto* concept_ = ctx->insert(new Concept(QStringLiteral("Concept %1").arg(n), c));
                concept_->setTopic(topic);
                concept_->setPriorityRaw(QString::fromLatin1(kPriorities[n % 6]));
                if (n % 3 == 0) {
                    concept_->setAttempts(4);
                    concept_->setCorrect(n % 5);
                }
                for (int k = 0; k < kCardsPerConcept; ++k) {
                    auto* card = ctx->insert(new Flashcard(QStringLiteral("front"), QStringLiteral("back")));
                    card->setConcept(concept_);
                    if ((n + k) % 2 == 0) {
                        card->setReps(1 + n % 4);
                        card->setStability(1.0 + n % 17);
                        card->setLastReview(now.addDays(-(n % 11)));
                        card->setDue(now.addSecs(3600 * ((n % 97) - 48)));
                    }
                }
            }
        }
    }
    AppSettings* settings = ctx->currentSettings();
    const QList<Flashcard*> cards = cardsOfConcepts(conceptsOfSubjects(subjects));

    QElapsedTimer timer;
    timer.start();
    const QList<Planner::Day> days = Planner::plan(subjects, *settings, 120, now);
    const qint64 planMs = timer.elapsed();
    qsizetype items = 0;
    for (const auto& d : days) items += d.items.size();

    timer.restart();
    const QList<Flashcard*> queue = SRS::dueQueue(cards, now, 20);
    const qint64 queueMs = timer.elapsed();

    QTextStream out(stdout);
    out << "plan: 120 days, " << subjects.size() << " subjects, " << n << " concepts: " << planMs << " ms (" << items
        << " items)\n";
    out << "due queue: " << cards.size() << " cards: " << queueMs << " ms (" << queue.size() << " cards queued)\n";
    Clock::setFixed(std::nullopt);
    return 0;
}
