/*
 * Maps slot names to the files that fill them, in one table shared by the whole process.
 */
#include "screen_slots.h"

#include "shell/shell_log.h"

#include <QHash>

namespace {
// A function's static is built on first use, so fill() can run before main whatever the order of
// static initialisation.
QHash<QString, QUrl>& table() {
    static QHash<QString, QUrl> t;
    return t;
}
} // namespace

const QStringList& ScreenSlots::names() {
    static const QStringList all{today, plan, progress, subject, library, setup, newSubject, conceptSheet, settings,
                                 onboarding, session};
    return all;
}

void ScreenSlots::fill(const QString& name, const QString& url) {
    auto& t = table();
    if (t.contains(name)) {
        qCCritical(lcShell) << "the slot" << name << "is filled twice; keeping" << t.value(name) << "over" << url;
        return;
    }
    t.insert(name, QUrl(url));
}

// An unknown name gives a default QUrl, whose emptiness is what filled() tests.
QUrl ScreenSlots::url(const QString& name) { return table().value(name); }
