#pragma once
// The Plan page: the fourteen days ahead across every subject that is not
// archived, as day columns with their tags, load, exams and blocks and the
// cards due by then; the week's title and subtitle, the legend, the minutes
// line and the weekday minutes it opens; how many columns share the width;
// "Replan", and "Sync to Calendar", which writes the calendar file off the
// window's thread. The plan follows every change of the records at once.
#include "planning/planner.h"
#include "shell/screen_model.h"

#include <QCoroTask>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class PlanPageModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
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

    explicit PlanPageModel(QObject* parent = nullptr) : ScreenModel(parent) {}

    QString title() const { return m_title; }
    QString subtitle() const { return m_subtitle; }
    QVariantList legend() const { return m_legend; }
    QVariantList days() const { return m_dayRows; }
    QString minutesLine() const { return m_minutesLine; }
    QVariantList weekdays() const { return m_weekdays; }
    int visibleDays() const;
    void setVisibleDays(int days);
    bool syncing() const { return m_syncing; }
    int replans() const { return m_replans; }
    double interfaceScale() const { return m_scale; }

    const QList<Planner::Day>& plan() const { return m_days; }
    // How many times the plan was derived (benchmarks and tests).
    int derivations() const { return m_derivations; }

    // The width of one day column in `available` points, `visibleDays` of
    // them sharing it at the interface scale.
    Q_INVOKABLE static double columnWidth(double available, int visibleDays, double interfaceScale);
    // Starts a session of the item at `item` of the day at `day`, only in
    // today's column; false when nothing started.
    Q_INVOKABLE bool startBlock(int day, int item);
    // Writes one weekday's minutes (held to 0…600) and saves them; false when
    // the index has no field or the save failed (shown).
    Q_INVOKABLE bool setMinutes(int index, int value);
    Q_INVOKABLE void replan();
    // Writes the plan as drawn into the calendar file, off the window's
    // thread; refused while a sync runs.
    Q_INVOKABLE bool syncToCalendar();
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

    int m_derivations = 0;
    QList<Planner::Day> m_days;
    QString m_title, m_subtitle, m_minutesLine;
    QVariantList m_legend, m_dayRows, m_weekdays;
    double m_scale = 1.15;
    bool m_syncing = false;
    int m_replans = 0;
};
