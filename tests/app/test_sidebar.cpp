// The sidebar's subject rows: the days to the next test count down when the
// date moves on under an open window, and the row's words follow the
// interface language in force.
#include "app/sidebar_model.h"

#include "model/clock.h"
#include "model/language_notice.h"
#include "model/localization.h"
#include "model/subject.h"
#include "support/test_stores.h"

#include <QSignalSpy>
#include <QTest>

class TestSidebar : public QObject {
    Q_OBJECT
    const QDateTime kNow{QDate(2026, 3, 2), QTime(23, 59, 30)};

    static QString rowText(const SidebarModel& model, int role) {
        return model.data(model.index(0), role).toString();
    }

private slots:
    void cleanup() {
        Clock::setFixed(std::nullopt);
        applyInterfaceLanguage(std::nullopt);
    }

    void daysCountDownAtMidnight() {
        Clock::setFixed(kNow);
        auto store = TestStores::empty();
        auto* subject = store->insert(new Subject(QStringLiteral("Statistics")));
        auto* exam = store->insert(new Exam(QStringLiteral("Final"), kNow.addDays(3)));
        exam->setSubject(subject);
        QVERIFY(store->trySave());
        SidebarModel model(store.get());
        QCOMPARE(model.count(), 1);
        QCOMPARE(rowText(model, SidebarModel::DaysTextRole), QStringLiteral("3 d"));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        model.checkTheDay();  // the same day: nothing to redraw
        QCOMPARE(changed.size(), 0);
        Clock::setFixed(kNow.addSecs(60));  // past midnight
        model.checkTheDay();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(rowText(model, SidebarModel::DaysTextRole), QStringLiteral("2 d"));
        QVERIFY(rowText(model, SidebarModel::AccessibleNameRole).endsWith(QStringLiteral(", test in 2 days")));
    }

    // A language taken and given back (a session in the subject's language)
    // redraws the rows, so their words are not left in that language.
    void languageGivenBackRedrawsTheRows() {
        Clock::setFixed(kNow);
        auto store = TestStores::empty();
        auto* subject = store->insert(new Subject(QStringLiteral("Statistics")));
        store->insert(new Exam(QStringLiteral("Final"), kNow.addDays(3)))->setSubject(subject);
        QVERIFY(store->trySave());
        SidebarModel model(store.get());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        applyInterfaceLanguage(QStringLiteral("de"));
        QCOMPARE(changed.size(), 1);
        applyInterfaceLanguage(QStringLiteral("de"));  // no change, no redraw
        QCOMPARE(changed.size(), 1);
        applyInterfaceLanguage(std::nullopt);
        QCOMPARE(changed.size(), 2);
        QVERIFY(rowText(model, SidebarModel::AccessibleNameRole).endsWith(QStringLiteral(", test in 3 days")));
    }
};

QTEST_GUILESS_MAIN(TestSidebar)
#include "test_sidebar.moc"
