#include "ai/oru_provider.h"

#include "ai/http_transport.h"
#include "ai/key_store.h"
#include "model/text_length.h"
#include "ai/usage_log.h"
#include "model/localization.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>

#include <QCoro/QCoroNetworkReply>

#include <memory>

namespace {

constexpr int kRequestTimeoutMs = 20000;
constexpr double kInputPricePerMillion = 0.042;

// Question types other than the two short typed ones; any other text counts
// as a short typed answer.
const QStringList kOtherQuestionTypes{"multipleChoice", "multiSelect", "trueFalse", "open",          "matching",
                                      "ordering",       "calculation", "findTheMistake", "caseStudy"};

QString savedKey(const ProviderConfig& config)
{
    return readKeychainKey(providerKeyAccount(config.id)).value_or(QString());
}

QJsonObject requestBody(const QString& model, const QList<QuickCheckItem>& eligible)
{
    QJsonArray items;
    QJsonObject questions;
    for (int i = 0; i < eligible.size(); ++i) {
        const int n = i + 1;
        const QuickCheckItem& item = eligible[i];
        items.append(QJsonObject{{"n", n},
                                 {"question", item.prompt},
                                 {"correct_answer", item.acceptedAnswers.join(QStringLiteral(" | "))},
                                 {"student_answer", item.answerText}});
        questions.insert(QStringLiteral("a%1").arg(n),
                         QJsonObject{{"type", "noul"},
                                     {"instructions",
                                      QStringLiteral("Item %1: the student_answer is correct, meaning the same as "
                                                     "correct_answer. Spelling, word order, notation and language may "
                                                     "differ; a different value, term or concept is not correct.")
                                          .arg(n)}});
    }
    return QJsonObject{{"model", model}, {"state", QJsonObject{{"items", items}}}, {"questions", questions}};
}

} // namespace

namespace {
ProviderStatus oruKeyStatus(const ProviderConfig& config)
{
    if (!savedKey(config).isEmpty())
        return ProviderStatus{true, localizedText("Key saved · used for quick answer checks"), true};
    return ProviderStatus{false, localizedText("Paste an API key from ") + OruProvider::keyConsole(), true};
}
} // namespace

QCoro::Task<ProviderStatus> OruProvider::status() const { co_return oruKeyStatus(m_config); }

QCoro::Task<AIResponse> OruProvider::complete(AIRequest, ModelConfig) const
{
    throw AIError::process(localizedText("Oru only answers yes/no and choice questions; it can't write text."));
    co_return AIResponse{};
}

std::optional<ProviderConfig> OruProvider::activeConfig()
{
    for (const ProviderConfig& config : routerProviders()) {
        if (config.kind == ProviderKind::oru && config.enabled)
            return config;
    }
    return std::nullopt;
}

bool OruProvider::isUsable()
{
    const std::optional<ProviderConfig> config = activeConfig();
    return config && !savedKey(*config).isEmpty();
}

bool OruProvider::canQuickCheck(const QString& questionType, const QString& answerText,
                                const QStringList& acceptedAnswers)
{
    return !kOtherQuestionTypes.contains(questionType) && !answerText.isEmpty() && characterCount(answerText) <= 299
        && !acceptedAnswers.isEmpty();
}

bool OruProvider::canQuickCheck(const QuickCheckItem& item)
{
    return canQuickCheck(item.questionType, item.answerText, item.acceptedAnswers);
}

QString OruProvider::modelName(const ProviderConfig& config)
{
    for (const ModelConfig& model : config.models) {
        if (model.enabled)
            return model.name;
    }
    return QStringLiteral("oru-latest");
}

QString OruProvider::host()
{
    const QString configured = QSettings().value(QStringLiteral("oru.host.v1")).toString();
    return configured.isEmpty() ? QString::fromLatin1(kOruDefaultHost) : configured;
}

QUrl OruProvider::endpoint() { return QUrl(host() + QStringLiteral("/v1/vardex")); }

QString OruProvider::keyConsole() { return QString::fromLatin1(kOruDefaultHost) + QStringLiteral("/keys"); }

QCoro::Task<QuickCheckOutcome> OruProvider::quickCheck(QList<QuickCheckItem> items)
{
    QuickCheckOutcome outcome;
    QList<int> eligible;
    QList<int> ineligible;
    for (int i = 0; i < items.size(); ++i)
        (canQuickCheck(items[i]) ? eligible : ineligible).append(i);
    const auto everything = [&] {
        QuickCheckOutcome untouched;
        for (int i = 0; i < items.size(); ++i)
            untouched.unsettled.append(i);
        return untouched;
    };

    const std::optional<ProviderConfig> config = activeConfig();
    if (!config)
        co_return everything();
    const QString key = savedKey(*config);
    if (key.isEmpty() || eligible.isEmpty())
        co_return everything();
    const QUrl url = endpoint();
    if (url.scheme() != QLatin1String("https") && !isLocalURL(url))
        co_return everything(); // the key never travels in the clear

    QList<QuickCheckItem> asked;
    for (int index : eligible)
        asked.append(items[index]);
    const QString model = modelName(*config);

    QNetworkRequest request(url);
    request.setTransferTimeout(kRequestTimeoutMs);
    request.setRawHeader("Authorization", "Bearer " + key.toUtf8());
    request.setRawHeader("Content-Type", "application/json");
    QElapsedTimer clock;
    clock.start();
    ReplyPointer reply(networkAccessManager().post(
        request, QJsonDocument(requestBody(model, asked)).toJson(QJsonDocument::Compact)));
    co_await reply.get();
    const qint64 elapsed = clock.elapsed();

    UsageEntry usage;
    usage.providerID = config->id;
    usage.model = model;
    usage.task = AITask::gradeAnswer;
    usage.milliseconds = elapsed;

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
    const QJsonValue answers = document.object().value(QStringLiteral("answers"));
    if (!status.isValid() || status.toInt() != 200 || !document.isObject() || !answers.isObject()) {
        usage.success = false;
        recordUsage(usage);
        co_return everything();
    }

    const QJsonObject replyObject = document.object();
    const QJsonObject counts = replyObject.value(QStringLiteral("usage")).toObject();
    usage.inputTokens = jsonIntegerOr0(counts.value(QStringLiteral("input_tokens")));
    usage.outputTokens = jsonIntegerOr0(counts.value(QStringLiteral("output_tokens")));
    usage.costUSD = double(usage.inputTokens) * kInputPricePerMillion / 1000000.0;
    usage.model = jsonString(replyObject.value(QStringLiteral("model"))).value_or(model);
    recordUsage(usage);

    outcome.unsettled = ineligible;
    for (int i = 0; i < eligible.size(); ++i) {
        const int index = eligible[i];
        const QJsonValue member = answers.toObject().value(QStringLiteral("a%1").arg(i + 1));
        const std::optional<double> p = jsonNumber(member.toObject().value(QStringLiteral("noul")));
        if (!member.isObject() || !p || (*p >= 0.35 && *p <= 0.65)) {
            outcome.unsettled.append(index);
            continue;
        }
        const QuickCheckItem& item = items[index];
        QuickCheckVerdict verdict;
        verdict.index = index;
        verdict.right = *p > 0.65;
        verdict.maxScore = item.maxPoints;
        verdict.score = verdict.right ? item.maxPoints : 0;
        verdict.criterion = item.hasScheme ? item.firstCriterion : localizedText("Correct answer");
        verdict.feedback = verdict.right ? QString() : item.explanation;
        verdict.mistakeTypes = verdict.right ? QStringList() : QStringList{QStringLiteral("factual")};
        verdict.gradedBy = config->id + QLatin1Char('/') + model;
        outcome.verdicts.append(verdict);
    }
    co_return outcome;
}
