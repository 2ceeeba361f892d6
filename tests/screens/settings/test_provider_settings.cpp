// The providers tab over a router whose user defaults are a real file in a
// private folder: when "providers.v1" is written and when not, the presets
// and the ids of added providers, the model table, and keys in a keyring
// kept in memory.
#include "settings_fixture.h"

#include "ai/memory_key_store.h"
#include "model/app_settings.h"
#include "screens/settings/provider_card.h"
#include "screens/settings/provider_presets.h"
#include "screens/settings/provider_settings_model.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace {
ProviderConfig apiProvider(const QString& id, ProviderKind kind = ProviderKind::anthropicAPI, const QString& base = {})
{
    return ProviderConfig{id, kind, id.toUpper(), true, base,
                          {ModelConfig{QStringLiteral("m1"), QStringLiteral("M1"), 7, 1, 2, false, 2, true}}, {}};
}

// The tab over a fixture whose router lists `providers`, nothing saved yet.
struct Tab {
    explicit Tab(QList<ProviderConfig> providers)
    {
        f.router->setProviders(providers);
        model = std::make_unique<ProviderSettingsModel>();
        model->setTerminal([this](const QString& command) { commands << command; });
        model->startWith(f.context.get());
    }
    ProviderCard* card(int i) const { return model->cards().at(i); }

    ScopedMemoryKeyStore keys;
    SettingsFixture f;
    std::unique_ptr<ProviderSettingsModel> model;
    QStringList commands;
};
} // namespace

class TestProviderSettings : public QObject {
    Q_OBJECT

private slots:
    // Closing a card saves (changed or not); the switch, removing a model
    // and removing a provider save at once; typing and adding a model wait.
    void whenTheListIsWritten()
    {
        Tab tab({apiProvider(QStringLiteral("a")), apiProvider(QStringLiteral("b"), ProviderKind::openAICompatible,
                                                                  QStringLiteral("https://api.example.com/v1"))});
        QVERIFY(!tab.f.storedProviders().isValid());
        ProviderCard* a = tab.card(0);
        ProviderCard* b = tab.card(1);
        QVERIFY(a->first());
        QVERIFY(!b->first());

        a->toggleOpen();
        QVERIFY(a->open());
        QVERIFY(!tab.f.storedProviders().isValid());
        a->toggleOpen(); // nothing changed: still written
        QCOMPARE(tab.f.storedProviderList(), tab.f.router->providers());

        b->toggleOpen();
        b->setBaseURL(QStringLiteral("https://other.example.com/v1"));
        b->addModel();
        QCOMPARE(tab.f.storedProviderList().at(1).baseURL, QStringLiteral("https://api.example.com/v1"));
        QCOMPARE(tab.f.router->providers().at(1).baseURL, QStringLiteral("https://other.example.com/v1"));
        b->setEnabled(false);
        QCOMPARE(tab.f.storedProviderList(), tab.f.router->providers());

        b->setModelLabel(0, QStringLiteral("Renamed"));
        b->removeModel(1);
        QCOMPARE(tab.f.storedProviderList().at(1).models.size(), 1);
        QCOMPARE(tab.f.storedProviderList().at(1).models.at(0).label, QStringLiteral("Renamed"));

        a->remove();
        QCOMPARE(tab.f.storedProviderList().size(), 1);
        QVERIFY(b->first());
    }

    // An edit still unsaved is saved when the tab closes and when the
    // program quits, not only when its card closes.
    void unsavedEditsAreSavedOnLeavingAndOnQuit()
    {
        {
            Tab tab({apiProvider(QStringLiteral("a"))});
            tab.card(0)->toggleOpen();
            tab.card(0)->setModelName(0, QStringLiteral("m-typed"));
            QVERIFY(!tab.f.storedProviders().isValid());
            QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
            QCOMPARE(tab.f.storedProviderList().at(0).models.at(0).name, QStringLiteral("m-typed"));

            tab.card(0)->setModelName(0, QStringLiteral("m-later"));
            tab.model.reset(); // the tab closes with its card still open
            QCOMPARE(tab.f.storedProviderList().at(0).models.at(0).name, QStringLiteral("m-later"));
        }
        // A tab left without any edit writes nothing.
        Tab untouched({apiProvider(QStringLiteral("a"))});
        untouched.model.reset();
        QVERIFY(!untouched.f.storedProviders().isValid());
    }

    void failedSaveSaysSo()
    {
        SettingsFixture f;
        // The user-defaults file cannot be made: its folder is a file.
        QFile blocker(f.dir.filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        AIRouter router(std::make_unique<QSettings>(f.dir.filePath(QStringLiteral("blocked/defaults.ini")),
                                                    QSettings::IniFormat));
        router.setProviders({apiProvider(QStringLiteral("a"))});
        ScreenContext context(f.store.get(), &f.state, &router, {QStringLiteral("test")});
        ScopedMemoryKeyStore keys;
        ProviderSettingsModel model;
        model.startWith(&context);
        model.cards().at(0)->setEnabled(false);
        QCOMPARE(f.state.toast(), QStringLiteral("Couldn't save the AI providers: the settings file can't be written."));
    }

    void presets()
    {
        const auto& all = ProviderPresets::all();
        QStringList ids, tags;
        for (const ProviderPreset& p : all) {
            ids << p.id;
            tags << ProviderPresets::tag(p);
        }
        QCOMPARE(ids, QStringList({"chatgpt-sub", "gemini-sub", "anthropic-api", "openai", "oru", "gemini-api",
                                   "openrouter", "groq", "mistral", "ollama", "lmstudio", "custom"}));
        QCOMPARE(tags, QStringList({"subscription", "subscription", "API key", "API key", "API key", "API key",
                                    "API key", "API key", "API key", "local", "local", "API key"}));
        for (const ProviderPreset& p : all) {
            QVERIFY2(!p.models.isEmpty(), qPrintable(p.id));
            QVERIFY2(p.base.isEmpty() || p.base.startsWith(QStringLiteral("https://"))
                         || p.base.startsWith(QStringLiteral("http://localhost:")),
                     qPrintable(p.base));
        }
        QCOMPARE(all.at(9).base, QStringLiteral("http://localhost:11434/v1"));
        QCOMPARE(all.at(9).models.at(0).name, QStringLiteral("llama3.2"));
        QCOMPARE(all.at(11).base, QStringLiteral("https://"));
        QCOMPARE(all.at(11).models.at(0).label, QStringLiteral("Model"));
        QCOMPARE(all.at(5).models, all.at(1).models); // both Gemini presets share their models
        QVERIFY(all.at(5).base.isEmpty());
    }

    // A taken id gets a suffix drawn from 100 to 999, drawn again while it
    // is taken too.
    void newIDs()
    {
        const QList<ProviderConfig> list{apiProvider(QStringLiteral("openai")), apiProvider(QStringLiteral("openai-417")),
                                         apiProvider(QStringLiteral("groq-100"))};
        QList<int> draws{417, 417, 523};
        const auto draw = [&draws] { return draws.takeFirst(); };
        QCOMPARE(ProviderPresets::newID(QStringLiteral("groq"), list, draw), QStringLiteral("groq"));
        QCOMPARE(ProviderPresets::newID(QStringLiteral("openai"), list, draw), QStringLiteral("openai-523"));
        QVERIFY(draws.isEmpty());
        // Every draw taken: the first free number from 1000 on.
        QCOMPARE(ProviderPresets::newID(QStringLiteral("openai"), list, [] { return 417; }),
                 QStringLiteral("openai-1000"));
    }

    void addingPresets()
    {
        Tab tab({});
        QList<int> draws{417};
        tab.model->setDraw([&draws] { return draws.takeFirst(); });
        QCOMPARE(tab.model->presets().at(3).toMap().value("added").toBool(), false);
        QCOMPARE(tab.model->addPreset(3), QStringLiteral("openai"));
        QCOMPARE(tab.model->addPreset(3), QStringLiteral("openai-417"));
        QCOMPARE(tab.f.storedProviderList().size(), 2);
        QCOMPARE(tab.model->presets().at(3).toMap().value("added").toBool(), true);
        const ProviderConfig added = tab.f.router->providers().at(1);
        QCOMPARE(added.name, QStringLiteral("OpenAI API"));
        QVERIFY(added.enabled);
        QVERIFY(added.binaryPath.isEmpty());
        // The statuses are asked for.
        QTRY_VERIFY(tab.f.backends->statusAsked.contains(QStringLiteral("openai-417")));

        tab.card(0)->remove(); // only the suffixed copy is left
        QCOMPARE(tab.model->presets().at(3).toMap().value("added").toBool(), false);
        QCOMPARE(tab.model->addPreset(3), QStringLiteral("openai"));
    }

    // "Remove model" removes the row it was pressed on; a second new model
    // gets another id; a new model of a paid API waits switched off for a price.
    void modelTable()
    {
        Tab tab({apiProvider(QStringLiteral("paid"), ProviderKind::openAICompatible, QStringLiteral("https://api.example.com/v1")),
                 apiProvider(QStringLiteral("local"), ProviderKind::openAICompatible, QStringLiteral("http://localhost:1234/v1"))});
        ProviderCard* paid = tab.card(0);
        paid->addModel();
        paid->addModel();
        QList<ModelConfig> models = tab.f.router->providers().at(0).models;
        QCOMPARE(models.size(), 3);
        QCOMPARE(models.at(1).name, QStringLiteral("model-id"));
        QCOMPARE(models.at(2).name, QStringLiteral("model-id-2"));
        QVERIFY(!models.at(1).enabled);
        QCOMPARE(models.at(1).label, QStringLiteral("New"));
        QCOMPARE(models.at(1).quality, 7.0);
        QCOMPARE(models.at(1).latency, 4.0);

        // The same id typed twice: removing one row keeps the other.
        paid->setModelName(2, QStringLiteral("model-id"));
        paid->removeModel(2);
        models = tab.f.router->providers().at(0).models;
        QCOMPARE(models.size(), 2);
        QCOMPARE(models.at(1).name, QStringLiteral("model-id"));

        // Numbers: no number, a negative price or a quality outside 1 to 10 change nothing.
        QVERIFY(!paid->setModelNumber(1, QStringLiteral("quality"), QStringLiteral("good")));
        QVERIFY(!paid->setModelNumber(1, QStringLiteral("quality"), QStringLiteral("11")));
        QVERIFY(!paid->setModelNumber(1, QStringLiteral("inputPrice"), QStringLiteral("-1")));
        QVERIFY(paid->setModelNumber(1, QStringLiteral("quality"), QStringLiteral("8.5")));
        QCOMPARE(tab.f.router->providers().at(0).models.at(1).quality, 8.5);
        QVERIFY(!tab.f.router->providers().at(0).models.at(1).enabled);
        // Its first price switches it on.
        QVERIFY(paid->setModelNumber(1, QStringLiteral("outputPrice"), QStringLiteral("0.6")));
        QVERIFY(tab.f.router->providers().at(0).models.at(1).enabled);
        QCOMPARE(paid->models()->data(paid->models()->index(1), ProviderModelRows::OutputTextRole).toString(),
                 ProviderModelRows::numberText(0.6));

        // A local server's models cost nothing: a new one is on at once.
        tab.card(1)->addModel();
        QVERIFY(tab.f.router->providers().at(1).models.last().enabled);
    }

    void keys()
    {
        Tab tab({apiProvider(QStringLiteral("anthropic-api"))});
        ProviderCard* card = tab.card(0);
        QTRY_COMPARE(card->subtitle(), QStringLiteral("No key yet · fallback when the plan is used up"));
        QSignalSpy saved(card, &ProviderCard::keySaved);
        card->saveKey(QStringLiteral("sk-ant-0123456789"));
        QTRY_COMPARE(saved.size(), 1);
        QCOMPARE(tab.f.state.toast(), QStringLiteral("Key saved in keyring"));
        QCOMPARE(tab.keys->items.value(QStringLiteral("provider.anthropic-api")), QStringLiteral("sk-ant-0123456789"));
        QCOMPARE(card->subtitle(), QStringLiteral("Key ending 6789 · fallback when the plan is used up"));
        QVERIFY(!tab.f.storedProviders().isValid()); // a key never goes into the provider list

        card->saveKey(QStringLiteral("abcd"));
        QTRY_COMPARE(saved.size(), 2);
        QCOMPARE(card->subtitle(), QStringLiteral("Key ending cd · fallback when the plan is used up"));

        card->saveKey(QString()); // an empty field removes the key
        QTRY_COMPARE(saved.size(), 3);
        QCOMPARE(tab.f.state.toast(), QStringLiteral("Key removed from keyring"));
        QVERIFY(tab.keys->items.isEmpty());
        QCOMPARE(card->subtitle(), QStringLiteral("No key yet · fallback when the plan is used up"));

        card->saveKey(QStringLiteral("sk-ant-again"));
        QTRY_COMPARE(saved.size(), 4);
        card->remove();
        QTRY_VERIFY(tab.keys->items.isEmpty());
    }

    // A key as typed (a text made while the program runs, not a constant)
    // stays whole in the keyring once the field has let go of it.
    void typedKeyStaysWhole()
    {
        Tab tab({apiProvider(QStringLiteral("anthropic-api"))});
        ProviderCard* card = tab.card(0);
        QSignalSpy saved(card, &ProviderCard::keySaved);
        const QString expected = QStringLiteral("sk-ant-typed-0123456789");
        {
            QString typed;
            for (const QChar c : expected)
                typed += c;
            card->saveKey(typed);
        }
        QTRY_COMPARE(saved.size(), 1);
        // Texts of the same length take over any memory given back too early.
        QStringList others;
        for (int i = 0; i < 64; ++i)
            others << QString(expected.size(), QLatin1Char('x'));
        QCOMPARE(tab.keys->items.value(QStringLiteral("provider.anthropic-api")), expected);
        QCOMPARE(card->subtitle(), QStringLiteral("Key ending 6789 · fallback when the plan is used up"));
    }

    void terminalCommands()
    {
        Tab tab({ProviderConfig{QStringLiteral("codex"), ProviderKind::codexCLI, QStringLiteral("Codex"), true, {}, {}, {}}});
        ProviderCard* card = tab.card(0);
        QCOMPARE(card->toolButtonText(), QStringLiteral("Open a terminal to log in"));
        card->runTool();
        tab.f.router->setStatuses({{QStringLiteral("codex"), ProviderStatus{false, QStringLiteral("missing"), false}}});
        QCOMPARE(card->toolButtonText(), QStringLiteral("Install"));
        QCOMPARE(card->usage(), QStringLiteral("install"));
        card->runTool();
        card->install();
        QCOMPARE(tab.commands, QStringList({"codex", "npm i -g @openai/codex && codex login",
                                            "npm i -g @openai/codex && codex login"}));
        tab.model->setTerminal([](const QString&) {
            throw SystemError(SystemError::Domain::process, 0, QStringLiteral("No terminal program was found."));
        });
        card->runTool();
        QCOMPARE(tab.f.state.toast(), QStringLiteral("No terminal program was found."));
    }

    // A status tells the view about its own card only, and only when what
    // the card shows changes: a tab of many cards is not laid out again for
    // every provider that answers.
    void statusChangesOnlyItsCard()
    {
        Tab tab({apiProvider(QStringLiteral("a")), apiProvider(QStringLiteral("b"))});
        QTRY_VERIFY(!tab.model->checking());
        QSignalSpy a(tab.card(0), &ProviderCard::changed);
        QSignalSpy b(tab.card(1), &ProviderCard::changed);
        QHash<QString, ProviderStatus> statuses = tab.f.router->statuses();
        statuses.insert(QStringLiteral("a"), ProviderStatus{false, QStringLiteral("The key was refused (a)."), true});
        tab.f.router->setStatuses(statuses);
        QCOMPARE(a.size(), 1);
        QCOMPARE(b.size(), 0);
        statuses.insert(QStringLiteral("b"), ProviderStatus{false, QStringLiteral("The key was refused (b)."), true});
        tab.f.router->setStatuses(statuses);
        QCOMPARE(a.size(), 1);
        QCOMPARE(b.size(), 1);
        // Opening a card is shown at once, though its status stays the same.
        tab.card(1)->toggleOpen();
        QCOMPARE(b.size(), 2);
        QVERIFY(tab.card(1)->open());
    }

    void routingSummary_data()
    {
        QTest::addColumn<double>("bias");
        QTest::addColumn<bool>("local");
        QTest::addColumn<QString>("summary");
        QTest::newRow("0.2") << 0.2 << false << "Routing: fewest tokens";
        QTest::newRow("0.25") << 0.25 << false << "Routing: balanced";
        QTest::newRow("0.7") << 0.7 << false << "Routing: balanced";
        QTest::newRow("0.71, local") << 0.71 << true << "Routing: best answers · private material stays local";
    }
    void routingSummary()
    {
        QFETCH(double, bias);
        QFETCH(bool, local);
        QFETCH(QString, summary);
        QCOMPARE(ProviderSettingsModel::routingSummary(bias, local), summary);
    }
};

QTEST_GUILESS_MAIN(TestProviderSettings)
#include "test_provider_settings.moc"
