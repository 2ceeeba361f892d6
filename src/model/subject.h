#pragma once
// A course the student takes and its tests. A subject owns its tests, its
// study map (topics → concepts → flashcards), its course files and the study
// documents written for it; deleting it deletes all of them.
#include "clock.h"
#include "enums.h"
#include "record.h"

class Exam;
class Topic;
class Material;
class GeneratedDoc;

class Subject : public Record {
    TL_FIELD(QString, name, setName)
    TL_FIELD(QString, colorHex, setColorHex, QStringLiteral("#FFD23F"))
    TL_FIELD(QString, language, setLanguage)
    TL_FIELD(QString, term, setTerm)
    TL_FIELD(QString, courseCode, setCourseCode)
    TL_FIELD(double, gradeScaleMax, setGradeScaleMax, 10.0)
    TL_FIELD(double, passGrade, setPassGrade, 5.5)
    TL_FIELD(double, targetGrade, setTargetGrade, 7.0)
    TL_FIELD(QString, notes, setNotes)
    TL_FIELD(bool, archived, setArchived, false)
    TL_FIELD(QDateTime, createdAt, setCreatedAt, Clock::now())
    TL_TO_MANY(Exam, exams)
    TL_TO_MANY(Topic, topics)
    TL_TO_MANY(Material, materials)
    TL_TO_MANY(GeneratedDoc, generated)
public:
    Subject() = default;
    explicit Subject(const QString& name) { m_name = name; }
    static const EntityType& entityType();
    const EntityType& entity() const override { return entityType(); }

    // The earliest ungraded test on or after the start of today; among tests on
    // the same date the first in the list wins.
    Exam* nextExam() const;
    // Topics by ascending order (stable: equal orders keep their list order).
    QList<Topic*> sortedTopics() const;
    // Mean mastery of the concepts whose effective priority is not skip; 0 when none.
    double mastery() const;
    double mastery(const QDateTime& now) const;
};

class Exam : public Record {
    TL_FIELD(QString, title, setTitle)
    TL_FIELD(QDateTime, date, setDate)
    TL_FIELD(QString, typeRaw, setTypeRaw, QStringLiteral("written"))
    TL_FIELD(double, weight, setWeight, 1.0)
    TL_FIELD(QString, passRule, setPassRule)
    TL_FIELD(QString, allowedAids, setAllowedAids)
    TL_FIELD(bool, isRetake, setIsRetake, false)
    TL_FIELD(bool, dateConfirmed, setDateConfirmed, true)
    TL_FIELD(qint64, durationMinutes, setDurationMinutes, 120)
    TL_FIELD(QStringList, topicIDs, setTopicIDs)
    TL_FIELD(std::optional<double>, forecastGrade, setForecastGrade)
    TL_FIELD(std::optional<double>, realGrade, setRealGrade)
    TL_TO_ONE(Subject, subject, setSubject, exams)
public:
    Exam() = default;
    Exam(const QString& title, const QDateTime& date) {
        m_title = title;
        m_date = date;
    }
    static const EntityType& entityType();
    const EntityType& entity() const override { return entityType(); }

    ExamType type() const { return readExamType(m_typeRaw); }
    void setType(ExamType t) { setTypeRaw(Enums::rawValue(t)); }

    // Whole calendar days from today to the test's day: 0 on the day, negative after.
    qint64 daysUntil() const;
    // An upcoming test: on or after the start of today's day of `now`, no real grade.
    bool isUpcoming(const QDateTime& now) const;
};
