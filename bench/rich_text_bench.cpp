// What a student waits for and what the window holds when text goes through
// the rich-text web view. Run by hand under a display:
// `xvfb-run -a ./build/bench/rich-text-bench [runs]` (as root the web engine's
// sandbox is switched off here, as in the tests). The program's set-up is
// copied: one renderer process, and the pool warmed while the window shows.
//
// 1. Resident memory of the window with 1 and with 20 formula-bearing views
//    (answer options with maths, which take no clicks), measured first in a
//    fresh process: the physical memory that process and every process it
//    started (the web engine's renderer and helpers) hold together, each
//    page once, from their page maps (as root; elsewhere their resident sets
//    are summed) (goal: at most 250 MB with 20); the sum of proportional
//    shares beside it.
//    TOLVI_BENCH_PROCESSES=1 lists the processes.
// 2. Click to settled: from making a document view (what opening a sheet does)
//    to the first frame after the page measured its content, with the view at
//    its final height, for a Markdown document drawn natively, the same
//    document with maths and the same with a diagram (both through the web
//    view), as ratios to the native one in the same run (goals: maths at most
//    2x, diagram at most 4x); each document is opened again and again, as a
//    student does, and the first opening of each is printed too. The height
//    reserved at the first frame is printed beside the final height.
// 3. Render to "height" for a long answer (about 2,000 words, 20 formulas),
//    and the time the view's height estimate of it takes.
// 4. Long documents: a 2 MB study document drawn natively and the same with
//    a formula in every paragraph (through the page), and a 1 MiB line
//    without a space both ways, each opened in a scrolling view as the
//    document viewer holds it and scrolled to its end in 20 steps: the time
//    until the first text shows, the longest time the GUI thread was busy
//    without returning to the event loop (goal under 100 ms), and how much
//    the window's memory grew (goal under 150 MB). Run alone with
//    `--long-documents`.
#include "design/fonts.h"
#include "design/rich_text_bridge.h"
#include "design/rich_text_height.h"
#include "design/rich_text_pool.h"
#include "quick_items.h"
#include "support/process_memory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSet>
#include <QTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(Tolvi_DesignPlugin)

namespace {

// Runs the event loop until `done` holds or `limitMs` pass.
bool waitFor(const std::function<bool()> &done, int limitMs = 30000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

void idle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

// Documents ---------------------------------------------------------------------------------------

// An explanation as the concept sheet shows it; `maths` puts formulas where
// the native version has words.
QString explanation(bool maths) {
    auto m = [maths](const char *tex, const char *words) {
        return maths ? QString::fromUtf8(tex) : QString::fromUtf8(words);
    };
    return QStringLiteral("# Eigenvalues and eigenvectors\n\n"
                          "For a square matrix A, a vector v that is not zero is an **eigenvector** when ") +
           m("$A\\mathbf{v} = \\lambda \\mathbf{v}$", "A times v equals lambda times v") +
           QStringLiteral(" for some number lambda, its *eigenvalue*. The matrix only stretches such a vector; it "
                          "never turns it.\n\n## Finding them\n\n"
                          "1. Solve the characteristic equation ") +
           m("$\\det(A - \\lambda I) = 0$", "det(A minus lambda I) equals 0") +
           QStringLiteral(" for lambda.\n2. For each eigenvalue, solve ") + m("$(A - \\lambda I)\\mathbf{v} = 0$", "(A minus lambda I) v = 0") +
           QStringLiteral(".\n3. Check: the trace is the sum and the determinant the product of the eigenvalues.\n\n") +
           m("$$\\begin{pmatrix}2 & 1\\\\ 1 & 2\\end{pmatrix}\\begin{pmatrix}1\\\\ 1\\end{pmatrix} = 3\\begin{pmatrix}1\\\\ 1\\end{pmatrix}$$",
             "The matrix with rows 2 1 and 1 2 maps (1, 1) to 3 times (1, 1).") +
           QStringLiteral("\n\n> A symmetric matrix has real eigenvalues and orthogonal eigenvectors.\n\n"
                          "- The eigenvalues of a triangular matrix are its diagonal entries.\n"
                          "- A matrix is invertible exactly when 0 is not an eigenvalue, since ") +
           m("$\\det A = \\prod_i \\lambda_i$", "det A is the product of the eigenvalues") +
           QStringLiteral(".\n- Powers are cheap in an eigenbasis: ") + m("$A^k = P D^k P^{-1}$", "A to the k is P D to the k P inverse") +
           QStringLiteral(".\n\nPractise with small matrices first, then with a 3 by 3 one whose characteristic "
                          "polynomial you can factor by hand.\n");
}

QString diagramDocument() {
    return QStringLiteral("# How a study session runs\n\n"
                          "Each block builds on the one before; the session ends with a short report.\n\n"
                          "```mermaid\nflowchart LR\n  A[Recall] --> B[Learn]\n  B --> C[Worked problem]\n"
                          "  C --> D[Quiz]\n  D --> E{Passed?}\n  E -->|yes| F[Report]\n  E -->|no| B\n```\n\n"
                          "Blocks you miss move to the next session.\n");
}

// Twenty paragraphs of about 100 words, each with one formula; `extra` short
// lines at the end make every run's height differ.
QString longAnswer(int extra) {
    static const QStringList formulas = {
        "$\\frac{a+b}{c-d}$",
        "$\\int_0^1 x^2\\,dx = \\tfrac13$",
        "$\\sum_{k=1}^{n} k = \\frac{n(n+1)}{2}$",
        "$$\\begin{pmatrix}1 & 2\\\\ 3 & 4\\end{pmatrix}\\begin{pmatrix}x\\\\ y\\end{pmatrix}$$",
        "$\\lim_{h\\to 0}\\frac{f(x+h)-f(x)}{h}$",
        "$e^{i\\pi} + 1 = 0$",
        "$\\sqrt{b^2-4ac}$",
        "$\\ce{2H2 + O2 -> 2H2O}$",
        "$\\nabla \\cdot \\vec{E} = \\frac{\\rho}{\\varepsilon_0}$",
        "$P(A\\mid B) = \\frac{P(B\\mid A)P(A)}{P(B)}$",
    };
    const QString words = QStringLiteral(
        "The derivative measures how a quantity changes when its input moves a little, and the integral adds "
        "up many small pieces into a whole. ");
    QString text = QStringLiteral("# A long explanation\n\n");
    for (int p = 0; p < 20; ++p)
        text += QStringLiteral("**Step %1.** ").arg(p + 1) + words.repeated(3) + formulas[p % formulas.size()] +
                QStringLiteral(" which we check with an example. ") + words + QStringLiteral("\n\n");
    for (int i = 0; i < extra; ++i)
        text += QStringLiteral("- note %1\n").arg(i + 1);
    return text;
}

// Memory ------------------------------------------------------------------------------------------

// The physical memory that this process and every process it started hold
// together, each page once, and the sum of their proportional set sizes (MB).
struct Memory {
    double resident = 0;
    double pss = 0;
    int processes = 0;
};

double kilobytesField(const QString &path, const QByteArray &field) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(field.size()).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// The kind of a process ("renderer", "zygote", or its program's name).
QString processKind(int pid) {
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> words = file.readAll().split('\0');
    for (const QByteArray &word : words)
        if (word.startsWith("--type=")) return QString::fromLatin1(word.mid(7));
    return QString::fromLocal8Bit(words.value(0)).section(u'/', -1);
}

// Adds the frame numbers of the physical pages resident in a process: the
// areas with resident pages (from smaps) looked up in its page map. Reading
// frame numbers needs the right to (root has it); false when they read as 0.
bool addResidentFrames(int pid, QSet<quint64> &frames) {
    QFile maps(QStringLiteral("/proc/%1/smaps").arg(pid));
    QFile pagemap(QStringLiteral("/proc/%1/pagemap").arg(pid));
    if (!maps.open(QIODevice::ReadOnly) || !pagemap.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
    const qint64 pageSize = sysconf(_SC_PAGESIZE);
    quint64 start = 0, end = 0;
    bool readable = true;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        // An area's line begins with its start address in lower-case hex; its fields begin with a capital.
        const int dash = line.indexOf('-');
        if (!line.isEmpty() && !std::isupper(static_cast<unsigned char>(line.at(0))) && dash > 0 &&
            line.indexOf(' ') > dash) {
            start = line.left(dash).toULongLong(nullptr, 16);
            end = line.mid(dash + 1, line.indexOf(' ') - dash - 1).toULongLong(nullptr, 16);
            continue;
        }
        if (!line.startsWith("Rss:") || line.mid(4).trimmed().split(' ').value(0).toLongLong() == 0) continue;
        const qint64 pages = qint64(end - start) / pageSize;
        if (!pagemap.seek(qint64(start / pageSize) * 8)) continue;
        const QByteArray entries = pagemap.read(pages * 8);
        const auto *entry = reinterpret_cast<const quint64 *>(entries.constData());
        for (qint64 i = 0; i < entries.size() / 8; ++i) {
            if (!(entry[i] >> 63)) continue;
            const quint64 frame = entry[i] & ((quint64(1) << 55) - 1);
            if (frame == 0) readable = false;
            frames.insert(frame);
        }
    }
    return readable;
}

Memory windowMemory(bool listProcesses = false) {
    Memory m;
    QSet<quint64> frames;
    bool exact = true;
    for (int pid : ProcessMemory::tree(int(getpid()))) {
        const QString rollup = QStringLiteral("/proc/%1/smaps_rollup").arg(pid);
        const qsizetype before = frames.size();
        exact = addResidentFrames(pid, frames) && exact;
        if (listProcesses)
            std::printf("      %-12s resident %6.1f MB, of it not held by the processes before %6.1f MB\n",
                        qPrintable(processKind(pid)),
                        kilobytesField(QStringLiteral("/proc/%1/status").arg(pid), "VmRSS:") / 1024.0,
                        double(frames.size() - before) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0));
        m.resident += kilobytesField(QStringLiteral("/proc/%1/status").arg(pid), "VmRSS:") / 1024.0;
        m.pss += kilobytesField(rollup, "Pss:") / 1024.0;
        ++m.processes;
    }
    if (exact)
        m.resident = double(frames.size()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
    else
        std::printf("      (page frames are not readable here: the resident sets are summed)\n");
    return m;
}

// Views -------------------------------------------------------------------------------------------

class Bench {
public:
    Bench() {
        window.resize(800, 1000);
        window.show();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    }

    QQuickItem *make(const QString &qml, const QVariantMap &properties) {
        QQmlComponent component(&engine);
        component.setData(("import QtQuick\nimport Tolvi.Design\n" + qml).toUtf8(),
                          QUrl(QStringLiteral("qrc:/bench/Bench.qml")));
        auto *item = qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties));
        if (!item) {
            std::fprintf(stderr, "The view could not be made: %s\n", qPrintable(component.errorString()));
            std::exit(1);
        }
        item->setParentItem(window.contentItem());
        return item;
    }

    // Opens a MarkdownView with `text` and waits until it settles: the
    // first frame after the page (if any) last measured the text, with the
    // view at its final height, once nothing has moved for a while (8 s for
    // the web view, whose diagrams may come late; the wait is not counted).
    struct Opening {
        double settledMs = 0;
        double reservedHeight = 0;
        double finalHeight = 0;
    };
    Opening open(const QString &text) {
        QElapsedTimer clock;
        double lastChange = -1;
        double frameAfterChange = -1;
        double reserved = -1;
        bool measured = false;
        QQuickItem *view = nullptr;
        QList<QMetaObject::Connection> connections;
        // Frames are swapped on the render thread: the context object brings the call to this one.
        connections << QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
            if (!view) return;
            if (reserved < 0) reserved = view->implicitHeight();
            if (frameAfterChange < 0) frameAfterChange = clock.nsecsElapsed() / 1e6;
        });
        clock.start();
        view = make(QStringLiteral("MarkdownView { width: 760 }"), {{"text", text}});
        auto *bridge = view->findChild<RichTextBridge *>(QStringLiteral("bridge"));
        auto changed = [&] {
            lastChange = clock.nsecsElapsed() / 1e6;
            frameAfterChange = -1;
        };
        if (bridge)
            connections << QObject::connect(bridge, &RichTextBridge::contentMeasured, [&, changed] {
                measured = true;
                changed();
            });
        else
            measured = true;
        connections << QObject::connect(view, &QQuickItem::implicitHeightChanged, changed);
        const double quietMs = bridge ? 8000 : 400;
        waitFor([&] {
            const double now = clock.nsecsElapsed() / 1e6;
            return measured && frameAfterChange >= 0 && now - std::max(lastChange, frameAfterChange) > quietMs;
        });
        for (const auto &c : connections)
            QObject::disconnect(c);
        Opening result{frameAfterChange, reserved, view->implicitHeight()};
        delete view;
        return result;
    }

    QQuickWindow window;
    QQmlEngine engine;
};

void clickToSettled(Bench &bench, int runs) {
    const QString native = explanation(false);
    const QString maths = explanation(true);
    const QString diagram = diagramDocument();
    QList<double> nativeMs, mathsMs, diagramMs;
    Bench::Opening lastMaths, lastDiagram;
    for (int run = 0; run < runs; ++run) {
        nativeMs << bench.open(native).settledMs;
        idle(300);
        lastMaths = bench.open(maths);
        mathsMs << lastMaths.settledMs;
        idle(300);
        lastDiagram = bench.open(diagram);
        diagramMs << lastDiagram.settledMs;
        idle(300);
    }
    const double base = median(nativeMs);
    std::printf("click to settled, median of %d (first frame after the last height change):\n", runs);
    std::printf("  native document   %7.1f ms\n", base);
    std::printf("  maths document    %7.1f ms  %5.1fx native (goal <= 2x)   height at first frame %.0f, settled %.0f\n",
                median(mathsMs), median(mathsMs) / base, lastMaths.reservedHeight, lastMaths.finalHeight);
    std::printf("  diagram document  %7.1f ms  %5.1fx native (goal <= 4x)   height at first frame %.0f, settled %.0f\n",
                median(diagramMs), median(diagramMs) / base, lastDiagram.reservedHeight, lastDiagram.finalHeight);
    std::printf("  first opening of each: native %.1f, maths %.1f, diagram %.1f ms\n", nativeMs.first(),
                mathsMs.first(), diagramMs.first());
}

// Runs in a process of its own (see main): what the window holds before and with the views.
void memoryWithViews(Bench &bench) {
    QQuickItem *column = bench.make(QStringLiteral("Column { width: 760; spacing: 4 }"), {});
    QList<RichTextBridge *> bridges;
    auto addOptions = [&](int count) {
        for (int i = bridges.size(); i < count; ++i) {
            const QString option = QStringLiteral("Option %1: $x^{%1} + \\frac{%1}{x} = \\sqrt{%1}$").arg(i + 1);
            QQuickItem *view = bench.make(QStringLiteral("MathText { width: 760 }"), {{"text", option}});
            view->setParentItem(column);
            bridges << view->findChild<RichTextBridge *>(QStringLiteral("bridge"));
        }
        const bool shown = waitFor([&] {
            return std::all_of(bridges.begin(), bridges.end(),
                               [](RichTextBridge *b) { return b && b->drawn(); });
        }, 60000);
        if (!shown) std::fprintf(stderr, "Not every view rendered.\n");
        idle(2000);
        const Memory m = windowMemory(qEnvironmentVariableIsSet("TOLVI_BENCH_PROCESSES"));
        std::printf("  %2d formula-bearing views: resident %6.1f MB%s, proportional %6.1f MB, %d processes\n",
                    count, m.resident, count == 20 ? " (goal <= 250 MB)" : "                 ", m.pss, m.processes);
    };
    idle(3000);
    const Memory empty = windowMemory();
    std::printf("   0 views (window shown):   resident %6.1f MB                 , proportional %6.1f MB, %d processes\n",
                empty.resident, empty.pss, empty.processes);
    addOptions(1);
    addOptions(20);
    delete column;
}

void longRender(Bench &bench, int runs) {
    QQuickItem *view = bench.make(QStringLiteral("RichText { width: 760 }"), {});
    auto *bridge = view->findChild<RichTextBridge *>(QStringLiteral("bridge"));
    if (!waitFor([&] { return bridge->ready(); })) {
        std::fprintf(stderr, "The page never said ready.\n");
        std::exit(1);
    }
    QList<double> times;
    for (int run = 0; run <= runs; ++run) {
        bool reported = false;
        const auto connection = QObject::connect(bridge, &RichTextBridge::contentMeasured, [&] { reported = true; });
        QElapsedTimer timer;
        timer.start();
        view->setProperty("text", longAnswer(run + 1));
        const bool ok = waitFor([&] { return reported; });
        const double ms = timer.nsecsElapsed() / 1e6;
        QObject::disconnect(connection);
        if (!ok) {
            std::fprintf(stderr, "Run %d: no height was reported.\n", run);
            std::exit(1);
        }
        if (run > 0) times << ms;
    }
    std::sort(times.begin(), times.end());
    std::printf("render to \"height\", 2,000 words and 20 formulas, %lld runs: min %.1f ms, median %.1f ms, max %.1f ms\n",
                static_cast<long long>(times.size()), times.first(), times[times.size() / 2], times.last());
    delete view;

    // The view reserves its height from this estimate, on the GUI thread.
    QList<double> estimates;
    for (int run = 0; run < runs; ++run) {
        const QString text = longAnswer(100 + run);
        QElapsedTimer timer;
        timer.start();
        RichTextHeight::estimate(text, 14 * 1.15, 760);
        estimates << timer.nsecsElapsed() / 1e6;
    }
    std::printf("height estimate of that answer (GUI thread): median %.1f ms\n", median(estimates));
}

// Long documents ----------------------------------------------------------------------------------

// About `megabytes` of a study document: sections with headings, prose,
// lists, a table and code; with `maths`, a formula in every paragraph.
QString studyDocument(double megabytes, bool maths) {
    QString text;
    for (int i = 0; text.size() < megabytes * 1024 * 1024; ++i) {
        const QString n = QString::number(i);
        text += QStringLiteral("## Section ") + n + QStringLiteral("\n\nThe quantity in part ") + n +
                QStringLiteral(" changes when its input moves a little, and the sum adds up many small pieces into "
                               "a whole.") +
                (maths ? QStringLiteral(" Its rate is $\\frac{d}{dt} x_{") + n + QStringLiteral("} = k x^2$.")
                       : QStringLiteral(" Its rate grows with the square.")) +
                QStringLiteral(" We check it with an example and a counterexample.\n\n- first point of part ") + n +
                QStringLiteral("\n- second point, with **bold** and *emphasis*\n\n| Step | Value |\n|---|---|\n| one | ") +
                n + QStringLiteral(" |\n\n```\nvalue = ") + n + QStringLiteral(" * 2\n```\n\n");
    }
    return text;
}

// The longest time the thread was away from its event loop while it runs:
// the largest gap between the ticks of a timer that fires every millisecond.
class Stretches : public QObject {
public:
    Stretches() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            const double now = m_clock.nsecsElapsed() / 1e6;
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_clock.start();
        m_timer.start();
    }
    double longest() const { return m_longest; }
    // Starts over: the longest from now on.
    void restart() { m_longest = 0; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_last = 0;
    double m_longest = 0;
};

int madeBlocks(QQuickItem *document) {
    int count = 0;
    if (document)
        for (QQuickItem *child : document->childItems())
            if (child->property("baseSize").isValid()) ++count;
    return count;
}

void longDocuments(Bench &bench) {
    const QString line(1024 * 1024, u'x');
    const struct {
        const char *name;
        QString text;
    } documents[] = {
        {"2 MB document, native", studyDocument(2, false)},
        {"2 MB document, web page", studyDocument(2, true)},
        {"1 MiB line, native", line},
        {"1 MiB line, web page", QStringLiteral("$x$ ") + line},
    };
    std::printf("long documents, opened in a scrolling view and scrolled to the end in 20 steps:\n");
    for (const auto &document : documents) {
        idle(1500);
        const Memory before = windowMemory();
        Stretches stretches;
        QElapsedTimer clock;
        clock.start();
        QQuickItem *scroller = bench.make(QStringLiteral("Flickable { property alias view: view; width: 760; height: 900; "
                                                         "clip: true; contentHeight: view.implicitHeight\n"
                                                         "MarkdownView { id: view; width: 740; size: 15 } }"),
                                          {});
        auto *view = scroller->property("view").value<QQuickItem *>();
        view->setProperty("text", document.text);
        QQuickItem *native = bench::findItem(view, QStringLiteral("document"));
        auto *bridge = view->findChild<RichTextBridge *>(QStringLiteral("bridge"));
        const bool shown = waitFor([&] { return bridge ? bridge->drawn() : madeBlocks(native) > 0; }, 120000);
        const double openMs = clock.nsecsElapsed() / 1e6;
        idle(300);
        const double opening = stretches.longest();
        stretches.restart();
        const double height = scroller->property("contentHeight").toDouble();
        int mostBlocks = madeBlocks(native);
        for (int step = 1; step <= 20; ++step) {
            scroller->setProperty("contentY", (scroller->property("contentHeight").toDouble() - 900) * step / 20);
            idle(150);
            mostBlocks = std::max(mostBlocks, madeBlocks(native));
        }
        const double scrolling = stretches.longest();
        idle(1000);
        const Memory after = windowMemory();
        std::printf("  %-26s shown %s after %7.1f ms; longest GUI-thread stretch opening %6.1f ms, scrolling %6.1f ms "
                    "(goal < 100); memory +%6.1f MB (goal < 150); content %6.0fk points",
                    document.name, shown ? "" : "NOT", openMs, opening, scrolling, after.resident - before.resident,
                    height / 1000);
        if (native) std::printf(", at most %d blocks made", mostBlocks);
        std::printf("\n");
        std::fflush(stdout);
        delete scroller;
    }
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    RichTextPool::setUpWebEngine();
    QGuiApplication app(argc, argv);
    registerBundledFonts();
    const bool memoryOnly = app.arguments().contains(QStringLiteral("--memory"));
    const bool longOnly = app.arguments().contains(QStringLiteral("--long-documents"));
    const int runs = argc > 1 && !memoryOnly && !longOnly ? std::max(3, std::atoi(argv[1])) : 7;

    // The memory comes first, in a process of its own, while this one has no
    // web engine running: files a second engine maps would pass for shared.
    if (!memoryOnly && !longOnly) {
        std::printf("memory of the window (a fresh process):\n");
        std::fflush(stdout);
        QProcess memory;
        memory.setProcessChannelMode(QProcess::ForwardedChannels);
        memory.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory")});
        memory.waitForFinished(300000);
        if (memory.exitCode() != 0) return memory.exitCode();
    }

    Bench bench;
    // As in the program: the pool loads its spare pages while the window shows.
    RichTextPool::of(&bench.engine)->warmUp();
    idle(3000);
    if (memoryOnly) {
        memoryWithViews(bench);
        return 0;
    }
    if (!longOnly) {
        clickToSettled(bench, runs);
        longRender(bench, runs);
    }
    longDocuments(bench);
    return 0;
}
