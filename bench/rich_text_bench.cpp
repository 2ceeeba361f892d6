// Time from the render call to the page's "height" report for a long answer
// (about 2,000 words with 20 formulas) in the rich-text view, after the page
// has loaded once. Run by hand under a display: `./build/bench/rich-text-bench [runs]`
// (as root: QTWEBENGINE_DISABLE_SANDBOX=1; without a display: xvfb-run -a).
#include "design/rich_text_bridge.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick>

#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(Tolvi_DesignPlugin)

namespace {

const QStringList kFormulas = {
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

// 20 paragraphs of about 100 words, each with one formula; `extra` short
// lines at the end make every run's height differ.
QString longAnswer(int extra) {
    const QString words = QStringLiteral(
        "The derivative measures how a quantity changes when its input moves a little, and the integral adds "
        "up many small pieces into a whole. ");
    QString text = QStringLiteral("# A long explanation\n\n");
    for (int p = 0; p < 20; ++p) {
        text += QStringLiteral("**Step %1.** ").arg(p + 1) + words.repeated(3) + kFormulas[p % kFormulas.size()] +
                QStringLiteral(" which we check with an example. ") + words + QStringLiteral("\n\n");
    }
    for (int i = 0; i < extra; ++i)
        text += QStringLiteral("- note %1\n").arg(i + 1);
    return text;
}

// Runs the event loop until `done` holds or 20 seconds pass.
bool waitFor(const std::function<bool()> &done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

} // namespace

int main(int argc, char **argv) {
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(5, std::atoi(argv[1])) : 7;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Tolvi.Design\nRichText { width: 760 }",
                      QUrl(QStringLiteral("qrc:/bench/RichTextBench.qml")));
    auto *view = qobject_cast<QQuickItem *>(component.create());
    if (!view) {
        std::fprintf(stderr, "The rich-text view could not be made: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    QQuickWindow window;
    window.resize(800, 900);
    view->setParentItem(window.contentItem());
    window.show();
    auto *bridge = view->findChild<RichTextBridge *>(QStringLiteral("bridge"));

    QElapsedTimer load;
    load.start();
    if (!waitFor([&] { return bridge->ready(); })) {
        std::fprintf(stderr, "The page never said ready.\n");
        return 1;
    }
    std::printf("page load to \"ready\": %lld ms\n", static_cast<long long>(load.elapsed()));

    QList<double> times;
    for (int run = 0; run <= runs; ++run) {
        bool reported = false;
        const auto connection =
            QObject::connect(bridge, &RichTextBridge::contentHeightChanged, [&] { reported = true; });
        QElapsedTimer timer;
        timer.start();
        view->setProperty("text", longAnswer(run + 1));
        const bool ok = waitFor([&] { return reported; });
        const double ms = timer.nsecsElapsed() / 1e6;
        QObject::disconnect(connection);
        if (!ok) {
            std::fprintf(stderr, "Run %d: no height was reported.\n", run);
            return 1;
        }
        if (run == 0)
            std::printf("first render to \"height\": %.1f ms\n", ms);
        else
            times << ms;
    }
    std::sort(times.begin(), times.end());
    std::printf("render to \"height\", 2,000 words and 20 formulas, %lld runs: min %.1f ms, median %.1f ms, "
                "max %.1f ms (goal: under 150 ms)\n",
                static_cast<long long>(times.size()), times.first(), times[times.size() / 2], times.last());
    return 0;
}
