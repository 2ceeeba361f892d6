// What the AI router itself costs per call on the large library
// (`./build/bench/router-bench [runs]`): a call through the router to a
// back-end that answers at once, against that back-end's own time, on the
// library at 25 %, 100 % and 200 % of its size (goal: the router's part at
// most 2 ms per call, and flat in the library's size). Each call is a new
// request (no answer from the cache), ranked, answered and written to the
// usage log, as in the program.
#include "large_library.h"

#include "ai/router.h"
#include "model/ai_records.h"
#include "model/app_settings.h"
#include "model/model_context.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>

namespace {

// Answers every request at once; counts the time spent answering.
class InstantProvider : public AIProvider {
public:
    InstantProvider(ProviderConfig config, double* spentMs) : m_config(std::move(config)), m_spentMs(spentMs) {}
    const ProviderConfig& config() const override { return m_config; }
    QCoro::Task<ProviderStatus> status() const override { co_return ProviderStatus{true, QStringLiteral("ready"), true}; }
    QCoro::Task<AIResponse> complete(AIRequest, ModelConfig model) const override {
        QElapsedTimer timer;
        timer.start();
        AIResponse response;
        response.text = QStringLiteral("An answer.");
        response.providerID = m_config.id;
        response.model = model.name;
        response.inputTokens = 400;
        response.outputTokens = 300;
        response.costUSD = 0.001;
        *m_spentMs += timer.nsecsElapsed() / 1e6;
        co_return response;
    }

private:
    ProviderConfig m_config;
    double* m_spentMs;
};

QCoro::Task<> call(AIRouter& router, int n, bool& done) {
    AIRequest request;
    request.task = AITask::explain;
    request.prompt = QStringLiteral("Explain concept number %1.").arg(n);
    try {
        co_await router.run(request);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The call failed: %s\n", error.what());
        std::exit(1);
    }
    done = true;
}

struct Figures {
    QList<double> routerMs;
};

Figures measure(const QString& storePath, const QString& defaultsPath, int runs) {
    auto store = ModelContext::open(storePath);
    // The library's usage log spends more than the default monthly limit.
    store->currentSettings()->setMonthlyCostLimitUSD(1e6);
    store->save();
    double transportMs = 0;
    AIRouter router(std::make_unique<QSettings>(defaultsPath, QSettings::IniFormat));
    router.setProviderFactory([&transportMs](const ProviderConfig& config) -> std::unique_ptr<AIProvider> {
        return std::make_unique<InstantProvider>(config, &transportMs);
    });
    router.setContainer(store.get());
    ModelConfig model{QStringLiteral("sonnet"), QStringLiteral("Sonnet"), 9, 3, 15, false, 2, true};
    router.setProviders({ProviderConfig{QStringLiteral("claude"), ProviderKind::anthropicAPI, QStringLiteral("Claude"),
                                        true, QString(), {model}, QString()}});
    Figures f;
    // The first call reads the statuses; it is not counted.
    for (int n = 0; n <= runs; ++n) {
        transportMs = 0;
        bool done = false;
        QElapsedTimer timer;
        timer.start();
        auto task = call(router, n, done);
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        const double ms = timer.nsecsElapsed() / 1e6 - transportMs;
        if (n > 0) f.routerMs << ms;
    }
    return f;
}

void report(double scale, QList<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("  library at %3.0f%%: router per call %7.2f / %7.2f / %7.2f ms (min / median / max, %lld calls; goal <= 2 ms)\n",
                scale * 100, ms.first(), ms.at(ms.size() / 2), ms.last(), static_cast<long long>(ms.size()));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(5, std::atoi(argv[1])) : 40;
    std::printf("router-bench: time in the router per call, the back-end's own time taken off\n");
    for (const double scale : {0.25, 1.0, 2.0}) {
        QTemporaryDir dir;
        const bench::Library library = bench::writeLibrary(dir.path(), scale);
        report(scale, measure(library.path, dir.filePath(QStringLiteral("defaults.ini")), runs).routerMs);
    }
    return 0;
}
