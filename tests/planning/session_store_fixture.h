#pragma once
// A study store file of the session tests' own, with subjects whose concepts
// have a mastery set by their answer record (right answers out of ten) and a
// fixed clock.
#include "model/app_settings.h"
#include "model/clock.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/study_session.h"
#include "model/subject.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sqlite3.h>

struct SessionStoreFixture {
    static inline const QDateTime kNow{QDate(2026, 3, 2), QTime(19, 0)};

    QTemporaryDir dir;
    std::unique_ptr<ModelContext> store;

    SessionStoreFixture() {
        Clock::setFixed(kNow);
        store = ModelContext::open(path());
        store->setAutosaveEnabled(false);
        store->currentSettings();
        store->insert(new StudyProfile(QStringLiteral("Weekly")))->setCreatedAt(kNow.addDays(-30));
        auto cram = cramProfile();
        cram->setCreatedAt(kNow.addDays(-29));
        store->insert(std::move(cram));
        store->save();
    }
    ~SessionStoreFixture() { Clock::setFixed(std::nullopt); }

    QString path() const { return dir.filePath(QStringLiteral("study.store")); }
    // The file read afresh, as the next launch would.
    std::unique_ptr<ModelContext> reopened() const { return ModelContext::open(path()); }

    // A subject made `daysOld` days ago, with topics of `counts` concepts each.
    Subject* subject(const QString& name, const QList<int>& counts, int daysOld = 10) {
        auto* s = store->insert(new Subject(name));
        s->setCreatedAt(kNow.addDays(-daysOld));
        for (int t = 0; t < counts.size(); ++t) {
            auto* topic = store->insert(new Topic(QStringLiteral("%1 T%2").arg(name).arg(t), t));
            topic->setSubject(s);
            for (int c = 0; c < counts[t]; ++c) {
                auto* item = store->insert(new Concept(QStringLiteral("%1 T%2 C%3").arg(name).arg(t).arg(c), c));
                item->setTopic(topic);
            }
        }
        return s;
    }
    static QList<Concept*> concepts(const Subject& s) {
        QList<Concept*> out;
        for (const Topic* t : s.sortedTopics()) out += t->sortedConcepts();
        return out;
    }
    // Mastery as right answers out of ten.
    static void setMastery(Concept& c, int right) {
        c.setAttempts(10);
        c.setCorrect(right);
    }
    static QStringList idsOf(const QList<Concept*>& list) {
        QStringList ids;
        for (const Concept* c : list) ids << c->idText();
        return ids;
    }
    static QStringList namesOf(const QList<Concept*>& list) {
        QStringList names;
        for (const Concept* c : list) names << c->name();
        return names;
    }

    // Another writer of the file that refuses every change to a table from now on.
    void refuseWrites(const char* table) {
        const QByteArray sql = QByteArray("CREATE TRIGGER refuse") + table + " BEFORE UPDATE ON \"" + table
                               + "\" BEGIN SELECT RAISE(ABORT, 'refused'); END; CREATE TRIGGER refuseNew" + table
                               + " BEFORE INSERT ON \"" + table + "\" BEGIN SELECT RAISE(ABORT, 'refused'); END;";
        runOnFile(sql);
    }
    void allowWrites(const char* table) {
        runOnFile(QByteArray("DROP TRIGGER refuse") + table + "; DROP TRIGGER refuseNew" + table + ";");
    }
    void runOnFile(const QByteArray& sql) {
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(path().toUtf8().constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
};
