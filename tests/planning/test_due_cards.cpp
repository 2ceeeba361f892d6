// The cards due, counted on a real store file with a fixed clock: the counts
// made in SQLite are those of the due queue over the records, before and
// after an unsaved change, and the counts by day follow each card's due time.
#include "session_store_fixture.h"

#include "model/study_map.h"
#include "planning/due_cards.h"
#include "planning/srs.h"

namespace {
const QDateTime kNow = SessionStoreFixture::kNow;

Flashcard* card(ModelContext& store, Concept* owner, std::optional<QDateTime> due) {
    auto* c = store.insert(new Flashcard(QStringLiteral("Front"), QStringLiteral("Back")));
    c->setConcept(owner);
    if (due) {
        c->setReps(1);
        c->setDue(*due);
    }
    return c;
}
} // namespace

class TestDueCards : public QObject {
    Q_OBJECT
    std::unique_ptr<SessionStoreFixture> f;

private slots:
    void init() { f = std::make_unique<SessionStoreFixture>(); }
    void cleanup() { f.reset(); }

    // By subject, with skipped concepts left out, new cards by priority and
    // at most `maxNew` of them, a card without a concept under "".
    void countsMatchTheQueue() {
        Subject* bio = f->subject(QStringLiteral("Biology"), {3});
        Subject* law = f->subject(QStringLiteral("Law"), {2});
        const QList<Concept*> concepts = SessionStoreFixture::concepts(*bio) + SessionStoreFixture::concepts(*law);
        concepts[1]->setPriority(Priority::skip);
        concepts[2]->setPriority(Priority::high);
        for (Concept* c : concepts) {
            card(*f->store, c, std::nullopt);
            card(*f->store, c, kNow.addDays(-1));
            card(*f->store, c, kNow.addDays(-1));
            card(*f->store, c, kNow.addDays(7));
        }
        card(*f->store, nullptr, std::nullopt);
        QVERIFY(f->store->trySave());

        const auto viaRecords = [&](qint64 maxNew) {
            QHash<QString, qint64> counts;
            for (const Flashcard* c : SRS::dueQueue(f->store->fetch<Flashcard>(), kNow, maxNew)) {
                const Concept* k = c->concept_();
                counts[k && k->topic() && k->topic()->subject() ? k->topic()->subject()->name() : QString()] += 1;
            }
            return counts;
        };
        for (qint64 maxNew : {0, 2, 100}) {
            const DueCards::Counts due = DueCards::count(*f->store, kNow, maxNew);
            QCOMPARE(due.bySubject, viaRecords(maxNew));
            qint64 sum = 0;
            for (qint64 n : due.bySubject) sum += n;
            QCOMPARE(due.total, sum);
        }
        QCOMPARE(DueCards::count(*f->store, kNow, 2).bySubject.value(QStringLiteral("Biology")),
                 qint64(4 + 2));  // the high concept's new card first
        f->store->fetch<Flashcard>().first()->setReps(3);  // unsaved: reviewed and due
        QVERIFY(f->store->hasChanges());
        QCOMPARE(DueCards::count(*f->store, kNow, 100).bySubject, viaRecords(100));
    }

    // Overdue and new cards on every day, a card due in three days from the
    // fourth on, a card without a subject in the total once; the same from
    // the records with unsaved changes and from the file.
    void byDay() {
        Subject* bio = f->subject(QStringLiteral("Biology"), {2});
        Subject* law = f->subject(QStringLiteral("Law"), {1}, 4);
        Concept* b = SessionStoreFixture::concepts(*bio).first();
        card(*f->store, b, kNow.addDays(-1));
        card(*f->store, b, QDateTime(kNow.date().addDays(3), QTime(23, 59)));
        card(*f->store, SessionStoreFixture::concepts(*law).first(), std::nullopt);
        card(*f->store, nullptr, kNow.addDays(-2));
        QList<Planner::Day> days;
        for (int i = 0; i < 14; ++i) days << Planner::Day{kNow.date().addDays(i).startOfDay(), 60, {}};
        const auto check = [&](const DueCards::ByDay& table) {
            const auto at = [&](int i, const char* subject) {
                return table.value(days[i].date).value(QString::fromLatin1(subject));
            };
            QCOMPARE(at(0, "Biology"), qint64(1));
            QCOMPARE(at(2, "Biology"), qint64(1));
            QCOMPARE(at(3, "Biology"), qint64(2));
            QCOMPARE(at(13, "Biology"), qint64(2));
            QCOMPARE(at(0, "Law"), qint64(1));
            QCOMPARE(at(0, ""), qint64(3));
            QCOMPARE(at(3, ""), qint64(4));
            QCOMPARE(table.value(days[0].date).size(), 3);
        };
        check(DueCards::byDay(*f->store, days));  // unsaved: from the records
        QVERIFY(f->store->trySave());
        check(DueCards::byDay(*f->store, days));  // from the file
    }
};

QTEST_GUILESS_MAIN(TestDueCards)
#include "test_due_cards.moc"
