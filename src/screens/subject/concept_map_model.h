#pragma once
// The concept map card of a subject page: the subject's topics with their
// mastery, exam weight and priority, the open topics with their concepts as
// chips, editing the map by hand (topics and concepts added, topics renamed,
// re-prioritised and deleted), and building the map from the subject's files
// as a job with progress and cancel.
#include "model/job.h"
#include "model/record_list_model.h"
#include "shell/screen_model.h"

#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

class Material;
class Subject;
class Topic;

// The topics of one subject in their order, with their figures.
class MapTopics : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the concept map's model")
public:
    // The mastery's text is percentText(mastery): the figure is read once a row.
    enum Role { ConceptCountRole = kFirstExtraRole, MasteryRole, WeightTextRole, PriorityLabelRole, MustKnowRole };
    MapTopics(ModelContext* store, qint64 subjectID, QObject* parent = nullptr);

protected:
    QHash<int, QByteArray> extraRoleNames() const override;
    QVariant extraData(const Record& record, int role) const override;
    QStringList dependencies() const override {
        return {QStringLiteral("Concept"), QStringLiteral("Flashcard")};
    }
};

// The concepts of one topic in their order, as chips: the first chip's card
// count reads "3 cards", the others the bare number.
class TopicChips : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the concept map's model")
public:
    enum Role { CountTextRole = kFirstExtraRole };
    TopicChips(ModelContext* store, qint64 topicID, QObject* parent = nullptr);

protected:
    QHash<int, QByteArray> extraRoleNames() const override;
    QVariant extraData(const Record& record, int role) const override;
    QStringList dependencies() const override { return {QStringLiteral("Flashcard"), QStringLiteral("Topic")}; }

private:
    qint64 m_topicID;
};

class ConceptMapModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double subjectID READ subjectIDNumber WRITE setSubjectIDNumber NOTIFY subjectChanged FINAL)
    Q_PROPERTY(MapTopics* topics READ topics NOTIFY subjectChanged FINAL)
    // "%1 topics · %2 concepts".
    Q_PROPERTY(QString countsText READ countsText NOTIFY countsChanged FINAL)
    Q_PROPERTY(bool hasMaterials READ hasMaterials NOTIFY countsChanged FINAL)
    // The "Add concept" menu's topics: [{ id, name }] in map order.
    Q_PROPERTY(QVariantList topicChoices READ topicChoices NOTIFY countsChanged FINAL)
    // The ids of the open topics.
    Q_PROPERTY(QVariantList expandedIDs READ expandedIDs NOTIFY expandedChanged FINAL)
    // A map build is running: its progress line, and whether "Rebuild map" can start one.
    Q_PROPERTY(bool mapping READ mapping NOTIFY mappingChanged FINAL)
    Q_PROPERTY(QString progressText READ progressText NOTIFY mappingChanged FINAL)
    Q_PROPERTY(bool canRebuild READ canRebuild NOTIFY canRebuildChanged FINAL)
    // The topic whose rename dialog is open (0: none) and the name proposed in it.
    Q_PROPERTY(double renamingID READ renamingIDNumber NOTIFY renamingChanged FINAL)
    Q_PROPERTY(QString renameText READ renameText NOTIFY renamingChanged FINAL)
public:
    explicit ConceptMapModel(QObject* parent = nullptr);

    double subjectIDNumber() const { return double(m_subjectID); }
    void setSubjectIDNumber(double id);
    Subject* subject() const;
    MapTopics* topics() const { return m_topics; }
    QString countsText() const;
    bool hasMaterials() const;
    QVariantList topicChoices() const;
    QVariantList expandedIDs() const;
    bool mapping() const { return m_job && m_job->isRunning(); }
    QString progressText() const;
    bool canRebuild() const { return !mapping() && hasMaterials(); }
    double renamingIDNumber() const { return double(m_renamingID); }
    QString renameText() const { return m_renameText; }
    Job* job() const { return m_job; }

    // The files a rebuild reads: those extracted since they were last mapped,
    // else every file already mapped, else none.
    static QList<Material*> materialsToMap(const Subject& subject);
    // The progress line of part `part` of `total` (before the first: "Building the map…").
    static QString progressLine(int part, int total);
    // A share as a whole percentage, halves away from zero: "57%".
    Q_INVOKABLE static QString percentText(double share);

    // Builds the map from materialsToMap(); quiet when there is nothing to read.
    Q_INVOKABLE void rebuild();
    Q_INVOKABLE void cancelRebuild();

    Q_INVOKABLE void toggleExpanded(qint64 topicID);
    Q_INVOKABLE bool isExpanded(qint64 topicID) const { return m_expanded.contains(topicID); }
    // The chips of a topic (made once per topic, kept while the card lives).
    Q_INVOKABLE TopicChips* chipsOf(qint64 topicID);

    // "New topic", opened and offered for renaming; returns its id.
    Q_INVOKABLE qint64 newTopic();
    // "New concept" at the end of the topic, opened in the concept sheet; returns its id.
    Q_INVOKABLE qint64 newConcept(qint64 topicID);
    Q_INVOKABLE void startRename(qint64 topicID);
    // Stores the name exactly as typed (an empty name included).
    Q_INVOKABLE void saveRename(const QString& name);
    Q_INVOKABLE void cancelRename();
    Q_INVOKABLE void setTopicPriority(qint64 topicID, const QString& priorityRaw);
    // Deletes the topic with its concepts and their cards, without asking.
    Q_INVOKABLE void deleteTopic(qint64 topicID);
    // Opens the session setup on the topic's concepts, in their stored order.
    Q_INVOKABLE void studyTopic(qint64 topicID);
    Q_INVOKABLE void openConcept(qint64 conceptID);

signals:
    void subjectChanged();
    void countsChanged();
    void expandedChanged();
    void mappingChanged();
    void canRebuildChanged();
    void renamingChanged();

protected:
    void start() override;

private:
    void reload();
    Topic* topicByID(qint64 topicID) const;
    void mapFinished();

    qint64 m_subjectID = 0;
    MapTopics* m_topics = nullptr;
    QSet<qint64> m_expanded;
    QHash<qint64, TopicChips*> m_chips;
    QPointer<Job> m_job;
    qint64 m_renamingID = 0;
    QString m_renameText;
};
