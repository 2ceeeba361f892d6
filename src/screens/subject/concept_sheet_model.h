#pragma once
// The concept sheet: one concept of a study map, edited in place (name,
// priority, key points, corrections, notes, flashcards), with the AI actions
// on it (explain, explain differently, worked problem, compare) run as jobs,
// and "Quiz me", which opens the session setup on this concept alone.
//
// What the AI wrote last stays on screen while a new action runs; a failure
// leaves it there and shows "⚠︎ " and the reason in the error line.
#include "model/job.h"
#include "model/record_list_model.h"
#include "shell/screen_model.h"

#include <QPointer>
#include <QVariantList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class Concept;

// The flashcards of one concept in the relationship's order, with their due text.
class ConceptCards : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the concept sheet's model")
public:
    enum Role { DueTextRole = kFirstExtraRole };
    ConceptCards(ModelContext* store, qint64 conceptID, QObject* parent = nullptr);
    // "new" for a card never reviewed, else "due " and its due date relative to `now`.
    static QString dueText(qint64 reps, const QDateTime& due, const QDateTime& now);

protected:
    QHash<int, QByteArray> extraRoleNames() const override { return {{DueTextRole, "dueText"}}; }
    QVariant extraData(const Record& record, int role) const override;
};

class ConceptSheetModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double conceptID READ conceptIDNumber WRITE setConceptIDNumber NOTIFY conceptChanged FINAL)
    Q_PROPERTY(bool exists READ exists NOTIFY conceptChanged FINAL)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY conceptChanged FINAL)
    Q_PROPERTY(QString contextLine READ contextLine NOTIFY conceptChanged FINAL)
    Q_PROPERTY(QString priority READ priority WRITE setPriority NOTIFY conceptChanged FINAL)
    Q_PROPERTY(QStringList keyPoints READ keyPoints NOTIFY conceptChanged FINAL)
    Q_PROPERTY(QString sourceLine READ sourceLine NOTIFY conceptChanged FINAL)
    Q_PROPERTY(QStringList corrections READ corrections NOTIFY conceptChanged FINAL)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY conceptChanged FINAL)
    Q_PROPERTY(ConceptCards* cards READ cards NOTIFY conceptChanged FINAL)
    Q_PROPERTY(QString cardsTitle READ cardsTitle NOTIFY cardsTitleChanged FINAL)
    // [{ id, name }]: the subject's other concepts, topic by topic.
    Q_PROPERTY(QVariantList compareCandidates READ compareCandidates NOTIFY conceptChanged FINAL)
    // The text in the output panel: the last AI result of this showing, else the stored explanation.
    Q_PROPERTY(QString shownText READ shownText NOTIFY outputChanged FINAL)
    // "⚠︎ " and the reason of the last failed action (empty: none).
    Q_PROPERTY(QString errorLine READ errorLine NOTIFY outputChanged FINAL)
    // While an action runs: "Working…", or "Comparing with <name>…".
    Q_PROPERTY(QString workingText READ workingText NOTIFY outputChanged FINAL)
    Q_PROPERTY(bool working READ working NOTIFY outputChanged FINAL)
public:
    explicit ConceptSheetModel(QObject* parent = nullptr);

    double conceptIDNumber() const { return double(m_conceptID); }
    void setConceptIDNumber(double id);
    Concept* concept_() const;
    bool exists() const { return concept_() != nullptr; }
    QString name() const;
    void setName(const QString& name);
    QString contextLine() const;
    QString priority() const;
    void setPriority(const QString& raw);
    QStringList keyPoints() const;
    QString sourceLine() const;
    QStringList corrections() const;
    QString notes() const;
    void setNotes(const QString& notes);
    ConceptCards* cards() const { return m_cards; }
    QString cardsTitle() const;
    QVariantList compareCandidates() const;
    QString shownText() const;
    QString errorLine() const { return m_error; }
    QString workingText() const;
    bool working() const { return !m_jobs.isEmpty(); }

    // The key point at `row`: empty outside the list; a write there changes nothing.
    Q_INVOKABLE QString keyPointText(int row) const;
    Q_INVOKABLE void setKeyPointText(int row, const QString& text);
    // Appends the point as typed; false (nothing added) for an empty text.
    Q_INVOKABLE bool addKeyPoint(const QString& text);
    // Removes the key point at `row`; a row no longer in the list does nothing.
    Q_INVOKABLE void removeKeyPoint(int row);
    // Stores the correction, clears the stored explanation and rates down the
    // calls that wrote this concept's explanation and map entry.
    Q_INVOKABLE bool reportWrongInformation(const QString& text);
    // Removes every correction equal to `text`.
    Q_INVOKABLE void removeCorrection(const QString& text);
    Q_INVOKABLE void addCard();
    Q_INVOKABLE void deleteCard(qint64 cardID);
    Q_INVOKABLE void setCardText(qint64 cardID, bool front, const QString& text);

    Q_INVOKABLE void explain() { runExplain(false); }
    Q_INVOKABLE void explainDifferently() { runExplain(true); }
    Q_INVOKABLE void workedProblem();
    Q_INVOKABLE void compareWith(qint64 otherID);
    // Opens the session setup on this concept alone and closes the sheet.
    Q_INVOKABLE void quizMe();
    // Saves and closes the sheet.
    Q_INVOKABLE void close();

signals:
    void conceptChanged();
    void cardsTitleChanged();
    void outputChanged();

protected:
    void start() override;

private:
    void reload();
    void runAI(Job* job, const QString& mode);
    void runExplain(bool differently);
    void save();

    qint64 m_conceptID = 0;
    ConceptCards* m_cards = nullptr;
    QString m_output;
    QString m_error;
    QString m_compareName;
    // The compare candidates, worked out once for each change of the concept:
    // QML reads the whole list again for every row it looks at.
    mutable std::optional<QVariantList> m_candidates;
    QString m_lastMode;
    QList<QPointer<Job>> m_jobs;
};
