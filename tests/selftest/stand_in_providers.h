#pragma once
// The AI providers a self-test run of the program can reach: a loopback
// OpenAI-compatible server of the test, or a stand-in `claude` tool on the
// program's PATH. Either is written into the program's preferences as its
// only provider ("providers.v1"). Both answer every request with the same
// text, whose JSON (when it is JSON) serves every answer schema at once.
#include "../ai/fake_http_server.h"
#include "../ai/script_helpers.h"
#include "ai/ai_types.h"
#include "ai/router.h"
#include "program_run.h"

#include <QJsonArray>

inline constexpr qint64 kPromptTokens = 120;
inline constexpr qint64 kAnswerTokens = 80;

inline ModelConfig standInModel(const QString& name) {
    ModelConfig m;
    m.name = name;
    m.label = QStringLiteral("Test model");
    m.quality = 9.5;
    m.latency = 1;
    return m;
}

inline void configureOnlyProvider(const ProgramHome& home, const ProviderConfig& provider) {
    home.settings()->setValue(QString::fromLatin1(AIRouter::kProvidersKey),
                              QString::fromUtf8(encodeProviderList({provider})));
}

// The loopback server, speaking the chat-completions protocol.
class LoopbackProvider {
public:
    explicit LoopbackProvider(const QString& answer) { setAnswer(answer); }

    void setAnswer(const QString& answer) {
        const QJsonObject message{{"role", "assistant"}, {"content", answer}};
        // The same body serves the status check ("/models") and every completion.
        m_server.setDefaultReply(FakeHttpServer::Reply::json(QJsonObject{
            {"data", QJsonArray{QJsonObject{{"id", "test-model"}}}},
            {"choices", QJsonArray{QJsonObject{{"index", 0}, {"message", message}, {"finish_reason", "stop"}}}},
            {"usage", QJsonObject{{"prompt_tokens", kPromptTokens}, {"completion_tokens", kAnswerTokens}}}}));
    }

    ProviderConfig config() const {
        ProviderConfig p;
        p.id = QStringLiteral("loopback");
        p.kind = ProviderKind::openAICompatible;
        p.name = QStringLiteral("Loopback");
        p.baseURL = m_server.baseURL(QStringLiteral("/v1"));
        p.models = {standInModel(QStringLiteral("test-model"))};
        return p;
    }

    // The completion requests received, in order.
    QList<QJsonObject> completions() const {
        QList<QJsonObject> out;
        for (const auto& r : m_server.requests())
            if (r.path.endsWith(QLatin1String("/chat/completions"))) out << r.json();
        return out;
    }

private:
    FakeHttpServer m_server;
};

// A stand-in `claude` on the program's PATH, logged in, answering with the
// text in "claude-answer.txt" of the home as Claude Code's result line.
inline ProviderConfig installStandInClaude(const ProgramHome& home, const QString& answer) {
    QFile marker(home.path(".claude.json"));
    marker.open(QIODevice::WriteOnly);
    marker.write("{}");
    marker.close();
    const QJsonObject result{{"type", "result"},
                             {"result", answer},
                             {"usage", QJsonObject{{"input_tokens", kPromptTokens}, {"output_tokens", kAnswerTokens}}},
                             {"duration_ms", 5}};
    QFile reply(home.path("claude-answer.txt"));
    reply.open(QIODevice::WriteOnly);
    reply.write(QJsonDocument(result).toJson(QJsonDocument::Compact) + '\n');
    reply.close();
    writeScript(home.binFolder(), QStringLiteral("claude"),
                QStringLiteral("if [ \"$1\" = --version ]; then echo '2.0.0 (Claude Code)'; exit 0; fi\n"
                               "cat > /dev/null\n"
                               "cat \"$HOME/claude-answer.txt\"\n"));
    ProviderConfig p;
    p.id = QStringLiteral("claude-sub");
    p.kind = ProviderKind::claudeCode;
    p.name = QStringLiteral("Claude (subscription)");
    p.models = {standInModel(QStringLiteral("haiku"))};
    return p;
}
