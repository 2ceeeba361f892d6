#pragma once
// A small study library in an in-memory store, on a fixed clock.
#include "model/app_settings.h"
#include "model/clock.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/subject.h"

#include <QTest>
#include <memory>

namespace fixture {

// Wednesday 5 March 2025, 10:00 local time: plans of a few weeks cross the
// spring daylight-saving change of both Europe (30 March) and North America (9 March).
inline QDateTime defaultNow() { return QDateTime(QDate(2025, 3, 5), QTime(10, 0)); }

struct Library {
    std::unique_ptr<ModelContext> ctx = ModelContext::openInMemory();
    QDateTime now;

    explicit Library(const QDateTime& at = defaultNow()) : now(at) {
        ctx->setAutosaveEnabled(false);
        Clock::setFixed(now);
    }
    ~Library() { Clock::setFixed(std::nullopt); }

    Subject* subject(const QString& name, const QString& color = QStringLiteral("#112233")) {
        auto* s = ctx->insert(new Subject(name));
        s->setColorHex(color);
        return s;
    }
    Topic* topic(Subject* s, const QString& name = QStringLiteral("Topic"), qint64 order = 0) {
        auto* t = ctx->insert(new Topic(name, order));
        t->setSubject(s);
        return t;
    }
    Concept* concept_(Topic* t, const QString& name, qint64 order = 0) {
        auto* c = ctx->insert(new Concept(name, order));
        if (t) c->setTopic(t);
        return c;
    }
    // `count` concepts named prefix1, prefix2, … in map order.
    QList<Concept*> concepts(Topic* t, int count, const QString& prefix = QStringLiteral("C")) {
        QList<Concept*> out;
        for (int i = 0; i < count; ++i) out << concept_(t, prefix + QString::number(i + 1), i);
        return out;
    }
    Flashcard* card(Concept* c, qint64 reps = 0) {
        auto* f = ctx->insert(new Flashcard(QStringLiteral("front"), QStringLiteral("back")));
        if (c) f->setConcept(c);
        f->setReps(reps);
        return f;
    }
    // A test `days` calendar days from today, at 09:00 local time.
    Exam* exam(Subject* s, qint64 days, const QString& title = QStringLiteral("Final")) {
        const QDate day = now.date().addDays(days);
        auto* e = ctx->insert(new Exam(title, QDateTime(day, QTime(9, 0))));
        e->setSubject(s);
        return e;
    }
    AppSettings* settings(const QList<qint64>& weekdayMinutes) {
        AppSettings* a = ctx->currentSettings();
        a->setWeekdayMinutes(weekdayMinutes);
        return a;
    }
};

// Gives a concept a mastery of correct / attempts (it has no cards).
inline void setAccuracy(Concept* c, qint64 correct, qint64 attempts) {
    c->setAttempts(attempts);
    c->setCorrect(correct);
}

} // namespace fixture
