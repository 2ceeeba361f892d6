/*
 * Builds a study store in a temporary file, with the clock stopped at one moment, and wraps it in
 * the screen context a page test works on. Further history is inserted through that same context
 * and saved. The read-back methods open the file a second time, so they report what was written to
 * disk and not what the page holds in memory. The stopped clock is static state shared by the
 * whole process, so it lasts beyond a context until it is released.
 */
#include "today_probe.h"

#include "model/ai_records.h"
#include "model/app_settings.h"
#include "model/question.h"
#include "model/study_session.h"
#include "model/clock.h"
#include "model/generated.h"
#include "model/subject.h"
#include "support/test_stores.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUuid>

ScreenContext* TodayProbe::fileContext(bool subjects, int minutes) {
    const QDateTime now(QDate(2026, 3, 2), QTime(19, 0));
    Clock::setFixed(now);
    auto* dir = new QTemporaryDir();
    // The store keeps its file in this folder after the call returns, so the folder is tied to the
    // probe's life and not to this scope.
    connect(this, &QObject::destroyed, [dir] { delete dir; });
    const QString path = dir->filePath(QStringLiteral("study.store"));
    std::unique_ptr<ModelContext> store = subjects ? TestStores::demoAt(path) : TestStores::emptyAt(path);
    store->currentSettings()->setWeekdayMinutes(QList<qint64>(7, minutes));
    if (subjects) {
        QList<Subject*> all = store->fetch<Subject>();
        // Oldest subject first, so all.value(0) below is the oldest; subjects created at the same
        // moment keep their fetched order.
        std::stable_sort(all.begin(), all.end(), [](const Subject* a, const Subject* b) { return a->createdAt() < b->createdAt(); });
        const QStringList notes{QStringLiteral("Ask whether the formula sheet may be printed double-sided"),
                                QStringLiteral("Redo exercise 4.2 without the answer key"),
                                QStringLiteral("Check the room of the retake")};
        for (int i = 0; i < notes.size(); ++i) {
            auto* c = store->insert(new Capture(notes[i], i == 0 ? all.value(0) : nullptr));
            // Each note is an hour older than the one before: 18:00, 17:00 and 16:00, so the one
            // with a subject is the newest.
            c->setCreatedAt(now.addSecs(-3600 * (i + 1)));
        }
    }
    store->save();
    auto* state = new AppState();
    // release() ends the unique_ptr's ownership; the setParent calls below hand store and state to
    // the context, which then deletes them.
    auto* context = new ScreenContext(store.release(), state, nullptr, {QStringLiteral("tst_today_screens")}, this);
    context->store()->setParent(context);
    state->setParent(context);
    return context;
}

// QML numbers are doubles, hence the type of captureID; a null context, a context with no store or
// an unknown id gives false.
bool TodayProbe::storedProcessed(ScreenContext* context, double captureID) const {
    if (!context || !context->store()) return false;
    auto file = ModelContext::open(context->store()->path());
    const Capture* c = file->byID<Capture>(qint64(captureID));
    return c && c->processed();
}

void TodayProbe::addHistory(ScreenContext* context) const {
    ModelContext& store = *context->store();
    const QDateTime now = Clock::now();
    for (int day = 1; day < 84; ++day) {
        // Leaves gaps between study days: days 1, 2, 4 and 7 back get a session, days 3, 5 and 6
        // do not.
        if (day % 3 == 0 || day % 7 == 5) continue;
        auto* s = store.insert(new StudySession());
        s->setStartedAt(now.addDays(-day).addSecs(-3600));
        // Lengths vary from 10 to 119 minutes but repeat on every run: day 1 gives 37 + 10 = 47
        // minutes, day 4 gives 148 % 110 + 10 = 48.
        s->setEndedAt(s->startedAt().addSecs(60 * ((day * 37) % 110 + 10)));
    }
    const QList<QStringList> mistakes{{"conceptual"}, {"factual", "careless"}, {"conceptual", "calculation"},
                                      {"conceptual"}, {"careless"}, {"factual"}, {"conceptual"}};
    // Seven answers carry nine tags: conceptual four times, factual and careless twice each,
    // calculation once.
    for (const QStringList& tags : mistakes) store.insert(new Answer(QStringLiteral("An answer")))->setMistakeTypes(tags);
    const QList<std::tuple<const char*, const char*, qint64, qint64, double, bool>> calls{
        {"explain", "claude-sonnet", 2400, 5200, 0.012, false}, {"explain", "claude-sonnet", 2100, 4800, 0.011, false},
        {"explain", "claude-haiku", 1900, 2100, 0.002, false}, {"gradeAnswer", "gpt-5-mini", 5200, 8800, 0, true},
        {"gradeAnswer", "gpt-5-mini", 4800, 9100, 0, true}, {"mapConcepts", "claude-sonnet", 24000, 41000, 0.18, false},
        {"generateQuiz", "gemini-flash", 3100, 6100, 0.004, false}};
    for (int i = 0; i < calls.size(); ++i) {
        const auto& [task, model, tokens, ms, cost, subscription] = calls[i];
        auto* u = store.insert(new AIUsage(QStringLiteral("p"), QString::fromLatin1(model), QString::fromLatin1(task)));
        // Calls lie five days apart, from the fixed moment itself back to 30 days before it.
        u->setDate(now.addDays(-i * 5));
        u->setInputTokens(tokens);
        u->setOutputTokens(tokens / 4);
        u->setMilliseconds(ms);
        u->setCostUSD(cost);
        u->setSubscription(subscription);
    }
    // Without this save the sessions, answers and calls would exist only in the context's memory.
    store.save();
}

QVariantList TodayProbe::storedMinutes(ScreenContext* context) const {
    auto file = ModelContext::open(context->store()->path());
    QVariantList out;
    for (qint64 m : file->currentSettings()->weekdayMinutes()) out << double(m);
    return out;
}

void TodayProbe::releaseClock() const { Clock::setFixed(std::nullopt); }
