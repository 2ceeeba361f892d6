/*
 * Composes a session block by block until the minutes run out. The energy level and profile set
 * how long to study between pauses and which block types come first; types and concept groups then
 * rotate side by side. With 60 minutes, a span of 25, pauses of 5 and the default mix in its own
 * order, the blocks are 10, 10, 8, pause 5, 10, 10 and 7.
 */
#include "planner.h"

#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/study_session.h"

#include <algorithm>

namespace Planner {

namespace {

constexpr qint64 kSmallestBlock = 5;
constexpr int kMostStudyBlocks = 40;
constexpr qsizetype kGroupSize = 3;

// Minutes of study before a pause. At least one minute, so that a profile
// without focus or break time still moves the composition forward.
qint64 focusSpan(const StudyProfile& profile, Energy energy) {
    // A focus of 25 becomes 35 at high energy and 15 at low; at low energy a focus below 25 also
    // ends at 15.
    const qint64 focus = profile.focusMinutes();
    qint64 span = focus;
    if (energy == Energy::high) span = focus + 10;
    if (energy == Energy::low) span = std::max<qint64>(focus - 10, 15);
    return std::max<qint64>(span, 1);
}

bool preferredFirst(LearningOrder order, BlockType t) {
    switch (order) {
    case LearningOrder::recallFirst: return t == BlockType::recall;
    case LearningOrder::explanationFirst: return t == BlockType::learn;
    case LearningOrder::examplesFirst: return t == BlockType::workedProblem;
    case LearningOrder::problemsFirst: return t == BlockType::quiz || t == BlockType::workedProblem;
    }
    return false;
}

QList<BlockType> orderedMix(QList<BlockType> mix, LearningOrder order, Energy energy) {
    // Besides giving a default, this keeps the list from being empty, which the modulo in
    // sessionBlocks relies on.
    if (mix.isEmpty()) mix = {BlockType::recall, BlockType::quiz, BlockType::flashcards};
    std::stable_partition(mix.begin(), mix.end(), [order](BlockType t) { return preferredFirst(order, t); });
    // Runs after the learning order so that flashcards end up in front, with the preferred types
    // right behind them.
    if (energy == Energy::low)
        std::stable_partition(mix.begin(), mix.end(), [](BlockType t) { return t == BlockType::flashcards; });
    return mix;
}

qint64 blockLength(BlockType t, qint64 remaining) {
    const qint64 full = t == BlockType::practiceExam ? 45 : t == BlockType::flashcards ? 8 : 10;
    return std::min(full, remaining);
}

} // namespace

std::vector<std::unique_ptr<StudyBlock>> sessionBlocks(qint64 minutes, const QList<Concept*>& concepts, const QList<BlockType>& mix,
                                 Energy energy, const StudyProfile& profile) {
    const qint64 span = focusSpan(profile, energy);
    const qint64 pause = profile.breakMinutes();
    const QList<BlockType> types = orderedMix(mix, profile.learningOrder(), energy);

    QList<QStringList> groups;
    for (qsizetype k = 0; k < concepts.size(); k += kGroupSize) {
        QStringList ids;
        for (const Concept* c : concepts.mid(k, kGroupSize)) ids << c->idText();
        groups << ids;
    }
    // One empty group keeps the modulo below from dividing by zero; the blocks then carry no
    // concepts.
    if (groups.isEmpty()) groups << QStringList();

    std::vector<std::unique_ptr<StudyBlock>> out;
    qint64 remaining = minutes;
    qint64 sinceBreak = 0;
    int studied = 0;
    while (remaining >= kSmallestBlock && studied < kMostStudyBlocks) {
        // More than five minutes must be left after the pause, so a study block can follow and the
        // session doesn't end on a break.
        if (sinceBreak >= span && pause + 5 < remaining) {
            out.push_back(std::make_unique<StudyBlock>(BlockType::pause, qint64(out.size()), pause));
            remaining -= pause;
            sinceBreak = 0;
            continue;
        }
        // Counts study blocks, not pauses, so a pause skips no type or group. With three types and
        // two groups, the fourth block has the first type and the second group.
        const BlockType type = types[studied % types.size()];
        // The last block may be cut short, but not below five minutes, as the loop stops when
        // fewer remain.
        const qint64 m = blockLength(type, remaining);
        auto block = std::make_unique<StudyBlock>(type, qint64(out.size()), m);
        block->setConceptIDs(groups[studied % groups.size()]);
        out.push_back(std::move(block));
        sinceBreak += m;
        remaining -= m;
        ++studied;
    }
    return out;
}

} // namespace Planner
