#pragma once
// The running study session, in place of the window's content: one block
// after another in their order, with the header (the block's tile and title,
// the subject, the progress, the session timer that leaves pauses out),
// pausing, skipping, ending, the "Round done" card of a session without a
// time limit and the hand-over to the report.
//
// A block is "pending" until it first shows ("active", set by its host), and
// "done" or "skipped" once finished here. The current block is the first one
// by order that is pending or active. While the runner is on screen the AI
// prompts carry the session's concepts as course notes, the interface may
// follow the subject's language, and the block after the current one is
// prepared ahead. Pauses and the report request live only as long as the
// runner: nothing of them is stored.
#include "shell/screen_model.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class Concept;
class PoolReader;
class StudyBlock;
class StudySession;
class Subject;

class SessionRunnerModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    // What the main area shows: "block", "roundDone" or "report".
    Q_PROPERTY(QString mode READ mode NOTIFY changed FINAL)
    Q_PROPERTY(bool paused READ paused NOTIFY pausedChanged FINAL)
    Q_PROPERTY(double sessionID READ sessionIDNumber NOTIFY changed FINAL)
    // The current block and the next open one after it (0: none).
    Q_PROPERTY(double currentBlockID READ currentBlockIDNumber NOTIFY changed FINAL)
    Q_PROPERTY(double nextBlockID READ nextBlockIDNumber NOTIFY changed FINAL)
    // The header: the tile's glyph (empty without a current block) and
    // subject colour, the title, the subject line.
    Q_PROPERTY(QString glyph READ glyph NOTIFY changed FINAL)
    Q_PROPERTY(QString tintHex READ tintHex NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed FINAL)
    Q_PROPERTY(int blockCount READ blockCount NOTIFY changed FINAL)
    Q_PROPERTY(int position READ position NOTIFY changed FINAL)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed FINAL)
    Q_PROPERTY(QString goal READ goal NOTIFY changed FINAL)
    // "12:05", once a second; amber once a timed session runs over.
    Q_PROPERTY(QString timerText READ timerText NOTIFY tick FINAL)
    Q_PROPERTY(bool timerWarning READ timerWarning NOTIFY tick FINAL)
    // A round was asked for and waits for the concepts' figures being read.
    Q_PROPERTY(bool composing READ composing NOTIFY changed FINAL)

public:
    // Starts the preparation of the block after `current` (the program's
    // block preparer; tests record the calls).
    using PrepareAhead = std::function<void(StudyBlock* current, StudySession* session, ModelContext* store)>;

    explicit SessionRunnerModel(QObject* parent = nullptr);
    ~SessionRunnerModel() override;

    void setPrepareAhead(PrepareAhead prepare) { m_prepareAhead = std::move(prepare); }

    StudySession* session() const { return m_session; }
    double sessionIDNumber() const;
    StudyBlock* currentBlock() const;
    StudyBlock* nextBlock(const StudyBlock* after) const;
    double currentBlockIDNumber() const;
    double nextBlockIDNumber() const;
    // The concepts of a block: its own, else the session's first three.
    QList<Concept*> blockConcepts(const StudyBlock& block) const;
    // The subject of the session's first concept.
    Subject* sessionSubject() const;
    Subject* headerSubject() const;

    QString mode() const;
    bool paused() const { return m_paused; }
    bool reportShown() const;
    QString glyph() const;
    QString tintHex() const;
    QString title() const;
    QString subtitle() const;
    int blockCount() const;
    int position() const;
    QString progressText() const;
    QString goal() const;
    QString timerText() const;
    bool timerWarning() const;
    // Seconds of study so far, pauses left out.
    qint64 elapsedSeconds() const;
    bool composing() const { return m_roundPending; }

    // "Quiz · Vectors": the block type's label and what the block is about.
    static QString blockTitle(const StudyBlock& block, const QList<Concept*>& concepts);

    // Marks the block done (or skipped); a timed session with no block left
    // ends and shows its report. A block already finished stays as it is.
    Q_INVOKABLE void finishBlock(double blockID, bool done);
    // Skips the current block. Over work the student has not handed in
    // (`unsentWork`) the first press only says so; the next one skips.
    Q_INVOKABLE void skip(bool unsentWork = false);
    Q_INVOKABLE void togglePause();
    // "End session" in the header: the report, the end kept when there is one.
    Q_INVOKABLE void endSession();
    // "End session" on the "Round done" card: the report, ending now.
    Q_INVOKABLE void endAfterRound();
    // The report's "Keep going": on without a time limit, with a new round.
    Q_INVOKABLE void keepGoing();
    // The report's "Back to Today": the session ends and leaves the window;
    // the block that was open ("active") is closed as skipped.
    Q_INVOKABLE void closeReport();
    // Appends the next round of blocks (once the figures of the session's
    // concepts, read in the background, are there).
    Q_INVOKABLE void composeNextRound();
    // The runner leaves the screen: the course notes and the language follow-up end.
    Q_INVOKABLE void leave();

signals:
    void changed();
    void pausedChanged();
    void tick();

protected:
    void start() override;

private:
    void refresh();
    void save();
    void followSubjectLanguage();
    void setLanguageOverride(const std::optional<QString>& code);
    void composeRoundNow();

    StudySession* m_session = nullptr;
    bool m_paused = false;
    std::optional<QDateTime> m_pausedAt;
    double m_pausedTotal = 0;   // seconds
    bool m_showReport = false;
    bool m_left = false;
    bool m_languageApplied = false;
    qint64 m_preparedFor = -1;  // the current block the look-ahead last ran for
    PrepareAhead m_prepareAhead;
    QTimer m_timer;
    PoolReader* m_pool = nullptr;
    bool m_roundPending = false;
    qint64 m_skipWarnedFor = 0;  // the block whose unsent work the student was told about
};
