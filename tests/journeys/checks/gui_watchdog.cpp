// The GUI thread on the large library: the program's window opened over it,
// then every page and sheet visited as the accessibility check's tour visits
// them. Each stretch the GUI thread spends away from its event loop is
// recorded with the place the window was at; printed are the slowest
// stretches and, per place, the longest one (goal: at most 50 ms each).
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

    QString place = QStringLiteral("Opening the window");
    QList<Stretch> noted;
    std::map<QString, double> longest;  // by place, in the tour's order below
    QStringList order{place};
    bench::GuiStretch gui;
    gui.onEachStretch([&](double ms) {
        longest[place] = std::max(longest[place], ms);
        if (ms >= kNotedMs) noted << Stretch{ms, place};
    });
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
    std::printf("\nthe longest stretch at each place:\n");
    int over = 0;
    for (const QString& p : std::as_const(order)) {
        const double ms = longest[p];
        over += ms > kGoalMs;
        std::printf("  %8.1f ms  %s%s\n", ms, qPrintable(p), ms > kGoalMs ? "   over the goal" : "");
    }
    std::printf("\n%d of %d places over %.0f ms\n", over, int(order.size()), kGoalMs);
    std::fflush(stdout);
    return 0;
}
