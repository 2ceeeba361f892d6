/*
 * Condenses the answers of a study session into a short text report and stores it on the session
 * with the token count. writeSessionFigures sums the usage, gathers the concepts its questions
 * name and passes them to sessionSummary, which prints the stored token count, so that must be set
 * first. sessionSummary walks the answers once, collecting totals by concept name and counts by
 * mistake text, and two helpers turn these into paragraphs that are left out when there is nothing
 * to tell.
 */
#include "planner.h"

#include "model/ai_records.h"
#include "model/clock.h"
#include "model/model_context.h"
#include "model/ordering.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "model/value_records.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace Planner {

namespace {

// Points are summed before dividing, so larger questions weigh more: 1 of 2 and 8 of 8 give 90%,
// not the 75% of averaged percentages.
struct Totals {
    double score = 0;
    double max = 0;
};

// 100 × part / whole, truncated toward zero.
qint64 percent(double part, double whole) { return qint64(std::trunc(100.0 * part / whole)); }

QString weakestParagraph(const QList<std::pair<QString, Totals>>& byName) {
    QList<std::pair<QString, Totals>> scored;
    // Entries without points to gain are dropped, since the sort and the percentage divide by
    // `max`.
    for (const auto& e : byName)
        if (e.second.max > 0) scored << e;
    if (scored.isEmpty()) return {};
    // Compares the exact ratios, not the truncated percentages; equal ratios stay in first-seen
    // order.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) {
        return a.second.score / a.second.max < b.second.score / b.second.max;
    });
    QStringList parts;
    for (const auto& e : scored.mid(0, 3))
        parts << QStringLiteral("%1 (%2%)").arg(e.first, QString::number(percent(e.second.score, e.second.max)));
    return QStringLiteral("Weakest: ") + parts.join(QStringLiteral(", "));
}

QString mistakeParagraph(const QList<std::pair<QString, qint64>>& counts) {
    if (counts.isEmpty()) return {};
    // The first of the most frequent.
    const auto top = std::max_element(counts.cbegin(), counts.cend(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // A text that names a known type is shown as its lower-case label, any other as it was stored.
    const auto known = parseEnum<MistakeType>(top->first);
    const QString text = known ? Enums::label(*known).toLower() : top->first;
    // One pass over the pattern, so a "%1" in a stored text is kept as written.
    return QStringLiteral("Most common mistake: %1 (%2\u00D7)").arg(text, QString::number(top->second));
}

} // namespace

QString sessionSummary(const StudySession& session, const QHash<QUuid, Concept*>& conceptsByID) {
    const QList<StudyBlock*>& blocks = session.blocks();
    const qsizetype done = std::count_if(blocks.cbegin(), blocks.cend(), [](const StudyBlock* b) {
        return b->state() == QLatin1String("done");
    });
    // A session still running is measured up to now.
    const QDateTime end = session.endedAt().value_or(Clock::now());
    // Whole minutes only: 119 seconds count as 1.
    const qint64 minutes = session.startedAt().secsTo(end) / 60;

    Totals total;
    qint64 answered = 0;
    QList<std::pair<QString, Totals>> byName;            // concept name → totals, in first-seen order
    QList<std::pair<QString, qint64>> mistakes;          // mistake text → count, in first-seen order
    for (const StudyBlock* b : blocks)
        for (const Question* q : b->questions()) {
            const Answer* a = q->latestAnswer();
            // Unanswered questions count neither as answered nor towards the possible points, so
            // they do not lower the percentage.
            if (!a) continue;
            ++answered;
            total.score += a->score();
            total.max += a->maxScore();
            for (const QString& m : a->mistakeTypes()) {
                auto it = std::find_if(mistakes.begin(), mistakes.end(), [&](const auto& e) { return e.first == m; });
                if (it == mistakes.end()) mistakes.append({m, 1});
                else ++it->second;
            }
            // The full score goes to every concept of the question, so the totals by name can add
            // up to more than the session's.
            for (const QString& idText : q->conceptIDs()) {
                const auto id = parseUuidText(idText);
                const Concept* c = id ? conceptsByID.value(*id) : nullptr;
                if (!c) continue;
                // Matched by name, so concepts that share a name share one entry.
                auto it = std::find_if(byName.begin(), byName.end(), [&](const auto& e) { return e.first == c->name(); });
                if (it == byName.end()) it = byName.insert(byName.end(), {c->name(), Totals{}});
                it->second.score += a->score();
                it->second.max += a->maxScore();
            }
        }

    QStringList paragraphs;
    paragraphs << QStringLiteral("**%1 min** studied \u00B7 %2 of %3 blocks done").arg(minutes).arg(done).arg(blocks.size());
    // Without points to gain there is no percentage to show, and the division by zero is avoided.
    if (total.max > 0)
        paragraphs << QStringLiteral("**%1%** on %2 questions").arg(percent(total.score, total.max)).arg(answered);
    if (const QString weakest = weakestParagraph(byName); !weakest.isEmpty()) paragraphs << weakest;
    if (const QString mistake = mistakeParagraph(mistakes); !mistake.isEmpty()) paragraphs << mistake;
    paragraphs << QStringLiteral("Tokens used: ") + QLocale().toString(session.tokensUsed());
    return paragraphs.join(QStringLiteral("\n\n"));
}

void writeSessionFigures(StudySession& session, ModelContext& store) {
    // The end bounds the usage query, so a session without one is left unchanged.
    if (!session.endedAt()) return;
    const QDateTime start = session.startedAt(), end = *session.endedAt();
    qint64 tokens = 0;
    // The rows of the session only, found by the index on their date.
    for (const AIUsage* u : store.fetch<AIUsage>(Where::ge(QStringLiteral("date"), start) && Where::le(QStringLiteral("date"), end)))
        tokens += u->totalTokens();
    // Must come before sessionSummary below, which reads this value back for its last paragraph.
    session.setTokensUsed(tokens);

    QStringList ids;
    for (const Question* q : questionsOfBlocks(session.blocks()))
        for (const QString& id : q->conceptIDs())
            if (!ids.contains(id)) ids << id;
    QHash<QUuid, Concept*> byID;
    for (Concept* c : store.conceptsByIDs(ids))
        if (!byID.contains(c->id())) byID.insert(c->id(), c);
    session.setReportText(sessionSummary(session, byID));
}

} // namespace Planner
