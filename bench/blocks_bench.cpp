// From "Submit" on a question graded on this computer to the grade view on
// screen: the time spent on the GUI thread (Submit itself, then the polish
// and sync of the frame that shows the grade; goal: under one frame, 16 ms)
// and the time until that frame is painted. Run by hand under a display:
// `xvfb-run -a ./build/bench/blocks-bench [runs]`. The store is a real file.
#include "design/fonts.h"
#include "model/model_context.h"
#include "model/question.h"
#include "model/study_session.h"
#include "shell/app_state.h"
#include "shell/screen_context.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>

namespace {

bool waitFor(const std::function<bool()>& done, int limitMs = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

void print(const char* what, QList<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s min %6.2f  median %6.2f  max %6.2f ms\n", what, ms.first(), ms[ms.size() / 2], ms.last());
}

const char* kWindow = R"(
import QtQuick
import Tolvi.Screens.Blocks
import Tolvi.Shell
Window {
    id: window
    required property ScreenContext ctx
    property double questionID: 0
    readonly property Item card: loader.item
    width: 1280; height: 820; visible: true
    Loader {
        id: loader
        x: 32; y: 28; width: 780
        active: window.questionID > 0
        sourceComponent: QuestionCard { context: window.ctx; questionID: window.questionID; width: 780 }
    }
}
)";

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    registerBundledFonts();
    const int runs = argc > 1 ? std::max(3, QByteArray(argv[1]).toInt()) : 30;

    QTemporaryDir dir;
    std::unique_ptr<ModelContext> store = ModelContext::open(dir.filePath(QStringLiteral("study.store")));
    AppState state;
    ScreenContext context(store.get(), &state, nullptr);
    auto* session = store->insert(new StudySession());
    auto* block = store->insert(new StudyBlock(BlockType::quiz, 0, 10));
    block->setSession(session);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(kWindow, QUrl(QStringLiteral("blocks-bench.qml")));
    if (component.isError()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    std::unique_ptr<QObject> root(
        component.createWithInitialProperties({{QStringLiteral("ctx"), QVariant::fromValue(&context)}}));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }

    QElapsedTimer clock;
    clock.start();
    // The render thread writes the last two.
    std::atomic<double> animated = 0, synced = 0, swapped = 0;
    QObject::connect(window, &QQuickWindow::afterAnimating, &app, [&] { animated = double(clock.nsecsElapsed()) / 1e6; });
    QObject::connect(window, &QQuickWindow::afterSynchronizing, window, [&] { synced = double(clock.nsecsElapsed()) / 1e6; },
                     Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { swapped = double(clock.nsecsElapsed()) / 1e6; },
                     Qt::DirectConnection);

    QList<double> guiWork, painted;
    for (int run = 0; run < runs; ++run) {
        auto* q = store->insert(new Question(QuestionType::multipleChoice,
                                             QStringLiteral("Which matrix has the eigenvalue 2?"), run));
        q->setOptions({QStringLiteral("The zero matrix"), QStringLiteral("2 times the identity"),
                       QStringLiteral("The identity"), QStringLiteral("A nilpotent matrix")});
        q->setAnswer({QStringLiteral("2 times the identity")});
        q->setExplanation(QStringLiteral("A multiple of the identity has that multiple as its one eigenvalue."));
        q->setBlock(block);
        store->save();
        window->setProperty("questionID", double(q->persistentID()));
        QObject* card = nullptr;
        waitFor([&] { return (card = window->property("card").value<QQuickItem*>()) != nullptr; });
        QObject* model = card->property("model").value<QObject*>();
        QMetaObject::invokeMethod(model, "chooseOption", Q_ARG(int, 1));
        // Settle: the card and its option rows drawn.
        const double before = swapped.load();
        waitFor([&] { return swapped > before; });
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

        const double start = double(clock.nsecsElapsed()) / 1e6;
        QMetaObject::invokeMethod(model, "submit");
        const double submitted = double(clock.nsecsElapsed()) / 1e6;
        const double frameBefore = swapped.load();
        waitFor([&] { return swapped > frameBefore && synced > submitted; });
        if (!model->property("graded").toBool()) {
            std::fprintf(stderr, "the answer was not graded\n");
            return 1;
        }
        guiWork << (submitted - start) + std::max(0.0, synced.load() - std::max(animated.load(), submitted));
        painted << swapped.load() - start;
        window->setProperty("questionID", 0.0);
        waitFor([&] { return window->property("card").value<QQuickItem*>() == nullptr; });
    }
    std::printf("Submit to grade view, %d runs\n", runs);
    print("GUI-thread work (goal < 16 ms)", guiWork);
    print("Submit to the grade view painted", painted);
    return 0;
}
