// The GUI thread on the large library: the program's window opened over it,
// then every page and sheet visited as the accessibility check's tour visits
// them. Each stretch the GUI thread spends away from its event loop (one
// turn of the loop, see gui_stretch.h) is recorded with the place the window
// was at; printed are the slowest stretches and, per place, the longest one
// (goal: at most 50 ms each) beside the longest time awake. Each stretch is
// also told without its wait for the render thread to finish drawing the
// previous frame: under Xvfb that thread rasterises in software, and what it
// takes there says little of a graphics card (see gui_stretch.h). The launch
// is printed apart: the first turn, until the event loop first runs, and the
// turns until the window's first frame is on screen, when nothing can be
// clicked yet. That frame waits for the graphics stack's own start (a window
// holding one line of text takes 150-400 ms there under Xvfb's software
// renderer).
// A measurement, not a test: run it under a display, e.g.
// `xvfb-run -a ./build/tests/journeys/checks/gui-watchdog [scale] [--trace]`
// (the library's size, 1 by default; --trace prints each noted stretch on
// stderr as it ends, among Qt's own logging).
#include "gui_stretch.h"
#include "large_library.h"
#include "private_home.h"
#include "window_tour.h"

#include "app/startup.h"
#include "design/fonts.h"
#include "design/rich_text_pool.h"

#include <QApplication>
#include <QMetaEnum>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>

namespace {
constexpr double kGoalMs = 50;
// Stretches shorter than a frame are of no interest.
constexpr double kNotedMs = 16;

struct Stretch {
    double ms;
    double drawing;  // of which waiting for the render thread's drawing
    QString place;
};

// For --trace: the event of the current turn that ran longest, timed from
// its delivery to the next event's (or the turn's end), so what runs between
// events (the render loop's sync, a queued call) counts with the one before.
struct EventClock : QObject {
    explicit EventClock(const bench::GuiStretch& clock) : clock(clock) {}
    bool eventFilter(QObject* receiver, QEvent* event) override {
        close(clock.now());
        at = clock.now();
        what = QStringLiteral("%1 to %2").arg(QString::fromLatin1(QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type()))).arg(QString::fromLatin1(receiver->metaObject()->className()));
        if (!receiver->objectName().isEmpty()) what += QStringLiteral(" \"%1\"").arg(receiver->objectName());
        return false;
    }
    // Ends the turn at `now`: its longest event, then a new turn.
    QString turnEnded(qint64 now) {
        close(now);
        const QString out = longest > 0 ? QStringLiteral("%1 ms in event %2").arg(longest / 1e6, 0, 'f', 1).arg(longestWhat) : QString();
        at = -1;
        longest = 0;
        return out;
    }
    void close(qint64 now) {
        if (at >= 0 && now - at > longest) {
            longest = now - at;
            longestWhat = what;
        }
    }
    const bench::GuiStretch& clock;
    qint64 at = -1, longest = 0;
    QString what, longestWhat;
};
} // namespace

int main(int argc, char** argv) {
    const bench::PrivateHome home;
    RichTextPool::setUpWebEngine();
    bench::useUnixDispatcher();
    QApplication app(argc, argv);
    Startup::setApplicationIdentity();
    registerBundledFonts();
    const QStringList args = app.arguments().mid(1);
    const bool trace = args.contains(QStringLiteral("--trace"));
    const double scale = !args.isEmpty() && args.first() != QStringLiteral("--trace") ? args.first().toDouble() : 1.0;

    QTemporaryDir dir;
    std::printf("writing the large library (scale %g)…\n", scale);
    std::fflush(stdout);
    const bench::Library library = bench::writeLibrary(dir.path(), scale > 0 ? scale : 1.0);

    const QString startUp = QStringLiteral("Start-up, before the window's first frame");
    const QString firstFrame = QStringLiteral("The window's first frame");
    QString place = startUp;
    double startUpMs = -1, firstFrameMs = 0;
    // Set from the render thread when the window's first frame is on screen.
    std::atomic<bool> framed{false};
    QList<Stretch> noted;
    // By place, in the tour's order below: the longest turn, the longest less
    // its wait for the drawing, the longest time awake.
    std::map<QString, double> longest, own, awake;
    QStringList order{QStringLiteral("Opening the window")};
    bench::GuiStretch gui;
    EventClock events(gui);
    if (trace) app.installEventFilter(&events);
    gui.onEachStretch([&](double ms, double drawing) {
        if (trace) {
            const QString longestEvent = events.turnEnded(gui.now());
            if (ms >= kNotedMs)
                std::fprintf(stderr, "· %.1f ms (%.1f waiting for the drawing)  %s  (%s)\n", ms, drawing,
                             qPrintable(place), qPrintable(longestEvent));
        }
        if (place == startUp) {
            startUpMs = ms;
            place = firstFrame;
            return;
        }
        if (place == firstFrame) {
            // Until the first frame is on screen there is nothing to click:
            // these turns belong to the launch, not to using the window.
            firstFrameMs = std::max(firstFrameMs, ms);
            if (framed) place = order.first();
            return;
        }
        longest[place] = std::max(longest[place], ms);
        own[place] = std::max(own[place], ms - drawing);
        if (ms >= kNotedMs) noted << Stretch{ms, drawing, place};
    });
    WindowTour::onWindowMade([&framed, &gui](QQuickWindow* window) {
        gui.watchDrawing(window);
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&framed] { framed = true; },
                         Qt::DirectConnection);
    });
    gui.onEachAwake([&](double ms) { awake[place] = std::max(awake[place], ms); });
    // The tour's own looking around between its waits is not the program's.
    WindowTour::onHandOver([&gui](bool toTour) { toTour ? gui.pause() : gui.resume(); });
    gui.restart();
    const auto window = WindowTour::Window::onFile(library.path);
    if (!window) {
        std::fputs("the window did not open on the large library\n", stderr);
        return 1;
    }
    WindowTour::walk(
        *window, [](const QString&, QQuickItem*) {},
        [&](const QString& next) {
            place = next;
            order << next;
            std::fprintf(stderr, "… %s\n", qPrintable(next));
        });

    std::sort(noted.begin(), noted.end(), [](const Stretch& a, const Stretch& b) { return a.ms > b.ms; });
    std::printf("\nthe slowest stretches of the GUI thread (goal <= %.0f ms), of which waiting for the drawing:\n", kGoalMs);
    for (const Stretch& s : noted.mid(0, 15)) std::printf("  %8.1f ms  (%6.1f)  %s\n", s.ms, s.drawing, qPrintable(s.place));
    std::printf("\n%s: %.1f ms\n", qPrintable(startUp), startUpMs);
    std::printf("%s, the turn that draws it: %.1f ms\n", qPrintable(firstFrame), firstFrameMs);
    std::printf("\nthe longest stretch at each place, the longest without its wait for the drawing, and the longest time awake:\n");
    int over = 0, ownOver = 0;
    for (const QString& p : std::as_const(order)) {
        const double ms = longest[p];
        over += ms > kGoalMs;
        ownOver += own[p] > kGoalMs;
        std::printf("  %8.1f ms  %6.1f  (%6.1f)  %s%s\n", ms, own[p], awake[p], qPrintable(p),
                    own[p] > kGoalMs ? "   over the goal" : ms > kGoalMs ? "   over the goal with the drawing" : "");
    }
    std::printf("\n%d of %d places over %.0f ms; %d without the waits for the drawing\n", over, int(order.size()), kGoalMs, ownOver);
    std::fflush(stdout);
    return 0;
}
