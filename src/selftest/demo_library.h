#pragma once
// The demo library: a believable term of study (three courses with their
// tests, study maps, flashcards, files and past sessions) written into a fresh
// store for "--demo", so every page has something to show without the
// student's files and without any AI call. "--demo-site" turns it into English.
#include "model/enums.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

class ModelContext;
class Subject;

// One concept of a demo topic: its name, how many flashcards it gets, and how
// many of those (the first ones) are already due.
struct DemoConceptSpec {
    QString name;
    int cardCount = 0;
    int dueNowCount = 0;
};

// `days` calendar days from now (negative for the past), at hour:00:00 local
// time; a time skipped by a daylight-saving change becomes the next existing one.
QDateTime demoDate(int days, int hour);

// Card stability (days) that gives a card the retrievability `mastery` three
// days after its last review; masteries of 0.95 and more share the value at 0.95.
double demoStability(double mastery);
// Right answers out of six attempts for a mastery, halves away from zero.
qint64 demoCorrectAnswers(double mastery);

// One topic of `subject` with its concepts, answer statistics and cards, all
// derived from one mastery value (0 to 1). Does not save.
void seedTopic(Subject& subject, const QString& name, qint64 order, Priority priority,
               const QList<DemoConceptSpec>& concepts, double examWeight, double mastery, ModelContext& context);

// Fills the store with the demo library (in English when the launch arguments
// hold "--demo-site") and saves, dropping a failed save. Adds a second copy
// when called twice.
void seedDemo(ModelContext& context);
// The same with the "--demo-site" choice made by the caller.
void seedDemo(ModelContext& context, bool english);

// The English names of the demo's courses, tests, topics, concepts, files and
// folders, keyed by their Dutch or German name (exact, case-sensitive).
const QHash<QString, QString>& demoTranslations();
// The English name of a demo text, or the text itself.
QString demoTranslation(const QString& text);

// Replaces every demo name in the store by its English one, gives every course
// the language "en" and clears the error of failed files. Does not save.
void translateDemoLibrary(ModelContext& context);
