// The settings overlay's frame and the General section: the card's size in
// the window, the sections and tabs, and the daily reminder kept in step with
// the switch and the hour.
#include "settings_fixture.h"

#include "ai/await_task.h"
#include "materials/daily_reminder.h"
#include "model/app_settings.h"
#include "model/clock.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "screens/settings/general_settings_model.h"
#include "screens/settings/settings_frame.h"
#include "shell/screen_slots.h"

#include <QCoro/QCoroTimer>
#include <QTest>

using Reminder = GeneralSettingsModel::Reminder;
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {
const QDateTime kNow(QDate(2026, 3, 10), QTime(9, 0));

// Records what the General section asks of the reminder service.
struct RecordingScheduler {
    QList<std::optional<Reminder>> calls;
    QString failWith;
    GeneralSettingsModel::Scheduler scheduler()
    {
        return [this](std::optional<Reminder> reminder) -> QCoro::Task<void> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
            calls.append(reminder);
            if (!failWith.isEmpty()) throw SystemError(SystemError::Domain::process, 1, failWith);
        };
    }
};

Subject* addSubject(ModelContext& store, const QString& name)
{
    return store.insert(new Subject(name));
}

Exam* addExam(ModelContext& store, Subject* subject, const QString& title, int daysAhead)
{
    auto* exam = store.insert(new Exam(title, kNow.addDays(daysAhead)));
    exam->setSubject(subject);
    return exam;
}

// A card of a concept of `subject`: reviewed and due `dueInDays` from now, or never reviewed.
void addCard(ModelContext& store, Subject* subject, std::optional<int> dueInDays)
{
    auto* topic = store.insert(new Topic());
    topic->setSubject(subject);
    auto* concept_ = store.insert(new Concept());
    concept_->setTopic(topic);
    auto* card = store.insert(new Flashcard(QStringLiteral("front"), QStringLiteral("back")));
    card->setConcept(concept_);
    if (dueInDays) {
        card->setReps(2);
        card->setLastReview(kNow.addDays(-3));
        card->setDue(kNow.addDays(*dueInDays));
    }
}
} // namespace

class TestSettingsFrame : public QObject {
    Q_OBJECT

private slots:
    void init() { Clock::setFixed(kNow); }
    void cleanup() { Clock::setFixed(std::nullopt); }

    void cardSizeByWindowAndScale_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("default scale") << 1280.0 << 820.0 << 1.15 << QSizeF(940, 660);
        QTest::newRow("smaller") << 1280.0 << 820.0 << 1.0 << QSizeF(817, 574);
        QTest::newRow("larger in a big window") << 1600.0 << 1000.0 << 1.3 << QSizeF(1063, 746);
        QTest::newRow("larger, clamped") << 1280.0 << 820.0 << 1.3 << QSizeF(1063, 746);
        QTest::newRow("narrow window") << 680.0 << 540.0 << 1.15 << QSizeF(632, 476);
        QTest::newRow("only the height clamps") << 1280.0 << 700.0 << 1.15 << QSizeF(940, 636);
    }
    void cardSizeByWindowAndScale()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, scale);
        QFETCH(QSizeF, size);
        QCOMPARE(SettingsFrame::cardSize(width, height, scale), size);
    }

    void contentBySectionAndTab_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("title");
        QTest::newRow("general") << "general" << "routing" << "general" << "General";
        QTest::newRow("profiles") << "profiles" << "providers" << "profiles" << "Study profiles";
        QTest::newRow("ai providers") << "ai" << "providers" << "providers" << "AI providers";
        QTest::newRow("ai routing") << "ai" << "routing" << "routing" << "AI providers";
        QTest::newRow("ai, unknown tab") << "ai" << "other" << "providers" << "AI providers";
        QTest::newRow("data") << "data" << "providers" << "data" << "Data";
        QTest::newRow("unknown section") << "advanced" << "routing" << "general" << "";
    }
    void contentBySectionAndTab()
    {
        QFETCH(QString, section);
        QFETCH(QString, tab);
        QFETCH(QString, content);
        QFETCH(QString, title);
        SettingsFixture f;
        SettingsFrame frame;
        frame.startWith(f.context.get());
        frame.setSection(section);
        frame.setAiTab(tab);
        QCOMPARE(frame.content(), content);
        QCOMPARE(frame.title(), title);
    }

    // The AI tab survives a trip to another section; the frame starts on
    // General and Providers, or on AI providers with "--settings=ai".
    void sectionsKeepTheTabAndTheSwitchOpensAI()
    {
        SettingsFixture f;
        SettingsFrame frame;
        frame.startWith(f.context.get());
        QCOMPARE(frame.section(), QStringLiteral("general"));
        QCOMPARE(frame.aiTab(), QStringLiteral("providers"));
        frame.setSection(QStringLiteral("ai"));
        frame.setAiTab(QStringLiteral("routing"));
        frame.setSection(QStringLiteral("general"));
        frame.setSection(QStringLiteral("ai"));
        QCOMPARE(frame.content(), QStringLiteral("routing"));

        ScreenContext launched(f.store.get(), &f.state, f.router.get(),
                               {QStringLiteral("tolvi-study"), QStringLiteral("--demo"), QStringLiteral("--settings=ai")});
        SettingsFrame opened;
        opened.startWith(&launched);
        QCOMPARE(opened.content(), QStringLiteral("providers"));

        f.state.openSheet(ScreenSlots::settings);
        opened.close();
        QVERIFY(!f.state.isOpen(ScreenSlots::settings));
    }

    void reminderForTheStore()
    {
        SettingsFixture f;
        ModelContext& store = *f.store;
        Subject* maths = addSubject(store, QStringLiteral("Maths"));
        Subject* physics = addSubject(store, QStringLiteral("Physics"));
        addCard(store, maths, -1);  // due yesterday
        addCard(store, maths, 0);   // due now
        addCard(store, physics, 2); // not due yet
        addCard(store, physics, std::nullopt); // new: not counted
        addExam(store, maths, QStringLiteral("Old midterm"), -2);
        addExam(store, physics, QStringLiteral("Physics final"), 5);
        addExam(store, maths, QStringLiteral("Maths quiz"), 1);
        addExam(store, nullptr, QStringLiteral("Driving theory"), 1); // same day, fetched later

        const Reminder reminder = GeneralSettingsModel::reminderFor(store, kNow, 7);
        QCOMPARE(reminder.hour, 7);
        QCOMPARE(reminder.dueCards, 2);
        QCOMPARE(reminder.examLabel, std::optional<QString>(QStringLiteral("Maths")));
        QCOMPARE(reminder.daysLeft, 1);
        QCOMPARE(dailyReminderContent(reminder.dueCards, reminder.examLabel, reminder.daysLeft).body,
                 QStringLiteral("2 cards are due. Maths is in 1 day."));
    }

    void reminderTexts_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("examDays"); // -1: no exam
        QTest::addColumn<bool>("subjectless");
        QTest::addColumn<QString>("body");
        QTest::newRow("nothing due, no exam") << 0 << -1 << false << "Your plan for today is ready.";
        QTest::newRow("three due, exam in 5 days") << 3 << 5 << false << "3 cards are due. Statistics is in 5 days.";
        QTest::newRow("exam today") << 0 << 0 << false << "Your plan for today is ready. Statistics is in 0 days.";
        QTest::newRow("exam without subject") << 1 << 1 << true << "1 card is due. Driving theory is in 1 day.";
    }
    void reminderTexts()
    {
        QFETCH(int, cards);
        QFETCH(int, examDays);
        QFETCH(bool, subjectless);
        QFETCH(QString, body);
        SettingsFixture f;
        Subject* subject = addSubject(*f.store, QStringLiteral("Statistics"));
        for (int i = 0; i < cards; ++i) addCard(*f.store, subject, -i);
        if (examDays >= 0)
            addExam(*f.store, subjectless ? nullptr : subject, QStringLiteral("Driving theory"), examDays);
        const Reminder r = GeneralSettingsModel::reminderFor(*f.store, kNow, 18);
        QCOMPARE(dailyReminderContent(r.dueCards, r.examLabel, r.daysLeft).body, body);
    }

    // The switch and the hour keep the reminder in step: on schedules it,
    // a new hour schedules it anew, off withdraws it. Updates run one after
    // another, the last change winning; a failure says so.
    void reminderFollowsTheSwitchAndTheHour()
    {
        SettingsFixture f;
        Subject* subject = addSubject(*f.store, QStringLiteral("Statistics"));
        addCard(*f.store, subject, 0);
        addExam(*f.store, subject, QStringLiteral("Final"), 5);
        f.store->currentSettings()->setRemindersEnabled(false);
        RecordingScheduler recorder;
        GeneralSettingsModel general;
        general.setScheduler(recorder.scheduler());
        general.startWith(f.context.get());
        QCOMPARE(general.hourText(), QStringLiteral("18:00"));

        general.setRemindersEnabled(true);
        QTRY_VERIFY(!general.updatingReminder());
        QCOMPARE(recorder.calls.size(), 1);
        QCOMPARE(recorder.calls[0], std::optional(Reminder{18, 1, QStringLiteral("Statistics"), 5}));

        general.setReminderHour(30); // the stepper stops at 23
        QCOMPARE(general.reminderHour(), 23);
        general.setReminderHour(7);
        general.setReminderHour(8); // while the first update runs: only the last one follows
        QTRY_VERIFY(!general.updatingReminder());
        QCOMPARE(recorder.calls.size(), 3);
        QCOMPARE(recorder.calls[1]->hour, 23);
        QCOMPARE(recorder.calls[2]->hour, 8);
        QCOMPARE(f.store->currentSettings()->reminderHour(), 8);

        general.setRemindersEnabled(false);
        QTRY_VERIFY(!general.updatingReminder());
        QCOMPARE(recorder.calls.size(), 4);
        QCOMPARE(recorder.calls[3], std::optional<Reminder>());
        QCOMPARE(general.hourText(), QStringLiteral("8:00"));

        recorder.failWith = QStringLiteral("no notification service");
        general.setRemindersEnabled(true);
        QTRY_VERIFY(!general.updatingReminder());
        QCOMPARE(f.state.toast(), QStringLiteral("Couldn't update the daily reminder: no notification service"));
    }

    void valuesWriteTheSettingsRow()
    {
        SettingsFixture f;
        GeneralSettingsModel general;
        general.setScheduler([](std::optional<Reminder>) -> QCoro::Task<void> { co_return; });
        general.startWith(f.context.get());
        QVERIFY(general.exists());
        general.setUiScale(1.3);
        general.setAppearance(QStringLiteral("dark"));
        general.setStudyLanguage(QStringLiteral("nl"));
        const AppSettings* row = f.store->currentSettings();
        QCOMPARE(row->uiScale(), 1.3);
        QCOMPARE(row->appearance(), QStringLiteral("dark"));
        QCOMPARE(row->studyLanguage(), QStringLiteral("nl"));
        QVERIFY(!f.store->hasChanges());

        // The monthly limit from a field: a number in the locale or with a
        // point; anything else, or below zero, leaves it.
        QVERIFY(general.setMonthlyLimitText(QStringLiteral("12.5")));
        QCOMPARE(row->monthlyCostLimitUSD(), 12.5);
        QVERIFY(!general.setMonthlyLimitText(QStringLiteral("twelve")));
        QVERIFY(!general.setMonthlyLimitText(QStringLiteral("-3")));
        QCOMPARE(row->monthlyCostLimitUSD(), 12.5);
        QCOMPARE(general.monthlyLimitText(), QStringLiteral("12.5"));

        // Without a settings row nothing is written and the defaults show.
        f.store->remove(f.store->currentSettings());
        f.store->save();
        QVERIFY(!general.exists());
        general.setCalendarSync(true);
        QCOMPARE(f.store->count<AppSettings>(), 0);
        QCOMPARE(general.reminderHour(), 18);
    }
};

QTEST_GUILESS_MAIN(TestSettingsFrame)
#include "test_settings_frame.moc"
