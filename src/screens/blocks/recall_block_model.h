#pragma once
// Free recall and explain-back. The student writes or dictates what they
// remember of the block's concepts (explain-back: of its first concept) and
// the AI compares it with the key points: what was covered, what was missed
// (with a short explanation each), which claims were wrong. The missed
// points are kept on the block for the learn block after it, and each
// concept counts one attempt, a right one from 75 % of the key points.
//
// The text is the block's own (`StudyBlock.userText`); while a dictation
// records, the text shown is the dictation's, and it becomes the block's when
// the recording stops. A check runs as a job that belongs to the window's
// context, so a result that arrives after the view is gone is still stored;
// while it runs nothing else can be sent, so a concept is never counted twice.
#include "model/job.h"
#include "screens/blocks/block_model.h"
#include "study_ai/recall_check.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class Concept;
class Dictation;
class StudyBlock;

Q_DECLARE_METATYPE(StudyAI::GapResult)

class RecallBlockModel : public BlockModel {
    Q_OBJECT
    QML_ELEMENT
    // An explain-back block (else free recall), from the block's type.
    Q_PROPERTY(bool explainBack READ explainBack NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString intro READ intro NOTIFY inputsChanged FINAL)
    // What the editor shows and writes.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(bool recording READ recording NOTIFY dictationChanged FINAL)
    Q_PROPERTY(QString dictationError READ dictationError NOTIFY dictationChanged FINAL)
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY stateChanged FINAL)
    // "I don't remember anything" (not while a check runs).
    Q_PROPERTY(bool canGiveUp READ canGiveUp NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool working READ working NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged FINAL)
    // Written or dictated text that no check has looked at yet.
    Q_PROPERTY(bool unsentWork READ unsentWork NOTIFY stateChanged FINAL)

    // The gap result, once a check succeeded.
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged FINAL)
    // The share recalled, between 0 and 1, and as a whole percentage ("66%").
    Q_PROPERTY(double score READ score NOTIFY resultChanged FINAL)
    Q_PROPERTY(QString percentText READ percentText NOTIFY resultChanged FINAL)
    // The meter's tint: "success", "warning" or "danger".
    Q_PROPERTY(QString tone READ tone NOTIFY resultChanged FINAL)
    Q_PROPERTY(QStringList covered READ covered NOTIFY resultChanged FINAL)
    // { point, explanation } and { claim, correction }, in the AI's order.
    Q_PROPERTY(QVariantList missed READ missed NOTIFY resultChanged FINAL)
    Q_PROPERTY(QVariantList wrong READ wrong NOTIFY resultChanged FINAL)

public:
    explicit RecallBlockModel(QObject* parent = nullptr);
    ~RecallBlockModel() override;

    // The dictation to use instead of the microphone's (tests); before start.
    void setDictation(std::unique_ptr<Dictation> dictation);
    Dictation* dictation() const { return m_dictation.get(); }

    // The concepts checked and counted: the block's, or its first for explain-back.
    QList<Concept*> concepts() const;
    bool explainBack() const;
    QString intro() const;
    QString text() const;
    void setText(const QString& text);
    bool recording() const;
    QString dictationError() const;
    bool canCheck() const;
    bool canGiveUp() const { return !working(); }
    bool working() const { return m_job != nullptr; }
    QString error() const { return m_error; }
    bool usedVoice() const { return m_usedVoice; }
    bool unsentWork() const { return !hasResult() && !text().trimmed().isEmpty(); }

    bool hasResult() const { return m_result.has_value(); }
    std::optional<StudyAI::GapResult> result() const { return m_result; }
    double score() const { return m_result ? shownScore(m_result->score) : 0; }
    QString percentText() const { return m_result ? percentFor(m_result->score) : QString(); }
    QString tone() const { return m_result ? toneFor(m_result->score) : QString(); }
    QStringList covered() const;
    QVariantList missed() const;
    QVariantList wrong() const;

    // The dictation button: "Speak" starts recording after the text, "Stop" ends it.
    Q_INVOKABLE void toggleDictation();
    // "I don't remember anything": checks "(nothing)", or a longer text
    // dictated meanwhile.
    Q_INVOKABLE void submitNothing();
    // "Check", and the error line's retry.
    Q_INVOKABLE void check();
    // Stops waiting for the running check; nothing is stored or counted.
    Q_INVOKABLE void cancelCheck();
    Q_INVOKABLE void finish() { emit done(); }

    // A score as shown and counted: the AI's share held between 0 and 1 (a
    // number that is none counts as 0).
    static double shownScore(double raw);
    static QString percentFor(double raw);
    static QString toneFor(double raw);
    // The missed points as the block keeps them: "**point**: explanation",
    // a blank line apart.
    static QString missedText(const StudyAI::GapResult& result);
    // Stores a result: the missed points on the block, and the score counted
    // on each concept (countAnswer), studied `now`. Does not save.
    static void applyGapResult(const StudyAI::GapResult& result, StudyBlock& block, const QList<Concept*>& concepts,
                               const QDateTime& now);

signals:
    void textChanged();
    void dictationChanged();
    void stateChanged();
    void resultChanged();
    void done();

protected:
    void start() override;

private:
    void connectDictation();
    void recordingChanged();
    void checkEnded();

    std::unique_ptr<Dictation> m_dictation;
    bool m_usedVoice = false;
    QString m_error;
    QPointer<Job> m_job;
    std::optional<StudyAI::GapResult> m_result;
};
