// The session setup sheet's model on a real store file: what it opens on
// (no presets, "Quiz me"), the summary line, Start (the session stored and on
// screen, the sheet closed; a refused save shown and kept), Cancel, and a
// sheet whose subjects are all unticked.
#include "session_fixture.h"

#include "screens/session/session_setup_model.h"

#include "shell/screen_slots.h"

namespace {

QStringList valuesOf(const QVariantList& options) {
    QStringList out;
    for (const QVariant& o : options) out << o.toMap().value(QStringLiteral("value")).toString();
    return out;
}

} // namespace

class TestSessionSetup : public QObject {
    Q_OBJECT
    std::unique_ptr<SessionFixture> f;
    Subject* maths = nullptr;
    Subject* physics = nullptr;

    std::unique_ptr<SessionSetupModel> opened(qint64 subjectID = 0, const QStringList& conceptIDs = {}) {
        f->state->openSetup(subjectID, conceptIDs);
        auto m = std::make_unique<SessionSetupModel>();
        m->startWith(f->context.get());
        return m;
    }
    static QStringList pickedNames(const SessionSetupModel& m) {
        QStringList out;
        for (const QVariant& v : m.subjects())
            if (v.toMap().value(QStringLiteral("picked")).toBool()) out << v.toMap().value(QStringLiteral("name")).toString();
        return out;
    }

    static QString countText(const SessionSetupModel& m, int row) {
        return m.subjects().value(row).toMap().value(QStringLiteral("countText")).toString();
    }
    static QString countText(const SessionSetupModel& m, const QString& name) {
        for (const QVariant& row : m.subjects())
            if (row.toMap().value(QStringLiteral("name")).toString() == name)
                return row.toMap().value(QStringLiteral("countText")).toString();
        return QStringLiteral("no such subject");
    }

private slots:
    void init() {
        f = std::make_unique<SessionFixture>();
        maths = f->subject(QStringLiteral("Maths"), {3, 2}, 20);
        physics = f->subject(QStringLiteral("Physics"), {}, 10);
        f->subject(QStringLiteral("Old"), {1}, 30)->setArchived(true);
        f->store->save();
    }
    void cleanup() { f.reset(); }

    // "Study now": every open subject ticked, the most urgent concepts, no
    // time limit, normal energy, the profile's favourites.
    void opensWithoutPresets() {
        auto m = opened();
        QCOMPARE(pickedNames(*m), (QStringList{"Maths", "Physics"}));
        QCOMPARE(m->subjects().size(), 2);
        // Counted off the GUI thread, from the rows read for Start.
        QTRY_COMPARE(countText(*m, 1), QStringLiteral("0 concepts"));
        QCOMPARE(countText(*m, 0), QStringLiteral("5 concepts"));
        QCOMPARE(m->scope(), QStringLiteral("urgent"));
        QCOMPARE(valuesOf(m->scopeOptions()), (QStringList{"urgent", "weak", "new", "all"}));
        QCOMPARE(m->minutes(), 0);
        QCOMPARE(m->energy(), QStringLiteral("normal"));
        QVERIFY(m->modes().isEmpty());
        QCOMPARE(m->profileName(), QStringLiteral("Weekly"));
        QCOMPARE(valuesOf(m->profileOptions()), (QStringList{"Weekly", "Cram"}));
        QVERIFY(m->profileHint().startsWith(QStringLiteral("For studying over weeks")));
        QCOMPARE(valuesOf(m->durationOptions()), (QStringList{"15", "25", "45", "60", "90", "0"}));
        QCOMPARE(m->durationOptions().first().toMap().value(QStringLiteral("label")).toString(), QStringLiteral("15m"));
    }

    // The counts follow what is saved while the sheet is open, a new
    // subject's among them.
    void countsFollowTheStore() {
        auto m = opened();
        QTRY_COMPARE(countText(*m, 0), QStringLiteral("5 concepts"));
        Topic* first = maths->topics().first();
        f->store->insert(new Concept(QStringLiteral("One more"), 9))->setTopic(first);
        f->subject(QStringLiteral("Chemistry"), {4}, 5);
        f->store->save();
        QTRY_COMPARE(countText(*m, 0), QStringLiteral("6 concepts"));
        QCOMPARE(m->subjects().size(), 3);
        QTRY_COMPARE(countText(*m, 2), QStringLiteral("4 concepts"));
        // A subject with no map yet has none.
        f->subject(QStringLiteral("Drawing"), {});
        f->store->save();
        QTRY_COMPARE(m->subjects().size(), 4);
        QTRY_COMPARE(countText(*m, QStringLiteral("Drawing")), QStringLiteral("0 concepts"));
    }

    // "Quiz me": the concept's subject alone, the scope "1 chosen" among three.
    void opensOnQuizMe() {
        const Concept* c = SessionFixture::concepts(*maths).first();
        auto m = opened(maths->persistentID(), {c->idText()});
        QCOMPARE(pickedNames(*m), QStringList{"Maths"});
        QCOMPARE(m->scope(), QStringLiteral("chosen"));
        QCOMPARE(valuesOf(m->scopeOptions()), (QStringList{"chosen", "urgent", "weak"}));
        QCOMPARE(m->scopeOptions().first().toMap().value(QStringLiteral("label")).toString(), QStringLiteral("1 chosen"));

        QVERIFY(m->startSession());
        StudySession* s = f->state->activeSession();
        QVERIFY(s);
        QCOMPARE(s->conceptIDs(), QStringList{c->idText()});
        QVERIFY(!f->state->isOpen(ScreenSlots::setup));
        QCOMPARE(f->reopened()->first<StudySession>()->conceptIDs(), QStringList{c->idText()});
    }

    // Focus and break of the profile, and the note on tokens while the mix
    // holds a block type that runs without an AI.
    void summaryLineFollowsTheMix() {
        auto m = opened();
        QCOMPARE(m->summaryLine(), QStringLiteral("Focus 25 min, break 5 min \u00B7 flashcards cost no tokens"));
        m->setModes({QStringLiteral("quiz")});
        QCOMPARE(m->summaryLine(), QStringLiteral("Focus 25 min, break 5 min"));
        m->setModes({QStringLiteral("quiz"), QStringLiteral("review")});
        QVERIFY(m->summaryLine().endsWith(QStringLiteral(" \u00B7 flashcards cost no tokens")));
        m->setEnergy(QStringLiteral("low"));
        m->setProfileName(QStringLiteral("Cram"));
        QVERIFY(m->summaryLine().startsWith(QStringLiteral("Focus 45 min, break 7 min")));
        m->setProfileName(QStringLiteral("Deleted"));
        QCOMPARE(m->profileHint(), QString());
        QVERIFY(m->summaryLine().startsWith(QStringLiteral("Focus 25 min, break 5 min")));
    }

    // No subject ticked: Start does nothing. Cancel closes and writes nothing.
    void untickedAndCancelled() {
        auto m = opened();
        m->setPicked(double(maths->persistentID()), false);
        m->setPicked(double(physics->persistentID()), false);
        QVERIFY(!m->canStart());
        QVERIFY(!m->startSession());
        QCOMPARE(f->state->activeSession(), nullptr);
        m->cancel();
        QVERIFY(!f->state->isOpen(ScreenSlots::setup));
        QCOMPARE(f->store->count<StudySession>(), qsizetype(0));
        QVERIFY(!f->store->hasChanges());
    }

    // Start right after the sheet opened waits for the figures of the
    // concepts being read in the background, then starts on them.
    void startWaitsForTheFiguresBeingRead() {
        auto m = opened();
        QVERIFY(m->startSession());
        QVERIFY(m->starting());
        QVERIFY(!m->canStart());
        QVERIFY(!m->startSession());  // pressed again meanwhile: still one session
        QTRY_VERIFY(f->state->activeSession());
        QVERIFY(!m->starting());
        QVERIFY(!f->state->isOpen(ScreenSlots::setup));
        QCOMPARE(f->store->count<StudySession>(), qsizetype(1));
        QCOMPARE(f->state->activeSession()->conceptIDs().size(), 5);
    }

    // A session the file refuses is shown; it starts all the same and is
    // stored by the next save that succeeds.
    void refusedSaveIsShownAndTheSessionStarts() {
        f->refuseWrites("StudySession");
        auto m = opened();
        m->setMinutes(25);
        QVERIFY(m->startSession());
        QTRY_VERIFY(f->state->activeSession());
        QVERIFY2(f->state->toast().startsWith(QStringLiteral("Couldn't save your changes: ")),
                 qPrintable(f->state->toast()));
        QVERIFY(f->state->activeSession());
        QCOMPARE(f->reopened()->count<StudySession>(), qsizetype(0));
        f->allowWrites("StudySession");
        QVERIFY(f->context->saveNow());
        QCOMPARE(f->reopened()->first<StudySession>()->plannedMinutes(), qint64(25));
    }
};

QTEST_GUILESS_MAIN(TestSessionSetup)
#include "test_session_setup.moc"
