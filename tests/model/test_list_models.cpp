// Record lists for views: rows inserted, moved, refreshed and removed in place
// as the store changes, checked by Qt's model tester throughout, and the
// subjects' list with the figures the sidebar shows.
#include "model/record_list_model.h"
#include "model/record_view.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "model/subject_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// The fixed present for the whole class; days to an exam are counted from it.
const QDateTime kNow(QDate(2025, 5, 12), QTime(9, 30));

QStringList column(const QAbstractItemModel& model, const QByteArray& role)
{
    // Looks the role number up by its name. For a name the model doesn't have, key() returns 0,
    // which is Qt::DisplayRole, so the name must match exactly.
    const int key = model.roleNames().key(role);
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.data(model.index(row, 0), key).toString();
    return out;
}

// Lets the store announce its coalesced changes.
void settle() { QTest::qWait(30); }

} // namespace

class ListModelsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ModelContext> m_store;

private slots:
    void initTestCase() { Clock::setFixed(kNow); }
    // Runs before each test function and replaces the store, so records of one test don't reach
    // the next. Models and views are locals of the tests and are gone before their store is.
    void init()
    {
        m_store = ModelContext::openInMemory();
        m_store->setAutosaveEnabled(false);
    }

    void rowsFollowInsertsChangesAndRemovals()
    {
        auto* cells = m_store->insert(new Topic(QStringLiteral("Cells"), 0));
        auto* other = m_store->insert(new Topic(QStringLiteral("Genes"), 1));
        for (const char* name : {"Osmosis", "Diffusion"}) {
            // The order comes from the number of concepts already linked to the topic, giving 0
            // for Osmosis and 10 for Diffusion. The gap leaves room for a concept at 5. Setting
            // the topic is also what brings the new concept into the store.
            auto* c = new Concept(QString::fromLatin1(name), cells->concepts().size() * 10);
            c->setTopic(cells);
        }
        FetchDescriptor<Concept> d;
        d.predicate = [cells](const Concept& c) { return c.topic() == cells; };
        d.sortBy = [](const Concept& a, const Concept& b) { return a.order() < b.order(); };
        RecordListModel model(m_store.get(), RecordListModel::query(d));
        // Checks the model's signals against its rows on every change from here on and reports a
        // mismatch as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The spies start after the first fill and are never cleared, so the counts below are
        // totals for the whole test.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QCOMPARE(column(model, "name"), (QStringList{"Osmosis", "Diffusion"}));
        QCOMPARE(model.property("count"), QVariant(2));

        // Inserted where its order puts it; a concept of another topic is not shown.
        auto* middle = new Concept(QStringLiteral("Active transport"), 5);
        middle->setTopic(cells);
        (new Concept(QStringLiteral("Mitosis"), 0))->setTopic(other);
        settle();
        QCOMPARE(column(model, "name"), (QStringList{"Osmosis", "Active transport", "Diffusion"}));
        // Two concepts were created, but Mitosis fails the predicate, so one insertion is
        // reported.
        QCOMPARE(inserted.size(), 1);

        // A changed field refreshes its row; a changed order moves it.
        middle->setName(QStringLiteral("Pumps"));
        settle();
        QCOMPARE(column(model, "name"), (QStringList{"Osmosis", "Pumps", "Diffusion"}));
        QVERIFY(!changed.isEmpty());
        // The name plays no part in the sorting, so renaming must not move the row.
        QCOMPARE(moved.size(), 0);
        // Going from 5 to 20 takes the row past Diffusion at 10.
        middle->setOrder(20);
        settle();
        QCOMPARE(column(model, "name"), (QStringList{"Osmosis", "Diffusion", "Pumps"}));
        m_store->fetch<Concept>().first()->setOrder(30); // Osmosis to the end
        settle();
        QCOMPARE(column(model, "name"), (QStringList{"Diffusion", "Pumps", "Osmosis"}));
        // One move for each of the two changed orders.
        QCOMPARE(moved.size(), 2);

        // Leaving the query or the store removes the row.
        middle->setTopic(other);
        settle();
        QCOMPARE(column(model, "name"), (QStringList{"Diffusion", "Osmosis"}));
        m_store->remove(m_store->fetch<Concept>().first());
        settle();
        QCOMPARE(column(model, "name"), (QStringList{"Diffusion"}));
        // One row left because it no longer met the predicate, the other because its record was
        // deleted.
        QCOMPARE(removed.size(), 2);

        // Several changes in one batch.
        middle->setTopic(cells);
        (new Concept(QStringLiteral("Endocytosis"), 1))->setTopic(cells);
        settle();
        // One concept returns and one is new within the same batch. Their orders are 1, 10 and 20,
        // so the rows go in on both sides of Diffusion.
        QCOMPARE(column(model, "name"), (QStringList{"Endocytosis", "Diffusion", "Pumps"}));
        // A reset would make views drop their selection and position, so all the changes above
        // must come as row signals.
        QCOMPARE(resets.size(), 0);
        QCOMPARE(model.rowOfID(middle->persistentID()), 2);
        QCOMPARE(model.data(model.index(2), RecordListModel::kIDRole).toLongLong(), middle->persistentID());
    }

    void fieldsAreRolesAsViewsReadThem()
    {
        auto* topic = m_store->insert(new Topic(QStringLiteral("Cells"), 0));
        auto* c = new Concept(QStringLiteral("Osmosis"), 0);
        c->setTopic(topic);
        c->setKeyPoints({QStringLiteral("water"), QStringLiteral("membrane")});
        RecordListModel model(m_store.get(), RecordListModel::query<Concept>());
        const QHash<int, QByteArray> roles = model.roleNames();
        const QModelIndex row = model.index(0);
        QCOMPARE(model.data(row, roles.key("keyPoints")).toStringList(), (QStringList{"water", "membrane"}));
        // A related record is given as its persistent ID, not as a pointer.
        QCOMPARE(model.data(row, roles.key("topic")).toLongLong(), topic->persistentID());
        // A concept that has not been studied gives a null value, not a made-up date.
        QVERIFY(model.data(row, roles.key("lastStudied")).isNull());
        // Views that ask only for the display text get the first field. The role is looked up by
        // name and back again, which also shows that this field's name is unique.
        QCOMPARE(model.data(row, Qt::DisplayRole), model.data(row, roles.key(roles.value(RecordListModel::kFirstFieldRole))));
    }

    void oneRecordForAPage()
    {
        auto* subject = m_store->insert(new Subject(QStringLiteral("Biology")));
        RecordView view(m_store.get(), subject);
        QSignalSpy changed(&view, &RecordView::changed);
        QCOMPARE(view.property("fields").toMap().value("name"), QVariant("Biology"));
        subject->setColorHex(QStringLiteral("#00AAFF"));
        // wait() needs a signal that comes after it is called, so this also shows that the change
        // is announced later, from the event loop.
        QVERIFY(changed.wait(1000));
        QCOMPARE(view.fields().value("colorHex"), QVariant("#00AAFF"));
        m_store->remove(subject);
        QVERIFY(changed.wait(1000));
        // The view outlives its record and says so through this property; the subject pointer may
        // not be used after the removal.
        QVERIFY(!view.property("exists").toBool());
    }

    void subjectsWithTheirFigures()
    {
        auto* older = m_store->insert(new Subject(QStringLiteral("Biology")));
        older->setCreatedAt(kNow.addDays(-2));
        SubjectListModel model(m_store.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        const int days = model.roleNames().key("daysToNextExam");
        const int soon = model.roleNames().key("nextExamSoon");
        // Without an exam the figure is null; 0 would read as an exam today.
        QVERIFY(model.data(model.index(0), days).isNull());

        auto* newer = m_store->insert(new Subject(QStringLiteral("Physics")));
        (new Exam(QStringLiteral("Midterm"), kNow.addDays(5)))->setSubject(older);
        settle();
        QCOMPARE(column(model, "name"), (QStringList{"Biology", "Physics"}));
        // The exam is on 17 May, five days after the fixed 12 May. Only the exam was added, yet
        // its subject's row has to show the new figures.
        QCOMPARE(model.data(model.index(0), days), QVariant(qint64(5)));
        QCOMPARE(model.data(model.index(0), soon), QVariant(true));
        QCOMPARE(model.data(model.index(0), model.roleNames().key("nextExamTitle")), QVariant("Midterm"));

        // Archived subjects leave the list.
        older->setArchived(true);
        settle();
        QCOMPARE(column(model, "name"), (QStringList{"Physics"}));
        newer->setName(QStringLiteral("Physics I"));
        settle();
        QCOMPARE(column(model, "name"), (QStringList{"Physics I"}));
        // Adding, archiving and renaming subjects must all reach the view without a reset.
        QCOMPARE(resets.size(), 0);
    }
};

QTEST_GUILESS_MAIN(ListModelsTest)
#include "test_list_models.moc"
