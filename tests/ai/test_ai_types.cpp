// The AI value types: task table, loose JSON reader, error messages with cuts
// by user-perceived characters, the stored JSON forms and the hash helper.
#include "ai/ai_types.h"
#include "model/private_files.h"
#include "model/text_length.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

// QTest runs each private slot as a test. A slot ending in `_data` only fills a table, and the
// slot of the same name without the ending then runs once per row, fetching the columns by name; a
// column renamed in one must be renamed in the other.
class TestAITypes : public QObject {
    Q_OBJECT

private slots:
    void looseReader_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // compact JSON, or empty for absent

        QTest::newRow("whole object") << R"({"a":1})" << R"({"a":1})";
        QTest::newRow("whole array") << R"([1,2])" << R"([1,2])";
        // The outer object must come back whole: stopping at the first closing brace would cut it
        // off after the inner one.
        QTest::newRow("prose around object")
            << "Here it is: {\"a\": {\"b\": 2}} Hope that helps." << R"({"a":{"b":2}})";
        QTest::newRow("fenced block") << "```json\n{\"x\": \"y\"}\n```" << R"({"x":"y"})";
        // The bracket comes before any brace, so the array is the answer; neither the objects
        // inside it nor the one after it may be picked instead.
        QTest::newRow("array first, braces inside and after")
            << "list [ {\"a\":1}, {\"b\":2} ] then {\"c\":3}" << R"([{"a":1},{"b":2}])";
        QTest::newRow("object never closed") << "{\"a\": 1" << QString();
        // Both braces are present but in the wrong order, so a cut from the opener to the closer
        // would have a negative length.
        QTest::newRow("only closer before opener") << "} and then {" << QString();
        // A number or a word is valid JSON on its own, yet the reader accepts only objects and
        // arrays.
        QTest::newRow("bare number") << "42" << QString();
        QTest::newRow("bare word") << "true" << QString();
        // Each object would parse alone, but the text from the first opening brace to the last
        // closing one is not a single JSON value, and the reader does not fall back to the first
        // object.
        QTest::newRow("two objects side by side") << R"({"a":1} {"b":2})" << QString();
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("non-ascii text kept") << "Antwort: {\"wort\": \"Grüße 👍🏽\"}"
                                             << QString::fromUtf8(R"({"wort":"Grüße 👍🏽"})");
    }
    void looseReader()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const std::optional<QJsonValue> value = parseJSONLoosely(text);
        // Empty text can stand for "absent" because a serialised object or array has at least its
        // two brackets.
        if (expected.isEmpty()) {
            QVERIFY(!value);
            return;
        }
        QVERIFY(value);
        // Writing the value out again in compact form removes differences in spacing. A value that
        // is neither object nor array would turn into "[]" here, which no row expects, so it would
        // fail.
        const QJsonDocument document =
            value->isObject() ? QJsonDocument(value->toObject()) : QJsonDocument(value->toArray());
        QCOMPARE(QString::fromUtf8(document.toJson(QJsonDocument::Compact)), expected);
    }

    void taskTable()
    {
        // A new task changes this count, and the loop below then checks the task's place in the
        // table and its raw value.
        QCOMPARE(allAITasks().size(), 18);
        for (int i = 0; i < allAITasks().size(); ++i) {
            const AITask task = allAITasks()[i];
            // taskIndex() must agree with the position in allAITasks(), and the raw value must
            // lead back to the same task.
            QCOMPARE(taskIndex(task), i);
            QCOMPARE(aiTaskFromRawValue(Enums::rawValue(task)), std::optional<AITask>(task));
        }
        QCOMPARE(aiTaskFromRawValue("mapConcepts"), std::optional<AITask>(AITask::mapConcepts));
        // Raw values are matched by exact case: "mapConcepts" is known, "MapConcepts" is not.
        QVERIFY(!aiTaskFromRawValue("MapConcepts"));
        QVERIFY(!aiTaskFromRawValue("Explain"));
        QCOMPARE(Enums::label(AITask::recallGaps), QStringLiteral("Recall: fill gaps"));
        QCOMPARE(reasoningEffort(AITask::regrade), QStringLiteral("medium"));
        QCOMPARE(reasoningEffort(AITask::gradeAnswer), QStringLiteral("low"));
        QVERIFY(isCacheable(AITask::generateDoc));
        QVERIFY(!isCacheable(AITask::tutorChat));
        QCOMPARE(Enums::rawValue(AITask::setupSubject), QStringLiteral("setupSubject"));

        QCOMPARE(providerKindFromRawValue("geminiAPI"), std::optional<ProviderKind>(ProviderKind::geminiAPI));
        QVERIFY(!providerKindFromRawValue("GeminiAPI"));
        QVERIFY(isCommandLine(ProviderKind::geminiCLI));
        QVERIFY(!isCommandLine(ProviderKind::anthropicAPI));
        QVERIFY(Enums::blurb(ProviderKind::oru).endsWith(QStringLiteral("/keys.")));
        QVERIFY(Enums::blurb(ProviderKind::claudeCode).contains(QStringLiteral("`claude`")));
    }

    void errorMessages_data()
    {
        // An index into the `errors` array in errorMessages(), with no bounds check: a new case
        // needs a row here and an error at the same position there. Row 9, for example, meets
        // belowQuality(mapConcepts, 8).
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("message");
        QTest::newRow("notInstalled") << 0 << "Codex CLI isn't installed on this computer.";
        QTest::newRow("notLoggedIn") << 1 << "Claude Code isn't logged in.";
        QTest::newRow("process") << 2 << "exact message";
        QTest::newRow("noProvider") << 3 << "No AI provider is connected. Open Settings → AI providers.";
        QTest::newRow("overBudget") << 4
                                    << "This month's AI cost limit is reached. Raise it in Settings, or use a "
                                       "subscription or a local model.";
        QTest::newRow("cancelled") << 5 << "Cancelled.";
        QTest::newRow("http short body") << 6 << "The provider answered 500: 0123456789";
        QTest::newRow("badOutput short") << 7 << "The AI's answer couldn't be read: oops";
        // The error is made from a space and a line break, so an answer of white space alone
        // counts as empty.
        QTest::newRow("badOutput empty") << 8 << "The AI's answer couldn't be read: it was empty.";
        QTest::newRow("belowQuality") << 9
                                      << "No connected model is good enough for “Build concept map”: it needs a "
                                         "quality of 8 or more. Raise a model's quality in Settings → AI providers, "
                                         "or add a stronger model.";
        // With the row above, this fixes how the quality is printed: 8 without decimals, 6.5 with
        // its half.
        QTest::newRow("belowQuality, half a point") << 10
                                      << "No connected model is good enough for “Set up subject”: it needs a "
                                         "quality of 6.5 or more. Raise a model's quality in Settings → AI providers, "
                                         "or add a stronger model.";
    }
    void errorMessages()
    {
        QFETCH(int, which);
        QFETCH(QString, message);
        const AIError errors[] = {AIError::notInstalled("Codex CLI"), AIError::notLoggedIn("Claude Code"),
                                  AIError::process("exact message"), AIError::noProvider(),
                                  AIError::overBudget(),            AIError::cancelled(),
                                  AIError::http(500, "0123456789"), AIError::badOutput("oops"),
                                  AIError::badOutput(" \n"),        AIError::belowQuality(AITask::mapConcepts, 8),
                                  AIError::belowQuality(AITask::setupSubject, 6.5)};
        QCOMPARE(errors[which].errorDescription(), message);
        // what() carries the same message as UTF-8, so code that catches a plain std::exception
        // shows the same text.
        QCOMPARE(QString::fromUtf8(errors[which].what()), message);
    }

    void errorCutsCountCharacters()
    {
        // The provider's text is cut at 300 characters, so 700 of these 1000 are dropped.
        const QString body = QString(1000, QLatin1Char('x'));
        QCOMPARE(AIError::http(401, body).errorDescription(),
                 QStringLiteral("The provider answered 401: ") + QString(300, QLatin1Char('x')));

        // 299 letters, then a thumbs-up with a skin tone (one character of four
        // UTF-16 units), then more: the cut keeps the emoji whole.
        const QString emoji = QString::fromUtf8("👍🏽");
        // A cut after 300 UTF-16 units would leave half a surrogate pair. Counted in characters,
        // the emoji is number 300, so the kept part is 299 + 4 = 303 units long and "tail" is
        // dropped.
        const QString mixed = QString(299, QLatin1Char('a')) + emoji + QStringLiteral("tail");
        QCOMPARE(AIError::http(500, mixed).errorDescription(),
                 QStringLiteral("The provider answered 500: ") + QString(299, QLatin1Char('a')) + emoji);

        // The limit for unreadable output is 200 characters. The letter e with its combining
        // accent is number 200 but takes units 200 and 201, so a cut by units would lose the
        // accent.
        const QString accented = QString(199, QLatin1Char('b')) + QStringLiteral("e\u0301") + QStringLiteral("zz");
        QCOMPARE(AIError::badOutput(accented).errorDescription(),
                 QStringLiteral("The AI's answer couldn't be read: ") + QString(199, QLatin1Char('b'))
                     + QStringLiteral("e\u0301"));
    }

    void characterHelpers()
    {
        const QString flag = QString::fromUtf8("🇳🇱");
        // A flag is two code points, four UTF-16 units, so this text has nine units but three
        // characters.
        QCOMPARE(characterCount(flag + flag + QStringLiteral("x")), 3);
        // Splits as CR, CR LF, a, LF, CR: only a CR directly followed by LF joins it.
        QCOMPARE(characterCount(QStringLiteral("\r\r\na\n\r")), 5);  // CR LF is one character
        QCOMPARE(characterCount(QString::fromUtf8("e\u0301t\u00E9\r\n")), 4);  // a combining accent joins its letter
        QCOMPARE(characterCount(QString()), 0);
        // Asking for more characters than there are gives the whole text; zero or a negative count
        // gives an empty one.
        QCOMPARE(lastCharacters(QStringLiteral("abc"), 4), QStringLiteral("abc"));
        QCOMPARE(lastCharacters(QStringLiteral("key-") + flag, 2), QStringLiteral("-") + flag);
        QCOMPARE(lastCharacters(QStringLiteral("abc"), 0), QString());
        QCOMPARE(lastCharacters(QStringLiteral("abc"), -1), QString());
        QCOMPARE(firstCharacters(flag + QStringLiteral("abc"), 1), flag);
        QCOMPARE(firstCharacters(QStringLiteral("ab"), 5), QStringLiteral("ab"));
        QCOMPARE(firstCharacters(QString(), 3), QString());
    }

    void providerListRoundTrip()
    {
        ProviderConfig provider;
        provider.id = "anthropic-api";
        provider.kind = ProviderKind::anthropicAPI;
        provider.name = "Anthropic";
        provider.enabled = false;
        provider.baseURL = "";
        provider.binaryPath = "/opt/x";
        provider.models = {ModelConfig{"m1", "Model one", 8.5, 3, 15, true, 2.5, true},
                           ModelConfig{"m2", "Model two", 6, 0.25, 1.25, false, 1, false}};
        // Sets just three fields, so the round trip also covers the default values of the others.
        ProviderConfig cli;
        cli.id = "claude-sub";
        cli.kind = ProviderKind::claudeCode;
        cli.name = "Claude";

        const QByteArray stored = encodeProviderList({provider, cli});
        const QList<ProviderConfig> back = decodeProviderList(stored);
        // Checked before indexing, because QCOMPARE leaves the test on failure and `back[1]` needs
        // two entries.
        QCOMPARE(back.size(), 2);
        QVERIFY(back[0] == provider);
        QVERIFY(back[1] == cli);
        // Values that compare equal must also hash equal, or lookups in a QHash or QSet would miss
        // them.
        QCOMPARE(qHash(back[0]), qHash(provider));

        // Keys and order of the stored form.
        const QJsonObject object = provider.toJson();
        // A field added to the stored form changes this count. The decoder refuses entries that
        // lack a key, as the next test shows, so lists saved before such a change need thought.
        QCOMPARE(object.keys().size(), 7);
        QCOMPARE(object["kind"].toString(), QStringLiteral("anthropicAPI"));
        QCOMPARE(object["models"].toArray()[0].toObject().keys().size(), 8);
    }

    void providerListRejectsBadEntries_data()
    {
        // Names the field to spoil; providerListRejectsBadEntries() turns each name into one
        // change of a valid entry.
        QTest::addColumn<QString>("mutation");
        QTest::newRow("missing binaryPath") << "binaryPath";
        QTest::newRow("unknown kind") << "kind";
        // The value becomes the number 1, which must not pass for true.
        QTest::newRow("enabled not boolean") << "enabled";
        QTest::newRow("model missing latency") << "latency";
    }
    void providerListRejectsBadEntries()
    {
        QFETCH(QString, mutation);
        ProviderConfig good;
        good.id = "a";
        good.kind = ProviderKind::oru;
        good.models = {ModelConfig{"m", "M", 5, 0, 0, false, 1, true}};
        QJsonObject bad = good.toJson();
        if (mutation == "binaryPath")
            bad.remove("binaryPath");
        else if (mutation == "kind")
            bad["kind"] = "copilot";
        else if (mutation == "enabled")
            bad["enabled"] = 1;
        else {
            // Runs for any name not matched above. Qt's JSON values are copied on access, so the
            // shortened model has to be put back into the array and the array back into the entry,
            // or `bad` would stay valid.
            QJsonArray models = bad["models"].toArray();
            QJsonObject model = models[0].toObject();
            model.remove("latency");
            models[0] = model;
            bad["models"] = models;
        }
        // The valid entry comes first, which shows that one bad entry makes the whole list fail
        // instead of being skipped.
        const QByteArray stored = QJsonDocument(QJsonArray{good.toJson(), bad}).toJson();
        QVERIFY_THROWS_EXCEPTION(JSONDecodeError, decodeProviderList(stored));
    }

    void planUsageForm()
    {
        PlanUsage usage;
        usage.limited = true;
        // The 250 milliseconds are deliberate: they must survive as a fraction of a second.
        // secsTo() below counts whole seconds, so the expected value adds 0.25 by hand.
        usage.updated = QDateTime(QDate(2026, 3, 1), QTime(12, 30, 15, 250), Qt::UTC);
        usage.windows = {{"five_hour", 0.42, QDateTime(QDate(2026, 3, 1), QTime(17, 0), Qt::UTC)},
                         {"seven_day", 0.1, std::nullopt}};
        const QJsonObject json = usage.toJson();
        const QJsonArray windows = json["windows"].toArray();
        QVERIFY(windows[0].toObject().contains("resetsAt"));
        // A window without a reset time leaves the key out; it is not stored as null.
        QVERIFY(!windows[1].toObject().contains("resetsAt"));
        QVERIFY(PlanUsage::fromJson(json) == usage);

        // Dates are seconds since 1 January 2001 UTC.
        QCOMPARE(json["updated"].toDouble(),
                 double(QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).secsTo(usage.updated)) + 0.25);
        // Zero must decode to the start of 2001, not to 1970 as a Unix time would.
        const QJsonObject stored{{"windows", QJsonArray{}}, {"limited", false}, {"updated", 0}};
        QCOMPARE(PlanUsage::fromJson(stored).updated, QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC));

        // A copy of a form just shown to decode, so the missing key is the sole cause of the
        // error.
        QJsonObject missing = stored;
        missing.remove("limited");
        QVERIFY_THROWS_EXCEPTION(JSONDecodeError, PlanUsage::fromJson(missing));
    }

    // Each provider by the name the student knows it by: a subscription or
    // key by its family, an OpenAI-compatible server by the service at its
    // address, a local server by the program on its usual port, any other
    // server by its host.
    void providerNames_data()
    {
        // The kind travels as an int and is cast back to ProviderKind in providerNames().
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("baseURL");
        QTest::addColumn<QString>("expected");
        using K = ProviderKind;
        QTest::newRow("Claude Code") << int(K::claudeCode) << QString() << "Claude";
        QTest::newRow("Anthropic API") << int(K::anthropicAPI) << "https://api.anthropic.com" << "Claude";
        QTest::newRow("Codex CLI") << int(K::codexCLI) << QString() << "ChatGPT";
        QTest::newRow("Gemini CLI") << int(K::geminiCLI) << QString() << "Gemini";
        QTest::newRow("Gemini API") << int(K::geminiAPI) << QString() << "Gemini";
        QTest::newRow("Oru") << int(K::oru) << "https://api.example.org" << "Oru";
        QTest::newRow("OpenAI") << int(K::openAICompatible) << "https://api.openai.com/v1" << "ChatGPT";
        QTest::newRow("OpenRouter") << int(K::openAICompatible) << "https://openrouter.ai/api/v1" << "OpenRouter";
        QTest::newRow("Groq") << int(K::openAICompatible) << "https://api.groq.com/openai/v1" << "Groq";
        QTest::newRow("Mistral") << int(K::openAICompatible) << "https://api.mistral.ai/v1" << "Mistral";
        // Capitals in the host and a space after the address must not prevent the match.
        QTest::newRow("DeepSeek") << int(K::openAICompatible) << "https://API.DeepSeek.com/v1 " << "DeepSeek";
        QTest::newRow("Ollama") << int(K::openAICompatible) << "http://127.0.0.1:11434/v1" << "Ollama";
        QTest::newRow("LM Studio") << int(K::openAICompatible) << "http://localhost:1234/v1" << "LM Studio";
        // No known program is tied to port 8080, so the host is shown, with the port since the
        // address gives one.
        QTest::newRow("own local server") << int(K::openAICompatible) << "http://localhost:8080/v1" << "localhost:8080";
        QTest::newRow("own server") << int(K::openAICompatible) << "https://models.example.org/v1" << "models.example.org";
        // The host ends in the letters "openai.com" but is another domain, so a bare comparison of
        // endings would name it wrongly.
        QTest::newRow("a look-alike host") << int(K::openAICompatible) << "https://notopenai.com/v1" << "notopenai.com";
        // The port identifies Ollama only on this computer; on a remote host it is just part of
        // the address.
        QTest::newRow("Ollama's port elsewhere") << int(K::openAICompatible) << "http://gpu.example.org:11434/v1"
                                                 << "gpu.example.org:11434";
        // With no address to go by, the name stored in the configuration is used.
        QTest::newRow("no address") << int(K::openAICompatible) << QString() << "Stored name";
    }
    void providerNames()
    {
        QFETCH(int, kind);
        QFETCH(QString, baseURL);
        QFETCH(QString, expected);
        ProviderConfig provider;
        provider.kind = ProviderKind(kind);
        provider.name = QStringLiteral("Stored name");
        provider.baseURL = baseURL;
        QCOMPARE(providerFamilyName(provider), expected);
    }

    void sha256()
    {
        QCOMPARE(sha256Hex("abc"), QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
        // Empty input is hashed like any other: 32 bytes, written as 64 hex digits.
        QCOMPARE(sha256Hex("").size(), 64);
    }

    void lenientNumbers()
    {
        // Only a JSON number with a whole value counts; fractions, numeric strings and booleans
        // give nothing and are not converted.
        QCOMPARE(jsonInteger(QJsonValue(12)), std::optional<qint64>(12));
        QVERIFY(!jsonInteger(QJsonValue(1.5)));
        QVERIFY(!jsonInteger(QJsonValue("12")));
        QVERIFY(!jsonInteger(QJsonValue(true)));
        // This is 2^53 + 1, which a double cannot hold and would round to 9007199254740992. It
        // passes only if the value stays a 64-bit integer from parser to result.
        QCOMPARE(jsonInteger(QJsonDocument::fromJson("[9007199254740993]").array()[0]),
                 std::optional<qint64>(9007199254740993LL));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The include after it brings in
// moc's output, required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAITypes)
#include "test_ai_types.moc"
