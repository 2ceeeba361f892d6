#pragma once
// The three back-ends that run a command-line tool on the student's own
// subscription: Claude Code, Codex CLI and Gemini CLI.
#include "ai/ai_provider.h"

#include <QJsonValue>

// The time limits of a completion (600 s) and of the version check (15 s);
// tests shorten them. Non-positive values restore the defaults.
void setCommandLineTimeouts(double completionSeconds, double versionSeconds);

class ClaudeCodeProvider : public AIProvider {
public:
    explicit ClaudeCodeProvider(ProviderConfig config) : m_config(std::move(config)) {}
    const ProviderConfig& config() const override { return m_config; }
    QCoro::Task<ProviderStatus> status() const override;
    QCoro::Task<AIResponse> complete(AIRequest request, ModelConfig model) const override;

    // The tool's arguments for one request.
    static QStringList arguments(const AIRequest& request, const ModelConfig& model);
    // Reads the tool's output lines into a response; throws AIError.
    static AIResponse readOutput(const QString& stdoutText, const QString& stderrText, int status,
                                 const AIRequest& request, qint64 elapsedMs);

private:
    ProviderConfig m_config;
};

class CodexProvider : public AIProvider {
public:
    explicit CodexProvider(ProviderConfig config) : m_config(std::move(config)) {}
    const ProviderConfig& config() const override { return m_config; }
    QCoro::Task<ProviderStatus> status() const override;
    QCoro::Task<AIResponse> complete(AIRequest request, ModelConfig model) const override;

    // The files of one run in the tools' folder, under fresh names: the last
    // message the tool writes and, for a schema request, the answer schema.
    // Both are removed when the value goes, whatever happened.
    struct RunFiles {
        RunFiles(const QString& folder, bool withSchema);
        ~RunFiles();
        RunFiles(const RunFiles&) = delete;
        RunFiles& operator=(const RunFiles&) = delete;

        QString lastMessage;
        std::optional<QString> schema;
    };

    // The tool's arguments for one request.
    static QStringList arguments(const AIRequest& request, const ModelConfig& model, const RunFiles& files);
    // Reads the tool's last message and output lines into a response, priced
    // at the model's rates; throws AIError::process with the output's tail
    // when there is no last message.
    static AIResponse readOutput(const QString& lastMessage, const QString& stdoutText, const QString& stderrText,
                                 const AIRequest& request, const ModelConfig& model, qint64 elapsedMs);
    // Depth-first search for the first member named `key`.
    static std::optional<QJsonValue> findKey(const QJsonValue& value, const QString& key);

private:
    ProviderConfig m_config;
};

class GeminiCLIProvider : public AIProvider {
public:
    explicit GeminiCLIProvider(ProviderConfig config) : m_config(std::move(config)) {}
    const ProviderConfig& config() const override { return m_config; }
    QCoro::Task<ProviderStatus> status() const override;
    QCoro::Task<AIResponse> complete(AIRequest request, ModelConfig model) const override;

    // What the tool reads on standard input for one request.
    static QString standardInput(const AIRequest& request);

private:
    ProviderConfig m_config;
};
