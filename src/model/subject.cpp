#include "subject.h"

#include "generated.h"
#include "material.h"
#include "ordering.h"
#include "study_map.h"

const EntityType& Subject::entityType() {
    static const EntityType type = EntityBuilder<Subject>(QStringLiteral("Subject"))
                                       .field(QStringLiteral("name"), &Subject::m_name)
                                       .field(QStringLiteral("colorHex"), &Subject::m_colorHex)
                                       .field(QStringLiteral("language"), &Subject::m_language)
                                       .field(QStringLiteral("term"), &Subject::m_term)
                                       .field(QStringLiteral("courseCode"), &Subject::m_courseCode)
                                       .field(QStringLiteral("gradeScaleMax"), &Subject::m_gradeScaleMax)
                                       .field(QStringLiteral("passGrade"), &Subject::m_passGrade)
                                       .field(QStringLiteral("targetGrade"), &Subject::m_targetGrade)
                                       .field(QStringLiteral("notes"), &Subject::m_notes)
                                       .field(QStringLiteral("archived"), &Subject::m_archived)
                                       .field(QStringLiteral("createdAt"), &Subject::m_createdAt)
                                       .toMany(&Subject::m_exams)
                                       .toMany(&Subject::m_topics)
                                       .toMany(&Subject::m_materials)
                                       .toMany(&Subject::m_generated)
                                       .build();
    return type;
}

Exam* Subject::nextExam() const {
    const QDateTime now = Clock::now();
    Exam* best = nullptr;
    for (Exam* e : m_exams)
        if (e->isUpcoming(now) && (!best || e->date() < best->date())) best = e;
    return best;
}

QList<Topic*> Subject::sortedTopics() const { return sortedByOrder(m_topics); }

double Subject::mastery() const { return mastery(Clock::now()); }

double Subject::mastery(const QDateTime& now) const {
    QList<const Concept*> counted;
    for (const Concept* c : allConcepts(sortedTopics()))
        if (c->effectivePriority() != Priority::skip) counted << c;
    return meanMastery(counted, now);
}

const EntityType& Exam::entityType() {
    static const EntityType type =
        EntityBuilder<Exam>(QStringLiteral("Exam"))
            .field(QStringLiteral("title"), &Exam::m_title)
            .field(QStringLiteral("date"), &Exam::m_date)
            .field(QStringLiteral("type"), &Exam::m_typeRaw)
            .field(QStringLiteral("weight"), &Exam::m_weight)
            .field(QStringLiteral("passRule"), &Exam::m_passRule)
            .field(QStringLiteral("allowedAids"), &Exam::m_allowedAids)
            .field(QStringLiteral("isRetake"), &Exam::m_isRetake)
            .field(QStringLiteral("dateConfirmed"), &Exam::m_dateConfirmed)
            .field(QStringLiteral("durationMinutes"), &Exam::m_durationMinutes)
            .field(QStringLiteral("topicIDs"), &Exam::m_topicIDs)
            .field(QStringLiteral("forecastGrade"), &Exam::m_forecastGrade)
            .field(QStringLiteral("realGrade"), &Exam::m_realGrade)
            .toOne(QStringLiteral("subject"), &Exam::m_subject, &Subject::m_exams, DeleteRule::Cascade)
            .build();
    return type;
}

qint64 Exam::daysUntil() const {
    if (!m_date.isValid()) return 0;
    return Clock::daysBetween(Clock::now(), m_date);
}

bool Exam::isUpcoming(const QDateTime& now) const {
    return !m_realGrade && m_date.isValid() && m_date >= Clock::startOfDay(now);
}
