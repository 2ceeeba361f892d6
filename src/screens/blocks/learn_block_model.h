#pragma once
// A learn block: the block's concepts one at a time, each with its stored
// explanation (the block preparer writes the missing ones, usually ahead of
// the student), its key points marked where a recall or explain-back block
// of the session showed them recalled, a diagram the explanation carries
// drawn beside it, a note on how the profile shaped the explanation, and a
// look at the next block. "Explain differently" asks for another angle; the
// old explanation stays stored until a new one has arrived, so a failed or
// cancelled request loses nothing. There is no way back to an earlier
// concept; after the last one the block ends.
#include "model/job.h"
#include "screens/blocks/block_model.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class Concept;
class StudyBlock;
class StudySession;

class LearnBlockModel : public BlockModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int conceptCount READ conceptCount NOTIFY conceptChanged FINAL)
    Q_PROPERTY(int index READ index NOTIFY conceptChanged FINAL)
    // The shown concept: its name, the explanation's text without its
    // diagram, the diagram (fences included) and its caption.
    Q_PROPERTY(QString conceptName READ conceptName NOTIFY conceptChanged FINAL)
    Q_PROPERTY(bool showsExplanation READ showsExplanation NOTIFY conceptChanged FINAL)
    Q_PROPERTY(QString explanation READ explanation NOTIFY conceptChanged FINAL)
    Q_PROPERTY(QString diagram READ diagram NOTIFY conceptChanged FINAL)
    Q_PROPERTY(QString caption READ caption NOTIFY conceptChanged FINAL)
    // The key points: { text, recalled }.
    Q_PROPERTY(QVariantList keyPoints READ keyPoints NOTIFY conceptChanged FINAL)
    // "You recalled 3 of 5 key points. …", or empty.
    Q_PROPERTY(QString recallBanner READ recallBanner NOTIFY conceptChanged FINAL)
    Q_PROPERTY(QString profileNote READ profileNote NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString nextPreview READ nextPreview NOTIFY conceptChanged FINAL)
    // "2 / 5" with two concepts or more, else empty.
    Q_PROPERTY(QString positionText READ positionText NOTIFY conceptChanged FINAL)
    Q_PROPERTY(QString advanceLabel READ advanceLabel NOTIFY conceptChanged FINAL)
    Q_PROPERTY(QString workingLabel READ workingLabel NOTIFY conceptChanged FINAL)
    Q_PROPERTY(bool working READ working NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged FINAL)

public:
    // What a recall or explain-back block of the session says of a concept's
    // key points: how many it has, how many the block's notes name as
    // missed, and those notes.
    struct RecalledPoints {
        int total = 0;
        int missed = 0;
        QString notes;

        bool operator==(const RecalledPoints&) const = default;
    };

    explicit LearnBlockModel(QObject* parent = nullptr) : BlockModel(parent) {}
    ~LearnBlockModel() override;


    QList<Concept*> concepts() const;
    Concept* current() const;
    int conceptCount() const { return int(m_conceptIDs.size()); }
    int index() const { return m_index; }
    QString conceptName() const;
    bool showsExplanation() const;
    QString explanation() const;
    QString diagram() const;
    QString caption() const;
    QVariantList keyPoints() const;
    QString recallBanner() const;
    QString profileNote() const;
    QString nextPreview() const { return m_nextPreview; }
    QString positionText() const;
    QString advanceLabel() const;
    QString workingLabel() const;
    bool working() const { return m_job != nullptr; }
    QString error() const { return m_error; }
    // The first later block of the session that is still pending, or null.
    StudyBlock* nextBlock() const;

    // The main button: the next concept, or the end of the block after the last.
    Q_INVOKABLE void advance();
    Q_INVOKABLE void explainDifferently();
    // The error line's "Try again": the request that failed, once more.
    Q_INVOKABLE void retry();
    // Stops waiting for the explanation.
    Q_INVOKABLE void cancel();
    // Opens the concept sheet, where the student writes the correction.
    Q_INVOKABLE void reportWrongInfo();
    Q_INVOKABLE void finish() { emit done(); }

    // The key points of `concept_` that the session's first recall or
    // explain-back block on it (by block order, with notes) names as missed.
    static std::optional<RecalledPoints> recalledKeyPoints(const Concept& concept_, const StudySession* session);
    // Whether a key point counts as recalled: there are notes, and they do
    // not name its first 24 characters (case aside).
    static bool isRecalled(const QString& keyPoint, const std::optional<RecalledPoints>& recalled);

signals:
    void conceptChanged();
    void stateChanged();
    void done();

protected:
    void start() override;

private:
    // Has the preparer write the shown concept's explanation when it has none.
    void ensureExplanation();
    void explain(bool differently);
    void explainEnded();
    // Lets go of the running request (a new angle still runs to its end).
    void stopFollowing();
    QString computeNextPreview() const;

    // The block's concepts, taken when it starts.
    QList<qint64> m_conceptIDs;
    QString m_nextPreview;
    int m_index = 0;
    QString m_error;
    QPointer<Job> m_job;
    // A new angle is being written: the stored explanation stays, unshown.
    bool m_rewriting = false;
    bool m_lastDifferently = false;
};
