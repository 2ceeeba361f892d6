// Two block views from the student's action to the frame that shows its
// outcome: the time spent on the GUI thread (the action itself, then the
// polish and sync of that frame; goal: under one frame, 16 ms) and the time
// until the frame is painted.
// - "Submit" on a question graded on this computer, to its grade view, in a
//   store file of its own;
// - a rating key in the flashcard block, to the next card, on the large
//   library (bench/large_library.h), every rating saved before the frame.
// Run by hand under a display: `xvfb-run -a ./build/bench/blocks-bench [runs] [ratings]`.
#include "large_library.h"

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
#include <QTest>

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

void idle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void print(const char* what, QList<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s min %6.2f  median %6.2f  max %6.2f ms\n", what, ms.first(), ms[ms.size() / 2], ms.last());
}

// The moments of a window's frames on one clock (the render thread writes
// the last two).
class FrameClock {
public:
    explicit FrameClock(QQuickWindow* window) {
        m_clock.start();
        QObject::connect(window, &QQuickWindow::afterAnimating, window, [this] { m_animated = now(); });
        QObject::connect(window, &QQuickWindow::afterSynchronizing, window, [this] { m_synced = now(); },
                         Qt::DirectConnection);
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] { m_swapped = now(); },
                         Qt::DirectConnection);
    }
    double now() const { return double(m_clock.nsecsElapsed()) / 1e6; }
    double swapped() const { return m_swapped; }
    // Waits until a frame after `action` was painted.
    bool waitForFrameAfter(double before, double action) const {
        return waitFor([&] { return m_swapped > before && m_synced > action; });
    }
    // GUI-thread time of an action from `start` to `handled`, and of the
    // polish and sync of the frame after it.
    double guiWork(double start, double handled) const {
        return (handled - start) + std::max(0.0, m_synced.load() - std::max(m_animated.load(), handled));
    }

private:
    QElapsedTimer m_clock;
    std::atomic<double> m_animated = 0, m_synced = 0, m_swapped = 0;
};

std::unique_ptr<QObject> makeWindow(QQmlEngine& engine, const char* qml, const QVariantMap& properties) {
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("blocks-bench.qml")));
    std::unique_ptr<QObject> root(component.createWithInitialProperties(properties));
    if (!qobject_cast<QQuickWindow*>(root.get())) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    return root;
}

const char* kCardWindow = R"(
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

int submitToGrade(QQmlEngine& engine, int runs) {
    QTemporaryDir dir;
    std::unique_ptr<ModelContext> store = ModelContext::open(dir.filePath(QStringLiteral("study.store")));
    AppState state;
    ScreenContext context(store.get(), &state, nullptr);
    auto* session = store->insert(new StudySession());
    auto* block = store->insert(new StudyBlock(BlockType::quiz, 0, 10));
    block->setSession(session);

    std::unique_ptr<QObject> root = makeWindow(engine, kCardWindow, {{QStringLiteral("ctx"), QVariant::fromValue(&context)}});
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) return 1;
    FrameClock frames(window);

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
        const double shown = frames.swapped();
        waitFor([&] { return frames.swapped() > shown; });
        idle(100);

        const double start = frames.now();
        QMetaObject::invokeMethod(model, "submit");
        const double submitted = frames.now();
        const double frameBefore = frames.swapped();
        frames.waitForFrameAfter(frameBefore, submitted);
        if (!model->property("graded").toBool()) {
            std::fprintf(stderr, "the answer was not graded\n");
            return 1;
        }
        guiWork << frames.guiWork(start, submitted);
        painted << frames.swapped() - start;
        window->setProperty("questionID", 0.0);
        waitFor([&] { return window->property("card").value<QQuickItem*>() == nullptr; });
    }
    std::printf("Submit to grade view, %d runs\n", runs);
    print("GUI-thread work (goal < 16 ms)", guiWork);
    print("Submit to the grade view painted", painted);
    return 0;
}

const char* kFlashcardWindow = R"(
import QtQuick
import Tolvi.Screens.Blocks
import Tolvi.Shell
Window {
    id: window
    required property ScreenContext ctx
    required property double blockID
    readonly property FlashcardBlockModel model: cards.model
    width: 1280; height: 820; visible: true
    FlashcardBlockView { id: cards; anchors.fill: parent; context: window.ctx; blockID: window.blockID }
}
)";

int ratingToNextCard(QQmlEngine& engine, int ratings) {
    QTemporaryDir dir;
    const bench::Library library = bench::writeLibrary(dir.path(), 1.0);
    std::unique_ptr<ModelContext> store = ModelContext::open(library.path);
    AppState state;
    ScreenContext context(store.get(), &state, nullptr);
    // A block without concepts reviews the due cards of the whole library.
    auto* session = store->insert(new StudySession());
    auto* block = store->insert(new StudyBlock(BlockType::flashcards, 0, ratings / 3 + 1));
    block->setSession(session);
    store->save();

    std::unique_ptr<QObject> root = makeWindow(engine, kFlashcardWindow,
                                               {{QStringLiteral("ctx"), QVariant::fromValue(&context)},
                                                {QStringLiteral("blockID"), double(block->persistentID())}});
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) return 1;
    FrameClock frames(window);
    // The rating keys are the window's shortcuts: it must have the keyboard.
    window->requestActivate();
    if (!waitFor([&] { return window->isActive(); })) {
        std::fprintf(stderr, "the window did not become active\n");
        return 1;
    }
    auto* model = root->property("model").value<QObject*>();
    waitFor([&] { return model->property("loaded").toBool(); });
    std::printf("the block's queue: %d cards\n", model->property("left").toInt());
    if (!model->property("hasCard").toBool()) {
        std::fprintf(stderr, "no card to rate\n");
        return 1;
    }

    QList<double> guiWork, painted;
    for (int run = 0; run < ratings; ++run) {
        QMetaObject::invokeMethod(model, "showAnswer");
        const double shown = frames.swapped();
        waitFor([&] { return frames.swapped() > shown; });
        idle(30);

        // "Good" takes the card out; near the end "again" keeps the queue going.
        const int left = model->property("left").toInt();
        const double frameBefore = frames.swapped();
        const double start = frames.now();
        QTest::keyClick(window, left > 5 ? Qt::Key_3 : Qt::Key_1);
        const double handled = frames.now();
        frames.waitForFrameAfter(frameBefore, handled);
        if (model->property("reviewed").toInt() != run + 1 || store->hasChanges()) {
            std::fprintf(stderr, "rating %d was not %s\n", run + 1, store->hasChanges() ? "saved" : "taken");
            return 1;
        }
        guiWork << frames.guiWork(start, handled);
        painted << frames.swapped() - start;
    }
    std::printf("Rating key to the next card, %d ratings on the large library\n", ratings);
    print("GUI-thread work, rating saved (goal < 16 ms)", guiWork);
    print("Rating key to the next card painted", painted);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    registerBundledFonts();
    const int runs = argc > 1 ? std::max(3, QByteArray(argv[1]).toInt()) : 30;
    const int ratings = argc > 2 ? std::max(3, QByteArray(argv[2]).toInt()) : 200;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    if (const int failed = submitToGrade(engine, runs)) return failed;
    return ratingToNextCard(engine, ratings);
}
