// Following a store file: a read that a later saved change supersedes is
// cancelled (its derivation sees the token, its figures never show) and the
// later change's figures follow; figures shown are those of the file now.
#include "shell/store_follower.h"

#include "model/model_context.h"
#include "model/subject.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

class TestStoreFollower : public QObject {
    Q_OBJECT

private slots:
    void supersededReadIsCancelled() {
        QTemporaryDir dir;
        auto store = ModelContext::open(dir.filePath(QStringLiteral("study.store")));
        store->setAutosaveEnabled(false);
        QSignalSpy notified(store.get(), &ModelContext::changed);
        store->insert(new Subject(QStringLiteral("A")));
        QVERIFY(store->trySave());
        QTRY_COMPARE(notified.count(), 1);

        auto first = std::make_shared<std::atomic_bool>(true);
        auto started = std::make_shared<std::atomic_bool>(false);
        auto sawCancel = std::make_shared<std::atomic_bool>(false);
        QList<QStringList> shown;
        StoreFollower follower(
            {QStringLiteral("Subject")},
            [first, started, sawCancel](ModelContext& reader, const QDateTime&, const CancelToken& cancel) {
                if (first->exchange(false)) {
                    *started = true;
                    // The first read lasts until a later change cancels it.
                    const QDeadlineTimer deadline(30000);
                    while (!cancel.isCancelled() && !deadline.hasExpired()) QThread::msleep(5);
                    *sawCancel = cancel.isCancelled();
                }
                QStringList names;
                for (const Subject* s : reader.fetch<Subject>()) names << s->name();
                names.sort();
                return std::any(names);
            },
            [&shown](std::any figures) { shown << std::any_cast<QStringList>(std::move(figures)); }, nullptr);
        follower.follow(store.get());
        QVERIFY(follower.reading());
        QVERIFY(!follower.upToDate());
        QTRY_VERIFY(*started);

        store->insert(new Subject(QStringLiteral("B")));
        QVERIFY(store->trySave());
        QTRY_VERIFY(follower.upToDate());
        QVERIFY(*sawCancel);
        QCOMPARE(shown, (QList<QStringList>{{QStringLiteral("A"), QStringLiteral("B")}}));
        QCOMPARE(follower.derivations(), 1);
    }
};

QTEST_GUILESS_MAIN(TestStoreFollower)
#include "test_store_follower.moc"
