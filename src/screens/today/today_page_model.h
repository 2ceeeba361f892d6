#pragma once
// The Today page: the greeting and today's summary, today's plan with its
// starts, the upcoming tests, the AI connection with its usage windows and
// this month's spend, the figures (cards due, this week's minutes, the
// streak, mastery) and the open quick captures; the first-run checklist while
// there is no subject. Every figure is derived once per change of the store
// or the router, never while the page paints: for a store file on a reading
// thread of its own (after the change is saved), for a store in memory at once.
#include "shell/store_follower.h"
#include "today_figures.h"

#include "planning/planner.h"
#include "shell/screen_model.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class TodayPageModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    // Whether the first figures have come; until then the page shows its header alone.
    Q_PROPERTY(bool ready READ ready NOTIFY figuresChanged FINAL)
    Q_PROPERTY(bool firstRun READ firstRun NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString greeting READ greeting NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString summary READ summary NOTIFY figuresChanged FINAL)
    // Today's plan: one map per item (title, subtitle, kindLabel, detail,
    // minutesText, blockType, color, subjectName).
    Q_PROPERTY(QVariantList planItems READ planItems NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString planSummary READ planSummary NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString compactPlanTitle READ compactPlanTitle NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString compactMoreLine READ compactMoreLine NOTIFY figuresChanged FINAL)
    // Test rows: subjectID, title, color, detail, when, compactDetail, badges [{ text, tone }].
    Q_PROPERTY(QVariantList wideTests READ wideTests NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QVariantList compactTests READ compactTests NOTIFY figuresChanged FINAL)
    // The AI card.
    Q_PROPERTY(bool connected READ connected NOTIFY aiChanged FINAL)
    Q_PROPERTY(QString connectionText READ connectionText NOTIFY aiChanged FINAL)
    // Usage windows: name, figures, value (0 to 1), danger.
    Q_PROPERTY(QVariantList usageWindows READ usageWindows NOTIFY aiChanged FINAL)
    Q_PROPERTY(QString spendText READ spendText NOTIFY aiChanged FINAL)
    Q_PROPERTY(QString cachedText READ cachedText NOTIFY aiChanged FINAL)
    // The figures row: [{ title, value, detail }] for cards due, this week, streak.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString masteryTitle READ masteryTitle NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString masteryText READ masteryText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(double masteryValue READ masteryValue NOTIFY figuresChanged FINAL)
    // The open captures shown (at most six): captureID, text, subject; and how many are open.
    Q_PROPERTY(QVariantList captures READ captures NOTIFY figuresChanged FINAL)
    Q_PROPERTY(int openCaptures READ openCaptures NOTIFY figuresChanged FINAL)

public:
    explicit TodayPageModel(QObject* parent = nullptr);
    ~TodayPageModel() override;

    bool ready() const { return m_follower.ready(); }
    bool firstRun() const { return m_page.firstRun; }
    QString dateLabel() const { return m_page.dateLabel; }
    QString greeting() const { return m_page.greeting; }
    QString summary() const { return m_page.summary; }
    QVariantList planItems() const { return m_page.planRows; }
    QString planSummary() const { return m_page.planSummary; }
    QString compactPlanTitle() const { return m_page.compactPlanTitle; }
    QString compactMoreLine() const { return m_page.compactMoreLine; }
    QVariantList wideTests() const { return m_page.wideTests; }
    QVariantList compactTests() const { return m_page.compactTests; }
    bool connected() const { return m_connected; }
    QString connectionText() const { return m_connectionText; }
    QVariantList usageWindows() const { return m_usageWindows; }
    QString spendText() const { return m_spendText; }
    QString cachedText() const { return m_cachedText; }
    QVariantList tiles() const { return m_page.tiles; }
    QString masteryTitle() const { return m_page.masteryTitle; }
    QString masteryText() const { return m_page.masteryText; }
    double masteryValue() const { return m_page.masteryValue; }
    QVariantList captures() const { return m_page.captures; }
    int openCaptures() const { return m_page.openCaptures; }

    // Today's planned items and the due count each shows.
    const QList<Planner::Item>& items() const { return m_page.items; }
    qint64 dueCards(const Planner::Item& item) const { return TodayFigures::dueFor(m_page, item); }
    // How many times figures were shown (benchmarks and tests).
    int derivations() const { return m_follower.derivations(); }
    // Whether figures are being read from the store file now.
    bool reading() const { return m_follower.reading(); }
    // The time the last figures took: to derive (on the reading thread for a
    // store file), and to show on this thread (benchmarks), in milliseconds.
    double lastDerivationMs() const { return m_follower.lastDerivationMs(); }
    double lastApplyMs() const { return m_follower.lastApplyMs(); }

    // The page is compact below 820 points of content width.
    Q_INVOKABLE static bool isCompact(double width) { return width < 820; }
    // The wide plan card takes 1.55 parts of the room left by the paddings and the gap.
    Q_INVOKABLE static double planCardWidth(double width) { return (width - 80 - 20) * 1.55 / 2.55; }

    // A session of all of today's items, or of the item at `index`; false when
    // there is nothing to start. A failed save is shown and stays pending.
    Q_INVOKABLE bool startTonightsPlan();
    Q_INVOKABLE bool startPlanItem(int index);
    Q_INVOKABLE void openFullPlan();
    Q_INVOKABLE void openTestSubject(double subjectID);
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void newSubject();
    // Ticks a capture off and saves; false, with the failure shown, when the
    // save fails (the capture stays done, pending the next save).
    Q_INVOKABLE bool markCaptureDone(double captureID);
    // Derives every figure again: at once for a store in memory, else by a
    // read of the file (one more after the running one).
    Q_INVOKABLE void refresh();

signals:
    void figuresChanged();
    void aiChanged();

protected:
    void start() override;

private:
    void show(TodayFigures::Page page);
    void deriveAI();
    bool startItems(const QList<Planner::Item>& items);

    TodayFigures::Page m_page;
    StoreFollower m_follower;
    bool m_connected = false;
    QString m_connectionText;
    QVariantList m_usageWindows;
    QString m_spendText, m_cachedText;
};
