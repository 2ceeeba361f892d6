#pragma once
// The interface every AI back-end answers through. A back-end holds only its
// provider configuration; the router makes a fresh one for each use.
#include "ai/ai_types.h"

#include <QCoro/QCoroTask>

#include <memory>

class AIProvider {
public:
    virtual ~AIProvider() = default;

    // The configuration the back-end was made from.
    virtual const ProviderConfig& config() const = 0;
    // The provider's live state; never throws.
    virtual QCoro::Task<ProviderStatus> status() const = 0;
    // Answers one request with the model the router chose. Throws AIError, or
    // the platform's SystemError passed on unchanged.
    virtual QCoro::Task<AIResponse> complete(AIRequest request, ModelConfig model) const = 0;
};

// The back-end that serves a configuration of the given kind.
std::unique_ptr<AIProvider> makeProvider(const ProviderConfig& config);
