// What a provider card's header says, across kinds, statuses, usage, models
// and keys.
#include "screens/settings/provider_header.h"

#include <QTest>

Q_DECLARE_METATYPE(ProviderKind)
Q_DECLARE_METATYPE(std::optional<ProviderStatus>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {
ProviderConfig provider(ProviderKind kind, const QString& baseURL = {}, QList<ModelConfig> models = {})
{
    return ProviderConfig{QStringLiteral("p"), kind, QStringLiteral("P"), true, baseURL, std::move(models), {}};
}
ModelConfig model(const QString& label, bool enabled, double in = 0, double out = 0)
{
    return ModelConfig{label.toLower(), label, 7, in, out, false, 2, enabled};
}
const ProviderStatus kReady{true, QStringLiteral("ready"), true};
const QString k24 = QStringLiteral("Log in with `claude` now"); // 24 characters
const QString k25 = QStringLiteral("Log in with `claude` now."); // 25 characters
} // namespace

class TestProviderHeader : public QObject {
    Q_OBJECT

private slots:
    void badge_data()
    {
        QTest::addColumn<ProviderKind>("kind");
        QTest::addColumn<QString>("baseURL");
        QTest::addColumn<std::optional<ProviderStatus>>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tone");
        QTest::addColumn<QString>("help");
        using K = ProviderKind;
        const int success = 0, warning = 1, neutral = 3;
        QTest::newRow("no status yet") << K::claudeCode << "" << std::optional<ProviderStatus>() << "" << -1 << "";
        QTest::newRow("claude ready") << K::claudeCode << "" << std::optional(kReady) << "Connected" << success << "";
        QTest::newRow("codex ready") << K::codexCLI << "" << std::optional(kReady) << "Logged in" << success << "";
        QTest::newRow("gemini cli ready") << K::geminiCLI << "" << std::optional(kReady) << "Logged in" << success << "";
        QTest::newRow("local server ready") << K::openAICompatible << "http://localhost:11434/v1"
                                            << std::optional(kReady) << "Running" << success << "";
        QTest::newRow("loopback server ready") << K::openAICompatible << "http://127.0.0.1:1234/v1"
                                               << std::optional(kReady) << "Running" << success << "";
        QTest::newRow("remote compatible ready") << K::openAICompatible << "https://api.openai.com/v1"
                                                 << std::optional(kReady) << "Key saved" << success << "";
        QTest::newRow("anthropic ready") << K::anthropicAPI << "" << std::optional(kReady) << "Key saved" << success << "";
        QTest::newRow("quick check ready") << K::oru << "" << std::optional(kReady) << "Key saved" << success << "";
        QTest::newRow("24-character detail") << K::claudeCode << "" << std::optional(ProviderStatus{false, k24, true})
                                             << k24 << warning << k24;
        QTest::newRow("25-character detail") << K::claudeCode << "" << std::optional(ProviderStatus{false, k25, true})
                                             << "Needs setup" << warning << k25;
        QTest::newRow("not installed") << K::geminiCLI << ""
                                       << std::optional(ProviderStatus{false, QStringLiteral("gemini is missing"), false})
                                       << "Not installed" << neutral << "gemini is missing";
    }
    void badge()
    {
        QFETCH(ProviderKind, kind);
        QFETCH(QString, baseURL);
        QFETCH(std::optional<ProviderStatus>, status);
        QFETCH(QString, text);
        QFETCH(int, tone);
        QFETCH(QString, help);
        const auto badge = ProviderHeader::badge(provider(kind, baseURL), status);
        QCOMPARE(badge.has_value(), tone >= 0);
        if (!badge) return;
        QCOMPARE(badge->text, text);
        QCOMPARE(int(badge->tone), tone);
        QCOMPARE(badge->help, help);
    }

    void glyphs()
    {
        using K = ProviderKind;
        QCOMPARE(ProviderHeader::glyph(provider(K::claudeCode)), QStringLiteral("monitor"));
        QCOMPARE(ProviderHeader::glyph(provider(K::codexCLI)), QStringLiteral("code"));
        QCOMPARE(ProviderHeader::glyph(provider(K::geminiCLI)), QStringLiteral("terminal"));
        QCOMPARE(ProviderHeader::glyph(provider(K::anthropicAPI)), QStringLiteral("key"));
        QCOMPARE(ProviderHeader::glyph(provider(K::geminiAPI)), QStringLiteral("key"));
        QCOMPARE(ProviderHeader::glyph(provider(K::oru)), QStringLiteral("check"));
        QCOMPARE(ProviderHeader::glyph(provider(K::openAICompatible, "http://localhost:1234/v1")), QStringLiteral("server"));
        QCOMPARE(ProviderHeader::glyph(provider(K::openAICompatible, "https://evil.example/localhost/v1")),
                 QStringLiteral("key"));
    }

    // The ending shown of a stored key: four characters at most, and never
    // more than half of the key.
    void keyEnding_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("ending");
        QTest::newRow("long key") << "sk-ant-abcdef1234" << "1234";
        QTest::newRow("eight characters") << "abcdefgh" << "efgh";
        QTest::newRow("five characters") << "abcde" << "de";
        QTest::newRow("four characters") << "abcd" << "cd";
        QTest::newRow("three characters") << "abc" << "c";
        QTest::newRow("one character") << "a" << "";
        QTest::newRow("emoji counts once") << QString::fromUtf8("sk-xyz🔑🔑") << QString::fromUtf8("yz🔑🔑");
    }
    void keyEnding()
    {
        QFETCH(QString, key);
        QFETCH(QString, ending);
        QCOMPARE(ProviderHeader::keyEnding(key), ending);
        QVERIFY(ending.size() < key.size());
    }

    void subtitle_data()
    {
        QTest::addColumn<ProviderKind>("kind");
        QTest::addColumn<QString>("baseURL");
        QTest::addColumn<std::optional<QString>>("ending");
        QTest::addColumn<bool>("localOnly");
        QTest::addColumn<QString>("subtitle");
        using K = ProviderKind;
        const std::optional<QString> none;
        QTest::newRow("claude") << K::claudeCode << "" << none << false << "via Claude Code login";
        QTest::newRow("codex") << K::codexCLI << "" << none << false << "via Codex login";
        QTest::newRow("gemini cli") << K::geminiCLI << "" << none << false << "Uses your Google account limits";
        QTest::newRow("oru") << K::oru << "" << none << false << "Fast checker for closed questions";
        QTest::newRow("anthropic without key") << K::anthropicAPI << "" << none << false
                                               << "No key yet · fallback when the plan is used up";
        QTest::newRow("gemini api with key") << K::geminiAPI << "" << std::optional<QString>("cdef") << false
                                             << "Key ending cdef · fallback when the plan is used up";
        QTest::newRow("key too short to show") << K::anthropicAPI << "" << std::optional<QString>("") << false
                                               << "Key saved in keyring · fallback when the plan is used up";
        QTest::newRow("remote compatible") << K::openAICompatible << "https://api.openai.com/v1" << none << true
                                           << "GPT, Mini";
        QTest::newRow("local compatible") << K::openAICompatible << "http://localhost:11434/v1" << none << false
                                          << "GPT, Mini";
        QTest::newRow("local, material local") << K::openAICompatible << "http://localhost:11434/v1" << none << true
                                               << "GPT, Mini · used for private material";
    }
    void subtitle()
    {
        QFETCH(ProviderKind, kind);
        QFETCH(QString, baseURL);
        QFETCH(std::optional<QString>, ending);
        QFETCH(bool, localOnly);
        QFETCH(QString, subtitle);
        const ProviderConfig p = provider(kind, baseURL, {model("GPT", true), model("Off", false), model("Mini", true)});
        QCOMPARE(ProviderHeader::subtitle(p, ending, localOnly), subtitle);
    }

    void usageColumn_data()
    {
        QTest::addColumn<ProviderKind>("kind");
        QTest::addColumn<std::optional<ProviderStatus>>("status");
        QTest::addColumn<bool>("planUsage");
        QTest::addColumn<QList<ModelConfig>>("models");
        QTest::addColumn<int>("usage");
        QTest::addColumn<QString>("note");
        using K = ProviderKind;
        using U = ProviderHeader::Usage;
        const std::optional<ProviderStatus> missing = ProviderStatus{false, QStringLiteral("missing"), false};
        const std::optional<ProviderStatus> none;
        const QList<ModelConfig> free{model("A", true)};
        const QList<ModelConfig> pricedOff{model("A", true), model("B", false, 0.5, 0)};
        QTest::newRow("quick check, whatever its status") << K::oru << missing << false << pricedOff << int(U::toggle) << "";
        QTest::newRow("missing tool") << K::codexCLI << missing << true << free << int(U::install) << "";
        QTest::newRow("tool with plan usage") << K::claudeCode << std::optional(kReady) << true << free << int(U::windows) << "";
        QTest::newRow("ready tool, no usage yet") << K::claudeCode << std::optional(kReady) << false << free << int(U::note)
                                                  << "Limits show after the first call";
        QTest::newRow("tool not ready") << K::geminiCLI << std::optional(ProviderStatus{false, QStringLiteral("log in"), true})
                                        << false << free << int(U::note) << "";
        QTest::newRow("tool, no status") << K::geminiCLI << none << false << free << int(U::note) << "";
        QTest::newRow("only priced model is off") << K::anthropicAPI << none << false << pricedOff << int(U::spend) << "";
        QTest::newRow("all free") << K::openAICompatible << none << false << free << int(U::noCost) << "";
        QTest::newRow("no models") << K::geminiAPI << none << false << QList<ModelConfig>() << int(U::noCost) << "";
    }
    void usageColumn()
    {
        QFETCH(ProviderKind, kind);
        QFETCH(std::optional<ProviderStatus>, status);
        QFETCH(bool, planUsage);
        QFETCH(QList<ModelConfig>, models);
        QFETCH(int, usage);
        QFETCH(QString, note);
        QCOMPARE(int(ProviderHeader::usage(provider(kind, {}, models), status, planUsage)), usage);
        if (usage == int(ProviderHeader::Usage::note)) QCOMPARE(ProviderHeader::usageNote(status), note);
    }

    void windowRows()
    {
        const QLocale locale(QLocale::English, QLocale::UnitedStates);
        const QDateTime reset(QDate(2026, 3, 10), QTime(16, 30));
        PlanUsage usage;
        usage.windows = {{QStringLiteral("five_hour"), 0.125, reset},
                         {QStringLiteral("seven_day"), 0.4, reset},
                         {QStringLiteral("seven_day_opus"), 0.9, std::nullopt}};
        const auto rows = ProviderHeader::windowRows(usage, locale);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].name, QStringLiteral("5 h"));
        QCOMPARE(rows[0].value, QStringLiteral("13% · ") + locale.toString(reset.time(), QLocale::ShortFormat));
        QCOMPARE(rows[0].utilization, 0.125);
        QCOMPARE(rows[1].name, QStringLiteral("Week"));
        QCOMPARE(rows[1].value, QStringLiteral("40%")); // a long window shows no reset time

        usage.windows = {{QStringLiteral("primary"), 0.5, std::nullopt}, {QStringLiteral("secondary"), 1.0, reset}};
        const auto codex = ProviderHeader::windowRows(usage, locale);
        QCOMPARE(codex[0].name, QStringLiteral("5 h"));
        QCOMPARE(codex[0].value, QStringLiteral("50%"));
        QCOMPARE(codex[1].name, QStringLiteral("Week"));
        QCOMPARE(codex[1].value, QStringLiteral("100%"));
    }

    void percentages_data()
    {
        QTest::addColumn<double>("utilization");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.125 rounds up") << 0.125 << "13%";
        QTest::newRow("0.124") << 0.124 << "12%";
        QTest::newRow("nothing used") << 0.0 << "0%";
        QTest::newRow("over the limit") << 1.5 << "150%";
        QTest::newRow("not a number") << qQNaN() << "–";
        QTest::newRow("infinite") << qInf() << "–";
        QTest::newRow("absurd") << 1e9 << "–";
    }
    void percentages()
    {
        QFETCH(double, utilization);
        QFETCH(QString, text);
        QCOMPARE(ProviderHeader::percentUsed(utilization, QLocale(QLocale::English)), text);
    }

    void spendLines()
    {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(ProviderHeader::spendLine(0, english), QStringLiteral("$0.00 this month"));
        QCOMPARE(ProviderHeader::spendLine(3.456, english), QStringLiteral("$3.46 this month"));
        QCOMPARE(ProviderHeader::spendLine(1234.5, english), QStringLiteral("$1,234.50 this month"));
        QCOMPARE(ProviderHeader::capLine(5, english), QStringLiteral("cap $5"));
        QCOMPARE(ProviderHeader::capLine(12.6, english), QStringLiteral("cap $13"));
        QCOMPARE(ProviderHeader::capLine(std::nullopt, english), QStringLiteral("cap $0"));
        const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
        QCOMPARE(ProviderHeader::spendLine(3.456, dutch), QStringLiteral("$3,46 this month"));
    }
};

QTEST_GUILESS_MAIN(TestProviderHeader)
#include "test_provider_header.moc"
