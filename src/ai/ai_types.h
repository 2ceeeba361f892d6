#pragma once
// The plain values that every AI call carries between the study operations,
// the router and the provider back-ends, with their JSON forms.
#include "model/cancellation.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include "model/errors.h"

#include <exception>
#include <functional>
#include <optional>

// ---------------------------------------------------------------------------
// Tasks

// The eighteen AI tasks; the enumerator's position is the index of every
// per-task table.
enum class AITask {
    classifyMaterial,
    mapConcepts,
    makeFlashcards,
    explain,
    compare,
    recallGaps,
    explainBackCheck,
    generateQuiz,
    gradeAnswer,
    regrade,
    workedProblem,
    practiceExam,
    tutorChat,
    generateDoc,
    sessionReport,
    transcribeImage,
    quickCapture,
    setupSubject,
};

// Every task, in table order.
const QList<AITask>& allAITasks();
// The task's position in the table (0 to 17).
int taskIndex(AITask task);
namespace Enums {
// The raw value stored and sent for a task: its case name.
QString rawValue(AITask task);
// The English display label (not localized).
QString label(AITask task);
} // namespace Enums
// The task whose raw value is exactly `raw` (case-sensitive), else absent.
std::optional<AITask> aiTaskFromRawValue(const QString& raw);
// "low" or "medium".
QString reasoningEffort(AITask task);
// Whether the router may answer the task from its answer cache.
bool isCacheable(AITask task);

inline size_t qHash(AITask task, size_t seed = 0) { return qHash(Enums::rawValue(task), seed); }

// ---------------------------------------------------------------------------
// Provider kinds

enum class ProviderKind {
    claudeCode,
    codexCLI,
    geminiCLI,
    anthropicAPI,
    openAICompatible,
    geminiAPI,
    oru,
};

const QList<ProviderKind>& allProviderKinds();
namespace Enums {
QString rawValue(ProviderKind kind);
// The one-line explanation shown when a provider of the kind is added or
// edited, in the interface language.
QString blurb(ProviderKind kind);
} // namespace Enums
std::optional<ProviderKind> providerKindFromRawValue(const QString& raw);
// True for the kinds that run a command-line tool on a subscription.
bool isCommandLine(ProviderKind kind);

// Public addresses the program knows by heart.
inline constexpr const char* kAnthropicKeyPage = "https://console.anthropic.com/settings/keys";
inline constexpr const char* kGeminiKeyPage = "https://aistudio.google.com/apikey";
inline constexpr const char* kOruDefaultHost = "https://oru.quillory.com";

// ---------------------------------------------------------------------------
// Requests and responses

struct PlanUsage {
    Q_GADGET
    // Each window as a map of kind, utilization and resetsAt (null when unknown).
    Q_PROPERTY(QVariantList windows READ windowList)
    Q_PROPERTY(bool limited MEMBER limited)
    Q_PROPERTY(QDateTime updated MEMBER updated)

public:
    struct Window {
        QString kind;
        double utilization = 0;
        std::optional<QDateTime> resetsAt;

        bool operator==(const Window&) const = default;
    };

    QList<Window> windows;
    bool limited = false;
    QDateTime updated = QDateTime::currentDateTimeUtc();

    bool operator==(const PlanUsage&) const = default;

    QVariantList windowList() const;
    QJsonObject toJson() const;
    // Throws JSONDecodeError when a required key is missing or has the wrong type.
    static PlanUsage fromJson(const QJsonValue& value);
};

struct AIRequest {
    AITask task = AITask::explain;
    QString system;
    QString prompt;
    std::optional<QString> schema;
    QList<QUrl> images; // local file URLs
    std::optional<qint64> maxOutputTokens;
    std::optional<QString> pinnedModel; // provider id + "/" + model name
    // Stops the call: the child process group is ended or the network reply
    // aborted, and the call throws AIError::cancelled. Not part of the cache key.
    CancelToken cancel;
    // Called on the calling thread with the answer's text so far, each time
    // more of it has been read, by a back-end that streams the answer (a
    // plain-text request to a chat-completions server); the others never
    // call it. An empty text means that an answer begun by a model that then
    // failed is void: the next model starts afresh. Not part of the cache key.
    std::function<void(const QString& textSoFar)> onText;
};

struct AIResponse {
    QString text;
    std::optional<QJsonValue> json;
    qint64 inputTokens = 0;
    qint64 outputTokens = 0;
    qint64 cachedTokens = 0;
    double costUSD = 0;
    qint64 milliseconds = 0;
    QString providerID;
    QString model;
    bool subscription = false;
    bool cacheHit = false;
    std::optional<PlanUsage> planUsage;
    // The usage row the router wrote for this answer (0: none written).
    qint64 usageID = 0;
};

// ---------------------------------------------------------------------------
// Configuration and status

struct ModelConfig {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(double quality MEMBER quality)
    Q_PROPERTY(double inputPrice MEMBER inputPrice)
    Q_PROPERTY(double outputPrice MEMBER outputPrice)
    Q_PROPERTY(bool vision MEMBER vision)
    Q_PROPERTY(double latency MEMBER latency)
    Q_PROPERTY(bool enabled MEMBER enabled)

public:
    QString name;
    QString label;
    double quality = 0;
    double inputPrice = 0;
    double outputPrice = 0;
    bool vision = false;
    double latency = 0;
    bool enabled = true;

    bool operator==(const ModelConfig&) const = default;

    QJsonObject toJson() const;
    static ModelConfig fromJson(const QJsonValue& value);
};
size_t qHash(const ModelConfig& model, size_t seed = 0);

struct ProviderConfig {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString kind READ kindName)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(QString baseURL MEMBER baseURL)
    Q_PROPERTY(QVariantList models READ modelList)
    Q_PROPERTY(QString binaryPath MEMBER binaryPath)

public:
    QString id;
    ProviderKind kind = ProviderKind::openAICompatible;
    QString name;
    bool enabled = true;
    QString baseURL;
    QList<ModelConfig> models;
    QString binaryPath;

    bool operator==(const ProviderConfig&) const = default;

    // The kind's raw value, and the models as ModelConfig values, for views.
    QString kindName() const;
    QVariantList modelList() const;

    QJsonObject toJson() const;
    static ProviderConfig fromJson(const QJsonValue& value);
};
size_t qHash(const ProviderConfig& provider, size_t seed = 0);

// The provider's name as the student knows it, for lines such as
// "Claude connected": the family of a subscription or key ("Claude",
// "ChatGPT", "Gemini", "Oru"); for an OpenAI-compatible server the service
// its address names (OpenAI's is "ChatGPT", then "OpenRouter", "Groq",
// "Mistral", "DeepSeek"), a server on this computer on Ollama's or LM
// Studio's port by that name, and any other server by its host (and port).
QString providerFamilyName(const ProviderConfig& provider);

// The price of a call at the model's plain rates per million tokens.
double tokenCostUSD(qint64 inputTokens, qint64 outputTokens, const ModelConfig& model);

// A stored provider list as JSON text; decoding fails as a whole (throws
// JSONDecodeError) when any entry is unreadable.
QByteArray encodeProviderList(const QList<ProviderConfig>& providers);
QList<ProviderConfig> decodeProviderList(const QByteArray& json);

struct ProviderStatus {
    Q_GADGET
    Q_PROPERTY(bool ready MEMBER ready)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(bool installed MEMBER installed)

public:
    bool ready = false;
    QString detail;
    bool installed = false;

    bool operator==(const ProviderStatus&) const = default;
};

// ---------------------------------------------------------------------------
// Errors

// The one error of AI work; its description is what the user sees.
class AIError : public std::exception, public UserFacingError {
public:
    enum class Kind { notInstalled, notLoggedIn, http, badOutput, process, noProvider, belowQuality, overBudget, cancelled };

    static AIError notInstalled(const QString& toolName);
    static AIError notLoggedIn(const QString& toolName);
    static AIError http(qint64 status, const QString& body);
    static AIError badOutput(const QString& text);
    static AIError process(const QString& message);
    static AIError noProvider();
    // Models are connected, but none reaches the quality `needed` for `task`.
    static AIError belowQuality(AITask task, double needed);
    static AIError overBudget();
    static AIError cancelled();

    Kind kind() const { return m_kind; }
    // The tool name, body, output or message the error carries.
    const QString& text() const { return m_text; }
    // The HTTP status of an `http` error, else 0.
    qint64 status() const { return m_status; }
    // The quality a `belowQuality` error's task needs, else 0.
    double qualityNeeded() const { return m_quality; }

    QString errorDescription() const;
    QString message() const override { return errorDescription(); }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    AIError(Kind kind, QString text, qint64 status, double quality = 0);
    Kind m_kind;
    QString m_text;
    qint64 m_status = 0;
    double m_quality = 0;
    QByteArray m_what;
};

// A stored configuration that cannot be read back.
class JSONDecodeError : public std::exception, public UserFacingError {
public:
    explicit JSONDecodeError(const QString& message);
    QString message() const override { return m_message; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

// ---------------------------------------------------------------------------
// JSON helpers

// Parses the whole text as a JSON object or array; else the span from the
// first "{" or "[" to the last matching closer. Never throws.
std::optional<QJsonValue> parseJSONLoosely(const QString& text);

// Lenient lookups of model and server replies: a missing value or one of
// another type counts as absent.
std::optional<qint64> jsonInteger(const QJsonValue& value);
inline qint64 jsonIntegerOr0(const QJsonValue& value) { return jsonInteger(value).value_or(0); }
std::optional<double> jsonNumber(const QJsonValue& value);
std::optional<QString> jsonString(const QJsonValue& value);

// Dates in stored JSON: seconds since 1 January 2001 00:00:00 UTC.
double referenceSeconds(const QDateTime& date);
QDateTime dateFromReferenceSeconds(double seconds);
