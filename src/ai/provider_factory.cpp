/*
 * Maps a configuration's kind to a newly made back-end that the caller owns.
 */
#include "ai/ai_provider.h"
#include "ai/cli_providers.h"
#include "ai/http_providers.h"
#include "ai/oru_provider.h"

std::unique_ptr<AIProvider> makeProvider(const ProviderConfig& config)
{
    switch (config.kind) {
    case ProviderKind::claudeCode:
        return std::make_unique<ClaudeCodeProvider>(config);
    case ProviderKind::codexCLI:
        return std::make_unique<CodexProvider>(config);
    case ProviderKind::geminiCLI:
        return std::make_unique<GeminiCLIProvider>(config);
    case ProviderKind::anthropicAPI:
        return std::make_unique<AnthropicAPIProvider>(config);
    case ProviderKind::openAICompatible:
        return std::make_unique<OpenAICompatibleProvider>(config);
    case ProviderKind::geminiAPI:
        return std::make_unique<GeminiAPIProvider>(config);
    case ProviderKind::oru:
        return std::make_unique<OruProvider>(config);
    }
    // Reached only when kind holds a value outside the cases above, so callers can get null.
    // Without a default label, compilers can warn when a new kind lacks a case.
    return nullptr;
}
