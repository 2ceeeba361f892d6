// Window benchmark: what opening the window costs (run under a display, e.g.
// `xvfb-run -a ./build/bench/window-bench`).
//
// 1. Cold start: from the start of the process to the first painted frame of
//    the window on the demo library (goal: under 1 s).
// 2. Resident memory once the window shows one rich-text view, a generated
//    document with formulas (so the web view draws it) open in the Library's
//    viewer, measured when the view has drawn it (goal: under 250 MB).
//
// With `--long-name` the first demo subject is named by 5 MB of "N" (a name
// stored before names had a limit), which the sidebar, the Library and the
// subject's rows all show: the figures should stay where they are without it.
//
// The program's own start-up and window code runs here as it does in
// tolvi-study, in a private home so nothing of the user's is read or written.
#include "private_home.h"
#include "quick_items.h"
#include "app/app_shell.h"
#include "app/app_window.h"
#include "app/startup.h"
#include "design/fonts.h"
#include "model/generated.h"
#include "model/record_list_model.h"
#include "model/model_context.h"
#include "model/subject.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {
// Milliseconds since this process started (from /proc).
double msSinceProcessStart() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray text = stat.readAll();
    // Fields after the command name (which may hold spaces), counted from field 3.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double residentMB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}
void addDocument(ModelContext& store) {
    auto* doc = store.insert(new GeneratedDoc(GeneratedKind::summary, QStringLiteral("Eigenvalues in one page"),
                                              QStringLiteral("# Eigenvalues\n\nFor a square matrix $A$, a vector "
                                                             "$\\mathbf{v} \\neq 0$ with $A\\mathbf{v} = \\lambda\\mathbf{v}$.\n\n"
                                                             "$$\\det(A - \\lambda I) = 0$$\n\n"
                                                             "- $\\operatorname{tr} A = \\sum_i \\lambda_i$\n"
                                                             "- $\\det A = \\prod_i \\lambda_i$\n")));
    store.save();
    Q_UNUSED(doc);
}
} // namespace

int main(int argc, char** argv) {
    const bench::PrivateHome home;
    QApplication app(argc, argv);
    Startup::setApplicationIdentity();
    const QStringList arguments{QStringLiteral("window-bench"), QStringLiteral("--demo")};
    registerBundledFonts();
    QSettings userDefaults;
    Startup::Started started = Startup::start(arguments, userDefaults);
    if (started.exitCode) return *started.exitCode;
    addDocument(*started.store);
    if (app.arguments().contains(QStringLiteral("--long-name"))) {
        started.store->first<Subject>()->setName(QString(5 * 1024 * 1024, QLatin1Char('N')));
        started.store->save();
        std::printf("the first subject is named by 5 MB of \"N\"\n");
    }

    QQmlApplicationEngine engine;
    if (!AppWindow::open(engine, *started.store, arguments)) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    auto* shell = engine.findChild<AppShell*>();
    if (!window || !shell) return 1;

    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [&] {
            std::printf("cold start to first painted frame   %7.0f ms   (goal < 1000 ms)\n", msSinceProcessStart());
            std::fflush(stdout);
            shell->state()->go(RoutePage::Library);
            // The Library page is made at once; its model opens the newest document.
            QObject* page = bench::findItem(window->contentItem(), QStringLiteral("libraryPage"));
            auto* model = page ? page->property("model").value<QObject*>() : nullptr;
            auto* documents = model ? model->property("documents").value<QAbstractItemModel*>() : nullptr;
            if (!documents) {
                std::fputs("the Library page did not open\n", stderr);
                QCoreApplication::exit(1);
                return;
            }
            const qint64 first = documents->index(0, 0).data(RecordListModel::kIDRole).toLongLong();
            QMetaObject::invokeMethod(model, "open", Q_ARG(qint64, first));
            // Measured once the viewer's rich text is drawn by the web view (or has
            // failed, which is said), at most 20 s after it opened.
            auto* poll = new QTimer(&app);
            auto* waited = new QElapsedTimer;
            waited->start();
            QObject::connect(poll, &QTimer::timeout, &app, [window, poll, waited] {
                QList<QObject*> bridges;
                bench::findHeld(window->contentItem(), QStringLiteral("bridge"), bridges);
                bool drawn = !bridges.isEmpty(), failed = false;
                for (QObject* bridge : bridges) {
                    drawn = drawn && bridge->property("drawn").toBool();
                    failed = failed || bridge->property("failed").toBool();
                }
                if (!drawn && !failed && waited->elapsed() < 20000) return;
                poll->stop();
                QTimer::singleShot(500, qApp, [drawn, failed] {
                    std::printf("resident memory, one rich-text view %7.1f MB   (goal < 250 MB)%s\n", residentMB(),
                                drawn ? "" : failed ? "   (the view could not draw its formulas)" : "   (not drawn in 20 s)");
                    QCoreApplication::quit();
                });
            });
            poll->start(50);
        },
        Qt::SingleShotConnection);
    return app.exec();
}
