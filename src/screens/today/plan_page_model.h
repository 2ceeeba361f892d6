#pragma once
// The Plan page: the fourteen days ahead across every subject that is not
// archived, as day columns with their tags, load, exams and blocks and the
// cards due by then; the week's title and subtitle, the legend, the minutes
// line and the weekday minutes it opens; how many columns share the width;
// "Replan", and "Sync to Calendar", which writes the calendar file off the
// window's thread. The plan follows every change of the records, derived off
// the window's thread for a store file (see StoreFollower).
#include "plan_texts.h"
#include "shell/store_follower.h"

#include "planning/planner.h"
#include "shell/screen_model.h"

#include <QCoroTask>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class PlanPageModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    // Whether the first plan has come; until then the page shows its bar alone.
    Q_PROPERTY(bool ready READ ready NOTIFY planChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY planChanged FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY planChanged FINAL)
    // The legend: [{ name, color }] in subject order.
    Q_PROPERTY(QVariantList legend READ legend NOTIFY planChanged FINAL)
    // One map per day: date, tag, tagDanger, today, meter, capacity,
    // exams [{ title, detail }], items [{ kindLabel, detail, minutesText, color, help }], empty.
    Q_PROPERTY(QVariantList days READ days NOTIFY planChanged FINAL)
    Q_PROPERTY(QString minutesLine READ minutesLine NOTIFY planChanged FINAL)
    // The weekday minutes editor's fields: [{ name, minutes }], Monday first.
    Q_PROPERTY(QVariantList weekdays READ weekdays NOTIFY planChanged FINAL)
    Q_PROPERTY(int visibleDays READ visibleDays WRITE setVisibleDays NOTIFY visibleDaysChanged FINAL)
    Q_PROPERTY(bool syncing READ syncing NOTIFY syncingChanged FINAL)
    // Presses of "Replan": the day columns are made anew with each.
    Q_PROPERTY(int replans READ replans NOTIFY replansChanged FINAL)
    Q_PROPERTY(double interfaceScale READ interfaceScale NOTIFY planChanged FINAL)

public:
    static constexpr int kDays = 14;

    explicit PlanPageModel(QObject* parent = nullptr);

    bool ready() const { return m_follower.ready(); }
    QString title() const { return m_page.title; }
    QString subtitle() const { return m_page.subtitle; }
    QVariantList legend() const { return m_page.legend; }
    QVariantList days() const { return m_page.dayRows; }
    QString minutesLine() const { return m_page.minutesLine; }
    QVariantList weekdays() const { return m_page.weekdays; }
    int visibleDays() const;
    void setVisibleDays(int days);
    bool syncing() const { return m_syncing; }
    int replans() const { return m_replans; }
    double interfaceScale() const { return m_page.interfaceScale; }

    const QList<Planner::Day>& plan() const { return m_page.days; }
    // How many times a plan was shown (benchmarks and tests).
    int derivations() const { return m_follower.derivations(); }
    // Whether the plan is being read from the store file now.
    bool reading() const { return m_follower.reading(); }
    // The time the last plan took to derive (on the reading thread for a
    // store file) and to show on this thread, in milliseconds (benchmarks).
    double lastDerivationMs() const { return m_follower.lastDerivationMs(); }
    double lastApplyMs() const { return m_follower.lastApplyMs(); }

    // The width of one day column in `available` points, `visibleDays` of
    // them sharing it at the interface scale.
    Q_INVOKABLE static double columnWidth(double available, int visibleDays, double interfaceScale);
    // Starts a session of the item at `item` of the day at `day`, only in
    // today's column; false when nothing started.
    Q_INVOKABLE bool startBlock(int day, int item);
    // Writes one weekday's minutes (held to 0…600) and saves them; false when
    // the index has no field or the save failed (shown). The fields and the
    // minutes line show them at once, the plan once derived again.
    Q_INVOKABLE bool setMinutes(int index, int value);
    Q_INVOKABLE void replan();
    // Writes the plan as drawn into the calendar file, off the window's
    // thread; refused while a sync runs.
    Q_INVOKABLE bool syncToCalendar();
    // Derives the plan again: at once for a store in memory, else by a read
    // of the file (one more after the running one).
    Q_INVOKABLE void refresh();

signals:
    void planChanged();
    void visibleDaysChanged();
    void syncingChanged();
    void replansChanged();
    // A sync ended; `message` is the toast shown.
    void syncFinished(bool ok, const QString& message);

protected:
    void start() override;

private:
    QCoro::Task<> runSync(QList<Planner::Day> days, int startHour);
    void setSyncing(bool syncing);

    PlanTexts::Page m_page;
    StoreFollower m_follower;
    bool m_syncing = false;
    int m_replans = 0;
};
