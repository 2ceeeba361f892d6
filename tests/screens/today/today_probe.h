#pragma once
// What the Today page's Quick tests start from and read back: the demo
// library in a store file of the test's own at a fixed time, with or without
// study minutes today and with open captures, and what the file holds.
#include "shell/screen_context.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class TodayProbe : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit TodayProbe(QObject* parent = nullptr) : QObject(parent) {}

    // The clock fixed on Monday 2 March 2026 at 19:00, and the demo library
    // in a new store file: every weekday `minutes` of study, three open
    // captures (the newest about the oldest subject); no subject at all when
    // `subjects` is false.
    Q_INVOKABLE ScreenContext* fileContext(bool subjects, int minutes);
    // Twelve weeks of study sessions, answers with mistakes and AI calls
    // before the fixed clock, saved.
    Q_INVOKABLE void addHistory(ScreenContext* context) const;
    // The weekday minutes in the store file, read afresh.
    Q_INVOKABLE QVariantList storedMinutes(ScreenContext* context) const;
    // Whether the capture is ticked off in the store file, read afresh.
    Q_INVOKABLE bool storedProcessed(ScreenContext* context, double captureID) const;
    // The clock runs again.
    Q_INVOKABLE void releaseClock() const;
};
