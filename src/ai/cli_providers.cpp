/*
 * Answers AI requests by running the Claude Code, Codex and Gemini command-line tools and reading
 * what they print. A provider's status() finds the tool and then looks for a login file in the
 * home folder. Its complete() finds the tool or throws AIError::notInstalled, starts a clock, runs
 * the tool with the prompt on standard input, and turns the output into an AIResponse marked as
 * subscription. Whether a run succeeded is judged by the answer found, not by the exit status. The
 * time limits are shared by the providers and can be replaced through setCommandLineTimeouts.
 */
#include "ai/cli_providers.h"

#include "ai/shell.h"
#include "model/text_length.h"
#include "model/localization.h"
#include "model/private_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QUuid>

#include <algorithm>

namespace {

// Limits in seconds, read when a run starts, so a change affects later runs only. They are plain
// variables without a lock and should be set while no other thread is starting a run.
double completionTimeout = 600;
double versionTimeout = 15;
// The command names to look for; the display names further down are what AIError::notInstalled
// shows.
const QString kClaude = QStringLiteral("claude");
const QString kCodex = QStringLiteral("codex");
const QString kGemini = QStringLiteral("gemini");
const QString kClaudeName = QStringLiteral("Claude Code");
const QString kCodexName = QStringLiteral("Codex CLI");
const QString kGeminiName = QStringLiteral("Gemini CLI");

// A status as the settings show it.
ProviderStatus makeStatus(bool ready, const char* english, bool installed)
{
    // The text arrives as a variable, so callers must wrap their literal in QT_TRID_NOOP for the
    // translation tools to find it.
    return ProviderStatus{ready, localizedText(english), installed};
}

// The path must begin with a slash, as it is joined directly to the home folder. Only the file's
// existence is tested, so an expired login still counts here and shows up when a request is run.
bool loginMarkerExists(const QString& relativePath) { return QFile::exists(QDir::homePath() + relativePath); }

// The lines of a tool's standard output that are JSON objects, in order.
QList<QJsonObject> jsonLines(const QString& output)
{
    QList<QJsonObject> objects;
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // A line that is not JSON gives a null document, for which isObject() is false, so
        // warnings and progress text drop out. An object must fit on one line to be seen. A
        // carriage return left at the end does no harm, since JSON treats it as white space.
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8());
        if (document.isObject())
            objects.append(document.object());
    }
    return objects;
}

// The tail of a failed run's output, as the user sees it.
QString outputTail(const QString& stdoutText, const QString& stderrText)
{
    // Standard error is put first, so the end of standard output is what survives the cut: with
    // 100 characters of errors and 500 of output, only output is left.
    return lastCharacters(stderrText + stdoutText, 400);
}
QString outputTail(const Shell::Result& result) { return outputTail(result.stdoutText, result.stderrText); }

// A failed run's output as its error message; a run that printed nothing
// (or only blank lines) is named by its tool instead.
QString failureText(const QString& tail, const char* toolName)
{
    if (!tail.trimmed().isEmpty())
        return tail;
    return localizedText("%1 ended without an answer.").arg(QLatin1String(toolName));
}

qint64 elapsedMs(const QElapsedTimer& clock) { return clock.elapsed(); }

// The tool's path, or AIError::notInstalled with its display name.
QCoro::Task<QString> requireTool(const QString& command, const QString& displayName, QString configuredPath)
{
    // A coroutine holds its reference parameters only as references while it is suspended. The
    // command and display names passed here are constants of this file and outlive the wait; the
    // configured path is taken by value for that reason.
    const std::optional<QString> tool = co_await locateToolAsync(command, std::move(configuredPath));
    if (!tool)
        throw AIError::notInstalled(displayName);
    co_return *tool;
}

// A random name for each file, so that runs going on at the same time do not overwrite each
// other's files in the shared work folder.
QString freshRunName() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

// The last message the tool wrote, or empty when it wrote none or it is not UTF-8.
QString readLastMessage(const QString& path)
{
    QFile file(path);
    // A tool that failed may never have written the file. The empty result makes
    // CodexProvider::readOutput throw with the tool's output instead.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoding takes place when the result is turned into a QString, so hasError() means
    // something only after this line.
    const QString text = decoder(file.readAll());
    return decoder.hasError() ? QString() : text;
}

// The plan windows of a "rate_limits" object ("primary", "secondary"), or
// absent when it holds none that can be read.
std::optional<PlanUsage> codexPlanUsage(const QJsonObject& limits)
{
    QList<PlanUsage::Window> windows;
    for (const QString& name : {QStringLiteral("primary"), QStringLiteral("secondary")}) {
        const QJsonValue member = limits.value(name);
        const std::optional<double> used = jsonNumber(member.toObject().value(QStringLiteral("used_percent")));
        if (!member.isObject() || !used)
            continue;
        // The tool reports a percentage while a window holds a fraction: 42 becomes 0.42.
        PlanUsage::Window window{name, *used / 100.0, std::nullopt};
        // The reset is given as a span from now, so it is added to the current time. The output is
        // read after the run has ended, so the result is late by the time since the tool wrote the
        // line.
        if (const auto resetsIn = jsonNumber(member.toObject().value(QStringLiteral("resets_in_seconds"))))
            window.resetsAt = QDateTime::currentDateTimeUtc().addMSecs(std::llround(*resetsIn * 1000.0));
        windows.append(window);
    }
    if (windows.isEmpty())
        return std::nullopt;
    // The time of the reading is not set here: PlanUsage fills "updated" with the current time by
    // default.
    PlanUsage usage;
    usage.windows = windows;
    usage.limited = false;
    return usage;
}

// Token counts of a "usage" object; each count present replaces the earlier one.
void readCodexCounts(const QJsonObject& counts, AIResponse& response)
{
    // Counts are replaced and not added up. Output counts of 120 and then 300 on two lines leave
    // 300, and a line without a count keeps the earlier one.
    if (const auto n = jsonInteger(counts.value(QStringLiteral("input_tokens"))))
        response.inputTokens = *n;
    if (const auto n = jsonInteger(counts.value(QStringLiteral("cached_input_tokens"))))
        response.cachedTokens = *n;
    if (const auto n = jsonInteger(counts.value(QStringLiteral("output_tokens"))))
        response.outputTokens = *n;
}

} // namespace

void setCommandLineTimeouts(double completionSeconds, double versionSeconds)
{
    // Zero or a negative number restores the default, so passing 0 for both brings back 600 and 15
    // seconds.
    completionTimeout = completionSeconds > 0 ? completionSeconds : 600;
    versionTimeout = versionSeconds > 0 ? versionSeconds : 15;
}

// ---------------------------------------------------------------------------
// Claude Code

QCoro::Task<ProviderStatus> ClaudeCodeProvider::status() const
{
    const std::optional<QString> tool = co_await locateToolAsync(kClaude, m_config.binaryPath);
    if (!tool)
        co_return makeStatus(false, QT_TRID_NOOP("Claude Code isn't installed. Run: npm i -g @anthropic-ai/claude-code"),
                                 false);
    QString version;
    // The version is only decoration. If the run throws SystemError, the tool still counts as
    // installed and the version stays empty; other exceptions go on to the caller.
    try {
        const QStringList args{QStringLiteral("--version")};
        const Shell::Result result = co_await Shell::run(*tool, args, std::nullopt, std::nullopt, {}, versionTimeout);
        version = result.stdoutText.trimmed();
    } catch (const SystemError&) {
    }
    if (loginMarkerExists(QStringLiteral("/.claude.json"))) {
        const ProviderStatus ready{true, localizedText("Ready · %1").arg(version), true};
        co_return ready;
    }
    co_return makeStatus(false, QT_TRID_NOOP("Installed, not logged in. Run `claude` in a terminal and log in."), true);
}

QStringList ClaudeCodeProvider::arguments(const AIRequest& request, const ModelConfig& model)
{
    // The prompt is not among the arguments, because complete() sends it on standard input.
    // stream-json prints one JSON object per line, the form jsonLines reads, and the tool demands
    // --verbose with it under -p. The empty string after --setting-sources is that flag's value;
    // without it the next flag would be taken as the value.
    QStringList args{QStringLiteral("-p"),
                     QStringLiteral("--model"),
                     model.name,
                     QStringLiteral("--output-format"),
                     QStringLiteral("stream-json"),
                     QStringLiteral("--verbose"),
                     QStringLiteral("--system-prompt"),
                     request.system,
                     QStringLiteral("--strict-mcp-config"),
                     QStringLiteral("--setting-sources"),
                     QString(),
                     QStringLiteral("--disable-slash-commands"),
                     QStringLiteral("--no-session-persistence"),
                     QStringLiteral("--exclude-dynamic-system-prompt-sections")};
    // An empty --tools value leaves the model without tools. Images reach it only as files named
    // in the prompt, so a request with images needs the Read tool and access to their folders.
    if (request.images.isEmpty()) {
        args << QStringLiteral("--tools") << QString();
    } else {
        args << QStringLiteral("--tools") << QStringLiteral("Read") << QStringLiteral("--add-dir");
        QStringList folders;
        for (const QUrl& image : request.images) {
            const QString folder = QFileInfo(image.toLocalFile()).path();
            // Two images in one folder add it once. The folders all follow a single --add-dir, and
            // the --allowedTools flag after them ends that list.
            if (!folders.contains(folder))
                folders.append(folder);
        }
        args << folders << QStringLiteral("--allowedTools") << QStringLiteral("Read");
    }
    if (request.schema)
        args << QStringLiteral("--json-schema") << *request.schema;
    args << QStringLiteral("--effort") << reasoningEffort(request.task);
    return args;
}

AIResponse ClaudeCodeProvider::readOutput(const QString& stdoutText, const QString& stderrText, int status,
                                          const AIRequest& request, qint64 elapsed)
{
    // Both are filled while walking the lines, and a later line replaces an earlier one. The
    // result is judged only after the loop, so the order of result and limit lines does not
    // matter.
    std::optional<QJsonObject> result;
    std::optional<PlanUsage> planUsage;
    for (const QJsonObject& line : jsonLines(stdoutText)) {
        const QString type = line.value(QStringLiteral("type")).toString();
        if (type == QLatin1String("result")) {
            result = line;
        } else if (type == QLatin1String("rate_limit_event")) {
            const QJsonValue info = line.value(QStringLiteral("rate_limit_info"));
            if (!info.isObject())
                continue;
            const QJsonObject windows = info[QStringLiteral("unifiedWindows")].toObject();
            QList<PlanUsage::Window> made;
            for (auto it = windows.begin(); it != windows.end(); ++it) {
                const QJsonObject entry = it.value().toObject();
                const std::optional<double> utilization = jsonNumber(entry.value(QStringLiteral("utilization")));
                // A window without a numeric utilization is skipped, and the others are kept.
                if (!it.value().isObject() || !utilization)
                    continue;
                // The utilization is taken as it stands, unlike the percentage that codexPlanUsage
                // divides by 100.
                PlanUsage::Window window{it.key(), *utilization, std::nullopt};
                // These seconds count from the Unix epoch. dateFromReferenceSeconds counts from
                // 2001 and would put the date 31 years too late.
                if (const auto resets = jsonNumber(entry.value(QStringLiteral("resetsAt"))))
                    window.resetsAt = QDateTime::fromMSecsSinceEpoch(std::llround(*resets * 1000.0), Qt::UTC);
                made.append(window);
            }
            // PlanUsage compares its windows in order, so sorting by kind lets two readings with
            // the same windows compare equal on them.
            std::stable_sort(made.begin(), made.end(),
                             [](const auto& a, const auto& b) { return a.kind < b.kind; });
            // An event with no readable window leaves the usage from an earlier event in place.
            if (!made.isEmpty()) {
                PlanUsage usage;
                usage.windows = made;
                // Only the exact text "allowed" means not limited. A missing status, one of
                // another type or any other text counts as limited.
                usage.limited = info[QStringLiteral("status")].toString() != QLatin1String("allowed")
                    || !info[QStringLiteral("status")].isString();
                planUsage = usage;
            }
        }
    }

    if (!result) {
        const QString joined = (stderrText + stdoutText).trimmed();
        // With no result line, the printed text is the only clue. Either word, in any case and
        // also inside a longer word such as "Authentication", is reported as a missing login; this
        // test comes first because the text would otherwise be shown as a plain process error.
        if (joined.contains(QLatin1String("login"), Qt::CaseInsensitive)
            || joined.contains(QLatin1String("auth"), Qt::CaseInsensitive))
            throw AIError::notLoggedIn(QStringLiteral("Claude Code"));
        if (!joined.isEmpty())
            throw AIError::process(firstCharacters(joined, 400));
        // The exit status is used only here, when the tool printed nothing at all.
        throw AIError::process(localizedText("Claude Code exited with %1").arg(status));
    }

    // Tested before the text is used, because a failed run puts its error message in the same
    // "result" field that otherwise holds the answer.
    if (result->value(QStringLiteral("is_error")).toBool(false)) {
        // An error whose text is missing or blank still says what failed.
        const QString message = jsonString(result->value(QStringLiteral("result"))).value_or(QString());
        throw AIError::process(message.trimmed().isEmpty() ? localizedText("Claude Code error") : message);
    }

    AIResponse response;
    response.text = jsonString(result->value(QStringLiteral("result"))).value_or(QString());
    // Structured output is taken as it is, and the text may then be empty. Without it a blank text
    // is an error, and only a request with a schema has its text parsed; if that finds no JSON,
    // the json member stays absent and the text is still returned.
    if (result->contains(QStringLiteral("structured_output")))
        response.json = result->value(QStringLiteral("structured_output"));
    else if (response.text.trimmed().isEmpty())
        throw AIError::badOutput(response.text); // "…: it was empty."
    else if (request.schema)
        response.json = parseJSONLoosely(response.text);
    const QJsonObject usage = result->value(QStringLiteral("usage")).toObject();
    // Tokens written to the tool's cache count as input, and those read from it are kept apart.
    // With 100 input, 2000 cache creation and 5000 cache read tokens, inputTokens is 2100 and
    // cachedTokens 5000.
    response.inputTokens = jsonIntegerOr0(usage.value(QStringLiteral("input_tokens")))
        + jsonIntegerOr0(usage.value(QStringLiteral("cache_creation_input_tokens")));
    response.cachedTokens = jsonIntegerOr0(usage.value(QStringLiteral("cache_read_input_tokens")));
    response.outputTokens = jsonIntegerOr0(usage.value(QStringLiteral("output_tokens")));
    // Takes the cost the tool reports, so the model's configured prices play no part here.
    response.costUSD = jsonNumber(result->value(QStringLiteral("total_cost_usd"))).value_or(0);
    // The tool's own duration comes first. The time measured around the run is used when that
    // number is missing or not whole.
    response.milliseconds = jsonInteger(result->value(QStringLiteral("duration_ms"))).value_or(elapsed);
    response.subscription = true;
    response.planUsage = planUsage;
    return response;
}

QCoro::Task<AIResponse> ClaudeCodeProvider::complete(AIRequest request, ModelConfig model) const
{
    const QString tool = co_await requireTool(kClaude, kClaudeName, m_config.binaryPath);
    // Started after the tool has been found, so the search does not count towards the answer's
    // time.
    QElapsedTimer clock;
    clock.start();
    const Shell::Result result = co_await Shell::run(tool, arguments(request, model),
                                                     appendImageNote(request.prompt, request.images), workFolder(),
                                                     {}, completionTimeout, request.cancel);
    co_return readOutput(result.stdoutText, result.stderrText, result.status, request, elapsedMs(clock));
}

// ---------------------------------------------------------------------------
// Codex CLI

QCoro::Task<ProviderStatus> CodexProvider::status() const
{
    const std::optional<QString> tool = co_await locateToolAsync(kCodex, m_config.binaryPath);
    if (!tool)
        co_return makeStatus(false, QT_TRID_NOOP("Codex CLI isn't installed. Run: npm i -g @openai/codex"), false);
    // Unlike ClaudeCodeProvider::status, this asks for no version: a tool that was found and has
    // its login file is reported as ready.
    if (loginMarkerExists(QStringLiteral("/.codex/auth.json")))
        co_return makeStatus(true, QT_TRID_NOOP("Ready"), true);
    co_return makeStatus(false, QT_TRID_NOOP("Installed, not logged in. Run `codex login`."), true);
}

// Searches depth first. An object's own key wins over one nested inside it: for
// {"a":{"k":1},"k":2} and the key "k" the answer is 2. Otherwise members and elements are tried in
// order and the first match is returned, whatever its type, so the caller must check that.
std::optional<QJsonValue> CodexProvider::findKey(const QJsonValue& value, const QString& key)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (object.contains(key))
            return object.value(key);
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (auto found = findKey(it.value(), key))
                return found;
        }
    } else if (value.isArray()) {
        for (const QJsonValue& element : value.toArray()) {
            if (auto found = findKey(element, key))
                return found;
        }
    }
    return std::nullopt;
}

// Only chooses the paths and creates nothing. The tool writes the last message, and complete()
// writes the schema. The schema path stays absent without a schema, which also leaves out the flag
// in arguments().
CodexProvider::RunFiles::RunFiles(const QString& folder, bool withSchema)
    : lastMessage(folder + QStringLiteral("/codex-") + freshRunName() + QStringLiteral(".txt"))
{
    if (withSchema)
        schema = folder + QStringLiteral("/schema-") + freshRunName() + QStringLiteral(".json");
}

// Clears the work folder however complete() ends, by a return or an exception. A file that was
// never written makes QFile::remove return false, which can be ignored.
CodexProvider::RunFiles::~RunFiles()
{
    QFile::remove(lastMessage);
    if (schema)
        QFile::remove(*schema);
}

QStringList CodexProvider::arguments(const AIRequest& request, const ModelConfig& model, const RunFiles& files)
{
    // The quotes around the effort are part of the value, because the tool reads -c settings as
    // TOML, where a string is quoted: model_reasoning_effort="low".
    QStringList args{QStringLiteral("exec"),
                     QStringLiteral("--json"),
                     QStringLiteral("--skip-git-repo-check"),
                     QStringLiteral("--sandbox"),
                     QStringLiteral("read-only"),
                     QStringLiteral("--output-last-message"),
                     files.lastMessage,
                     QStringLiteral("-c"),
                     QStringLiteral("model_reasoning_effort=\"%1\"").arg(reasoningEffort(request.task))};
    // Without a model name the flag is left out, and the tool falls back on its own default.
    if (!model.name.isEmpty())
        args << QStringLiteral("--model") << model.name;
    if (files.schema)
        args << QStringLiteral("--output-schema") << *files.schema;
    for (const QUrl& image : request.images)
        args << QStringLiteral("--image") << image.toLocalFile();
    // The lone dash tells the tool to read the prompt from standard input, which is where
    // complete() sends it.
    args << QStringLiteral("-");
    return args;
}

AIResponse CodexProvider::readOutput(const QString& lastMessage, const QString& stdoutText, const QString& stderrText,
                                     const AIRequest& request, const ModelConfig& model, qint64 elapsed)
{
    // An empty message stands for a file that is missing, cannot be opened, is empty or is not
    // UTF-8, as readLastMessage returns the same for each.
    if (lastMessage.isEmpty())
        throw AIError::process(failureText(outputTail(stdoutText, stderrText), "Codex CLI"));
    AIResponse response;
    response.text = lastMessage;
    if (request.schema)
        response.json = parseJSONLoosely(lastMessage);
    for (const QJsonObject& line : jsonLines(stdoutText)) {
        // The limits are looked for at any depth of the line, while the token counts below are
        // read only from its top level.
        const std::optional<QJsonValue> limits = findKey(line, QStringLiteral("rate_limits"));
        if (limits && limits->isObject()) {
            // Limits without a readable window do not erase those from an earlier line.
            if (auto usage = codexPlanUsage(limits->toObject()))
                response.planUsage = usage;
        }
        const QJsonValue counts = line.value(QStringLiteral("usage"));
        if (counts.isObject())
            readCodexCounts(counts.toObject(), response);
    }
    response.milliseconds = elapsed;
    // Worked out from the model's configured prices, as no cost is read from the output. It has to
    // follow the loop, since each line may still replace the counts.
    response.costUSD = tokenCostUSD(response.inputTokens, response.outputTokens, model);
    response.subscription = true;
    return response;
}

QCoro::Task<AIResponse> CodexProvider::complete(AIRequest request, ModelConfig model) const
{
    const QString tool = co_await requireTool(kCodex, kCodexName, m_config.binaryPath);
    const QString folder = workFolder();
    // Created before the schema is written and the tool is run, so that its destructor removes the
    // files even if one of those steps throws.
    const RunFiles files(folder, request.schema.has_value());
    // The schema must be on disk before the tool starts, because the arguments pass only its path.
    if (files.schema)
        replaceFile(*files.schema, request.schema->toUtf8(), QStringLiteral("Couldn't write the answer schema"),
                    MissingFolder::fail);
    QElapsedTimer clock;
    clock.start();
    // The arguments have no place for the system text, so it goes ahead of the prompt with a blank
    // line between them. Images are passed as --image flags, so no note about them is added to the
    // prompt.
    const Shell::Result result = co_await Shell::run(tool, arguments(request, model, files),
                                                     request.system + QStringLiteral("\n\n") + request.prompt, folder,
                                                     {}, completionTimeout, request.cancel);
    // The message file has to be read before this coroutine ends, because the destructor of
    // "files" deletes it.
    co_return readOutput(readLastMessage(files.lastMessage), result.stdoutText, result.stderrText, request, model,
                         elapsedMs(clock));
}

// ---------------------------------------------------------------------------
// Gemini CLI

QCoro::Task<ProviderStatus> GeminiCLIProvider::status() const
{
    const std::optional<QString> tool = co_await locateToolAsync(kGemini, m_config.binaryPath);
    if (!tool)
        co_return makeStatus(false, QT_TRID_NOOP("Gemini CLI isn't installed. Run: npm i -g @google/gemini-cli"),
                                 false);
    if (loginMarkerExists(QStringLiteral("/.gemini/oauth_creds.json")))
        co_return makeStatus(true, QT_TRID_NOOP("Ready"), true);
    co_return makeStatus(false, QT_TRID_NOOP("Installed, not logged in. Run `gemini` once and sign in."), true);
}

// The arguments in complete() carry neither system text nor schema, so both travel inside the
// prompt. The schema is therefore only a request in words that the model may not follow.
QString GeminiCLIProvider::standardInput(const AIRequest& request)
{
    QString input = request.system + QStringLiteral("\n\n") + appendImageNote(request.prompt, request.images);
    if (request.schema)
        input += QStringLiteral("\n\nAnswer with only JSON matching this schema:\n") + *request.schema;
    return input;
}

QCoro::Task<AIResponse> GeminiCLIProvider::complete(AIRequest request, ModelConfig model) const
{
    const QString tool = co_await requireTool(kGemini, kGeminiName, m_config.binaryPath);
    QElapsedTimer clock;
    clock.start();
    // The empty value after -p selects a run without dialogue, while the real prompt comes on
    // standard input.
    const QStringList args{QStringLiteral("-m"), model.name, QStringLiteral("--output-format"), QStringLiteral("json"),
                           QStringLiteral("-p"), QString()};
    const Shell::Result result =
        co_await Shell::run(tool, args, standardInput(request), workFolder(), {}, completionTimeout, request.cancel);

    const std::optional<QJsonValue> reply = parseJSONLoosely(result.stdoutText);
    // Anything but an object is replaced by an empty one, so the single test for "response" below
    // covers unreadable output, a wrong type and a missing answer.
    const QJsonObject object = reply && reply->isObject() ? reply->toObject() : QJsonObject();
    const std::optional<QString> text = jsonString(object.value(QStringLiteral("response")));
    if (!text)
        throw AIError::process(failureText(outputTail(result), "Gemini CLI"));

    AIResponse response;
    response.text = *text;
    // The answer is text inside the tool's own JSON, so a schema answer needs this second parse.
    // If it fails, json stays absent and the text is still returned.
    if (request.schema)
        response.json = parseJSONLoosely(*text);
    const QJsonValue stats = object.value(QStringLiteral("stats"));
    const QJsonValue models = stats.toObject().value(QStringLiteral("models"));
    if (stats.isObject() && models.isObject()) {
        const QJsonObject perModel = models.toObject();
        // One run can use several models, so their counts are added: prompts of 800 and 200 tokens
        // give an inputTokens of 1000. A model without token counts adds 0.
        for (auto it = perModel.begin(); it != perModel.end(); ++it) {
            if (!it.value().isObject())
                continue;
            const QJsonObject tokens = it.value().toObject().value(QStringLiteral("tokens")).toObject();
            response.inputTokens += jsonIntegerOr0(tokens.value(QStringLiteral("prompt")));
            response.outputTokens += jsonIntegerOr0(tokens.value(QStringLiteral("candidates")));
            response.cachedTokens += jsonIntegerOr0(tokens.value(QStringLiteral("cached")));
        }
    }
    // Includes the parsing above as well as the run. The cost is not set and stays 0.
    response.milliseconds = elapsedMs(clock);
    response.subscription = true;
    co_return response;
}
