#pragma once
// The three back-ends that reach an HTTP API with a key from the keyring:
// the Anthropic Messages API, OpenAI-compatible chat-completions servers
// (paid or local) and the Gemini API.
#include "ai/ai_provider.h"

#include <QJsonObject>

class AnthropicAPIProvider : public AIProvider {
public:
    explicit AnthropicAPIProvider(ProviderConfig config) : m_config(std::move(config)) {}
    const ProviderConfig& config() const override { return m_config; }
    QCoro::Task<ProviderStatus> status() const override;
    QCoro::Task<AIResponse> complete(AIRequest request, ModelConfig model) const override;

    // "max_tokens" of a task when the request names none.
    static qint64 defaultMaxTokens(AITask task);
    static QJsonObject body(const AIRequest& request, const ModelConfig& model);
    static AIResponse readReply(const QJsonObject& reply, const AIRequest& request, const ModelConfig& model);
    // The public endpoint used when the configured base URL is empty; tests
    // may point it elsewhere (an empty text restores the public one).
    static QString publicEndpoint();
    static void setPublicEndpoint(const QString& origin);

private:
    ProviderConfig m_config;
};

class OpenAICompatibleProvider : public AIProvider {
public:
    explicit OpenAICompatibleProvider(ProviderConfig config) : m_config(std::move(config)) {}
    const ProviderConfig& config() const override { return m_config; }
    QCoro::Task<ProviderStatus> status() const override;
    QCoro::Task<AIResponse> complete(AIRequest request, ModelConfig model) const override;

    // A server on this computer: the base URL's host is localhost or a
    // loopback address.
    bool isLocal() const;
    static QJsonObject body(const AIRequest& request, const ModelConfig& model);
    static AIResponse readReply(const QJsonObject& reply, const AIRequest& request, const ModelConfig& model);

private:
    ProviderConfig m_config;
};

class GeminiAPIProvider : public AIProvider {
public:
    explicit GeminiAPIProvider(ProviderConfig config) : m_config(std::move(config)) {}
    const ProviderConfig& config() const override { return m_config; }
    QCoro::Task<ProviderStatus> status() const override;
    QCoro::Task<AIResponse> complete(AIRequest request, ModelConfig model) const override;

    static QJsonObject body(const AIRequest& request);
    static AIResponse readReply(const QJsonObject& reply, const AIRequest& request, const ModelConfig& model);
    // The public Gemini API origin; tests may point it elsewhere.
    static QString publicEndpoint();
    static void setPublicEndpoint(const QString& origin);

private:
    ProviderConfig m_config;
};

// The status of a provider that needs a saved key: ready with
// "Key saved in keyring", else "Paste an API key".
QCoro::Task<ProviderStatus> keyStatus(ProviderConfig config);
