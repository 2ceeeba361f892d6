#pragma once
// The session setup sheet: which study profile, how long, an optional goal,
// which subjects, which of their concepts (the scope), the student's energy
// and the block types, with the summary line of the footer. It opens on the
// presets it was given (a subject, and concepts from "Quiz me" or "Study
// this topic"); Start builds and saves the session and puts it on screen,
// Cancel changes nothing. Every choice lives here until Start.
#include "shell/screen_model.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class PoolReader;

class SessionSetupModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    // { value, label } pairs for the pickers.
    Q_PROPERTY(QVariantList profileOptions READ profileOptions NOTIFY listsChanged FINAL)
    Q_PROPERTY(QVariantList durationOptions READ durationOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList scopeOptions READ scopeOptions NOTIFY listsChanged FINAL)
    Q_PROPERTY(QVariantList energyOptions READ energyOptions CONSTANT FINAL)
    // The subjects that are not archived, oldest first:
    // { id, name, countText, picked }.
    Q_PROPERTY(QVariantList subjects READ subjects NOTIFY subjectsChanged FINAL)

    Q_PROPERTY(QString profileName READ profileName WRITE setProfileName NOTIFY choicesChanged FINAL)
    // The chosen profile's description; "" for none.
    Q_PROPERTY(QString profileHint READ profileHint NOTIFY choicesChanged FINAL)
    Q_PROPERTY(int minutes READ minutes WRITE setMinutes NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QString goal READ goal WRITE setGoal NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QString scope READ scope WRITE setScope NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QString energy READ energy WRITE setEnergy NOTIFY choicesChanged FINAL)
    // Block types as raw values; empty: the profile's favourites.
    Q_PROPERTY(QStringList modes READ modes WRITE setModes NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QString summaryLine READ summaryLine NOTIFY choicesChanged FINAL)
    Q_PROPERTY(bool canStart READ canStart NOTIFY subjectsChanged FINAL)
    // Start was pressed and waits for the concepts' figures being read.
    Q_PROPERTY(bool starting READ starting NOTIFY startingChanged FINAL)

public:
    explicit SessionSetupModel(QObject* parent = nullptr);

    QVariantList profileOptions() const;
    QVariantList durationOptions() const;
    QVariantList scopeOptions() const;
    QVariantList energyOptions() const;
    QVariantList subjects() const;

    QString profileName() const { return m_profileName; }
    void setProfileName(const QString& name);
    QString profileHint() const;
    int minutes() const { return m_minutes; }
    void setMinutes(int minutes);
    QString goal() const { return m_goal; }
    void setGoal(const QString& goal);
    QString scope() const { return m_scope; }
    void setScope(const QString& scope);
    QString energy() const { return m_energy; }
    void setEnergy(const QString& energy);
    QStringList modes() const { return m_modes; }
    void setModes(const QStringList& modes);
    QString summaryLine() const;
    bool canStart() const { return !m_picked.isEmpty() && !m_starting; }
    bool starting() const { return m_starting; }
    QStringList presetConceptIDs() const { return m_presetIDs; }

    Q_INVOKABLE void setPicked(double subjectID, bool picked);
    // Builds, saves and opens the session, and closes the sheet; false (and
    // nothing made) while no subject is ticked. A failed save is shown and
    // kept for the next one; the session starts all the same. While the
    // figures of the subjects' concepts are still being read (they are read
    // in the background from the moment the sheet opens) it starts once they
    // are there.
    Q_INVOKABLE bool startSession();
    // Closes the sheet; nothing is written.
    Q_INVOKABLE void cancel();

signals:
    void listsChanged();
    void subjectsChanged();
    void choicesChanged();
    void startingChanged();

protected:
    void start() override;

private:
    void applyDefaults();
    void startNow();
    void countConcepts();

    QString m_profileName;
    int m_minutes = 0;
    QString m_goal;
    QSet<qint64> m_picked;
    QString m_scope = QStringLiteral("urgent");
    QString m_energy = QStringLiteral("normal");
    QStringList m_modes;
    QStringList m_presetIDs;
    bool m_starting = false;
    PoolReader* m_pool = nullptr;
    // Each open subject's number of concepts, from the pool's rows (none
    // until they have been read).
    QHash<qint64, qsizetype> m_conceptCounts;
};
