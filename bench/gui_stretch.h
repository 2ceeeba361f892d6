#pragma once
// What the screen benches measure on the GUI thread: its longest stretch
// away from the event loop, and a line of min / median / max figures.
#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>

#include <algorithm>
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

// The GUI thread's stretches away from the event loop, from when the
// dispatcher wakes until it is about to block again. Make it once the
// application object exists (see useUnixDispatcher()).
class GuiStretch {
public:
    GuiStretch() {
        m_clock.start();
        auto* dispatcher = QAbstractEventDispatcher::instance();
        if (QByteArray(dispatcher->metaObject()->className()).contains("Glib"))
            std::fprintf(stderr, "the GLib event dispatcher: only the first stretch after each restart is seen\n");
        // Through a context of its own: the dispatcher outlives the measure.
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &m_context, [this] {
            if (m_awakeAt < 0) m_awakeAt = m_clock.nsecsElapsed();
        });
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &m_context, [this] {
            if (m_awakeAt >= 0) {
                const double ms = (m_clock.nsecsElapsed() - m_awakeAt) / 1e6;
                m_longest = std::max(m_longest, ms);
                if (m_each) m_each(ms);
            }
            m_awakeAt = -1;
        });
    }
    GuiStretch(const GuiStretch&) = delete;
    GuiStretch& operator=(const GuiStretch&) = delete;

    // Nanoseconds on the bench's clock.
    qint64 now() const { return m_clock.nsecsElapsed(); }
    // Starts a measurement now, the thread counted as awake from here.
    void restart() {
        m_longest = 0;
        m_awakeAt = now();
    }
    // The longest stretch since restart(), in milliseconds.
    double longest() const { return m_longest; }
    // Calls `each` with every stretch as it ends, in milliseconds.
    void onEachStretch(std::function<void(double)> each) { m_each = std::move(each); }

private:
    QObject m_context;
    QElapsedTimer m_clock;
    qint64 m_awakeAt = -1;
    double m_longest = 0;
    std::function<void(double)> m_each;
};

} // namespace bench
