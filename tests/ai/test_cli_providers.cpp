// The three command-line back-ends against stand-in tools named claude, codex
// and gemini: each records its arguments, input and folder and prints what the
// test scripted.
#include "ai/cli_providers.h"
#include "ai/shell.h"
#include "await_task.h"
#include "cancel_when.h"
#include "expect_ai_error.h"
#include "script_helpers.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes every argument (NUL-terminated), the input and the folder of each run
// into the record folder; plays back stdout, stderr, a last message for Codex,
// a pause and an exit status when the test put them there.
const char* kStandIn = R"SH(rec="$TOLVI_STANDIN_RECORD"
echo $$ > "$rec/pid"
: > "$rec/args"
for a in "$@"; do printf '%s\0' "$a" >> "$rec/args"; done
cat > "$rec/stdin"
pwd > "$rec/cwd"
prev=""
for a in "$@"; do
  if [ "$prev" = "--output-last-message" ]; then
    echo "$a" > "$rec/last-path"
    [ -f "$rec/last" ] && cat "$rec/last" > "$a"
  fi
  if [ "$prev" = "--output-schema" ]; then echo "$a" > "$rec/schema-path"; cat "$a" > "$rec/schema-seen"; fi
  prev="$a"
done
[ -f "$rec/stdout" ] && cat "$rec/stdout"
[ -f "$rec/stderr" ] && cat "$rec/stderr" >&2
[ -f "$rec/sleep" ] && sleep "$(cat "$rec/sleep")"
exit "$(cat "$rec/status" 2>/dev/null || echo 0)"
)SH";

// Prices are per million tokens, as the cost checked in codexRunEndToEnd shows. The default of 0
// keeps the cost at 0 in tests that don't look at it.
ModelConfig model(const QString& name, double inputPrice = 0, double outputPrice = 0)
{
    return ModelConfig{name, name, 8, inputPrice, outputPrice, true, 1, true};
}

// Leaves images, schema and the cancel token at their defaults; tests that need them set them on
// the returned request.
AIRequest request(AITask task, const QString& system, const QString& prompt)
{
    AIRequest r;
    r.task = task;
    r.system = system;
    r.prompt = prompt;
    return r;
}

// Compact form holds no line breaks, so one object fills exactly one line. The tests join several
// of these, with other text between them, into the event stream a tool would print.
QString jsonLine(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + "\n";
}

// The processes of a process group that have not ended (zombies count as ended).
int livingMembers(qint64 group)
{
    // Counts through /proc, so the number means something only where that file system exists;
    // elsewhere the loop finds no entries and the result is 0.
    int living = 0;
    QDirIterator procs(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (procs.hasNext()) {
        QFile stat(procs.next() + QStringLiteral("/stat"));
        // Many entries of /proc are not processes, and a process may end between the listing and
        // this open; both are passed over.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // pid (comm) state ppid pgrp ...: the name may hold spaces, so read after ")".
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        // For "812 (sh) S 800 812 ..." the part after the name is "S 800 812 ...", so field 0 is
        // the state, field 1 the parent and field 2 the process group. A zombie still has its
        // entry until its parent collects it, hence the check for Z.
        if (fields.size() > 2 && fields[2].toLongLong() == group && fields[0] != "Z")
            ++living;
    }
    return living;
}

} // namespace

class TestCliProviders : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    QTemporaryDir m_record;
    QString m_bin;
    // Optional because their values are known only once the folders exist. Declared after the
    // folders, they are destroyed before them.
    std::optional<ScopedEnv> m_homeEnv, m_shellEnv, m_recordEnv, m_pathEnv;

    ProviderConfig config(ProviderKind kind) const
    {
        ProviderConfig c;
        c.id = Enums::rawValue(kind);
        c.kind = kind;
        c.name = Enums::rawValue(kind);
        return c;
    }
    // The file name chooses the effect: "stdout" and "stderr" are printed, "last" becomes the
    // Codex message, "sleep" is a pause in seconds. A file stays in force for later runs in the
    // same test until it is played again.
    void play(const QString& file, const QString& content)
    {
        QFile f(m_record.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content.toUtf8());
    }
    // The pid, folder and path files end with the line feed of echo or pwd, so callers trim them.
    // The input is copied by cat and can be compared exactly.
    QString recorded(const QString& file) const { return readTextFile(m_record.filePath(file)); }
    QStringList recordedArgs() const
    {
        // An argument may hold line feeds or be empty, but can't hold NUL. "-p\0\0" splits into
        // "-p", "" and "", and dropping the last piece leaves the flag and its empty value.
        QStringList args = recorded("args").split(QChar(0));
        args.removeLast(); // after the last terminator
        return args;
    }
    // The file is left empty: its presence alone turns the status to ready in the status tests.
    // The folder is made first because .codex and .gemini don't exist in a fresh home.
    void markLoggedIn(const QString& marker)
    {
        QDir().mkpath(QFileInfo(m_home.filePath(marker)).path());
        QFile f(m_home.filePath(marker));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private slots:
    void initTestCase()
    {
        // Nothing outside the fake home may answer for the tools.
        for (const QString tool : {"claude", "codex", "gemini"}) {
            // A skip in initTestCase skips every test of the class. The check comes first, before
            // the environment is changed or any script is written.
            for (const QString folder : {"/opt/homebrew/bin", "/usr/local/bin", "/usr/bin"}) {
                if (QFileInfo(folder + "/" + tool).isExecutable())
                    QSKIP("a real AI tool is installed on this machine");
            }
        }
        m_homeEnv.emplace("HOME", m_home.path().toUtf8());
        m_recordEnv.emplace("TOLVI_STANDIN_RECORD", m_record.path().toUtf8());
        // This shell ends at once and prints nothing, so code that asks the user's shell for
        // something gets an empty answer, not one from the real profile.
        m_shellEnv.emplace("SHELL", writeScript(m_home.filePath("shell"), "quiet-shell", "exit 0\n").toUtf8());
        m_bin = m_home.filePath(".local/bin");
        m_pathEnv.emplace("PATH", (m_bin + ":" + qEnvironmentVariable("PATH")).toUtf8());
        for (const QString tool : {"claude", "codex", "gemini"})
            writeScript(m_bin, tool, kStandIn);
    }

    // Qt Test calls this before each test function and again before each data row, so rows can't
    // see each other's files either.
    void init()
    {
        // Removes scripted and recorded files alike. A leftover "sleep" or "last" would change the
        // next run, and a leftover "args" could pass for its record.
        for (const QString& file : QDir(m_record.path()).entryList(QDir::Files))
            QFile::remove(m_record.filePath(file));
        // Without the login markers every test begins logged out and calls markLoggedIn when it
        // needs the other state.
        QDir(m_home.filePath(".codex")).removeRecursively();
        QDir(m_home.filePath(".gemini")).removeRecursively();
        QFile::remove(m_home.filePath(".claude.json"));
        // Replaces the half-second limits that claudeTimeoutIsJudgedByItsOutput sets, which would
        // otherwise stay in force for the tests after it.
        setCommandLineTimeouts(0, 0);
    }

    // --- Claude Code ---------------------------------------------------

    void claudeArguments()
    {
        // The line feed in the system text checks that it stays inside a single argument.
        AIRequest plain = request(AITask::gradeAnswer, "Be brief.\nReally.", "Q");
        // Without images the tool list is an empty string, and without a schema there is no
        // --json-schema. Grading an answer asks for low effort, the regrade below for medium.
        QCOMPARE(ClaudeCodeProvider::arguments(plain, model("sonnet")),
                 (QStringList{"-p", "--model", "sonnet", "--output-format", "stream-json", "--verbose",
                              "--system-prompt", "Be brief.\nReally.", "--strict-mcp-config", "--setting-sources", "",
                              "--disable-slash-commands", "--no-session-persistence",
                              "--exclude-dynamic-system-prompt-sections", "--tools", "", "--effort", "low"}));

        AIRequest rich = request(AITask::regrade, "S", "P");
        // Two of the three images share a folder, so --add-dir must name /pics once and then
        // /other, in the order of first appearance.
        rich.images = {QUrl::fromLocalFile("/pics/a.png"), QUrl::fromLocalFile("/pics/b.jpg"),
                       QUrl::fromLocalFile("/other/c.png")};
        rich.schema = R"({"type":"object"})";
        const QStringList args = ClaudeCodeProvider::arguments(rich, model("opus"));
        // The arguments before --tools are covered by the plain request, so only the part that
        // images, schema and task change is compared.
        const QStringList tail = args.mid(args.indexOf("--tools"));
        QCOMPARE(tail, (QStringList{"--tools", "Read", "--add-dir", "/pics", "/other", "--allowedTools", "Read",
                                    "--json-schema", R"({"type":"object"})", "--effort", "medium"}));
    }

    void claudeRunEndToEnd()
    {
        markLoggedIn(".claude.json");
        // The result stands between lines the reader has to pass over: plain text, an empty line
        // and a JSON array. The rate limit event comes after the result, so reading must not stop
        // at the answer.
        play("stdout",
             "not json at all\n"
                 + jsonLine({{"type", "result"}, {"is_error", false}, {"result", "{\"ok\":1}"},
                             {"usage", QJsonObject{{"input_tokens", 1000}, {"cache_creation_input_tokens", 200},
                                                   {"cache_read_input_tokens", 5000}, {"output_tokens", 40}}},
                             {"total_cost_usd", 0.0123}, {"duration_ms", 777}})
                 + "\n[1,2]\n"
                 + jsonLine({{"type", "rate_limit_event"},
                             {"rate_limit_info",
                              QJsonObject{{"status", "allowed_warning"},
                                          {"unifiedWindows",
                                           QJsonObject{{"seven_day", QJsonObject{{"utilization", 0.5}}},
                                                       {"five_hour", QJsonObject{{"utilization", 0.25},
                                                                                 {"resetsAt", 1767225600}}},
                                                       {"broken", QJsonObject{{"utilization", "high"}}}}}}}}));
        AIRequest r = request(AITask::explain, "sys", "Explain this.");
        r.schema = R"({"type":"object"})";
        r.images = {QUrl::fromLocalFile("/tmp/x.png")};
        ClaudeCodeProvider provider(config(ProviderKind::claudeCode));
        const AIResponse response = awaitTask(provider.complete(r, model("sonnet")));

        // The real run must pass exactly what the static arguments() builds, which lets
        // claudeArguments check the details without starting a process.
        QCOMPARE(recordedArgs(), ClaudeCodeProvider::arguments(r, model("sonnet")));
        // The prompt and the list of image paths go through standard input; the system text is
        // absent here because it travels as an argument.
        QCOMPARE(recorded("stdin"), QStringLiteral("Explain this.\n\nImages to read (local files):\n/tmp/x.png"));
        // The work folder may be reached through a symbolic link, so it is resolved before it is
        // compared with what pwd printed.
        QCOMPARE(recorded("cwd").trimmed(), QFileInfo(workFolder()).canonicalFilePath());
        QCOMPARE(response.text, QStringLiteral("{\"ok\":1}"));
        QCOMPARE(response.json, std::optional<QJsonValue>(QJsonObject{{"ok", 1}})); // read loosely from the text
        // Tokens written to the cache count as input: 1000 + 200 = 1200. The 5000 read from the
        // cache are kept apart as cachedTokens.
        QCOMPARE(response.inputTokens, 1200);
        QCOMPARE(response.cachedTokens, 5000);
        QCOMPARE(response.outputTokens, 40);
        QCOMPARE(response.costUSD, 0.0123);
        // The duration the tool reports is used instead of the time measured around the process;
        // the next test covers a result without one.
        QCOMPARE(response.milliseconds, 777);
        QVERIFY(response.subscription && !response.cacheHit);
        // The provider leaves these two fields empty in its response.
        QVERIFY(response.providerID.isEmpty() && response.model.isEmpty());
        QVERIFY(response.planUsage);
        // The status "allowed_warning" already counts as limited, whereas plain "allowed" in the
        // next test does not.
        QVERIFY(response.planUsage->limited);
        // Three windows were sent, but the utilization of "broken" is text, so that window is
        // dropped and the other two are kept.
        QCOMPARE(response.planUsage->windows.size(), 2);
        // QJsonObject keeps its keys sorted, so five_hour comes before seven_day although the test
        // wrote them the other way round.
        QCOMPARE(response.planUsage->windows[0].kind, QStringLiteral("five_hour"));
        QCOMPARE(response.planUsage->windows[0].resetsAt,
                 std::optional<QDateTime>(QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC)));
        QCOMPARE(response.planUsage->windows[1].kind, QStringLiteral("seven_day"));
        QVERIFY(!response.planUsage->windows[1].resetsAt);
    }

    void claudeReadsStructuredOutputAndMeasuresTime()
    {
        AIRequest r = request(AITask::explain, "s", "p");
        // Even an empty schema object counts as a schema, so the answer is expected to carry JSON.
        r.schema = "{}";
        // Here the rate limit event comes before the result, the reverse of the order in
        // claudeRunEndToEnd; the plan must be found either way.
        const QString out = jsonLine({{"type", "rate_limit_event"},
                                      {"rate_limit_info", QJsonObject{{"status", "allowed"},
                                                                      {"unifiedWindows", QJsonObject{{"w", QJsonObject{{"utilization", 0.1}}}}}}}})
            + jsonLine({{"type", "result"}, {"result", "prose"}, {"structured_output", QJsonArray{1}}});
        // The last argument is the measured time. The result line has no duration_ms, so these 55
        // milliseconds end up in the response.
        const AIResponse response = ClaudeCodeProvider::readOutput(out, "", 0, r, 55);
        // structured_output wins over the result text: "prose" holds no JSON, yet the response has
        // the array.
        QCOMPARE(response.json, std::optional<QJsonValue>(QJsonArray{1}));
        QCOMPARE(response.milliseconds, 55);
        QVERIFY(!response.planUsage->limited);
        // A result without usage leaves the token counts at 0 and is not an error.
        QCOMPARE(response.inputTokens, 0);
        // Without a schema there is no JSON, even for JSON-looking text.
        const AIResponse free = ClaudeCodeProvider::readOutput(jsonLine({{"type", "result"}, {"result", "{}"}}), "",
                                                               0, request(AITask::explain, "s", "p"), 1);
        QVERIFY(!free.json);
        QVERIFY(!free.planUsage);
    }

    void claudeFailures_data()
    {
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // The exit status is 0 in this row, so is_error alone has to make the run fail, with the
        // result text as the message.
        QTest::newRow("error result") << jsonLine({{"type", "result"}, {"is_error", true}, {"result", "Overloaded"}})
                                      << "" << 0 << int(AIError::Kind::process) << "Overloaded";
        QTest::newRow("error result without text")
            << jsonLine({{"type", "result"}, {"is_error", true}}) << "" << 0 << int(AIError::Kind::process)
            << "Claude Code error";
        // The tool's own error line may carry no text: the error still says what failed.
        QTest::newRow("error result empty")
            << jsonLine({{"type", "result"}, {"is_error", true}, {"result", ""}}) << "" << 0
            << int(AIError::Kind::process) << "Claude Code error";
        QTest::newRow("error result blank")
            << jsonLine({{"type", "result"}, {"is_error", true}, {"result", " \n\t "}}) << "" << 0
            << int(AIError::Kind::process) << "Claude Code error";
        // A blank answer without is_error is a different kind of failure from a blank error text:
        // badOutput here, process in the rows above.
        QTest::newRow("blank answer") << jsonLine({{"type", "result"}, {"is_error", false}, {"result", "  \n"}}) << ""
                                      << 0 << int(AIError::Kind::badOutput)
                                      << "The AI's answer couldn't be read: it was empty.";
        QTest::newRow("no answer at all") << jsonLine({{"type", "result"}}) << "" << 0 << int(AIError::Kind::badOutput)
                                          << "The AI's answer couldn't be read: it was empty.";
        // The request to log in is recognised whatever its case, and becomes notLoggedIn with a
        // fixed message in place of the tool's own text.
        QTest::newRow("asks to log in") << "" << "Invalid API key · Please run /LOGIN" << 1
                                        << int(AIError::Kind::notLoggedIn) << "Claude Code isn't logged in.";
        // The message is limited to 400 characters: of the 500 printed on standard error 400
        // remain, and "out" does not show in it.
        QTest::newRow("other output") << "out" << QString(500, 'e') << 2 << int(AIError::Kind::process)
                                      << QString(400, 'e');
        // With nothing printed on either stream, the exit status is all there is to report, so the
        // message names it.
        QTest::newRow("nothing at all") << "" << "" << 1 << int(AIError::Kind::process)
                                        << "Claude Code exited with 1";
    }
    void claudeFailures()
    {
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(int, status);
        QFETCH(int, kind);
        QFETCH(QString, message);
        const AIError error = expectAIError(
            [&] { ClaudeCodeProvider::readOutput(out, err, status, request(AITask::explain, "s", "p"), 1); });
        // The kind is compared as an int because the data column holds it as one.
        QCOMPARE(int(error.kind()), kind);
        QCOMPARE(error.errorDescription(), message);
    }

    void claudeStatusAndNotInstalled()
    {
        ClaudeCodeProvider provider(config(ProviderKind::claudeCode));
        play("stdout", "2.1.0 (Claude Code)\n");
        ProviderStatus status = awaitTask(provider.status());
        QVERIFY(!status.ready && status.installed);
        QCOMPARE(status.detail, QStringLiteral("Installed, not logged in. Run `claude` in a terminal and log in."));
        QCOMPARE(recordedArgs(), QStringList{"--version"});

        // The same provider object must notice the new marker, so the login state can't be
        // remembered from the first status call.
        markLoggedIn(".claude.json");
        status = awaitTask(provider.status());
        QVERIFY(status.ready && status.installed);
        QCOMPARE(status.detail, QStringLiteral("Ready · 2.1.0 (Claude Code)"));

        ProviderConfig elsewhere = config(ProviderKind::claudeCode);
        QFile::rename(m_bin + "/claude", m_bin + "/claude.off");
        status = awaitTask(ClaudeCodeProvider(elsewhere).status());
        // The fields are ready, detail and installed, in that order.
        QCOMPARE(status, (ProviderStatus{false, "Claude Code isn't installed. Run: npm i -g @anthropic-ai/claude-code",
                                         false}));
        const AIError error = expectAIError(
            [&] { awaitTask(ClaudeCodeProvider(elsewhere).complete(request(AITask::explain, "s", "p"), model("m"))); });
        QCOMPARE(error.errorDescription(), QStringLiteral("Claude Code isn't installed on this computer."));

        // A configured path is used even under another name.
        elsewhere.binaryPath = m_bin + "/claude.off";
        const ClaudeCodeProvider configured(elsewhere);
        const ProviderStatus configuredStatus = awaitTask(configured.status());
        QVERIFY(configuredStatus.installed);
        QFile::rename(m_bin + "/claude.off", m_bin + "/claude");
    }

    void claudeTimeoutIsJudgedByItsOutput()
    {
        setCommandLineTimeouts(0.5, 0.5);
        play("stderr", "working...");
        play("sleep", "30");
        const AIError error = expectAIError(
            [&] { awaitTask(ClaudeCodeProvider(config(ProviderKind::claudeCode)).complete(request(AITask::explain, "s", "p"), model("m"))); });
        QCOMPARE(error.errorDescription(), QStringLiteral("working..."));
    }

    void cancelEndsTheToolsProcessGroup()
    {
        markLoggedIn(".claude.json");
        play("sleep", "30");
        qint64 group = 0;
        // Cancelling waits until the script and its sleep child both run. A cancel that came
        // earlier could pass without showing that the child is ended too.
        CancelWhen cancel([&] {
            // The script records its own process id, which is also the id of its group because the
            // tool is started as a group leader. Until the file is written the text converts to 0,
            // which the check on group rules out; kernel threads carry group 0 and would be
            // counted.
            group = recorded("pid").trimmed().toLongLong();
            return group > 0 && livingMembers(group) >= 2; // the script and its sleep
        });
        AIRequest r = request(AITask::explain, "s", "p");
        r.cancel = cancel.token();
        const AIError error = expectAIError(
            [&] { awaitTask(ClaudeCodeProvider(config(ProviderKind::claudeCode)).complete(r, model("m"))); });
        QCOMPARE(error.kind(), AIError::Kind::cancelled);
        // The wait gets what cancel.clock leaves of one second: after 200 ms, 800 ms remain. The
        // sleep would last 30 seconds, so reaching 0 in that time means the child was ended as
        // well.
        QTRY_COMPARE_WITH_TIMEOUT(livingMembers(group), 0, 1000 - int(cancel.clock.elapsed()));
        QVERIFY(cancel.clock.elapsed() < 1000);

        // Already cancelled: the tool is never started.
        QFile::remove(m_record.filePath("pid"));
        expectAIError([&] { awaitTask(ClaudeCodeProvider(config(ProviderKind::claudeCode)).complete(r, model("m"))); });
        QVERIFY(!QFile::exists(m_record.filePath("pid")));
    }

    // --- Codex CLI -----------------------------------------------------

    void codexRunEndToEnd()
    {
        play("last", "{\"topics\": []}\n");
        play("stdout",
             jsonLine({{"type", "thread.started"}})
                 + jsonLine({{"msg", QJsonObject{{"info", QJsonObject{{"rate_limits",
                                                                         QJsonObject{{"primary", QJsonObject{{"used_percent", 42}, {"resets_in_seconds", 3600}}},
                                                                                     {"secondary", QJsonObject{{"used_percent", 7.5}}}}}}}}}})
                 + jsonLine({{"usage", QJsonObject{{"input_tokens", 100}, {"output_tokens", 10}, {"cached_input_tokens", 60}}}})
                 + "garbage line\n"
                 + jsonLine({{"usage", QJsonObject{{"output_tokens", 30}}}}));
        AIRequest r = request(AITask::mapConcepts, "System text", "Prompt text");
        r.schema = R"({"type":"object","required":["topics"]})";
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const AIResponse response =
            awaitTask(CodexProvider(config(ProviderKind::codexCLI)).complete(r, model("gpt-5", 1.25, 10)));

        const QString lastPath = recorded("last-path").trimmed();
        const QString schemaPath = recorded("schema-path").trimmed();
        // The closing "-" makes Codex read the prompt from standard input. The effort is passed as
        // a configuration value with its own quotes.
        QCOMPARE(recordedArgs(),
                 (QStringList{"exec", "--json", "--skip-git-repo-check", "--sandbox", "read-only",
                              "--output-last-message", lastPath, "-c", "model_reasoning_effort=\"medium\"", "--model",
                              "gpt-5", "--output-schema", schemaPath, "-"}));
        QVERIFY(QFileInfo(lastPath).fileName().contains(QRegularExpression(
            "^codex-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.txt$")));
        QCOMPARE(QFileInfo(lastPath).path(), workFolder());
        QCOMPARE(recorded("schema-seen"), *r.schema);
        // No argument carries the system text for Codex; it goes ahead of the prompt, separated by
        // a blank line.
        QCOMPARE(recorded("stdin"), QStringLiteral("System text\n\nPrompt text"));
        // Both files of the run are gone.
        QVERIFY(!QFile::exists(lastPath));
        QVERIFY(!QFile::exists(schemaPath));

        QCOMPARE(response.text, QStringLiteral("{\"topics\": []}\n"));
        QCOMPARE(response.json, std::optional<QJsonValue>(QJsonObject{{"topics", QJsonArray{}}}));
        // The second usage event has only output_tokens: it replaces 10 with 30, and the 100 input
        // and 60 cached tokens of the first event stay.
        QCOMPARE(response.inputTokens, 100);
        QCOMPARE(response.cachedTokens, 60);
        QCOMPARE(response.outputTokens, 30);
        // Worked out from the model's prices: 100 input tokens give 0.000125 and 30 output tokens
        // 0.0003, together 0.000425.
        QCOMPARE(response.costUSD, 100 * 1.25 / 1e6 + 30 * 10 / 1e6);
        QVERIFY(response.subscription);
        QVERIFY(response.planUsage && !response.planUsage->limited);
        const auto& windows = response.planUsage->windows;
        QCOMPARE(windows.size(), 2);
        QCOMPARE(windows[0].kind, QStringLiteral("primary"));
        // Codex reports percentages, which are stored as fractions: 42 becomes 0.42 and 7.5
        // becomes 0.075.
        QCOMPARE(windows[0].utilization, 0.42);
        // The event gives seconds from now, not a point in time, so the result depends on when it
        // was read; up to a minute of difference is accepted.
        QVERIFY(windows[0].resetsAt && qAbs(before.addSecs(3600).secsTo(*windows[0].resetsAt)) < 60);
        QCOMPARE(windows[1].kind, QStringLiteral("secondary"));
        QCOMPARE(windows[1].utilization, 0.075);
        QVERIFY(!windows[1].resetsAt);
    }

    void codexImagesAndEmptyModel()
    {
        play("last", "\n");
        AIRequest r = request(AITask::transcribeImage, "s", "p");
        // Neither path needs to exist: images are handed on as arguments without dropping a
        // missing file.
        r.images = {QUrl::fromLocalFile("/img/one.png"), QUrl::fromLocalFile("/img/missing.jpg")};
        const AIResponse response = awaitTask(CodexProvider(config(ProviderKind::codexCLI)).complete(r, model("")));
        const QStringList args = recordedArgs();
        // An empty model name leaves out the flag altogether, so the tool's own default applies.
        QVERIFY(!args.contains("--model"));
        // Each image gets its own --image flag, and the "-" for standard input stays last.
        QCOMPARE(args.mid(args.size() - 5),
                 (QStringList{"--image", "/img/one.png", "--image", "/img/missing.jpg", "-"}));
        QCOMPARE(response.text, QStringLiteral("\n")); // a line feed is an answer
        QVERIFY(!response.json);
        QVERIFY(!response.planUsage);
        QCOMPARE(response.costUSD, 0.0);
    }

    void codexWithoutAnswerShowsTheOutputTail()
    {
        // No "last" file is played, so the message file is never filled and the run has no answer.
        // Of these 1000 characters the final 400 are all "E", which shows that the end is kept and
        // not the start.
        play("stderr", QString(600, 'e') + QString(400, 'E'));
        AIError error = expectAIError(
            [&] { awaitTask(CodexProvider(config(ProviderKind::codexCLI)).complete(request(AITask::explain, "s", "p"), model("m"))); });
        QCOMPARE(error.errorDescription(), QString(400, 'E'));
        QVERIFY(!QFile::exists(recorded("last-path").trimmed()));

        // The standard error played above is still in force. Standard output is put after it, so
        // the last 400 characters are 300 "E" and 100 "o".
        play("stdout", QString(100, 'o'));
        error = expectAIError(
            [&] { awaitTask(CodexProvider(config(ProviderKind::codexCLI)).complete(request(AITask::explain, "s", "p"), model("m"))); });
        QCOMPARE(error.errorDescription(), QString(300, 'E') + QString(100, 'o'));
    }

    void codexStatus()
    {
        CodexProvider provider(config(ProviderKind::codexCLI));
        QCOMPARE(awaitTask(provider.status()),
                 (ProviderStatus{false, "Installed, not logged in. Run `codex login`.", true}));
        markLoggedIn(".codex/auth.json");
        QCOMPARE(awaitTask(provider.status()), (ProviderStatus{true, "Ready", true}));
        // The same provider must report the missing tool right after it was ready, so an earlier
        // lookup can't be reused.
        QFile::rename(m_bin + "/codex", m_bin + "/codex.off");
        QCOMPARE(awaitTask(provider.status()),
                 (ProviderStatus{false, "Codex CLI isn't installed. Run: npm i -g @openai/codex", false}));
        const AIError error =
            expectAIError([&] { awaitTask(provider.complete(request(AITask::explain, "s", "p"), model("m"))); });
        QCOMPARE(error.kind(), AIError::Kind::notInstalled);
        QFile::rename(m_bin + "/codex.off", m_bin + "/codex");
    }

    void codexFindKey()
    {
        // The first match sits deeper than the second. The expected 1 shows that the search goes
        // to the bottom of one element before it moves on to the next.
        const QJsonValue tree = QJsonDocument::fromJson(R"([{"a":{"b":[{"rate_limits":1}]}},{"rate_limits":2}])").array();
        QCOMPARE(CodexProvider::findKey(tree, "rate_limits"), std::optional<QJsonValue>(1));
        // A plain number has nothing to search, so the result is empty.
        QVERIFY(!CodexProvider::findKey(QJsonValue(3), "rate_limits"));
    }

    // --- Gemini CLI ----------------------------------------------------

    void geminiRunEndToEnd()
    {
        // A log line comes before the JSON and has to be passed over. Among the models, "odd" is a
        // number instead of an object and must not disturb the sums.
        play("stdout", "Loaded cached credentials.\n"
                           + jsonLine({{"response", "{\"a\":1}"},
                                       {"stats", QJsonObject{{"models", QJsonObject{
                                                     {"gemini-2.5-pro", QJsonObject{{"tokens", QJsonObject{{"prompt", 1200}, {"candidates", 300}, {"cached", 800}}}}},
                                                     {"gemini-2.5-flash", QJsonObject{{"tokens", QJsonObject{{"prompt", 50}, {"candidates", 10}}}}},
                                                     {"odd", 5}}}}}}));
        AIRequest r = request(AITask::explain, "System", "Prompt");
        r.images = {QUrl::fromLocalFile("/a/1.png"), QUrl::fromLocalFile("/b/2.png")};
        r.schema = R"({"type":"object"})";
        const AIResponse response =
            awaitTask(GeminiCLIProvider(config(ProviderKind::geminiCLI)).complete(r, model("gemini-2.5-pro", 5, 5)));
        // The prompt argument is empty because everything goes through standard input.
        QCOMPARE(recordedArgs(), (QStringList{"-m", "gemini-2.5-pro", "--output-format", "json", "-p", ""}));
        // Gemini gets no arguments for the system text, images or schema, so all of them are
        // joined into the input in this order, with blank lines between the parts.
        QCOMPARE(recorded("stdin"),
                 QStringLiteral("System\n\nPrompt\n\nImages to read (local files):\n/a/1.png\n/b/2.png"
                                "\n\nAnswer with only JSON matching this schema:\n{\"type\":\"object\"}"));
        QCOMPARE(recorded("cwd").trimmed(), QFileInfo(workFolder()).canonicalFilePath());
        QCOMPARE(response.text, QStringLiteral("{\"a\":1}"));
        QCOMPARE(response.json, std::optional<QJsonValue>(QJsonObject{{"a", 1}}));
        // Tokens are added up over all models: 1200 + 50 input and 300 + 10 output. Only the first
        // model reports cached tokens, so those stay at 800.
        QCOMPARE(response.inputTokens, 1250);
        QCOMPARE(response.outputTokens, 310);
        QCOMPARE(response.cachedTokens, 800);
        // The model has prices of 5 and 5, yet the cost stays 0: unlike Codex, this provider does
        // not work it out from the tokens.
        QCOMPARE(response.costUSD, 0.0);
        QVERIFY(response.subscription && !response.planUsage);
    }

    void geminiFailures_data()
    {
        QTest::addColumn<QString>("out");
        QTest::newRow("response null") << R"({"response": null})";
        // A log line that begins with a bracket makes the output unreadable even though a valid
        // object follows, whereas the line without brackets in geminiRunEndToEnd does no harm.
        QTest::newRow("bracketed log prefix") << "[INFO] start\n{\"response\": \"hi\"}";
        QTest::newRow("no json") << "plain words";
    }
    void geminiFailures()
    {
        QFETCH(QString, out);
        play("stdout", out);
        // This mark shows the order in the message: standard error first, then standard output.
        play("stderr", "E:");
        const AIError error = expectAIError([&] {
            awaitTask(GeminiCLIProvider(config(ProviderKind::geminiCLI)).complete(request(AITask::explain, "s", "p"), model("m")));
        });
        QCOMPARE(error.kind(), AIError::Kind::process);
        QCOMPARE(error.errorDescription(), "E:" + out);
    }

    void geminiStatus()
    {
        GeminiCLIProvider provider(config(ProviderKind::geminiCLI));
        QCOMPARE(awaitTask(provider.status()).detail,
                 QStringLiteral("Installed, not logged in. Run `gemini` once and sign in."));
        // As with the other tools, an empty marker file is enough, and the provider made before it
        // existed has to see it.
        markLoggedIn(".gemini/oauth_creds.json");
        QCOMPARE(awaitTask(provider.status()), (ProviderStatus{true, "Ready", true}));
    }
};

// No test needs a window, so the guiless main starts without a display while still providing the
// application object.
QTEST_GUILESS_MAIN(TestCliProviders)
#include "test_cli_providers.moc"
