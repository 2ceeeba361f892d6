// The GUI thread on the large library: the program's window opened over it,
// then every page and sheet visited as the accessibility check's tour visits
// them. Each stretch the GUI thread spends away from its event loop (one
// turn of the loop, see gui_stretch.h) is recorded with the place the window
// was at; printed are the slowest stretches and, per place, the longest one
// (goal: at most 50 ms each) beside the longest time awake. The first turn,
// the start-up until the event loop first runs, draws nothing yet: it is the
// launch's time before the window's first frame, printed apart.
// A measurement, not a test: run it under a display, e.g.
// `xvfb-run -a ./build/tests/journeys/checks/gui-watchdog [scale]`
// (the library's size, 1 by default).
#include "gui_stretch.h"
#include "large_library.h"
#include "window_tour.h"

#include "app/startup.h"
#include "design/fonts.h"
#include "design/rich_text_pool.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {
constexpr double kGoalMs = 50;
// Stretches shorter than a frame are of no interest.
constexpr double kNotedMs = 16;

struct Stretch {
    double ms;
    QString place;
};
} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) qputenv(name, home.path().toUtf8());
    RichTextPool::setUpWebEngine();
    bench::useUnixDispatcher();
    QApplication app(argc, argv);
    Startup::setApplicationIdentity();
    registerBundledFonts();
    const double scale = argc > 1 ? QString::fromLocal8Bit(argv[1]).toDouble() : 1.0;

    QTemporaryDir dir;
    std::printf("writing the large library (scale %g)…\n", scale);
    std::fflush(stdout);
    const bench::Library library = bench::writeLibrary(dir.path(), scale > 0 ? scale : 1.0);

    const QString startUp = QStringLiteral("Start-up, before the window's first frame");
    QString place = startUp;
    double startUpMs = -1;
    QList<Stretch> noted;
    std::map<QString, double> longest, awake;  // by place, in the tour's order below
    QStringList order{QStringLiteral("Opening the window")};
    bench::GuiStretch gui;
    gui.onEachStretch([&](double ms) {
        if (place == startUp) {
            startUpMs = ms;
            place = order.first();
            return;
        }
        longest[place] = std::max(longest[place], ms);
        if (ms >= kNotedMs) noted << Stretch{ms, place};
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
    std::printf("\nthe slowest stretches of the GUI thread (goal <= %.0f ms):\n", kGoalMs);
    for (const Stretch& s : noted.mid(0, 15)) std::printf("  %8.1f ms  %s\n", s.ms, qPrintable(s.place));
    std::printf("\n%s: %.1f ms\n", qPrintable(startUp), startUpMs);
    std::printf("\nthe longest stretch at each place (and the longest time awake):\n");
    int over = 0;
    for (const QString& p : std::as_const(order)) {
        const double ms = longest[p];
        over += ms > kGoalMs;
        std::printf("  %8.1f ms  (%6.1f)  %s%s\n", ms, awake[p], qPrintable(p), ms > kGoalMs ? "   over the goal" : "");
    }
    std::printf("\n%d of %d places over %.0f ms\n", over, int(order.size()), kGoalMs);
    std::fflush(stdout);
    return 0;
}
