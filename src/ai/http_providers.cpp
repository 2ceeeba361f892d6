/*
 * Talks to three HTTP chat services (Anthropic Messages, OpenAI-compatible servers and Gemini),
 * each with its own JSON shape, and turns every reply into the same AIResponse. A completion looks
 * up the saved key, stops with a not-logged-in error if a needed key is missing, builds the body,
 * posts it through send() and hands the reply to the provider's readReply(). Plain-text
 * OpenAI-compatible requests with a listener go through streamChat() instead, which gathers the
 * pieces and then uses the same readReply(). Body building and reply reading touch no network and
 * depend on their arguments, apart from the image files they load. The only state shared between
 * calls is the pair of replaceable endpoint origins.
 */
#include "ai/http_providers.h"

#include "ai/http_transport.h"
#include "ai/key_store.h"
#include "model/localization.h"

#include <QElapsedTimer>
#include <QJsonArray>

#include <functional>
#include <memory>

namespace {

// Shared by whole and streamed requests, so a long streamed answer gets no larger allowance than
// one that arrives in one piece.
constexpr double kRequestTimeout = 300;

// Indexed by taskIndex(), so the order here must follow the order of the tasks: inserting a task
// in the middle without inserting its entry here shifts the limit of every later task.
const qint64 kAnthropicMaxTokens[] = {1024, 12000, 2400, 2400, 2400, 2400, 2400, 4800, 1024,
                                      4800, 4800,  12000, 2400, 12000, 2400, 12000, 1024, 1024};

// Holds the replacement origin behind publicEndpoint() and setPublicEndpoint(). It returns a
// reference so the setter can assign through it; an empty value, the initial state, means the
// built-in address.
QString& anthropicEndpoint()
{
    static QString origin;
    return origin;
}
QString& geminiEndpoint()
{
    static QString origin;
    return origin;
}

// The schema of a request, when it parses.
std::optional<QJsonValue> parsedSchema(const AIRequest& request)
{
    // No schema and a schema that does not parse both come back empty, and the body builders then
    // leave the format section out. Such a request still counts as one that expects JSON when its
    // reply is read, because the readers test request.schema and not this result.
    if (!request.schema)
        return std::nullopt;
    return parseJSONLoosely(*request.schema);
}

// Parses the answer only when the request carried a schema, so a plain-text answer that happens to
// look like JSON leaves response.json empty. The raw text stays in response.text either way.
std::optional<QJsonValue> answerJSON(const AIRequest& request, const QString& text)
{
    if (!request.schema)
        return std::nullopt;
    return parseJSONLoosely(text);
}

// A reply that lacks the member carrying the answer: for a request that
// expects JSON, the error names the member instead of reporting an empty
// answer; otherwise the answer is simply empty.
void requireAnswerMember(bool present, const AIRequest& request, const QString& member)
{
    // Callers may go on after this returns with the member absent: without a schema nothing is
    // thrown, so the code that follows must cope with a missing member itself.
    if (!present && request.schema)
        throw AIError::badOutput(QStringLiteral("the reply has no %1.").arg(member));
}

// A reply's array member as its object elements.
QList<QJsonObject> objectsOf(const QJsonValue& value)
{
    QList<QJsonObject> objects;
    // toArray() gives an empty array for a missing or non-array value, so callers get an empty
    // list rather than an error. Elements that are not objects are dropped, which means the first
    // item of the result is the first object, not necessarily element 0 of the array.
    for (const QJsonValue& element : value.toArray()) {
        if (element.isObject())
            objects.append(element.toObject());
    }
    return objects;
}

// A local server's answer to the models list: absent when nothing answered.
ProviderStatus localServerStatus(std::optional<int> status, bool keySaved, const QString& baseURL)
{
    // An absent status must be handled first, since the comparisons below dereference it. Only 200
    // counts as running; another success code such as 204 falls through to the last line and is
    // reported with its number.
    if (!status)
        return ProviderStatus{false, localizedText("Local server isn't running at %1").arg(baseURL), true};
    if (*status == 200)
        return ProviderStatus{true, localizedText("Local server is running"), true};
    if (*status == 401 || *status == 403)
        return ProviderStatus{false,
                              keySaved ? localizedText("The server at %1 refused the saved key").arg(baseURL)
                                       : localizedText("The server at %1 needs an API key").arg(baseURL),
                              true};
    return ProviderStatus{false, localizedText("The server at %1 answered %2").arg(baseURL).arg(*status), true};
}

// The key's header, when a key is saved.
HTTPHeaders keyHeaders(const QString& key)
{
    // Without a key no header is sent at all, instead of a "Bearer " with nothing after it, so a
    // local server that needs no key sees a plain request.
    if (key.isEmpty())
        return {};
    return {{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + key}};
}

// Sends a body (with the key in its headers) and reads the reply, timing the call.
template<typename Reader>
QCoro::Task<AIResponse> send(QUrl url, HTTPHeaders headers, QJsonObject body, CancelToken cancel, Reader reader)
{
    // Comes before the post because the headers may already carry the key.
    requireSafeTransport(url);
    QElapsedTimer clock;
    clock.start();
    const QJsonObject reply =
        co_await postJSON(url, std::move(headers), std::move(body), kRequestTimeout, std::move(cancel));
    // The reader builds a fresh response, so the time is set after it runs. It covers the network
    // wait and the parsing, but not the key lookup or the encoding of images, which the callers
    // finish before send() starts.
    AIResponse response = reader(reply);
    response.milliseconds = clock.elapsed();
    co_return response;
}

} // namespace

// Looks only at the keyring and contacts no service, so a mistyped or revoked key still shows as
// saved; the refusal surfaces at the first completion.
QCoro::Task<ProviderStatus> keyStatus(ProviderConfig config)
{
    const QString key = co_await savedProviderKey(config.id);
    if (!key.isEmpty())
        co_return ProviderStatus{true, localizedText("Key saved in keyring"), true};
    co_return ProviderStatus{false, localizedText("Paste an API key"), true};
}

// ---------------------------------------------------------------------------
// Anthropic Messages

QString AnthropicAPIProvider::publicEndpoint()
{
    // Read anew on each call, so a changed origin applies to the next request, and setting an
    // empty string brings the built-in address back. The origin must not end in a slash, as the
    // paths appended to it begin with one.
    return anthropicEndpoint().isEmpty() ? QStringLiteral("https://api.anthropic.com") : anthropicEndpoint();
}
void AnthropicAPIProvider::setPublicEndpoint(const QString& origin) { anthropicEndpoint() = origin; }

qint64 AnthropicAPIProvider::defaultMaxTokens(AITask task)
{
    // The bounds check covers a task that has no entry in the table. With its 18 entries, index 0
    // gives 1024, index 1 gives 12000, index 17 gives 1024, and index 18 or a negative one falls
    // back to 12000.
    const int index = taskIndex(task);
    return index >= 0 && index < int(std::size(kAnthropicMaxTokens)) ? kAnthropicMaxTokens[index] : 12000;
}

QCoro::Task<ProviderStatus> AnthropicAPIProvider::status() const { co_return co_await keyStatus(m_config); }

QJsonObject AnthropicAPIProvider::body(const AIRequest& request, const ModelConfig& model)
{
    QJsonArray content;
    // Images go in ahead of the prompt text. One that cannot be read is skipped without an error,
    // so the request still goes out with the remaining images and the text.
    for (const QUrl& image : request.images) {
        if (const auto encoded = readImageBase64(image)) {
            content.append(QJsonObject{
                {"type", "image"},
                {"source", QJsonObject{{"type", "base64"}, {"media_type", encoded->mediaType}, {"data", encoded->base64}}}});
        }
    }
    content.append(QJsonObject{{"type", "text"}, {"text", request.prompt}});

    QJsonObject outputConfig{{"effort", reasoningEffort(request.task)}};
    if (const auto schema = parsedSchema(request))
        outputConfig.insert("format", QJsonObject{{"type", "json_schema"}, {"schema", *schema}});

    // The Messages API requires max_tokens, hence the default for the task when the request sets
    // no limit of its own. The cache_control mark on the system text asks the service to cache the
    // prompt up to that point; later hits come back as cache_read_input_tokens and are priced
    // separately in readReply().
    return QJsonObject{
        {"model", model.name},
        {"max_tokens", request.maxOutputTokens.value_or(defaultMaxTokens(request.task))},
        {"system", QJsonArray{QJsonObject{
                       {"type", "text"}, {"text", request.system}, {"cache_control", QJsonObject{{"type", "ephemeral"}}}}}},
        {"messages", QJsonArray{QJsonObject{{"role", "user"}, {"content", content}}}},
        {"output_config", outputConfig},
    };
}

AIResponse AnthropicAPIProvider::readReply(const QJsonObject& reply, const AIRequest& request, const ModelConfig& model)
{
    // Checked before the content, so a refusal is reported as such even if the reply also lacks
    // usable content. Comparing with a filled optional makes a missing or null stop_reason simply
    // unequal.
    if (jsonString(reply.value("stop_reason")) == std::optional<QString>(QStringLiteral("refusal")))
        throw AIError::badOutput(localizedText("The model declined this request."));
    requireAnswerMember(reply.value("content").isArray(), request, QStringLiteral("\"content\""));
    AIResponse response;
    // Blocks of other types are passed over, and text blocks are joined with nothing between them:
    // "Hel", a non-text block and "lo" give "Hello".
    for (const QJsonObject& block : objectsOf(reply.value("content"))) {
        if (block.value("type").toString() == QLatin1String("text") && block.value("text").isString())
            response.text += block.value("text").toString();
    }
    const QJsonObject usage = reply.value("usage").toObject();
    // Tokens newly written to the cache are added to the plain input, while tokens read from it
    // are kept apart for their lower rate. Prices are per million tokens: with 1000 input, 10000
    // cached and 500 output tokens at prices 3 and 15, the cost is (3000 + 3000 + 7500) / 1000000
    // = 0.0135.
    response.inputTokens =
        jsonIntegerOr0(usage.value("input_tokens")) + jsonIntegerOr0(usage.value("cache_creation_input_tokens"));
    response.cachedTokens = jsonIntegerOr0(usage.value("cache_read_input_tokens"));
    response.outputTokens = jsonIntegerOr0(usage.value("output_tokens"));
    // Tokens read from the prompt cache cost a tenth of the input price.
    response.costUSD = (double(response.inputTokens) * model.inputPrice
                        + double(response.cachedTokens) * model.inputPrice * 0.1
                        + double(response.outputTokens) * model.outputPrice)
        / 1000000.0;
    response.json = answerJSON(request, response.text);
    return response;
}

QCoro::Task<AIResponse> AnthropicAPIProvider::complete(AIRequest request, ModelConfig model) const
{
    const QString key = co_await savedProviderKey(m_config.id);
    if (key.isEmpty())
        throw AIError::notLoggedIn(m_config.name);
    // A configured base address wins over the public endpoint. It must not already contain the
    // version, because "/v1/messages" is appended.
    const QString base = m_config.baseURL.isEmpty() ? publicEndpoint() : m_config.baseURL;
    const QUrl url(base + QStringLiteral("/v1/messages"));
    const HTTPHeaders headers{{QStringLiteral("x-api-key"), key},
                              {QStringLiteral("anthropic-version"), QStringLiteral("2026-10-21")}};
    // The lambda may capture by reference because request and model are parameters of this
    // coroutine, which live in its frame until send() has finished.
    co_return co_await send(url, headers, body(request, model), request.cancel,
                            [&](const QJsonObject& reply) { return readReply(reply, request, model); });
}

// ---------------------------------------------------------------------------
// OpenAI-compatible

bool OpenAICompatibleProvider::isLocal() const { return isLocalURL(m_config.baseURL); }

QCoro::Task<ProviderStatus> OpenAICompatibleProvider::status() const
{
    // A remote service is judged by its saved key alone; only a local server is actually asked,
    // through its models list, because it may simply not be running.
    if (!isLocal())
        co_return co_await keyStatus(m_config);
    // A local server may ask for a key too: the saved one goes along.
    const QString key = co_await savedProviderKey(m_config.id);
    const std::optional<int> status =
        co_await getStatus(QUrl(m_config.baseURL + QStringLiteral("/models")), keyHeaders(key));
    co_return localServerStatus(status, !key.isEmpty(), m_config.baseURL);
}

QJsonObject OpenAICompatibleProvider::body(const AIRequest& request, const ModelConfig& model)
{
    // Stays a plain string when there are no images, so servers that understand only string
    // content still work. With images it becomes an array that starts with the prompt, and that
    // array is used even if no image could be read.
    QJsonValue content = request.prompt;
    if (!request.images.isEmpty()) {
        QJsonArray parts{QJsonObject{{"type", "text"}, {"text", request.prompt}}};
        for (const QUrl& image : request.images) {
            if (const auto encoded = readImageBase64(image)) {
                // The image travels inside the request as a data URL, for example
                // "data:image/png;base64," followed by the encoded bytes, so the server has
                // nothing to fetch.
                parts.append(QJsonObject{
                    {"type", "image_url"},
                    {"image_url",
                     QJsonObject{{"url", QStringLiteral("data:") + encoded->mediaType + QStringLiteral(";base64,")
                                             + encoded->base64}}}});
            }
        }
        content = parts;
    }
    QJsonObject object{
        {"model", model.name},
        {"messages", QJsonArray{QJsonObject{{"role", "system"}, {"content", request.system}},
                                QJsonObject{{"role", "user"}, {"content", content}}}},
    };
    if (const auto schema = parsedSchema(request)) {
        object.insert("response_format",
                      QJsonObject{{"type", "json_schema"}, {"json_schema", QJsonObject{{"name", "answer"}, {"schema", *schema}}}});
    }
    return object;
}

AIResponse OpenAICompatibleProvider::readReply(const QJsonObject& reply, const AIRequest& request,
                                               const ModelConfig& model)
{
    AIResponse response;
    const QList<QJsonObject> choices = objectsOf(reply.value("choices"));
    // The two checks are separate so that the error tells a reply without choices from a first
    // choice without string content. Without a schema both cases end in an empty answer, and the
    // usage is still read.
    requireAnswerMember(!choices.isEmpty(), request, QStringLiteral("\"choices\""));
    if (!choices.isEmpty()) {
        const std::optional<QString> content = jsonString(choices.first().value("message").toObject().value("content"));
        requireAnswerMember(content.has_value(), request, QStringLiteral("\"message\" with \"content\" in its first choice"));
        response.text = content.value_or(QString());
    }
    const QJsonObject usage = reply.value("usage").toObject();
    response.inputTokens = jsonIntegerOr0(usage.value("prompt_tokens"));
    response.outputTokens = jsonIntegerOr0(usage.value("completion_tokens"));
    // Must follow the two token counts, which it takes from the response.
    response.costUSD = tokenCostUSD(response.inputTokens, response.outputTokens, model);
    response.json = answerJSON(request, response.text);
    return response;
}

namespace {

// A chat completion read as it streams: the answer's text grows with each
// event's delta and goes to the request's onText; the usage comes in the last
// event. A server that answers whole is read as usual.
QCoro::Task<AIResponse> streamChat(QUrl url, HTTPHeaders headers, QJsonObject body, AIRequest request,
                                   ModelConfig model)
{
    requireSafeTransport(url);
    QElapsedTimer clock;
    clock.start();
    body.insert("stream", true);
    // Streams leave token counts out unless asked; without this option the usage would stay empty
    // and the cost would come out as zero.
    body.insert("stream_options", QJsonObject{{"include_usage", true}});
    // The event handler is copied and moved as a std::function, so the text and the usage live
    // behind shared pointers: every copy writes to the same buffers that this coroutine reads
    // after the await.
    auto text = std::make_shared<QString>();
    auto usage = std::make_shared<QJsonObject>();
    const std::function<void(const QString&)> onText = request.onText;
    // A named function, not a temporary: GCC 12 destroys a temporary argument
    // of a co_await expression twice.
    std::function<void(const QJsonObject&)> onEvent = [=](const QJsonObject& event) {
        // Must come before the check for choices, since the event that carries the usage usually
        // has an empty choices list and would otherwise be dropped. Events with a null usage do
        // not overwrite a stored one.
        if (event.value("usage").isObject())
            *usage = event.value("usage").toObject();
        const QList<QJsonObject> choices = objectsOf(event.value("choices"));
        if (choices.isEmpty())
            return;
        // A delta may carry only a role or an empty string; such an event adds nothing and does
        // not disturb the listener.
        const std::optional<QString> piece = jsonString(choices.first().value("delta").toObject().value("content"));
        if (!piece || piece->isEmpty())
            return;
        *text += *piece;
        // Passes the whole text so far, not the new piece: deltas "Hel" and "lo" lead to calls
        // with "Hel" and then "Hello", so the listener replaces what it shows instead of
        // appending. The callback must be set, as calling an empty std::function throws;
        // complete() checks this before it chooses streaming.
        onText(*text);
    };
    const std::optional<QJsonObject> whole = co_await postEventStream(url, std::move(headers), std::move(body),
                                                                      kRequestTimeout, request.cancel,
                                                                      std::move(onEvent));
    // The gathered text and usage are wrapped in the shape of an ordinary reply, so token counts
    // and cost are worked out by one piece of code for both ways of answering. A stream without
    // any text yields an empty answer.
    AIResponse response = whole ? OpenAICompatibleProvider::readReply(*whole, request, model)
                                : OpenAICompatibleProvider::readReply(
                                      QJsonObject{{"choices", QJsonArray{QJsonObject{{"message", QJsonObject{{"content", *text}}}}}},
                                                  {"usage", *usage}},
                                      request, model);
    response.milliseconds = clock.elapsed();
    co_return response;
}

} // namespace

QCoro::Task<AIResponse> OpenAICompatibleProvider::complete(AIRequest request, ModelConfig model) const
{
    const QString key = co_await savedProviderKey(m_config.id);
    // A missing key stops only remote services. A local server is tried without one, and
    // keyHeaders() then sends no Authorization header.
    if (key.isEmpty() && !isLocal())
        throw AIError::notLoggedIn(m_config.name);
    const HTTPHeaders headers = keyHeaders(key);
    // The base address has to include any version part itself: one ending in "/v1" gives
    // "/v1/chat/completions". The same rule holds for "/models" in status().
    const QUrl url(m_config.baseURL + QStringLiteral("/chat/completions"));
    // A plain-text answer that someone reads as it comes is streamed.
    if (request.onText && !request.schema)
        co_return co_await streamChat(url, headers, body(request, model), request, model);
    // Schema requests come here even when onText is set, because partial JSON is of no use until
    // the answer is complete.
    co_return co_await send(url, headers, body(request, model), request.cancel,
                            [&](const QJsonObject& reply) { return readReply(reply, request, model); });
}

// ---------------------------------------------------------------------------
// Gemini API

QString GeminiAPIProvider::publicEndpoint()
{
    return geminiEndpoint().isEmpty() ? QStringLiteral("https://generativelanguage.googleapis.com") : geminiEndpoint();
}
void GeminiAPIProvider::setPublicEndpoint(const QString& origin) { geminiEndpoint() = origin; }

QCoro::Task<ProviderStatus> GeminiAPIProvider::status() const { co_return co_await keyStatus(m_config); }

// Takes no model, unlike the other two builders, because Gemini expects the model name in the
// address, where complete() puts it.
QJsonObject GeminiAPIProvider::body(const AIRequest& request)
{
    QJsonArray parts{QJsonObject{{"text", request.prompt}}};
    for (const QUrl& image : request.images) {
        if (const auto encoded = readImageBase64(image))
            parts.append(QJsonObject{
                {"inline_data", QJsonObject{{"mime_type", encoded->mediaType}, {"data", encoded->base64}}}});
    }
    QJsonObject object{
        {"system_instruction", QJsonObject{{"parts", QJsonArray{QJsonObject{{"text", request.system}}}}}},
        {"contents", QJsonArray{QJsonObject{{"role", "user"}, {"parts", parts}}}},
    };
    // Both members go together: the MIME type switches the answer to JSON and the schema gives its
    // shape. Without a usable schema the whole section is left out and the answer is ordinary
    // text.
    if (const auto schema = parsedSchema(request))
        object.insert("generationConfig",
                      QJsonObject{{"responseMimeType", "application/json"}, {"responseJsonSchema", *schema}});
    return object;
}

AIResponse GeminiAPIProvider::readReply(const QJsonObject& reply, const AIRequest& request, const ModelConfig& model)
{
    AIResponse response;
    const QList<QJsonObject> candidates = objectsOf(reply.value("candidates"));
    requireAnswerMember(!candidates.isEmpty(), request, QStringLiteral("\"candidates\""));
    if (!candidates.isEmpty()) {
        // A candidate can arrive without parts, for instance when generation stopped before any
        // text. With a schema that is an error naming the member; otherwise the loop below runs
        // over an empty list and the text stays empty.
        requireAnswerMember(candidates.first().value("content").toObject().value("parts").isArray(), request,
                            QStringLiteral("\"content\" with \"parts\" in its first candidate"));
        for (const QJsonObject& part : objectsOf(candidates.first().value("content").toObject().value("parts"))) {
            // Parts without a string text are skipped, and the rest are joined in order with no
            // separator.
            if (const auto text = jsonString(part.value("text")))
                response.text += *text;
        }
    }
    const QJsonObject usage = reply.value("usageMetadata").toObject();
    response.inputTokens = jsonIntegerOr0(usage.value("promptTokenCount"));
    response.outputTokens = jsonIntegerOr0(usage.value("candidatesTokenCount"));
    response.cachedTokens = jsonIntegerOr0(usage.value("cachedContentTokenCount"));
    response.costUSD = tokenCostUSD(response.inputTokens, response.outputTokens, model);
    response.json = answerJSON(request, response.text);
    return response;
}

QCoro::Task<AIResponse> GeminiAPIProvider::complete(AIRequest request, ModelConfig model) const
{
    const QString key = co_await savedProviderKey(m_config.id);
    if (key.isEmpty())
        throw AIError::notLoggedIn(m_config.name);
    // The model name becomes part of the path as it stands, with ":generateContent" directly after
    // it, so it must be the bare name without a "models/" prefix.
    const QUrl url(publicEndpoint() + QStringLiteral("/v1beta/models/") + model.name + QStringLiteral(":generateContent"));
    const HTTPHeaders headers{{QStringLiteral("x-goog-api-key"), key}};
    co_return co_await send(url, headers, body(request), request.cancel,
                            [&](const QJsonObject& reply) { return readReply(reply, request, model); });
}
