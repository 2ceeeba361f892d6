/*
 * Turns course files into topics, concepts and flashcards by sending their text to a model and
 * merging each JSON answer into the subject. buildStudyMap drives it: mapBatches groups the sorted
 * files, splitText cuts a batch's joined text into parts, and the parts go out one after another,
 * each answer passing through applyMapTopics before the next prompt is written. The subject's
 * records are the shared state, since every prompt lists the map as merged so far. The MapSnapshot
 * of a batch has to be taken before its first merge, because restore treats whatever it doesn't
 * know as new. Files are marked after their batch's last part.
 */
#include "study_ai/map_building.h"

#include "model/localization.h"

#include "model/text_length.h"
#include "model/clock.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/subject.h"

#include <QHash>
#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace StudyAI {
namespace {

// The kinds whose linked answer key mapBatches leaves out as a file of its own. A link set on any
// other kind does not have that effect.
bool isExamLike(const QString& kind)
{
    return kind == QLatin1String("practiceExam") || kind == QLatin1String("assignment");
}

// Moves both ends inwards until each meets something other than a space or tab. Line breaks stay,
// which QString::trimmed would take off. Text of blanks alone leaves start equal to end and gives
// an empty string, which applyMapTopics treats as a missing name.
QString trimSpacesAndTabs(const QString& text)
{
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype start = 0, end = text.size();
    while (start < end && blank(text[start])) ++start;
    while (end > start && blank(text[end - 1])) --end;
    return text.mid(start, end - start);
}

// Ignores case, so "cell division" in an answer lands on an existing "Cell Division" instead of
// making a twin. The first match in list order wins; null tells the caller to create the record.
template <class T>
T* firstNamed(const QList<T*>& records, const QString& name)
{
    for (T* r : records)
        if (r->name().compare(name, Qt::CaseInsensitive) == 0) return r;
    return nullptr;
}

// "Topic: concept, concept" per topic, or "(empty)".
QString existingMap(const Subject& subject)
{
    QStringList lines;
    for (const Topic* topic : subject.sortedTopics()) {
        QStringList names;
        for (const Concept* c : topic->sortedConcepts()) names << c->name();
        lines << topic->name() + QStringLiteral(": ") + names.join(QStringLiteral(", "));
    }
    return lines.isEmpty() ? QStringLiteral("(empty)") : lines.join(QLatin1Char('\n'));
}

// `part` counts from 1, and `files` is the size of the whole batch, not of this part. The existing
// map is read at call time, so the prompt for part 2 already lists the topics merged from part 1
// and the model can reuse their names.
QString mapPrompt(const Subject& subject, qsizetype files, qsizetype part, qsizetype parts, const QString& text)
{
    return withBreaks(R"(Task: You build compact concept maps from course material. No visuals.\n)")
           + QStringLiteral("Course: ") + subject.name() + QStringLiteral(". ") + QString::number(files)
           + QStringLiteral(" file(s), part ") + QString::number(part) + QStringLiteral(" of ")
           + QString::number(parts)
           + withBreaks(
               R"(.\nTurn this into a study map. Topics → concepts → 2-6 short key points each (facts, definitions, formulas, steps an examiner could ask). Add 1-3 flashcards per concept. examWeight 0-1 = how likely this topic is examined (practice exams and answer keys count most). Reuse an existing topic/concept name when it's the same thing. Keep topics in the order the material teaches them. Skip course logistics (test dates, weights, grading rules, rooms, deadlines): only content an exam can ask about. "kind" = the type of the first file.\nExisting map:\n)")
           + existingMap(subject) + withBreaks(R"(\n\nTEXT:\n)") + text;
}

// The subject's map and the batch's file kinds as they stand, to undo a
// batch that fails part-way (the context may have autosaved its first parts).
class MapSnapshot {
public:
    // Records are remembered by address, so a snapshot is of use only while these objects live.
    MapSnapshot(const Subject& subject, const QList<Material*>& files)
    {
        for (Topic* t : subject.topics()) {
            m_weights.insert(t, t->examWeight());
            for (Concept* c : t->concepts()) {
                m_concepts.insert(c, {c->keyPoints(), c->sourceRefs()});
                for (Flashcard* card : c->cards()) m_cards.insert(card);
            }
        }
        for (Material* m : files) m_kinds.insert(m, m->kindRaw());
    }

    // A record whose address the snapshot doesn't know was added since and is removed; known ones
    // get their stored values back. The closing save makes the undone state the stored one.
    void restore(Subject& subject, ModelContext& context) const
    {
        QList<Record*> added;
        for (Topic* t : subject.topics()) {
            if (!m_weights.contains(t)) {
                // The walk doesn't go down into a new topic, so its concepts and cards are not
                // queued separately; the same holds for the cards of a new concept.
                added << t;
                continue;
            }
            t->setExamWeight(m_weights.value(t));
            for (Concept* c : t->concepts()) {
                const auto it = m_concepts.constFind(c);
                if (it == m_concepts.constEnd()) {
                    added << c;
                    continue;
                }
                c->setKeyPoints(it->first);
                c->setSourceRefs(it->second);
                for (Flashcard* card : c->cards())
                    if (!m_cards.contains(card)) added << card;
            }
        }
        // Removal waits until the walk is over, so that no topic, concept or card list changes
        // while a loop is running over it.
        for (Record* r : added) context.remove(r);
        for (auto it = m_kinds.constBegin(); it != m_kinds.constEnd(); ++it) it.key()->setKindRaw(it.value());
        context.save();
    }

private:
    QHash<Topic*, double> m_weights;
    QHash<Concept*, std::pair<QStringList, QStringList>> m_concepts;
    QSet<Flashcard*> m_cards;
    QHash<Material*, QString> m_kinds;
};

// Marks the linked answer key as well, because the key of an exam-like file gets no batch of its
// own and would otherwise stay unmarked. The kind check keeps a link to other material from
// marking that material.
void markMapped(Material* m, const MaterialsByID& byID, const QDateTime& now)
{
    m->setStatus(QStringLiteral("mapped"));
    m->setMappedAt(now);
    Material* key = byID.value(m->linkedMaterialID());
    if (key && key->kindRaw() == QLatin1String("answerKey")) {
        key->setStatus(QStringLiteral("mapped"));
        key->setMappedAt(now);
    }
}

} // namespace

QList<QList<Material*>> mapBatches(const QList<Material*>& materials, const MaterialsByID& byID)
{
    // The linked ids are collected in a pass of their own, since a key may stand before its exam
    // in the list and must be recognised by then.
    QSet<QString> linked;
    for (const Material* m : materials)
        if (isExamLike(m->kindRaw()) && !m->linkedMaterialID().isEmpty()) linked.insert(m->linkedMaterialID());

    QList<QList<Material*>> batches;
    QList<Material*> batch;
    qsizetype total = 0;
    for (Material* m : materials) {
        if (m->kindRaw() == QLatin1String("answerKey") && linked.contains(m->idText())) continue;
        if (m->effectiveText().isEmpty()) continue;
        if (m->kindRaw() == QLatin1String("courseGuide")) continue;
        // Measures the whole block buildStudyMap will send for the file, not just the file's own
        // text.
        const qsizetype length = characterCount(fileBlock(*m, byID));
        // With a limit of 48000, files of 30000, 20000 and 10000 give two batches: 30000 + 20000
        // is too much, 20000 + 10000 fits. Without the isEmpty test an overlong first file would
        // put an empty batch in front, and buildStudyMap divides by the batch size. The blank
        // lines later joined between blocks aren't counted.
        if (total + length > kMapPartLength && !batch.isEmpty()) {
            batches << batch;
            batch.clear();
            total = 0;
        }
        batch << m;
        total += length;
    }
    if (!batch.isEmpty()) batches << batch;
    return batches;
}

// Walks the text by character index rather than code unit, so a cut can't fall inside an emoji or
// a combined accent. Put together again, the pieces give the trimmed text; blank text gives an
// empty list.
QStringList splitText(const QString& text, qsizetype maxLength)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {};
    // With a limit of 0 the loop below would never move forward.
    maxLength = std::max<qsizetype>(1, maxLength);

    // Code-unit offsets of the character boundaries: bounds[i] is where character i starts.
    QList<qsizetype> bounds{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, trimmed);
    for (qsizetype p = finder.toNextBoundary(); p != -1; p = finder.toNextBoundary()) bounds << p;
    // The finder reports the end of the text as its last boundary, so bounds holds one entry more
    // than there are characters.
    const qsizetype count = bounds.size() - 1;
    // The way back from a code-unit offset to a character index, by binary search in the sorted
    // bounds.
    const auto characterAt = [&](qsizetype offset) {
        return std::lower_bound(bounds.begin(), bounds.end(), offset) - bounds.begin();
    };

    QStringList pieces;
    qsizetype start = 0;
    while (start < count) {
        qsizetype end = std::min(count, start + maxLength);
        if (end < count) {
            const QStringView window = QStringView(trimmed).mid(bounds[start], bounds[end] - bounds[start]);
            const qsizetype blank = window.lastIndexOf(u"\n\n");
            if (blank >= 0) {
                const qsizetype at = characterAt(bounds[start] + blank);
                // With maxLength 10 and start 0, a blank line at character 7 counts (7 > 5) and
                // the piece ends at 9, keeping both line breaks. One at character 4 is passed over
                // and the cut falls at 10, so an early blank line can't produce a tiny piece.
                if (at - start > maxLength / 2) end = characterAt(bounds[start] + blank + 2);
            }
        }
        pieces << trimmed.mid(bounds[start], bounds[end] - bounds[start]);
        start = end;
    }
    return pieces;
}

// Finds or creates records level by level: topic by name, concept by name within that topic, card
// by its front within that concept. Objects without a name are skipped, and a topic that already
// exists keeps its name and summary.
void applyMapTopics(const QList<QJsonObject>& topics, Subject& subject, const QString& sourceRef,
                    ModelContext& context, double meanWeight, qint64 usageID)
{
    // Key points are compared with the concept's points as they were before this answer.
    QHash<const Concept*, QStringList> pointsBefore;

    for (const QJsonObject& object : topics) {
        const QString name = trimSpacesAndTabs(stringField(object, QStringLiteral("name")).value_or(QString()));
        if (name.isEmpty()) continue;

        Topic* topic = firstNamed(subject.sortedTopics(), name);
        if (!topic) {
            topic = context.insert(new Topic(name, subject.topics().size()));
            topic->setSummary(stringField(object, QStringLiteral("summary")).value_or(QString()));
            topic->setSubject(&subject);
        }
        // Averages the old weight with the new one, scaled by the files' mean weight up to 1.5.
        // From 0.4, an answer of 0.8 gives 0.2 + 0.4 = 0.6 at mean weight 1, and 0.2 + 0.6 = 0.8
        // at mean weight 2. Only the lower end is bounded, at 0; without an examWeight the topic
        // keeps its weight.
        if (const auto w = numberField(object, QStringLiteral("examWeight")))
            topic->setExamWeight(std::max(0.0, 0.5 * topic->examWeight() + 0.5 * *w * std::min(1.5, meanWeight)));

        for (const QJsonObject& item : objectListField(object, QStringLiteral("concepts")).value_or(QList<QJsonObject>{})) {
            const QString conceptName = stringField(item, QStringLiteral("name")).value_or(QString());
            if (conceptName.isEmpty()) continue;
            Concept* known = firstNamed(topic->sortedConcepts(), conceptName);
            if (!known) {
                known = context.insert(new Concept(conceptName, topic->concepts().size()));
                known->setTopic(topic);
            }

            if (usageID) known->setMapUsageID(usageID);
            // Stored only at the first mention, so a concept named twice in one answer is still
            // compared with its points from before that answer.
            if (!pointsBefore.contains(known)) pointsBefore.insert(known, known->keyPoints());
            const QStringList& before = pointsBefore[known];
            QStringList points = known->keyPoints();
            for (const QString& p : stringListField(item, QStringLiteral("keyPoints")).value_or(QStringList{}))
                if (!before.contains(p)) points << p;
            known->setKeyPoints(points);

            // sourceRef names all files of the batch in one string, so later parts of the same
            // batch add nothing here.
            if (!known->sourceRefs().contains(sourceRef)) {
                QStringList refs = known->sourceRefs();
                known->setSourceRefs(refs << sourceRef);
            }

            for (const QJsonObject& card : objectListField(item, QStringLiteral("cards")).value_or(QList<QJsonObject>{})) {
                const auto front = stringField(card, QStringLiteral("front"));
                const auto back = stringField(card, QStringLiteral("back"));
                if (!front || !back) continue;
                // Fronts are compared exactly, case included; on a match the card already there
                // stays as it is and the new back is dropped.
                const auto& cards = known->cards();
                if (std::any_of(cards.begin(), cards.end(), [&](const Flashcard* f) { return f->front() == *front; }))
                    continue;
                context.insert(new Flashcard(*front, *back))->setConcept(known);
            }
        }
    }
}

const QString& mapSchema()
{
    // Built once, on first use. "summary" is left out of the required names, which is why
    // applyMapTopics falls back to an empty one.
    static const QString schema =
        withBreaks(R"({"type":"object","additionalProperties":false,"required":["kind","topics"],"properties":{\n  "kind":{"type":"string","enum":[)")
        + quotedCases<MaterialKind>()
        + withBreaks(R"(]},\n  "topics":{"type":"array","items":{"type":"object","additionalProperties":false,"required":["name","examWeight","concepts"],"properties":{\n    "name":{"type":"string"},"summary":{"type":"string"},"examWeight":{"type":"number"},\n    "concepts":{"type":"array","items":{"type":"object","additionalProperties":false,"required":["name","keyPoints","cards"],"properties":{\n      "name":{"type":"string"},\n      "keyPoints":{"type":"array","items":{"type":"string"}},\n      "cards":{"type":"array","items":{"type":"object","additionalProperties":false,"required":["front","back"],"properties":{"front":{"type":"string"},"back":{"type":"string"}}}}\n    }}}\n  }}}\n}})");
    return schema;
}

// The list is taken by value, so sorting it leaves the caller's order alone. Subject and context
// are held by reference across the awaits and must outlive the task.
QCoro::Task<void> buildStudyMap(QList<Material*> materials, Subject& subject, const AppSettings* settings,
                                ModelContext& context, MapProgress onProgress, CancelToken cancel)
{
    sortByDisplayPath(materials);
    const MaterialsByID byID = materialsByID(&subject);
    const QList<QList<Material*>> batches = mapBatches(materials, byID);
    if (batches.isEmpty())
        throw AIError::badOutput(localizedText("No text found in these files. Fix the transcription first."));

    const QString system = systemPrompt(nullptr, studyLanguage(&subject, settings));
    for (qsizetype i = 0; i < batches.size(); ++i) {
        const QList<Material*>& batch = batches[i];
        if (onProgress) onProgress(i + 1, batches.size());

        QStringList blocks, names;
        double weightSum = 0;
        for (const Material* m : batch) {
            blocks << fileBlock(*m, byID);
            names << m->filename();
            weightSum += m->weight();
        }
        const QStringList parts = splitText(blocks.join(QStringLiteral("\n\n")), kMapPartLength);
        const QString sourceRef = names.join(QStringLiteral(", "));
        const double meanWeight = weightSum / batch.size();

        // Taken anew for each batch, so an undo goes back to the end of the previous batch and no
        // further.
        const MapSnapshot before(subject, batch);
        try {
            for (qsizetype k = 0; k < parts.size(); ++k) {
                const JSONAnswer answer = co_await runJSON(makeRequest(
                    AITask::mapConcepts, system, mapPrompt(subject, batch.size(), k + 1, parts.size(), parts[k]),
                    mapSchema()), cancel);
                if (!answer.json.isObject()) throw AIError::badOutput(QStringLiteral("map"));
                const QJsonObject object = answer.json.toObject();

                // An answer carries a single kind, so it is used only when the batch is a single
                // file, only from the first part, and only if the kind wasn't set by hand. A name
                // that MaterialKind doesn't know is ignored.
                Material* only = batch.size() == 1 ? batch.first() : nullptr;
                if (k == 0 && only && only->kindDetectedAutomatically()) {
                    const QString kind = stringField(object, QStringLiteral("kind")).value_or(QString());
                    if (parseEnum<MaterialKind>(kind)) only->setKindRaw(kind);
                }
                applyMapTopics(objectListField(object, QStringLiteral("topics")).value_or(QList<QJsonObject>{}),
                               subject, sourceRef, context, meanWeight, answer.response.usageID);
            }
        } catch (...) {
            before.restore(subject, context);
            throw;
        }

        const QDateTime now = Clock::now();
        for (Material* m : batch) markMapped(m, byID, now);
        // Course guides are in no batch, so they are marked along with each finished one; if the
        // first batch fails they stay unmarked.
        for (Material* m : materials)
            if (m->kindRaw() == QLatin1String("courseGuide")) markMapped(m, byID, now);
        context.save();
    }
}

} // namespace StudyAI
