/*
 * Grades short typed answers by asking a remote service for one probability per answer. quickCheck
 * splits the items by eligibility, finds the enabled configuration and its saved key, checks the
 * address, sends one request for all eligible items and turns clear probabilities into verdicts.
 * Whatever it can't decide goes back as positions in the caller's list, so the positions must
 * survive the split. Each exit before the request returns all items unsettled and records no
 * usage; once a request is sent, one usage row is recorded whether it worked or not.
 */
#include "ai/oru_provider.h"

#include "ai/http_transport.h"
#include "ai/key_store.h"
#include "model/text_length.h"
#include "ai/router_hooks.h"
#include "model/localization.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QSettings>

namespace {

constexpr double kRequestTimeoutSeconds = 20;
// US dollars for a million input tokens. quickCheck multiplies only the input count by it, so
// 1,000 input tokens cost 0.000042 dollars and output tokens add nothing.
constexpr double kInputPricePerMillion = 0.042;

// Question types other than the two short typed ones; any other text counts
// as a short typed answer.
const QStringList kOtherQuestionTypes{"multipleChoice", "multiSelect", "trueFalse", "open",          "matching",
                                      "ordering",       "calculation", "findTheMistake", "caseStudy"};

// Builds one body for all the asked items. The item data goes in the state and each question
// refers to it by number, so the two loops of numbering here and in settleAnswers must agree.
QJsonObject requestBody(const QString& model, const QList<QuickCheckItem>& eligible)
{
    QJsonArray items;
    QJsonObject questions;
    for (int i = 0; i < eligible.size(); ++i) {
        // Numbers start at 1: the first item is "n" 1 in the state, "Item 1" in the instructions
        // and "a1" among the questions.
        const int n = i + 1;
        const QuickCheckItem& item = eligible[i];
        items.append(QJsonObject{{"n", n},
                                 {"question", item.prompt},
                                 {"correct_answer", item.acceptedAnswers.join(QStringLiteral(" | "))},
                                 {"student_answer", item.answerText}});
        // Only the number is put into the instruction template. The student's text stays in the
        // state, so a "%1" typed in an answer is never replaced.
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

// Posts the request through the transport; the reply's object, or absent when
// the request failed in any way (the items then go to the other graders).
QCoro::Task<std::optional<QJsonObject>> ask(QUrl url, QString key, QJsonObject body)
{
    const HTTPHeaders headers{{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + key}};
    QCoro::Task<QJsonObject> sending = postJSON(std::move(url), headers, std::move(body), kRequestTimeoutSeconds);
    try {
        co_return co_await std::move(sending);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

// Full points or none: a right answer gets maxPoints and no feedback, a wrong one gets 0, the
// item's explanation and the mistake type "factual". The index is the position in the caller's
// list, not among the asked items.
QuickCheckVerdict verdictFor(const QuickCheckItem& item, int index, bool right, const QString& gradedBy)
{
    QuickCheckVerdict verdict;
    verdict.index = index;
    verdict.right = right;
    verdict.maxScore = item.maxPoints;
    verdict.score = right ? item.maxPoints : 0;
    verdict.criterion = item.hasScheme ? item.firstCriterion : localizedText("Correct answer");
    verdict.feedback = right ? QString() : item.explanation;
    verdict.mistakeTypes = right ? QStringList() : QStringList{QStringLiteral("factual")};
    verdict.gradedBy = gradedBy;
    return verdict;
}

// Settles the asked items (`eligible`, answered as "a1", "a2", ...) whose
// probability is clear; the others join the unsettled ones.
void settleAnswers(const QJsonObject& answers, const QList<QuickCheckItem>& items, const QList<int>& eligible,
                   const QString& gradedBy, QuickCheckOutcome& outcome)
{
    for (int i = 0; i < eligible.size(); ++i) {
        const int index = eligible[i];
        // The key counts asked items while the verdict needs the input position. With eligible {0,
        // 2}, "a2" belongs to i = 1 and so to item 2.
        const QJsonValue member = answers.value(QStringLiteral("a%1").arg(i + 1));
        const std::optional<double> p = jsonNumber(member.toObject().value(QStringLiteral("noul")));
        // Both bounds belong to the undecided band: 0.35 and 0.65 stay unsettled, 0.7 is right and
        // 0.2 is wrong. A missing or malformed answer is unsettled too, and p is tested before it
        // is read.
        if (!member.isObject() || !p || (*p >= 0.35 && *p <= 0.65))
            outcome.unsettled.append(index);
        else
            outcome.verdicts.append(verdictFor(items[index], index, *p > 0.65, gradedBy));
    }
}

} // namespace

namespace {
// Takes the configuration by value so that the coroutine frame owns it while the key is awaited,
// whatever happens to the provider object meanwhile.
QCoro::Task<ProviderStatus> oruKeyStatus(ProviderConfig config)
{
    const QString key = co_await savedProviderKey(config.id);
    if (!key.isEmpty())
        co_return ProviderStatus{true, localizedText("Key saved · used for quick answer checks"), true};
    co_return ProviderStatus{false, localizedText("Paste an API key from %1").arg(OruProvider::keyConsole()), true};
}
} // namespace

QCoro::Task<ProviderStatus> OruProvider::status() const { co_return co_await oruKeyStatus(m_config); }

QCoro::Task<AIResponse> OruProvider::complete(AIRequest, ModelConfig) const
{
    throw AIError::process(localizedText("Oru only answers yes/no and choice questions; it can't write text."));
    // Never reached, but the co_return makes this function a coroutine. The error is therefore
    // stored in the task and appears when the caller awaits it, not at the call itself.
    co_return AIResponse{};
}

// Reads the list through the hook at each call, so a changed list takes effect at once. Before a
// source is installed the list is empty and the result is absent.
std::optional<ProviderConfig> OruProvider::activeConfig()
{
    for (const ProviderConfig& config : RouterHooks::providers()) {
        if (config.kind == ProviderKind::oru && config.enabled)
            return config;
    }
    return std::nullopt;
}

QCoro::Task<bool> OruProvider::isUsable()
{
    const std::optional<ProviderConfig> config = activeConfig();
    if (!config)
        co_return false;
    const QString key = co_await savedProviderKey(config->id);
    co_return !key.isEmpty();
}

bool OruProvider::canQuickCheck(const QString& questionType, const QString& answerText,
                                const QStringList& acceptedAnswers)
{
    // The limit is inclusive: 299 characters pass, 300 do not. Without an accepted answer there is
    // nothing to compare with.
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
    // An empty stored value counts as unset. endpoint() appends its path directly, so the setting
    // must have a scheme and no slash at the end.
    const QString configured = QSettings().value(QStringLiteral("oru.host.v1")).toString();
    return configured.isEmpty() ? QString::fromLatin1(kOruDefaultHost) : configured;
}

QUrl OruProvider::endpoint() { return QUrl(host() + QStringLiteral("/v1/vardex")); }

// Built on the default host even when the setting "oru.host.v1" names another one.
QString OruProvider::keyConsole() { return QString::fromLatin1(kOruDefaultHost) + QStringLiteral("/keys"); }

QCoro::Task<QuickCheckOutcome> OruProvider::quickCheck(QList<QuickCheckItem> items)
{
    QList<int> eligible;
    QList<int> ineligible;
    for (int i = 0; i < items.size(); ++i)
        (canQuickCheck(items[i]) ? eligible : ineligible).append(i);
    // The result for each early exit: all input positions in order, eligible or not, and no
    // verdicts.
    const auto everything = [&] {
        QuickCheckOutcome untouched;
        for (int i = 0; i < items.size(); ++i)
            untouched.unsettled.append(i);
        return untouched;
    };

    const std::optional<ProviderConfig> config = activeConfig();
    if (!config)
        co_return everything();
    const QString key = co_await savedProviderKey(config->id);
    if (key.isEmpty() || eligible.isEmpty())
        co_return everything();
    const QUrl url = endpoint();
    if (!isSafeTransport(url))
        co_return everything(); // the key never travels in the clear

    // asked[k] is items[eligible[k]]. settleAnswers relies on this shared order to map answer
    // numbers back to positions.
    QList<QuickCheckItem> asked;
    for (int index : eligible)
        asked.append(items[index]);
    const QString model = modelName(*config);

    QElapsedTimer clock;
    clock.start();
    const std::optional<QJsonObject> reply = co_await ask(url, key, requestBody(model, asked));
    // Filled before the reply is examined, so that a failed request is still logged with its
    // provider, model and duration.
    AIResponse usage;
    usage.providerID = config->id;
    usage.model = model;
    usage.milliseconds = clock.elapsed();
    // A failed request gives a null value here, so it takes the same path as a reply whose
    // "answers" is missing or not an object.
    const QJsonValue answers = reply ? reply->value(QStringLiteral("answers")) : QJsonValue();
    if (!answers.isObject()) {
        RouterHooks::recordUsage(usage, AITask::gradeAnswer, false);
        co_return everything();
    }

    const QJsonObject counts = reply->value(QStringLiteral("usage")).toObject();
    usage.inputTokens = jsonIntegerOr0(counts.value(QStringLiteral("input_tokens")));
    usage.outputTokens = jsonIntegerOr0(counts.value(QStringLiteral("output_tokens")));
    usage.costUSD = double(usage.inputTokens) * kInputPricePerMillion / 1000000.0;
    // The log names the model the reply reports and falls back to the one requested.
    usage.model = jsonString(reply->value(QStringLiteral("model"))).value_or(model);
    RouterHooks::recordUsage(usage, AITask::gradeAnswer, true);

    QuickCheckOutcome outcome;
    // The ineligible positions go in first because settleAnswers only appends; this gives the
    // order promised for the unsettled list.
    outcome.unsettled = ineligible;
    settleAnswers(answers.toObject(), items, eligible, config->id + QLatin1Char('/') + model, outcome);
    co_return outcome;
}
