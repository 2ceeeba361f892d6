#include "app/startup.h"
#include "materials/daily_reminder.h"
#include "model/model_context.h"
#include "selftest/self_test.h"

#include <QCoreApplication>
#include <QSettings>
#include <cstdio>

namespace {

// What a launch without a self-test shows until the window arrives: the store
// it opened, its schema version and how many records of each type it holds.
void printStoreSummary(const ModelContext& store) {
    const QString where = store.path().isEmpty() ? QStringLiteral("(in memory)") : store.path();
    std::printf("Store: %s\nSchema version: %s\n", qPrintable(where), qPrintable(store.schemaVersion()));
    for (const EntityType* t : studySchema())
        std::printf("  %-16s %lld\n", qPrintable(t->name), static_cast<long long>(store.countOf(*t)));
}

} // namespace

int main(int argc, char** argv) {
    // The self-tests never need a display, and until the window arrives no
    // launch does: a core application serves both.
    QCoreApplication app(argc, argv);
    Startup::setApplicationIdentity();
    const Startup::LaunchSwitches switches = Startup::LaunchSwitches::parse(QCoreApplication::arguments());

    // Started by the daily timer: shows the saved reminder and ends, without the store.
    if (switches.dailyReminder) {
        exitWhenDone(&runDailyReminderSwitch);
        return app.exec();
    }

    QSettings userDefaults;
    Startup::Started started = Startup::start(QCoreApplication::arguments(), userDefaults);
    if (started.exitCode) return *started.exitCode;

    // An asynchronous self-test ends the process itself with its code.
    if (switches.runsSelfTest) return app.exec();

    printStoreSummary(*started.store);
    return 0;
}
