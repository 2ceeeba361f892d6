/*
 * Answers repeated questions about priority, time and mastery from small caches that fill as a
 * pass goes on. MasteryAt converts its moment and each card's last review through its own
 * EpochTimes, then blends recall with answer accuracy. Cached priorities are not refreshed, so an
 * EffectivePriorities object should not outlive a change to the records it has read.
 */
#include "pass_lookups.h"

#include "model/study_map.h"

#include <limits>
#include <optional>

Priority EffectivePriorities::of(const Concept& c) {
    // Repeated questions about one concept are matched by address, so the concept must stay alive
    // and unchanged between them.
    if (&c == m_lastConcept) return m_last;
    Priority p = read(c.priorityRaw());
    if (p == Priority::auto_ && c.topic()) {
        const Topic* topic = c.topic();
        const auto found = m_topics.constFind(topic);
        p = found != m_topics.cend() ? *found : *m_topics.insert(topic, topic->priority());
    }
    m_lastConcept = &c;
    m_last = p;
    return p;
}

Priority EffectivePriorities::read(const QString& raw) {
    // The stored texts as strings, whose lengths compare before their characters.
    static const QList<std::pair<QString, Priority>> texts = [] {
        QList<std::pair<QString, Priority>> out;
        for (const auto& [p, text] : EnumCases<Priority>::all()) out.append({QString::fromLatin1(text), p});
        return out;
    }();
    for (const auto& [text, p] : texts)
        if (raw == text) return p;
    // A text that matches none of the cases is left to readPriority to interpret.
    return readPriority(raw);
}

qint64 EpochTimes::of(const QDateTime& t) {
    if (!t.isValid()) return std::numeric_limits<qint64>::min();
    if (t.timeSpec() != Qt::LocalTime) return t.toMSecsSinceEpoch();
    constexpr qint64 kMSecsPerDay = 86400000, kMSecsPerHour = 3600000;
    constexpr qint64 kEpochJulianDay = 2440588;  // 1 January 1970
    const QDate date = t.date();
    const qint64 wall = (date.toJulianDay() - kEpochJulianDay) * kMSecsPerDay + t.time().msecsSinceStartOfDay();
    // Rounds down before 1970 too: wall -1 becomes -3600000 and gives hour -1, where plain
    // division would give 0 and mix two hours under one key.
    const qint64 hour = (wall >= 0 ? wall : wall - kMSecsPerHour + 1) / kMSecsPerHour;
    // The lowest bit holds daylight saving, so the hour that occurs twice when clocks go back gets
    // two entries.
    const qint64 key = hour * 2 + (t.isDaylightTime() ? 1 : 0);
    auto found = m_offsets.constFind(key);
    if (found == m_offsets.cend()) found = m_offsets.insert(key, wall - t.toMSecsSinceEpoch());
    return wall - *found;
}

// m_times is declared before m_now and so is ready when this initializer uses it; swapping the two
// fields would break that.
MasteryAt::MasteryAt(const QDateTime& now) : m_now(now.isValid() ? std::optional(m_times.of(now)) : std::nullopt) {}

double MasteryAt::recall(const Flashcard& card) {
    if (!card.lastReview()) return 0.0;
    // Like QDateTime::msecsTo, no time has passed when either time is invalid.
    const QDateTime& last = *card.lastReview();
    if (!m_now || !last.isValid()) return Flashcard::retrievability(card.stability(), 0, 0);
    return Flashcard::retrievability(card.stability(), m_times.of(last), *m_now);
}

double MasteryAt::mastery(const Concept& c) {
    const QList<Flashcard*>& cards = c.cards();
    const bool hasCards = !cards.isEmpty();
    const bool hasAttempts = c.attempts() != 0;
    double recallSum = 0;
    if (hasCards) {
        for (const Flashcard* f : cards) recallSum += recall(*f);
        recallSum /= double(cards.size());
    }
    const double accuracy = hasAttempts ? double(c.correct()) / double(c.attempts()) : 0.0;
    // Three of four answers right and a mean recall of 0.5 give 0.25 + 0.375 = 0.625.
    if (hasCards && hasAttempts) return 0.5 * recallSum + 0.5 * accuracy;
    if (hasCards) return recallSum;
    return accuracy;
}
