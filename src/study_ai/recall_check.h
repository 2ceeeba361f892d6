#pragma once
// The check of free recall and explain-back: what the student wrote or said
// about some concepts is compared with their key points, so that only the
// gaps get taught.
#include "model/cancellation.h"
#include "ai/ai_types.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class AppSettings;
class Concept;
class StudyProfile;

namespace StudyAI {

struct GapResult {
    struct Missed {
        QString point;
        QString explanation;              // one to three sentences
        std::optional<QString> conceptId; // as the model wrote it, not looked up

        bool operator==(const Missed&) const = default;
    };
    struct Wrong {
        QString claim;
        QString correction;

        bool operator==(const Wrong&) const = default;
    };

    QStringList covered;
    QList<Missed> missed;
    QList<Wrong> wrong;
    double score = 0; // share of key points recalled, as the model gave it (not clamped)

    bool operator==(const GapResult&) const = default;
};

// The answer's JSON schema.
const QString& recallSchema();
// The result read from an answer; a wrongly shaped answer gives empty lists and score 0.
GapResult decodeGapResult(const QJsonValue& answer);
// The voice tolerance in whole percent (cut toward zero); 60 without a profile.
int voiceTolerancePercent(const StudyProfile* profile);

// Checks `text` against the key points of `concepts`. `spoken` marks a
// dictated text, checked with the profile's tolerance for transcription
// errors. `task` is recallGaps for a recall block, explainBackCheck for an
// explain-back block. Stores nothing; throws AIError.
QCoro::Task<GapResult> checkRecall(QList<Concept*> concepts, QString text, bool spoken, const StudyProfile* profile,
                                   const AppSettings* settings, AITask task, CancelToken cancel = {});

} // namespace StudyAI
