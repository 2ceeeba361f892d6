// The router's state: the stored provider list and plan usage, change
// notifications, status refresh, and the queries over the usage rows.
#include "ai/router_hooks.h"
#include "model/clock.h"
#include "router_fixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Noon in the middle of a month leaves room for offsets of hours and days on both sides without
// crossing into another month.
const QDateTime kNow(QDate(2025, 3, 15), QTime(12, 0));

// Swaps a name inside the encoded list, which yields valid JSON with a kind that no enum value
// matches. The typed config could not express that. Every occurrence of the name is replaced, so
// it must not turn up in an id or a model.
QByteArray withKind(const QList<ProviderConfig>& list, const QString& from, const QString& to)
{
    return QString::fromUtf8(encodeProviderList(list)).replace(from, to).toUtf8();
}
} // namespace

// The tests run against a fixed clock, and restarts are played by writing to the fixture's user
// defaults and calling makeRouter, because a router reads its stored state when it is built.
class TestRouterState : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so a test may move the
    // clock without disturbing the next.
    void init() { Clock::setFixed(kNow); }
    // The clock is global to the process; this gives it back its real time, also after a failed
    // test.
    void cleanup() { Clock::setFixed(std::nullopt); }

    void firstStartUsesDefaults()
    {
        RouterFixture f;
        const QList<ProviderConfig>& providers = f.router->providers();
        QStringList ids;
        QStringList enabled;
        for (const ProviderConfig& p : providers) {
            ids << p.id;
            if (p.enabled)
                enabled << p.id;
        }
        // The order is checked along with the ids. Only the first provider is enabled, so a new
        // user starts with one and turns on the rest.
        QCOMPARE(ids, (QStringList{"claude-sub", "chatgpt-sub", "gemini-sub", "anthropic-api", "ollama"}));
        QCOMPARE(enabled, QStringList{"claude-sub"});
        QCOMPARE(providers[0].models.size(), 3);
        QCOMPARE(providers[1].models[0].name, QString());
        QVERIFY(providers[4].baseURL.startsWith("http://localhost:11434/v1"));
        QVERIFY(f.router->planUsage().isEmpty());
        QCOMPARE(f.router->lastProviderID(), QString());
        // Nothing is written back at start.
        QVERIFY(!f.userDefaults()->contains(AIRouter::kProvidersKey));
    }

    void storedProviderList_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QStringList>("ids");
        const QList<ProviderConfig> custom{testProvider("mine", ProviderKind::geminiAPI, {testModel("m", 7)})};
        const QStringList defaults{"claude-sub", "chatgpt-sub", "gemini-sub", "anthropic-api", "ollama"};
        // An empty list is a valid choice of the user and must not bring the defaults back, unlike
        // data that cannot be read.
        QTest::newRow("empty list stays empty") << QVariant(QStringLiteral("[]")) << QStringList();
        QTest::newRow("custom list") << QVariant(QString::fromUtf8(encodeProviderList(custom))) << QStringList{"mine"};
        // The list is well formed and only the kind of its one entry is unknown, yet the result is
        // the full set of defaults and not an empty list.
        QTest::newRow("unknown kind") << QVariant(QString::fromUtf8(withKind(custom, "geminiAPI", "telepathy")))
                                      << defaults;
        QTest::newRow("not JSON") << QVariant(QStringLiteral("[{")) << defaults;
        QTest::newRow("object, not a list") << QVariant(QStringLiteral("{}")) << defaults;
    }

    void storedProviderList()
    {
        QFETCH(QVariant, stored);
        QFETCH(QStringList, ids);
        RouterFixture f;
        // Stored before the second router is made; the fixture's own router has already read its
        // state and would not notice.
        f.userDefaults()->setValue(AIRouter::kProvidersKey, stored);
        const auto router = f.makeRouter();
        QStringList got;
        for (const ProviderConfig& p : router->providers())
            got << p.id;
        QCOMPARE(got, ids);
        // Unreadable data stays stored until the next save overwrites it.
        QCOMPARE(f.userDefaults()->value(AIRouter::kProvidersKey), stored);
    }

    void savedProvidersComeBack()
    {
        RouterFixture f;
        QList<ProviderConfig> edited = f.router->providers();
        edited[1].enabled = true;
        edited[1].binaryPath = "/opt/tools/codex";
        // Dropping a default provider checks that the stored list is taken as it is, and that
        // missing defaults are not added again.
        edited.removeLast();
        f.router->setProviders(edited);
        f.router->saveProviders();
        // The comparison covers whole configs, so a field left out of the encoding would show up
        // here if it differs from its default.
        QCOMPARE(f.makeRouter()->providers(), edited);
    }

    void storedPlanUsageAndLastProvider_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("readable");
        PlanUsage usage;
        usage.windows = {PlanUsage::Window{"five_hour", 0.4, kNow.addSecs(3600)}};
        usage.limited = true;
        usage.updated = kNow;
        // Plan usage is stored as one JSON object with the provider id as key.
        const QJsonObject all{{"claude-sub", usage.toJson()}};
        QTest::newRow("readable") << QString::fromUtf8(QJsonDocument(all).toJson()) << true;
        QTest::newRow("not JSON") << QStringLiteral("{oops") << false;
        // This is valid JSON, but a number stands where the usage object should be; the entry is
        // dropped rather than read as an empty usage.
        QTest::newRow("entry of wrong type") << QStringLiteral("{\"claude-sub\": 3}") << false;
    }

    void storedPlanUsageAndLastProvider()
    {
        QFETCH(QString, stored);
        QFETCH(bool, readable);
        RouterFixture f;
        f.userDefaults()->setValue(AIRouter::kPlanUsageKey, stored);
        f.userDefaults()->setValue(AIRouter::kLastProviderKey, "gemini-sub");
        const auto router = f.makeRouter();
        // The last provider has its own key, so it is read even when the plan usage next to it is
        // unreadable.
        QCOMPARE(router->lastProviderID(), QString("gemini-sub"));
        QCOMPARE(router->planUsage().size(), readable ? 1 : 0);
        if (readable) {
            QCOMPARE(router->planUsage()["claude-sub"].windows.size(), 1);
            QVERIFY(router->planUsage()["claude-sub"].limited);
        }
    }

    void notifiesOnlyEffectiveChanges()
    {
        RouterFixture f;
        QSignalSpy providers(f.router.get(), &AIRouter::providersChanged);
        QSignalSpy container(f.router.get(), &AIRouter::containerChanged);
        QList<ProviderConfig> same = AIRouter::defaultProviders();
        // The list equals the one the router started with, so setting it is no change and sends no
        // signal.
        f.router->setProviders(same);
        QCOMPARE(providers.count(), 0);
        // One number deep inside a model is enough to count as a change, so the comparison has to
        // go through all nested values.
        same[0].models[1].quality = 8.7;
        f.router->setProviders(same);
        QCOMPARE(providers.count(), 1);
        // This is the store the router already has; only replacing it, here by none, notifies.
        f.router->setContainer(f.store.get());
        QCOMPARE(container.count(), 0);
        f.router->setContainer(nullptr);
        QCOMPARE(container.count(), 1);
    }

    // What a view reads: properties with change signals, values as gadgets.
    void stateReadableByViews()
    {
        RouterFixture f;
        const QMetaObject* meta = f.router->metaObject();
        for (const char* name : {"providers", "statuses", "lastDecision", "busyTasks", "planUsage", "lastProviderID"}) {
            // An unknown name gives index -1 and with it an invalid property, so a renamed
            // property fails the check below with its name instead of crashing.
            const QMetaProperty property = meta->property(meta->indexOfProperty(name));
            QVERIFY2(property.isValid() && property.hasNotifySignal(), name);
        }
        const QVariantList providers = f.router->property("providers").toList();
        QCOMPARE(providers.size(), AIRouter::defaultProviders().size());
        // A variant has a meta object here only if its value is a gadget, and without one a view
        // could not read its fields by name.
        const QMetaObject* gadget = providers.first().metaType().metaObject();
        QVERIFY(gadget);
        // Reads a field the way a view does, through the meta object, so it fails when a member is
        // not declared as a property.
        const auto read = [](const QVariant& value, const char* name) {
            const QMetaObject* m = value.metaType().metaObject();
            return m->property(m->indexOfProperty(name)).readOnGadget(value.constData());
        };
        QCOMPARE(read(providers.first(), "id"), QVariant("claude-sub"));
        // The kind reaches views as the name of the enum value and not as a number.
        QCOMPARE(read(providers.first(), "kind"), QVariant("claudeCode"));
        const QVariantList models = read(providers.first(), "models").toList();
        QCOMPARE(read(models.first(), "label"), QVariant("Haiku"));

        QSignalSpy statusesChanged(f.router.get(), &AIRouter::statusesChanged);
        f.router->setStatuses({{"claude-sub", ProviderStatus{false, "No key", true}}});
        QCOMPARE(statusesChanged.count(), 1);
        // Statuses reach views as a map from provider id to gadget.
        const QVariant status = f.router->property("statuses").toMap().value("claude-sub");
        QCOMPARE(read(status, "detail"), QVariant("No key"));
        QCOMPARE(read(status, "ready"), QVariant(false));

        PlanUsage usage;
        usage.windows = {{"five_hour", 0.4, std::nullopt}};
        f.router->setPlanUsage({{"claude-sub", usage}});
        const QVariant plan = f.router->property("planUsage").toMap().value("claude-sub");
        // The windows inside a plan usage are plain maps and not gadgets, so they are read by key.
        const QVariantMap window = read(plan, "windows").toList().first().toMap();
        QCOMPARE(window.value("utilization"), QVariant(0.4));
        // A window without a reset time still has to read as null and not as some date.
        QVERIFY(window.value("resetsAt").isNull());
    }

    void refreshAsksEveryProviderInOrder()
    {
        RouterFixture f;
        f.router->setProviders({testProvider("a", ProviderKind::claudeCode, {}),
                                testProvider("b", ProviderKind::oru, {}),
                                testProvider("c", ProviderKind::anthropicAPI, {})});
        // The second provider is switched off to show that a refresh also asks providers that are
        // not in use.
        f.router->setProviders([&] {
            auto list = f.router->providers();
            list[1].enabled = false;
            return list;
        }());
        // The delay holds the refresh at "a" long enough for the list to be changed under it.
        f.backends->scripts["a"].delay = std::chrono::milliseconds(20);
        f.backends->scripts["c"].status = ProviderStatus{false, "No key", true};
        // This id is in no list, which shows that a refresh adds to the known statuses and does
        // not start from an empty map.
        f.router->setStatuses({{"gone", ProviderStatus{true, "old", true}}});
        QSignalSpy statuses(f.router.get(), &AIRouter::statusesChanged);

        // The refresh works on the list as it was at this moment; walking the live one would lose
        // "b" and "c" once the list is cut to one entry.
        auto refresh = f.router->refreshStatuses();
        // The list changes while the first provider is being asked.
        f.router->setProviders({f.router->providers()[0]});
        awaitTask(std::move(refresh));

        // Disabled and quick-check providers are asked too; a removed one was
        // already in the list; entries of other providers stay.
        QCOMPARE(f.backends->statusAsked, (QStringList{"a", "b", "c"}));
        // One signal for each provider asked, so a view can show every answer as it arrives
        // instead of waiting for the slowest.
        QCOMPARE(statuses.count(), 3);
        // The four are "a", "b", "c" and the older "gone".
        QCOMPARE(f.router->statuses().size(), 4);
        QCOMPARE(f.router->statuses()["c"], (ProviderStatus{false, "No key", true}));
        QVERIFY(f.router->statuses()["a"].ready);
    }

    void monthSpend()
    {
        RouterFixture f;
        const QDateTime monthStart(QDate(2025, 3, 1), QTime(0, 0));
        // The first instant of the month counts, and the row one millisecond before it, added
        // last, does not.
        f.addUsage("anthropic-api", "m", AITask::explain, 0.50, false, monthStart);
        f.addUsage("anthropic-api", "m", AITask::explain, 0.25, false, kNow);
        f.addUsage("openrouter", "m", AITask::explain, 1.00, false, kNow);
        // Subscription rows never count as spend, whatever cost they carry, so this 9.0 must not
        // appear in any sum.
        f.addUsage("claude-sub", "haiku", AITask::explain, 9.0, true, kNow);
        f.addUsage("anthropic-api", "m", AITask::explain, 4.0, false, monthStart.addMSecs(-1));

        // 0.50 + 0.25 + 1.00 make 1.75; the first two, 0.75, belong to anthropic-api.
        QCOMPARE(f.router->monthSpendUSD(), 1.75);
        QCOMPARE(f.router->monthSpendUSD(QStringLiteral("anthropic-api")), 0.75);
        QCOMPARE(f.router->monthSpendUSD(QStringLiteral("nobody")), 0.0);

        // The figure is kept between calls: a row written elsewhere counts once
        // the store reports it, a deleted one stops counting, and a new month
        // starts from its own rows.
        AIUsage* later = f.addUsage("openrouter", "m", AITask::explain, 2.0, false, kNow);
        // 1.75 + 2.0 make 3.75. The store may report the new row only after the event loop has
        // run, so the check repeats until the figure follows.
        QTRY_COMPARE(f.router->monthSpendUSD(), 3.75);
        // The figure per provider has to follow as well: 1.00 + 2.0 for openrouter.
        QCOMPARE(f.router->monthSpendUSD(QStringLiteral("openrouter")), 3.0);
        f.store->remove(later);
        QTRY_COMPARE(f.router->monthSpendUSD(), 1.75);
        // Only the clock moves and the store reports nothing, so the router must notice for itself
        // that its kept figure belongs to another month.
        Clock::setFixed(QDateTime(QDate(2025, 4, 2), QTime(9, 0)));
        QCOMPARE(f.router->monthSpendUSD(), 0.0);
        Clock::setFixed(kNow);

        RouterFixture bare(false);
        QCOMPARE(bare.router->monthSpendUSD(), 0.0);
        QCOMPARE(bare.router->usageSince(kNow.addYears(-1)), AIRouter::UsageTotals{});
    }

    void usageSinceCountsRowsFromTheDate()
    {
        RouterFixture f;
        AIUsage* early = f.addUsage("p", "m", AITask::explain, 0, false, kNow.addDays(-2));
        early->setInputTokens(1000);
        AIUsage* late = f.addUsage("p", "m", AITask::quickCapture, 0, true, kNow);
        late->setInputTokens(100);
        late->setOutputTokens(20);
        late->setCachedTokens(60);
        // The three totals are input plus output tokens (100 + 20), cached tokens (60) and calls
        // (1). The start date itself counts, and so do subscription rows, unlike in the month's
        // spend.
        QCOMPARE(f.router->usageSince(kNow), (AIRouter::UsageTotals{120, 60, 1}));
        // The older row adds its 1000 input tokens and one more call.
        QCOMPARE(f.router->usageSince(kNow.addDays(-3)), (AIRouter::UsageTotals{1120, 60, 2}));
        QCOMPARE(f.router->usageSince(kNow.addSecs(1)), AIRouter::UsageTotals{});
    }

    void rateLastUsageRatesNewestSuccess()
    {
        RouterFixture f;
        AIUsage* older = f.addUsage("p", "m", AITask::gradeAnswer, 0, false, kNow.addSecs(-60));
        // Newer than the row above but failed, so it is passed over: there was no answer that a
        // user could have judged.
        AIUsage* failed = f.addUsage("p", "m", AITask::gradeAnswer, 0, false, kNow, false);
        AIUsage* otherTask = f.addUsage("p", "m", AITask::explain, 0, false, kNow);
        f.router->rateLastUsage(AITask::gradeAnswer, false);
        // Rated a second time on purpose: the rating is set and not added up, so it stays at -1
        // instead of falling to -2.
        f.router->rateLastUsage(AITask::gradeAnswer, false);
        QCOMPARE(older->userRating(), qint64(-1));
        QCOMPARE(failed->userRating(), qint64(0));
        QCOMPARE(otherTask->userRating(), qint64(0));
        // A later rating replaces the earlier one, from -1 straight to 1.
        f.router->rateLastUsage(AITask::gradeAnswer, true);
        QCOMPARE(older->userRating(), qint64(1));
        // The rating was saved at once; the test never calls save.
        QVERIFY(!f.store->hasChanges());
    }

    // A grade's own call is rated, whatever is newer; an unknown row is no error.
    void rateUsageRatesThatRow()
    {
        RouterFixture f;
        AIUsage* graded = f.addUsage("p", "m", AITask::gradeAnswer, 0, false, kNow.addSecs(-60));
        AIUsage* newer = f.addUsage("p", "m", AITask::gradeAnswer, 0, false, kNow);
        f.router->rateUsage(graded->persistentID(), false);
        // Neither 0 nor the made-up id below belongs to a row. Both calls must leave the existing
        // rows alone and not throw.
        f.router->rateUsage(0, false);
        f.router->rateUsage(987654, true);
        QCOMPARE(graded->userRating(), qint64(-1));
        QCOMPARE(newer->userRating(), qint64(0));
        QVERIFY(!f.store->hasChanges());
    }

    void clearCacheDeletesEveryAnswer()
    {
        RouterFixture bare(false);
        bare.router->clearCache(); // nothing to do, no store

        RouterFixture f;
        f.store->insert(new CachedResponse("k1", "a"));
        f.store->insert(new CachedResponse("k2", "b"));
        // Saved first, so that the final check for open changes can only concern the deletion done
        // by clearCache.
        f.store->save();
        f.router->clearCache();
        QCOMPARE(f.store->count<CachedResponse>(), 0);
        QVERIFY(!f.store->hasChanges());
    }

    void usageLogHookWritesRows()
    {
        RouterFixture f;
        // From here on the hooks, which are global, lead to this router: they hand out its
        // providers and write rows into its store.
        f.router->connectUsageLog();
        QCOMPARE(RouterHooks::providers().size(), 5);
        AIResponse entry;
        entry.providerID = "oru";
        entry.model = "vardex";
        entry.inputTokens = 12;
        entry.costUSD = 0.001;
        entry.milliseconds = 80;
        // Code outside the router reports a call this way. The last argument is the success flag,
        // and a failed call keeps its tokens and cost.
        RouterHooks::recordUsage(entry, AITask::gradeAnswer, false);
        const QList<AIUsage*> rows = f.usageRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0]->providerID(), QString("oru"));
        QCOMPARE(rows[0]->task(), QString("gradeAnswer"));
        QCOMPARE(rows[0]->inputTokens(), qint64(12));
        QCOMPARE(rows[0]->costUSD(), 0.001);
        QVERIFY(!rows[0]->success());

        // A router that goes away takes its hooks with it.
        f.router.reset();
        // The hooks have to be empty here and not point to the router that is gone; with none
        // connected, the list is empty and recording does nothing.
        QVERIFY(RouterHooks::providers().isEmpty());
        RouterHooks::recordUsage(entry, AITask::gradeAnswer, false);
        // The rows are read from the store, which outlives the router, so the count shows that the
        // second entry was dropped.
        QCOMPARE(f.usageRows().size(), 1);
    }
};

// A QCoreApplication is enough here too: the repeated checks and the delayed refresh need an event
// loop but no window system.
QTEST_GUILESS_MAIN(TestRouterState)
#include "test_router_state.moc"
