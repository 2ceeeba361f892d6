#pragma once
// The Study profiles section: the profiles offered (oldest first, under
// their display names), the one looked at (starting at "Weekly" whichever is
// in use), "Use this one", and the editor of every field of the profile
// looked at. Every edit goes straight into the stored profile.
#include "shell/screen_model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class StudyProfile;

// The fields of one profile as the editor's controls show and write them.
// Steppers and sliders stay within their ranges; a stored value outside a
// control's options leaves the control unmarked until one is picked.
class ProfileEditorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the profiles section")
    Q_PROPERTY(QString profileName READ profileName CONSTANT FINAL)
    Q_PROPERTY(QString learningOrder READ learningOrder WRITE setLearningOrder NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList learningOrderOptions READ learningOrderOptions CONSTANT FINAL)
    Q_PROPERTY(QString visuals READ visuals WRITE setVisuals NOTIFY changed FINAL)
    // The favourite blocks that are block types, as the chips mark them.
    Q_PROPERTY(QStringList favourites READ favourites NOTIFY changed FINAL)
    Q_PROPERTY(QString depth READ depth WRITE setDepth NOTIFY changed FINAL)
    Q_PROPERTY(QString tone READ tone WRITE setTone NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList toneOptions READ toneOptions CONSTANT FINAL)
    Q_PROPERTY(bool useExamples READ useExamples WRITE setUseExamples NOTIFY changed FINAL)
    Q_PROPERTY(bool useAnalogies READ useAnalogies WRITE setUseAnalogies NOTIFY changed FINAL)
    Q_PROPERTY(bool useMnemonics READ useMnemonics WRITE setUseMnemonics NOTIFY changed FINAL)
    Q_PROPERTY(QString strictness READ strictness WRITE setStrictness NOTIFY changed FINAL)
    Q_PROPERTY(QString hints READ hints WRITE setHints NOTIFY changed FINAL)
    Q_PROPERTY(int focusMinutes READ focusMinutes WRITE setFocusMinutes NOTIFY changed FINAL)
    Q_PROPERTY(int breakMinutes READ breakMinutes WRITE setBreakMinutes NOTIFY changed FINAL)
    Q_PROPERTY(int maxNewCardsPerDay READ maxNewCardsPerDay WRITE setMaxNewCardsPerDay NOTIFY changed FINAL)
    Q_PROPERTY(double desiredRetention READ desiredRetention WRITE setDesiredRetention NOTIFY changed FINAL)
    Q_PROPERTY(double voiceTolerance READ voiceTolerance WRITE setVoiceTolerance NOTIFY changed FINAL)
    Q_PROPERTY(QString focusText READ focusText NOTIFY changed FINAL)
    Q_PROPERTY(QString breakText READ breakText NOTIFY changed FINAL)
    Q_PROPERTY(QString newCardsText READ newCardsText NOTIFY changed FINAL)
    Q_PROPERTY(QString retentionText READ retentionText NOTIFY changed FINAL)
    Q_PROPERTY(QString voiceText READ voiceText NOTIFY changed FINAL)
public:
    struct Range {
        double from;
        double to;
        double step;
    };
    static constexpr Range kFocus{10, 90, 5};
    static constexpr Range kBreak{2, 30, 1};
    static constexpr Range kNewCards{0, 200, 5};
    static constexpr Range kRetention{0.7, 0.97, 0};
    static constexpr Range kVoice{0, 1, 0};

    ProfileEditorModel(ScreenContext* context, StudyProfile* profile, QObject* parent = nullptr);

    StudyProfile* profile() const;
    QString profileName() const { return m_name; }

    QString learningOrder() const;
    void setLearningOrder(const QString& raw);
    static QVariantList learningOrderOptions();
    QString visuals() const;
    void setVisuals(const QString& visuals);
    QStringList favourites() const;
    // Stores the chips' selection: the block types it holds in declaration order.
    Q_INVOKABLE void setFavourites(const QStringList& selection);
    QString depth() const;
    void setDepth(const QString& raw);
    QString tone() const;
    void setTone(const QString& raw);
    static QVariantList toneOptions();
    bool useExamples() const;
    void setUseExamples(bool on);
    bool useAnalogies() const;
    void setUseAnalogies(bool on);
    bool useMnemonics() const;
    void setUseMnemonics(bool on);
    QString strictness() const;
    void setStrictness(const QString& raw);
    QString hints() const;
    void setHints(const QString& hints);
    int focusMinutes() const;
    void setFocusMinutes(int minutes);
    int breakMinutes() const;
    void setBreakMinutes(int minutes);
    int maxNewCardsPerDay() const;
    void setMaxNewCardsPerDay(int cards);
    double desiredRetention() const;
    void setDesiredRetention(double retention);
    double voiceTolerance() const;
    void setVoiceTolerance(double tolerance);

    QString focusText() const;
    QString breakText() const;
    QString newCardsText() const;
    QString retentionText() const { return percentText(desiredRetention()); }
    QString voiceText() const { return percentText(voiceTolerance()); }
    // A share as a whole percentage, cut toward zero: 0.57 is "56%" (its
    // double lies just below 0.57).
    static QString percentText(double share);
    // The stored favourites as the chips read them: the block types among
    // them, once each, in stored order.
    static QStringList readFavourites(const QStringList& stored);
    // What a selection is stored as: every block type it holds, in declaration order.
    static QStringList storedFavourites(const QStringList& selection);

signals:
    void changed();

private:
    // Applies `change` to the profile; saves at once unless `later`.
    void write(const std::function<void(StudyProfile&)>& change, bool later = false);

    QPointer<ScreenContext> m_context;
    QString m_name;
    qint64 m_id = 0;
};

class ProfilesSettingsModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    // One option per profile, oldest first: { value: name, label: display name }.
    Q_PROPERTY(QVariantList options READ options NOTIFY profilesChanged FINAL)
    Q_PROPERTY(QString selected READ selected WRITE setSelected NOTIFY selectedChanged FINAL)
    Q_PROPERTY(QString blurb READ blurb NOTIFY selectedChanged FINAL)
    Q_PROPERTY(bool hasSettings READ hasSettings NOTIFY profilesChanged FINAL)
    // The profile looked at is the one in use.
    Q_PROPERTY(bool inUse READ inUse NOTIFY profilesChanged FINAL)
    // The editor of the profile looked at; null when there is no such profile.
    Q_PROPERTY(ProfileEditorModel* editor READ editor NOTIFY selectedChanged FINAL)
public:
    explicit ProfilesSettingsModel(QObject* parent = nullptr) : ScreenModel(parent) {}

    QVariantList options() const;
    QString selected() const { return m_selected; }
    void setSelected(const QString& name);
    QString blurb() const;
    bool hasSettings() const;
    bool inUse() const;
    ProfileEditorModel* editor() const { return m_editor; }

    // Makes the profile looked at the one in use.
    Q_INVOKABLE void useProfile();

signals:
    void profilesChanged();
    void selectedChanged();

protected:
    void start() override;

private:
    StudyProfile* selectedProfile() const;
    void rebuildEditor();

    QString m_selected = QStringLiteral("Weekly");
    ProfileEditorModel* m_editor = nullptr;
};
