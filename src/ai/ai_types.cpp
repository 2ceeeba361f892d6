/*
 * Holds the fixed facts about AI tasks and provider kinds and turns the values of AI work into
 * stored JSON and back. Lookups by task or kind go through two tables indexed by the enumerator's
 * position, so enum and table must keep the same order. Decoding is strict: the require helpers
 * throw JSONDecodeError at the first missing or mistyped key, and the exception passes up from
 * model to provider to list. Replies from models take the lenient path instead, where unreadable
 * JSON is simply absent. AIError builds the user's sentence from its kind and the few values it
 * carries.
 */
#include "ai/ai_types.h"

#include "ai/http_transport.h"

#include "model/text_length.h"
#include "model/localization.h"

#include <QJsonDocument>
#include <QLocale>
#include <QTimeZone>
#include <QUrl>

#include <cmath>

namespace {

// One task's fixed facts. The strings are literals that live as long as the program, so rows own
// nothing. The label is the English source text; QT_TRID_NOOP only marks it for translation and
// leaves it unchanged.
struct TaskRow {
    AITask task;
    const char* raw;
    const char* label;
    const char* effort;
    bool cacheable;
};

// Rows stand in the order of AITask's enumerators, because row() goes by position and never
// compares the task field. A row out of place would give a task another one's name, effort and
// cacheability without any error, and a new enumerator without a row would make row() read past
// the end.
const TaskRow kTaskTable[] = {
    {AITask::classifyMaterial, "classifyMaterial", QT_TRID_NOOP("Detect file type"), "low", true},
    {AITask::mapConcepts, "mapConcepts", QT_TRID_NOOP("Build concept map"), "medium", true},
    {AITask::makeFlashcards, "makeFlashcards", QT_TRID_NOOP("Make flashcards"), "low", false},
    {AITask::explain, "explain", QT_TRID_NOOP("Explain"), "low", true},
    {AITask::compare, "compare", QT_TRID_NOOP("Compare"), "low", true},
    {AITask::recallGaps, "recallGaps", QT_TRID_NOOP("Recall: fill gaps"), "low", false},
    {AITask::explainBackCheck, "explainBackCheck", QT_TRID_NOOP("Check explanation"), "low", false},
    {AITask::generateQuiz, "generateQuiz", QT_TRID_NOOP("Write quiz"), "low", false},
    {AITask::gradeAnswer, "gradeAnswer", QT_TRID_NOOP("Grade answer"), "low", false},
    {AITask::regrade, "regrade", QT_TRID_NOOP("Re-grade"), "medium", false},
    {AITask::workedProblem, "workedProblem", QT_TRID_NOOP("Worked problem"), "low", true},
    {AITask::practiceExam, "practiceExam", QT_TRID_NOOP("Practice exam"), "medium", false},
    {AITask::tutorChat, "tutorChat", QT_TRID_NOOP("Tutor chat"), "low", false},
    {AITask::generateDoc, "generateDoc", QT_TRID_NOOP("Generate material"), "medium", true},
    {AITask::sessionReport, "sessionReport", QT_TRID_NOOP("Session report"), "low", false},
    {AITask::transcribeImage, "transcribeImage", QT_TRID_NOOP("Read image"), "medium", false},
    {AITask::quickCapture, "quickCapture", QT_TRID_NOOP("Quick capture"), "low", false},
    {AITask::setupSubject, "setupSubject", QT_TRID_NOOP("Set up subject"), "low", false},
};

// Looks up by position alone: AITask::explain has the value 3 and so reads the fourth row. The
// index is not checked, so the task must be a real enumerator.
const TaskRow& row(AITask task) { return kTaskTable[static_cast<int>(task)]; }

// Indexed by the ProviderKind value, like the task table. These strings are the stored form of a
// kind, so changing one makes provider lists saved with the old spelling fail to decode.
const char* const kKindRaw[] = {"claudeCode", "codexCLI", "geminiCLI", "anthropicAPI",
                                "openAICompatible", "geminiAPI", "oru"};

// Strict readers of the stored JSON forms.
QJsonObject requireObject(const QJsonValue& value, const char* what)
{
    // QJsonValue::toObject() gives an empty object for any other type, so without this test a
    // wrong type would be reported as a missing key.
    if (!value.isObject())
        throw JSONDecodeError(QStringLiteral("%1 is not an object").arg(QLatin1String(what)));
    return value.toObject();
}

// A key holding a JSON null counts as present here. The typed readers below then reject it as the
// wrong type, so null and missing both throw, with different messages.
QJsonValue requireKey(const QJsonObject& object, const char* key)
{
    const auto it = object.constFind(QLatin1String(key));
    if (it == object.constEnd())
        throw JSONDecodeError(QStringLiteral("Missing key \"%1\"").arg(QLatin1String(key)));
    return *it;
}

QString requireString(const QJsonObject& object, const char* key)
{
    const QJsonValue value = requireKey(object, key);
    if (!value.isString())
        throw JSONDecodeError(QStringLiteral("\"%1\" is not a string").arg(QLatin1String(key)));
    return value.toString();
}

// Whole and fractional JSON numbers both pass, so 3 and 3.5 are accepted, but the string "3"
// throws.
double requireNumber(const QJsonObject& object, const char* key)
{
    const QJsonValue value = requireKey(object, key);
    if (!value.isDouble())
        throw JSONDecodeError(QStringLiteral("\"%1\" is not a number").arg(QLatin1String(key)));
    return value.toDouble();
}

bool requireBool(const QJsonObject& object, const char* key)
{
    const QJsonValue value = requireKey(object, key);
    if (!value.isBool())
        throw JSONDecodeError(QStringLiteral("\"%1\" is not a boolean").arg(QLatin1String(key)));
    return value.toBool();
}

QJsonArray requireArray(const QJsonObject& object, const char* key)
{
    const QJsonValue value = requireKey(object, key);
    if (!value.isArray())
        throw JSONDecodeError(QStringLiteral("\"%1\" is not an array").arg(QLatin1String(key)));
    return value.toArray();
}

// 1 January 2001 00:00:00 UTC in milliseconds since the Unix epoch.
constexpr qint64 kReferenceEpochMs = 978307200000LL;

// Accepts only an object or an array at the top level. Text before or after the JSON is a parse
// error and gives an absent value, which is why parseJSONLoosely cuts out a span and calls this a
// second time.
std::optional<QJsonValue> parseJSONDefault(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    if (document.isObject())
        return QJsonValue(document.object());
    if (document.isArray())
        return QJsonValue(document.array());
    return std::nullopt;
}

} // namespace

// ---------------------------------------------------------------------------

const QList<AITask>& allAITasks()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Initialization of a local static is thread-safe.
    static const QList<AITask> tasks = [] {
        QList<AITask> list;
        for (const TaskRow& r : kTaskTable)
            list.append(r.task);
        return list;
    }();
    return tasks;
}

int taskIndex(AITask task) { return static_cast<int>(task); }
QString Enums::rawValue(AITask task) { return QString::fromLatin1(row(task).raw); }
// Gives the English text as it stands. Where it is shown to the user it still has to pass through
// localizedText, as errorDescription does for belowQuality.
QString Enums::label(AITask task) { return QString::fromUtf8(row(task).label); }
QString reasoningEffort(AITask task) { return QString::fromLatin1(row(task).effort); }
bool isCacheable(AITask task) { return row(task).cacheable; }

std::optional<AITask> aiTaskFromRawValue(const QString& raw)
{
    for (const TaskRow& r : kTaskTable) {
        if (raw == QLatin1String(r.raw))
            return r.task;
    }
    return std::nullopt;
}

const QList<ProviderKind>& allProviderKinds()
{
    // Written out by hand in enumerator order. A kind left out here could be stored but not read
    // back, because providerKindFromRawValue walks this list.
    static const QList<ProviderKind> kinds = {ProviderKind::claudeCode, ProviderKind::codexCLI,
                                              ProviderKind::geminiCLI, ProviderKind::anthropicAPI,
                                              ProviderKind::openAICompatible, ProviderKind::geminiAPI,
                                              ProviderKind::oru};
    return kinds;
}

QString Enums::rawValue(ProviderKind kind) { return QString::fromLatin1(kKindRaw[static_cast<int>(kind)]); }

std::optional<ProviderKind> providerKindFromRawValue(const QString& raw)
{
    for (ProviderKind kind : allProviderKinds()) {
        if (raw == QLatin1String(kKindRaw[static_cast<int>(kind)]))
            return kind;
    }
    return std::nullopt;
}

bool isCommandLine(ProviderKind kind)
{
    // Rests on the order of the enumerators: claudeCode, codexCLI and geminiCLI have the values 0
    // to 2 and anthropicAPI has 3. A new command-line kind must go before anthropicAPI, with its
    // string at the same place in kKindRaw.
    return static_cast<int>(kind) < static_cast<int>(ProviderKind::anthropicAPI);
}

QString Enums::blurb(ProviderKind kind)
{
    // There is no default case, so compilers that check enum switches can report a new kind that
    // has no text yet.
    switch (kind) {
    case ProviderKind::claudeCode:
        return localizedText("Uses the Claude Code app on this computer and your Pro or Max plan. "
                             "Install it, run `claude` once and log in.");
    case ProviderKind::codexCLI:
        return localizedText("Uses the Codex CLI and your ChatGPT plan. Install with "
                             "`npm i -g @openai/codex`, then run `codex login`.");
    case ProviderKind::geminiCLI:
        return localizedText("Uses the Gemini CLI and your Google account. Install with "
                             "`npm i -g @google/gemini-cli`, run `gemini` once and log in.");
    case ProviderKind::anthropicAPI:
        // The address is filled in after localization, so the translated sentence carries only the
        // %1.
        return localizedText("Pay per token with a key from %1.").arg(QLatin1String(kAnthropicKeyPage));
    case ProviderKind::openAICompatible:
        return localizedText("OpenAI, OpenRouter, Groq, Mistral, DeepSeek, or a local Ollama / LM Studio server.");
    case ProviderKind::geminiAPI:
        return localizedText("Pay per token (there's a free tier) with a key from %1.").arg(QLatin1String(kGeminiKeyPage));
    case ProviderKind::oru:
        return localizedText("Very fast yes/no and choice decisions. It can't write text, so Tolvi Study only "
                             "uses it to check short answers and fill-in-the-blank instantly; everything else "
                             "goes to your other providers. Key from ")
            + QLatin1String(kOruDefaultHost) + QStringLiteral("/keys.");
    }
    return {};
}

// ---------------------------------------------------------------------------

double referenceSeconds(const QDateTime& date)
{
    // The subtraction is done on whole milliseconds, before the division. For 1 January 2001
    // 00:00:01.500 UTC it is 978307201500 - 978307200000 = 1500, which gives 1.5. Earlier dates
    // come out negative.
    return double(date.toMSecsSinceEpoch() - kReferenceEpochMs) / 1000.0;
}

QDateTime dateFromReferenceSeconds(double seconds)
{
    // Rounds to the nearest millisecond instead of truncating, because a fraction such as 0.001
    // has no exact binary form and could otherwise come back one millisecond short. 1.5 becomes
    // 1500 and then 978307201500 again.
    return QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0) + kReferenceEpochMs, Qt::UTC);
}

QJsonObject PlanUsage::toJson() const
{
    QJsonArray list;
    for (const Window& window : windows) {
        QJsonObject object{{"kind", window.kind}, {"utilization", window.utilization}};
        // An unknown reset time leaves the key out rather than writing null. fromJson only asks
        // whether the key is there, so a null would reach requireNumber and throw.
        if (window.resetsAt)
            object.insert("resetsAt", referenceSeconds(*window.resetsAt));
        list.append(object);
    }
    return QJsonObject{{"windows", list}, {"limited", limited}, {"updated", referenceSeconds(updated)}};
}

PlanUsage PlanUsage::fromJson(const QJsonValue& value)
{
    const QJsonObject object = requireObject(value, "Plan usage");
    PlanUsage usage;
    // One unreadable window throws and so discards the whole record, not just that window.
    for (const QJsonValue& entry : requireArray(object, "windows")) {
        const QJsonObject w = requireObject(entry, "Usage window");
        Window window;
        window.kind = requireString(w, "kind");
        window.utilization = requireNumber(w, "utilization");
        if (w.contains("resetsAt"))
            window.resetsAt = dateFromReferenceSeconds(requireNumber(w, "resetsAt"));
        usage.windows.append(window);
    }
    usage.limited = requireBool(object, "limited");
    usage.updated = dateFromReferenceSeconds(requireNumber(object, "updated"));
    return usage;
}

QJsonObject ModelConfig::toJson() const
{
    return QJsonObject{{"name", name},           {"label", label},   {"quality", quality},
                       {"inputPrice", inputPrice}, {"outputPrice", outputPrice}, {"vision", vision},
                       {"latency", latency},     {"enabled", enabled}};
}

// All eight keys are required, though the struct has defaults. Requiring a further key would make
// every stored list without it fail to decode, since the exception passes through
// ProviderConfig::fromJson and decodeProviderList.
ModelConfig ModelConfig::fromJson(const QJsonValue& value)
{
    const QJsonObject object = requireObject(value, "Model");
    ModelConfig model;
    model.name = requireString(object, "name");
    model.label = requireString(object, "label");
    model.quality = requireNumber(object, "quality");
    model.inputPrice = requireNumber(object, "inputPrice");
    model.outputPrice = requireNumber(object, "outputPrice");
    model.vision = requireBool(object, "vision");
    model.latency = requireNumber(object, "latency");
    model.enabled = requireBool(object, "enabled");
    return model;
}

// Covers the same fields as the defaulted operator==. Equal values must hash alike, so nothing
// that equality ignores may be added here.
size_t qHash(const ModelConfig& m, size_t seed)
{
    return qHashMulti(seed, m.name, m.label, m.quality, m.inputPrice, m.outputPrice, m.vision, m.latency,
                      m.enabled);
}

double tokenCostUSD(qint64 inputTokens, qint64 outputTokens, const ModelConfig& model)
{
    return double(inputTokens) * model.inputPrice / 1000000.0 + double(outputTokens) * model.outputPrice / 1000000.0;
}

QJsonObject ProviderConfig::toJson() const
{
    QJsonArray modelList;
    for (const ModelConfig& model : models)
        modelList.append(model.toJson());
    // The kind is stored by its raw text and not by its number, so reordering the enumerators
    // leaves stored lists readable.
    return QJsonObject{{"id", id},           {"kind", Enums::rawValue(kind)}, {"name", name},
                       {"enabled", enabled}, {"baseURL", baseURL},     {"models", modelList},
                       {"binaryPath", binaryPath}};
}

ProviderConfig ProviderConfig::fromJson(const QJsonValue& value)
{
    const QJsonObject object = requireObject(value, "Provider");
    ProviderConfig provider;
    provider.id = requireString(object, "id");
    const QString kind = requireString(object, "kind");
    const auto parsedKind = providerKindFromRawValue(kind);
    // An unknown kind ends the decoding. Going on would leave the struct's default,
    // openAICompatible, and the entry would be treated as a different sort of provider.
    if (!parsedKind)
        throw JSONDecodeError(QStringLiteral("Unknown provider kind \"%1\"").arg(kind));
    provider.kind = *parsedKind;
    provider.name = requireString(object, "name");
    provider.enabled = requireBool(object, "enabled");
    provider.baseURL = requireString(object, "baseURL");
    for (const QJsonValue& entry : requireArray(object, "models"))
        provider.models.append(ModelConfig::fromJson(entry));
    provider.binaryPath = requireString(object, "binaryPath");
    return provider;
}

size_t qHash(const ProviderConfig& p, size_t seed)
{
    // Each model's hash is the seed for the next, so the order of the models counts, as it does in
    // operator==. An empty list leaves 0.
    size_t modelsHash = 0;
    for (const ModelConfig& model : p.models)
        modelsHash = qHash(model, modelsHash);
    return qHashMulti(seed, p.id, Enums::rawValue(p.kind), p.name, p.enabled, p.baseURL, modelsHash, p.binaryPath);
}

QString providerFamilyName(const ProviderConfig& provider)
{
    switch (provider.kind) {
    case ProviderKind::claudeCode:
    case ProviderKind::anthropicAPI: return QStringLiteral("Claude");
    case ProviderKind::codexCLI: return QStringLiteral("ChatGPT");
    case ProviderKind::geminiCLI:
    case ProviderKind::geminiAPI: return QStringLiteral("Gemini");
    case ProviderKind::oru: return QStringLiteral("Oru");
    // Only this kind goes on to the address below, because its name depends on the server it
    // points to. The other kinds have returned by now.
    case ProviderKind::openAICompatible: break;
    }
    const QUrl url(provider.baseURL.trimmed());
    const QString host = url.host().toLower();
    static const std::pair<const char*, const char*> kServices[] = {
        {"openai.com", "ChatGPT"}, {"openrouter.ai", "OpenRouter"}, {"groq.com", "Groq"},
        {"mistral.ai", "Mistral"}, {"deepseek.com", "DeepSeek"}};
    for (const auto& [domain, name] : kServices) {
        const QLatin1String d(domain);
        // The added dot lets only true subdomains match: api.groq.com ends in ".groq.com" and is
        // Groq, while notgroq.com fails both tests and is later shown by its host.
        if (host == d || host.endsWith(QLatin1Char('.') + d)) return QString::fromLatin1(name);
    }
    // The port gives a name only when the address is local. The same port on another machine, or
    // another port on this one, falls through to the host form, such as localhost:8080.
    if (isLocalURL(url)) {
        if (url.port() == 11434) return QStringLiteral("Ollama");
        if (url.port() == 1234) return QStringLiteral("LM Studio");
    }
    // An address typed without a scheme, such as api.groq.com/v1, is parsed as a path and has no
    // host. It ends here with the configured name.
    if (host.isEmpty()) return provider.name;
    // QUrl::port() returns -1 when the address names no port, and then the host stands alone.
    return url.port() < 0 ? host : host + QLatin1Char(':') + QString::number(url.port());
}

QByteArray encodeProviderList(const QList<ProviderConfig>& providers)
{
    QJsonArray list;
    for (const ProviderConfig& provider : providers)
        list.append(provider.toJson());
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

QList<ProviderConfig> decodeProviderList(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Empty input throws too, so a caller with nothing stored must not decode it. A stored empty
    // array gives an empty list.
    if (error.error != QJsonParseError::NoError)
        throw JSONDecodeError(error.errorString());
    if (!document.isArray())
        throw JSONDecodeError(QStringLiteral("The provider list is not an array"));
    QList<ProviderConfig> providers;
    for (const QJsonValue& entry : document.array())
        providers.append(ProviderConfig::fromJson(entry));
    return providers;
}

// ---------------------------------------------------------------------------

AIError::AIError(Kind kind, QString text, qint64 status, double quality)
    : m_kind(kind), m_text(std::move(text)), m_status(status), m_quality(quality)
{
    // Made in the body because errorDescription() reads the members set above. what() is noexcept
    // and hands out a pointer, so the bytes must live in the object. They keep the language of the
    // moment of construction, while message() builds its text anew on each call.
    m_what = errorDescription().toUtf8();
}

AIError AIError::notInstalled(const QString& toolName) { return AIError(Kind::notInstalled, toolName, 0); }
AIError AIError::notLoggedIn(const QString& toolName) { return AIError(Kind::notLoggedIn, toolName, 0); }
AIError AIError::http(qint64 status, const QString& body) { return AIError(Kind::http, body, status); }
AIError AIError::badOutput(const QString& text) { return AIError(Kind::badOutput, text, 0); }
AIError AIError::process(const QString& message) { return AIError(Kind::process, message, 0); }
AIError AIError::noProvider() { return AIError(Kind::noProvider, {}, 0); }
AIError AIError::belowQuality(AITask task, double needed)
{
    // The task travels as its raw value in the text member, and errorDescription() looks it up
    // again to find the label.
    return AIError(Kind::belowQuality, Enums::rawValue(task), 0, needed);
}
AIError AIError::overBudget() { return AIError(Kind::overBudget, {}, 0); }
AIError AIError::cancelled() { return AIError(Kind::cancelled, {}, 0); }

QString AIError::errorDescription() const
{
    switch (m_kind) {
    case Kind::notInstalled:
        return localizedText("%1 isn't installed on this computer.").arg(m_text);
    case Kind::notLoggedIn:
        return localizedText("%1 isn't logged in.").arg(m_text);
    case Kind::http:
        // The body is appended after arg() has run, so a "%1" inside a server's reply is not taken
        // for a place to fill.
        return localizedText("The provider answered %1: ").arg(m_status) + firstCharacters(m_text, 300);
    case Kind::badOutput:
        // An empty answer would leave the sentence hanging.
        return localizedText("The AI's answer couldn't be read: ")
            + (m_text.trimmed().isEmpty() ? localizedText("it was empty.") : firstCharacters(m_text, 200));
    case Kind::process:
        return m_text;
    case Kind::noProvider:
        return localizedText("No AI provider is connected. Open Settings → AI providers.");
    case Kind::belowQuality: {
        const std::optional<AITask> task = aiTaskFromRawValue(m_text);
        // Both values go in through one arg() call, so a "%2" inside the first is left alone. The
        // number follows the user's locale: 7.5 reads "7,5" in German. If the raw value names no
        // task, it is shown itself.
        return localizedText("No connected model is good enough for “%1”: it needs a quality of %2 or more. "
                             "Raise a model's quality in Settings → AI providers, or add a stronger model.")
            .arg(task ? localizedText(Enums::label(*task)) : m_text, QLocale().toString(m_quality));
    }
    case Kind::overBudget:
        return localizedText("This month's AI cost limit is reached. Raise it in Settings, or use a "
                             "subscription or a local model.");
    case Kind::cancelled:
        return localizedText("Cancelled.");
    }
    return {};
}

// Keeps the UTF-8 bytes next to the text, so the pointer from what() stays valid as long as the
// exception does.
JSONDecodeError::JSONDecodeError(const QString& message) : m_message(message), m_what(message.toUtf8()) {}

QVariantList PlanUsage::windowList() const
{
    QVariantList out;
    // Each map has all three keys. An unknown reset time is an invalid QVariant here, whereas
    // toJson leaves the key out.
    for (const Window& w : windows)
        out << QVariantMap{{QStringLiteral("kind"), w.kind},
                           {QStringLiteral("utilization"), w.utilization},
                           {QStringLiteral("resetsAt"), w.resetsAt ? QVariant(*w.resetsAt) : QVariant()}};
    return out;
}

QString ProviderConfig::kindName() const { return Enums::rawValue(kind); }

QVariantList ProviderConfig::modelList() const
{
    QVariantList out;
    for (const ModelConfig& m : models)
        out << QVariant::fromValue(m);
    return out;
}

// ---------------------------------------------------------------------------

std::optional<QJsonValue> parseJSONLoosely(const QString& text)
{
    // The whole text goes first, so an answer that is already plain JSON is never cut.
    if (auto whole = parseJSONDefault(text.toUtf8()))
        return whole;
    const qsizetype brace = text.indexOf(QLatin1Char('{'));
    const qsizetype bracket = text.indexOf(QLatin1Char('['));
    if (brace < 0 && bracket < 0)
        return std::nullopt;
    // Picks the earlier opener, or the only one found; a bare std::min would choose the -1 of a
    // missing one. In "Here: [{"a":1}]" the bracket at 6 comes before the brace at 7, so the whole
    // array is kept and not just the object inside it.
    const qsizetype start = brace < 0 ? bracket : (bracket < 0 ? brace : std::min(brace, bracket));
    const QChar closer = text.at(start) == QLatin1Char('{') ? QLatin1Char('}') : QLatin1Char(']');
    const qsizetype end = text.lastIndexOf(closer);
    // Covers a missing closer (-1) as well as one that stands before the opener, as in "} {",
    // where start is 2 and end is 0.
    if (end <= start)
        return std::nullopt;
    return parseJSONDefault(text.mid(start, end - start + 1).toUtf8());
}

std::optional<qint64> jsonInteger(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // 12.0 passes and 12.5 does not. The bound lies a little below the largest qint64, about
    // 9.22e18, so a number that would not fit is absent instead of being forced into range.
    if (!std::isfinite(number) || number != std::trunc(number) || std::fabs(number) > 9.0e18)
        return std::nullopt;
    // Asks the JSON value again rather than casting the double, because a double cannot hold every
    // whole number above 2^53 exactly.
    return value.toInteger();
}

std::optional<double> jsonNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

std::optional<QString> jsonString(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}
