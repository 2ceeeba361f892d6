#pragma once
// What the screen benches measure on the GUI thread: its longest stretch
// away from the event loop, and a line of min / median / max figures.
#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QQuickWindow>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>

namespace bench {

// Prints "what  min … median … max … ms (goal)".
inline void printSpread(const char* what, QList<double> values, const char* goal) {
    std::sort(values.begin(), values.end());
    std::printf("%-36s min %6.1f  median %6.1f  max %6.1f ms   (%s)\n", what, values.first(),
                values[values.size() / 2], values.last(), goal);
    std::fflush(stdout);
}

// Makes the application take Qt's plain Unix event dispatcher: call it before
// the application object is made. The GLib one says it is about to block
// before each wait but never that it woke, so GuiStretch would see only the
// first stretch after restart().
inline void useUnixDispatcher() { qputenv("QT_NO_GLIB", "1"); }

// The GUI thread's stretches away from the event loop. A stretch is one turn
// of the loop: it starts when the dispatcher wakes to send the posted events,
// or when the first event after a wait is delivered (a timer, a socket, a key
// or a click: the dispatcher says nothing when its wait ends), and ends when
// the dispatcher starts its next turn or is about to block. Input is read once
// a turn, so the longest turn is the longest a key or a click waits. Work
// split over many turns (an asynchronous loader making a page frame by frame)
// counts by its turns. A harness leaves its own checks out with pause() and
// resume(). With watchDrawing(), the part of each turn the GUI thread spent
// waiting for the render thread to finish drawing the previous frame is
// told apart: the time that thread takes is the renderer's (here, Xvfb's
// software rasteriser), not the program's; the hand-over itself, the
// items' own work for the render thread, stays in the program's part. The
// time awake, from the dispatcher waking until it
// next blocks whatever the turns (events after a wait not counted), is kept
// beside it for comparison. Make it once the application object exists (see
// useUnixDispatcher()).
class GuiStretch {
public:
    GuiStretch() {
        m_clock.start();
        auto* dispatcher = QAbstractEventDispatcher::instance();
        if (QByteArray(dispatcher->metaObject()->className()).contains("Glib"))
            std::fprintf(stderr, "the GLib event dispatcher: only the first stretch after each restart is seen\n");
        m_events.onEvent = [this] {
            if (m_turnAt < 0 && !m_paused) m_turnAt = now();
        };
        QCoreApplication::instance()->installEventFilter(&m_events);
        // Through a context of its own: the dispatcher outlives the measure.
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &m_context, [this] {
            const qint64 at = now();
            endTurn(at);
            m_turnAt = at;
            m_paused = false;
            if (m_awakeAt < 0) m_awakeAt = at;
        });
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &m_context, [this] {
            const qint64 at = now();
            endTurn(at);
            m_turnAt = -1;
            if (m_awakeAt >= 0) {
                const double ms = (at - m_awakeAt) / 1e6;
                m_longestAwake = std::max(m_longestAwake, ms);
                if (m_eachAwake) m_eachAwake(ms);
            }
            m_awakeAt = -1;
        });
    }
    GuiStretch(const GuiStretch&) = delete;
    GuiStretch& operator=(const GuiStretch&) = delete;

    // Nanoseconds on the bench's clock.
    qint64 now() const { return m_clock.nsecsElapsed(); }
    // Starts a measurement now, the thread counted as awake and in a turn
    // from here.
    void restart() {
        m_longest = 0;
        m_longestOwn = 0;
        m_longestAwake = 0;
        m_waited.store(0);
        m_awakeAt = m_turnAt = now();
    }
    // Ends the turn now and leaves out what runs until the dispatcher's next
    // turn or resume(): a harness's own checks between its waits.
    void pause() {
        endTurn(now());
        m_turnAt = -1;
        m_paused = true;
    }
    // Starts a turn now: the harness hands the thread to the program.
    void resume() {
        m_paused = false;
        if (m_turnAt < 0) m_turnAt = now();
    }
    // The longest turn since restart(), in milliseconds.
    double longest() const { return m_longest; }
    // The longest time awake since restart(), in milliseconds.
    double longestAwake() const { return m_longestAwake; }
    // The longest turn since restart() less its wait for the drawing, in
    // milliseconds (the turn itself without watchDrawing()).
    double longestOwn() const { return m_longestOwn; }
    // Calls `each` with every turn as it ends: its length and the part of it
    // spent waiting for the drawing of the previous frame, in milliseconds.
    void onEachStretch(std::function<void(double, double)> each) { m_each = std::move(each); }
    // Tells apart, in each turn, the GUI thread's wait for `window`'s render
    // thread: from the moment the GUI thread asks to hand the frame over (once
    // its animations and polish are done) until the render thread takes it.
    void watchDrawing(QQuickWindow* window) {
        QObject::connect(window, &QQuickWindow::afterAnimating, &m_context,
                         [this] { m_askedAt.store(now()); }, Qt::DirectConnection);
        // On the render thread, while the GUI thread waits; a threaded render
        // loop only.
        QObject::connect(window, &QQuickWindow::beforeSynchronizing, &m_context, [this] {
            const qint64 asked = m_askedAt.exchange(-1);
            if (asked >= 0) m_waited.fetch_add(now() - asked);
        }, Qt::DirectConnection);
    }
    // Calls `each` with every time awake as it ends, in milliseconds.
    void onEachAwake(std::function<void(double)> each) { m_eachAwake = std::move(each); }

private:
    // Sees every event the application delivers on its way.
    struct EventWatch : QObject {
        std::function<void()> onEvent;
        bool eventFilter(QObject*, QEvent*) override {
            onEvent();
            return false;
        }
    };

    void endTurn(qint64 at) {
        if (m_turnAt < 0) return;
        const double ms = (at - m_turnAt) / 1e6;
        // A hand-over asked for and not taken (no frame drawn) waited for nothing.
        m_askedAt.store(-1);
        const double waited = std::min(ms, m_waited.exchange(0) / 1e6);
        m_longest = std::max(m_longest, ms);
        m_longestOwn = std::max(m_longestOwn, ms - waited);
        if (m_each) m_each(ms, waited);
    }

    QObject m_context;
    EventWatch m_events;
    QElapsedTimer m_clock;
    qint64 m_awakeAt = -1;
    qint64 m_turnAt = -1;
    bool m_paused = false;
    double m_longest = 0;
    double m_longestOwn = 0;
    double m_longestAwake = 0;
    // Set on the GUI thread, taken on the render thread.
    std::atomic<qint64> m_askedAt{-1};
    std::atomic<qint64> m_waited{0};
    std::function<void(double, double)> m_each;
    std::function<void(double)> m_eachAwake;
};

} // namespace bench
