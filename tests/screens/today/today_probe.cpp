#include "today_probe.h"

#include "model/app_settings.h"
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
    connect(this, &QObject::destroyed, [dir] { delete dir; });
    const QString path = dir->filePath(QStringLiteral("study.store"));
    std::unique_ptr<ModelContext> store = subjects ? TestStores::demoAt(path) : TestStores::emptyAt(path);
    store->currentSettings()->setWeekdayMinutes(QList<qint64>(7, minutes));
    if (subjects) {
        QList<Subject*> all = store->fetch<Subject>();
        std::stable_sort(all.begin(), all.end(), [](const Subject* a, const Subject* b) { return a->createdAt() < b->createdAt(); });
        const QStringList notes{QStringLiteral("Ask whether the formula sheet may be printed double-sided"),
                                QStringLiteral("Redo exercise 4.2 without the answer key"),
                                QStringLiteral("Check the room of the retake")};
        for (int i = 0; i < notes.size(); ++i) {
            auto* c = store->insert(new Capture(notes[i], i == 0 ? all.value(0) : nullptr));
            c->setCreatedAt(now.addSecs(-3600 * (i + 1)));
        }
    }
    store->save();
    auto* state = new AppState();
    auto* context = new ScreenContext(store.release(), state, nullptr, {QStringLiteral("tst_today_screens")}, this);
    context->store()->setParent(context);
    state->setParent(context);
    return context;
}

bool TodayProbe::storedProcessed(ScreenContext* context, double captureID) const {
    if (!context || !context->store()) return false;
    auto file = ModelContext::open(context->store()->path());
    const Capture* c = file->byID<Capture>(qint64(captureID));
    return c && c->processed();
}

void TodayProbe::releaseClock() const { Clock::setFixed(std::nullopt); }
