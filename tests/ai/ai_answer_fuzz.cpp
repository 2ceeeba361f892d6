// Fuzzing entry for the readers of AI answers: the loose JSON reader, the
// three HTTP back-ends' reply readers and the Claude Code output reader. The
// first byte picks the reader and whether the request asked for JSON; the
// rest is the answer. A reader either gives a response or throws AIError.
#include "../fuzz/fuzz_support.h"
#include "ai/ai_types.h"
#include "ai/cli_providers.h"
#include "ai/http_providers.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>

namespace {

AIResponse read(uint8_t selector, const QByteArray& answer, const AIRequest& request)
{
    const ModelConfig model{QStringLiteral("m"), QStringLiteral("M"), 8, 3, 15, true, 1, true};
    const QJsonObject reply = QJsonDocument::fromJson(answer).object();
    switch (selector % 4) {
    case 0: return AnthropicAPIProvider::readReply(reply, request, model);
    case 1: return OpenAICompatibleProvider::readReply(reply, request, model);
    case 2: return GeminiAPIProvider::readReply(reply, request, model);
    default:
        return ClaudeCodeProvider::readOutput(QString::fromUtf8(answer), QString(), 0, request, 5);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzzing::ensureApplication("ai_answer_fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray answer = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString text = QString::fromUtf8(answer);

    // The loose reader finds JSON inside any text, or nothing.
    if (const std::optional<QJsonValue> loose = parseJSONLoosely(text)) {
        if (!loose->isObject() && !loose->isArray())
            Fuzzing::fault("AI answer", "the loose reader gave a value that is neither an object nor an array");
    }

    AIRequest request;
    request.task = AITask::mapConcepts;
    if (data[0] & 0x80)
        request.schema = QStringLiteral(R"({"type":"object"})");
    try {
        const AIResponse response = read(data[0], answer, request);
        if (data[0] % 4 < 3 && !request.schema && response.json)
            Fuzzing::fault("AI answer", "JSON read from an answer that was not asked for it");
    } catch (const AIError& error) {
        if (error.errorDescription().isEmpty())
            Fuzzing::fault("AI answer", "an error without a message");
    }
    return 0;
}
