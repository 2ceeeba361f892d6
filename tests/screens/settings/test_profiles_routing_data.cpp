// The Study profiles, Routing and Data sections over stores in memory: the
// profile editor's bindings, the routing preview with a recording ranker and
// the recent calls, and backups written into real folders.
#include "settings_fixture.h"

#include "design/block_type_texts.h"
#include "exchange/subject_file.h"
#include "model/ai_records.h"
#include "model/app_settings.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/subject.h"
#include "screens/settings/data_settings_model.h"
#include "screens/settings/profiles_model.h"
#include "screens/settings/routing_settings_model.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {
StudyProfile* profile(ModelContext& store, const QString& name)
{
    return store.first<StudyProfile>([&](const StudyProfile& p) { return p.name() == name; });
}

AIRouter::Candidate candidate(const QString& provider, const QString& model, double cost)
{
    AIRouter::Candidate c;
    c.provider.name = provider;
    c.model.label = model;
    c.estCostUSD = cost;
    return c;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestProfilesRoutingData : public QObject {
    Q_OBJECT

private slots:
    // "Regular" is looked at first even while "Cram" is in use; "Use this
    // one" makes it the one in use.
    void profilesPickAndUse()
    {
        SettingsFixture f;
        f.store->currentSettings()->setActiveProfileName(QStringLiteral("Cram"));
        auto* third = f.store->insert(new StudyProfile(QStringLiteral("Night owl")));
        third->setCreatedAt(QDateTime::currentDateTime().addYears(1));
        f.store->save();
        ProfilesSettingsModel profiles;
        profiles.startWith(f.context.get());
        QStringList labels;
        for (const QVariant& option : profiles.options()) labels << option.toMap().value("label").toString();
        QCOMPARE(labels, QStringList({"Regular", "Exam tomorrow", "Night owl"}));
        QCOMPARE(profiles.selected(), QStringLiteral("Weekly"));
        QVERIFY(!profiles.inUse());
        QVERIFY(profiles.blurb().startsWith(QStringLiteral("For studying over weeks")));
        profiles.useProfile();
        QVERIFY(profiles.inUse());
        QCOMPARE(f.store->currentSettings()->activeProfileName(), QStringLiteral("Weekly"));
        QVERIFY(!f.store->hasChanges());

        profiles.setSelected(QStringLiteral("Night owl"));
        QVERIFY(profiles.blurb().isEmpty());
        QCOMPARE(profiles.editor()->profileName(), QStringLiteral("Night owl"));
        profiles.setSelected(QStringLiteral("Nobody"));
        QVERIFY(!profiles.editor());
    }

    void editorBindings()
    {
        SettingsFixture f;
        StudyProfile* weekly = profile(*f.store, QStringLiteral("Weekly"));
        weekly->setFavouriteBlocks({QStringLiteral("quiz"), QStringLiteral("recall"), QStringLiteral("dance"),
                                    QStringLiteral("pause")});
        weekly->setDesiredRetention(0.57);
        f.store->save();
        ProfilesSettingsModel profiles;
        profiles.startWith(f.context.get());
        ProfileEditorModel* editor = profiles.editor();
        QVERIFY(editor);

        QCOMPARE(editor->favourites(), QStringList({"quiz", "recall", "pause"}));
        editor->setFavourites(BlockTypes::toggled(editor->favourites(), QStringLiteral("learn")));
        QCOMPARE(weekly->favouriteBlocks(), QStringList({"recall", "learn", "quiz", "pause"}));
        editor->setFavourites({});
        QCOMPARE(weekly->favouriteBlocks(), QStringList());

        QCOMPARE(editor->retentionText(), QStringLiteral("56%"));
        editor->setDesiredRetention(0.97);
        QCOMPARE(editor->retentionText(), QStringLiteral("97%"));
        editor->setDesiredRetention(0.5);
        QCOMPARE(weekly->desiredRetention(), 0.7);
        QCOMPARE(editor->voiceText(), QStringLiteral("60%"));

        QCOMPARE(editor->focusText(), QStringLiteral("25 min focus"));
        editor->setFocusMinutes(95);
        QCOMPARE(weekly->focusMinutes(), 90);
        editor->setBreakMinutes(1);
        QCOMPARE(weekly->breakMinutes(), 2);
        QCOMPARE(editor->breakText(), QStringLiteral("2 min break"));
        editor->setMaxNewCardsPerDay(25);
        QCOMPARE(editor->newCardsText(), QStringLiteral("25"));
        editor->setMaxNewCardsPerDay(500);
        QCOMPARE(weekly->maxNewCardsPerDay(), 200);

        // A stored value outside the options stays until one is picked.
        weekly->setVisuals(QStringLiteral("sometimes"));
        QCOMPARE(editor->visuals(), QStringLiteral("sometimes"));
        editor->setTone(QStringLiteral("sarcastic"));
        QCOMPARE(weekly->toneRaw(), QStringLiteral("direct"));
        editor->setTone(QStringLiteral("socratic"));
        QCOMPARE(weekly->toneRaw(), QStringLiteral("socratic"));
    }

    void percentText_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.9") << 0.9 << "90%";
        QTest::newRow("0.57 cuts toward zero") << 0.57 << "56%";
        QTest::newRow("0.7") << 0.7 << "70%";
        QTest::newRow("0.97") << 0.97 << "97%";
        QTest::newRow("0") << 0.0 << "0%";
        QTest::newRow("1") << 1.0 << "100%";
    }
    void percentText()
    {
        QFETCH(double, share);
        QFETCH(QString, text);
        QCOMPARE(ProfileEditorModel::percentText(share), text);
    }

    // Each previewed task is ranked on its sample request; the first
    // candidate shows, "no provider ready" when there is none.
    void routingPreview()
    {
        SettingsFixture f;
        QList<AIRequest> asked;
        QList<const AppSettings*> settingsSeen;
        RoutingSettingsModel routing;
        routing.setRanker([&](const AIRequest& request, const AppSettings* settings) {
            asked << request;
            settingsSeen << settings;
            if (request.task == AITask::tutorChat) return AIRouter::Ranking{};
            if (request.task == AITask::practiceExam) return AIRouter::Ranking{{}, 8.0};
            if (request.task == AITask::mapConcepts)
                return AIRouter::Ranking{{candidate("Anthropic API", "Sonnet", 0.0123456), candidate("Ollama", "Llama", 0)}, {}};
            if (request.task == AITask::gradeAnswer) return AIRouter::Ranking{{candidate("OpenAI", "Mini", 0.00004)}, {}};
            return AIRouter::Ranking{{candidate("Claude (subscription)", "Haiku", 0)}, {}};
        });
        routing.startWith(f.context.get());
        const QVariantList rows = routing.preview();
        QCOMPARE(rows.size(), 8);
        QStringList tasks;
        for (const AIRequest& r : asked) {
            tasks << Enums::rawValue(r.task);
            QCOMPARE(r.system.size(), 600);
            QCOMPARE(r.prompt.size(), r.task == AITask::mapConcepts ? 40000 : 2000);
            QVERIFY(!r.schema && r.images.isEmpty() && !r.maxOutputTokens && !r.pinnedModel);
        }
        QCOMPARE(tasks, QStringList({"gradeAnswer", "makeFlashcards", "recallGaps", "explain", "generateQuiz",
                                     "tutorChat", "mapConcepts", "practiceExam"}));
        QVERIFY(settingsSeen.first() == f.store->currentSettings());
        const auto cells = [&](int i) { return rows.at(i).toMap(); };
        QCOMPARE(cells(0).value("label").toString(), Enums::label(AITask::gradeAnswer));
        QCOMPARE(cells(0).value("pick").toString(), QStringLiteral("Mini · OpenAI"));
        QCOMPARE(cells(0).value("cost").toString(), QStringLiteral("~$0.0000"));
        QCOMPARE(cells(1).value("cost").toString(), QStringLiteral("plan"));
        QCOMPARE(cells(5).value("found").toBool(), false);
        QCOMPARE(cells(5).value("pick").toString(), QStringLiteral("no provider ready"));
        QCOMPARE(cells(5).value("cost").toString(), QString());
        QCOMPARE(cells(6).value("pick").toString(), QStringLiteral("Sonnet · Anthropic API"));
        QCOMPARE(cells(6).value("cost").toString(), QStringLiteral("~$0.0123"));
        // Connected models, all too weak for the task: the quality it needs.
        QCOMPARE(cells(7).value("found").toBool(), false);
        QCOMPARE(cells(7).value("pick").toString(), QStringLiteral("no model reaches quality 8"));
    }

    void recentCallsAndSpend()
    {
        SettingsFixture f;
        RoutingSettingsModel routing;
        routing.setRanker([](const AIRequest&, const AppSettings*) { return AIRouter::Ranking{}; });
        routing.startWith(f.context.get());
        QVERIFY(routing.recentCalls().isEmpty());
        QCOMPARE(routing.spendNote(), QStringLiteral("Spent $0.00 this month. Subscriptions don't count."));
        QCOMPARE(RoutingSettingsModel::spendNote(3.456), QStringLiteral("Spent $3.46 this month. Subscriptions don't count."));

        const QDateTime start = QDateTime::currentDateTime().addSecs(-3600);
        for (int i = 0; i < 13; ++i) {
            auto* row = f.store->insert(new AIUsage(QStringLiteral("p"), QStringLiteral("model-%1").arg(i),
                                                    i == 12 ? QStringLiteral("someOldTask") : Enums::rawValue(AITask::explain)));
            row->setDate(start.addSecs(i));
            row->setInputTokens(1000);
            row->setOutputTokens(234);
            row->setMilliseconds(i == 12 ? 20 : 1500);
            row->setCacheHit(i == 11);
            row->setSuccess(i != 10);
        }
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QLocale::setDefault(english);
        f.store->save();
        // The rows are read again once the store tells of the new calls.
        QTRY_COMPARE(routing.recentCalls().size(), 12);
        const QVariantList calls = routing.recentCalls();
        QLocale::setDefault(QLocale::system());
        const QVariantMap newest = calls.at(0).toMap();
        QCOMPARE(newest.value("task").toString(), QStringLiteral("someOldTask"));
        QCOMPARE(newest.value("time").toString(), QStringLiteral("0.0s"));
        QCOMPARE(newest.value("tokens").toString(), QStringLiteral("1,234 tok"));
        QCOMPARE(calls.at(1).toMap().value("model").toString(), QStringLiteral("cache"));
        QCOMPARE(calls.at(2).toMap().value("success").toBool(), false);
        QCOMPARE(calls.at(2).toMap().value("time").toString(), QStringLiteral("1.5s"));
        QCOMPARE(calls.at(2).toMap().value("task").toString(), Enums::label(AITask::explain));
        QCOMPARE(calls.at(11).toMap().value("model").toString(), QStringLiteral("model-1"));
    }

    void backupNames()
    {
        QCOMPARE(DataSettingsModel::backupFileNames({"Maths/Physics", "Biology", "biology", "Biology", "Biology (2)"}),
                 QStringList({"Maths-Physics.tolvistudy.json", "Biology.tolvistudy.json",
                              "biology (2).tolvistudy.json", "Biology (3).tolvistudy.json",
                              "Biology (2) (2).tolvistudy.json"}));
    }

    // Every subject in its full-backup form, with equal names kept apart;
    // the toast counts the files written; a folder that can't be written says so.
    void backupWritesEverySubject()
    {
        SettingsFixture f;
        auto* maths = f.store->insert(new Subject(QStringLiteral("Maths/Physics")));
        f.store->insert(new Subject(QStringLiteral("Biology")));
        f.store->insert(new Subject(QStringLiteral("Biology")));
        auto* exam = f.store->insert(new Exam(QStringLiteral("Final"), QDateTime(QDate(2026, 6, 1), QTime(9, 0), Qt::UTC)));
        exam->setSubject(maths);
        exam->setRealGrade(7.5);
        f.store->save();

        QTemporaryDir folder;
        QFile old(folder.filePath(QStringLiteral("Biology.tolvistudy.json")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        DataSettingsModel data;
        data.startWith(f.context.get());
        QSignalSpy finished(&data, &DataSettingsModel::backupFinished);
        data.backUpTo(QUrl::fromLocalFile(folder.path()));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QVERIFY(!data.backingUp());
        QCOMPARE(finished.at(0).at(0).toInt(), 3);
        QCOMPARE(f.state.toast(), QStringLiteral("Exported 3 subjects"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
                 QStringList({"Biology (2).tolvistudy.json", "Biology.tolvistudy.json",
                              "Maths-Physics.tolvistudy.json"}));
        const SubjectFile::SubjectDTO written =
            SubjectFile::decode(readFile(folder.filePath(QStringLiteral("Maths-Physics.tolvistudy.json"))));
        QCOMPARE(written.name, QStringLiteral("Maths/Physics"));
        QCOMPARE(written.exams.at(0).realGrade, std::optional<double>(7.5)); // the personal form
        QVERIFY(written.targetGrade.has_value());
        QVERIFY(readFile(folder.filePath(QStringLiteral("Biology.tolvistudy.json"))) != "old");

        // A folder that is not there: nothing is written, and the toast says why.
        data.backUpTo(QUrl::fromLocalFile(folder.filePath(QStringLiteral("gone"))));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 10000);
        QCOMPARE(finished.at(1).at(0).toInt(), 0);
        QVERIFY2(f.state.toast().startsWith(QStringLiteral("Exported 0 subjects. Not written: Maths/Physics: ")),
                 qPrintable(f.state.toast()));
        QVERIFY(f.state.toast().endsWith(QStringLiteral("and 2 more")));
    }

    void clearingTheCache()
    {
        SettingsFixture f;
        auto* cached = new CachedResponse(QStringLiteral("key"), QStringLiteral("An answer"));
        f.store->insert(cached);
        f.store->save();
        DataSettingsModel data;
        data.startWith(f.context.get());
        data.clearCache();
        QCOMPARE(f.store->count<CachedResponse>(), 0);
        QCOMPARE(f.state.toast(), QStringLiteral("Cache cleared"));
        data.clearCache(); // nothing left: still cleared
        QCOMPARE(f.state.toast(), QStringLiteral("Cache cleared"));
    }
};

QTEST_GUILESS_MAIN(TestProfilesRoutingData)
#include "test_profiles_routing_data.moc"
