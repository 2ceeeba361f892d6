#pragma once
// The first-run flow: seven steps from the welcome to the review of the
// first subject. The model holds the answers of every step while the flow is
// shown; only the step (and the subject a setup run is working on) outlive a
// relaunch, in the user defaults. Leaving the connect step and "Set it up"
// write the answers into the study profiles; "Set it up" starts the setup
// run (import, course setup, map) that ends on the review.
#include "materials/material_folder.h"
#include "screens/onboarding/onboarding_footer.h"
#include "screens/onboarding/profile_answers.h"
#include "shell/screen_model.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <memory>

class Job;
class JobControl;
class Subject;

class OnboardingModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    // ---- the frame ----
    Q_PROPERTY(int step READ step NOTIFY stepChanged FINAL)
    Q_PROPERTY(int lastStep READ lastStep CONSTANT FINAL)
    Q_PROPERTY(QString counter READ counter NOTIFY stepChanged FINAL)
    Q_PROPERTY(bool backShown READ backShown NOTIFY footerChanged FINAL)
    Q_PROPERTY(bool skipShown READ skipShown NOTIFY footerChanged FINAL)
    Q_PROPERTY(QString firstSessionLine READ firstSessionLine NOTIFY footerChanged FINAL)
    Q_PROPERTY(QString primaryTitle READ primaryTitle NOTIFY footerChanged FINAL)
    Q_PROPERTY(bool primaryEnabled READ primaryEnabled NOTIFY footerChanged FINAL)
    // ---- the study questions ----
    Q_PROPERTY(QString studyLanguage READ studyLanguage WRITE setStudyLanguage NOTIFY answersChanged FINAL)
    Q_PROPERTY(QString order READ order WRITE setOrder NOTIFY answersChanged FINAL)
    Q_PROPERTY(QStringList favourites READ favourites NOTIFY answersChanged FINAL)
    Q_PROPERTY(QStringList extras READ extras NOTIFY answersChanged FINAL)
    Q_PROPERTY(QString depth READ depth WRITE setDepth NOTIFY answersChanged FINAL)
    Q_PROPERTY(QString tone READ tone WRITE setTone NOTIFY answersChanged FINAL)
    Q_PROPERTY(QString rhythm READ rhythm WRITE setRhythm NOTIFY answersChanged FINAL)
    Q_PROPERTY(QString strictness READ strictness WRITE setStrictness NOTIFY answersChanged FINAL)
    Q_PROPERTY(QVariantList learningOrderOptions READ learningOrderOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList favouriteOptions READ favouriteOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList extrasOptions READ extrasOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList depthOptions READ depthOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList toneOptions READ toneOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList rhythmOptions READ rhythmOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList strictnessOptions READ strictnessOptions CONSTANT FINAL)
    // ---- connect an AI ----
    // Maps with id, name, ready, detail, action (localized, or "") and command.
    Q_PROPERTY(QVariantList providerRows READ providerRows NOTIFY providersChanged FINAL)
    Q_PROPERTY(bool aiReady READ aiReady NOTIFY providersChanged FINAL)
    // ---- the first subject ----
    Q_PROPERTY(QString subjectName READ subjectName WRITE setSubjectName NOTIFY subjectAnswersChanged FINAL)
    Q_PROPERTY(bool knowsDate READ knowsDate WRITE setKnowsDate NOTIFY subjectAnswersChanged FINAL)
    Q_PROPERTY(QDateTime examDate READ examDate WRITE setExamDate NOTIFY subjectAnswersChanged FINAL)
    Q_PROPERTY(QString examDateLabel READ examDateLabel NOTIFY subjectAnswersChanged FINAL)
    Q_PROPERTY(QString pasted READ pasted WRITE setPasted NOTIFY subjectAnswersChanged FINAL)
    Q_PROPERTY(QStringList itemNames READ itemNames NOTIFY filesChanged FINAL)
    Q_PROPERTY(int fileCount READ fileCount NOTIFY filesChanged FINAL)
    Q_PROPERTY(QString fileCountText READ fileCountText NOTIFY filesChanged FINAL)
    Q_PROPERTY(QStringList kindTags READ kindTags NOTIFY filesChanged FINAL)
    // ---- the setup run ----
    Q_PROPERTY(int phase READ phase NOTIFY setupChanged FINAL)
    Q_PROPERTY(QString detail READ detail NOTIFY setupChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY setupChanged FINAL)
    Q_PROPERTY(QString setupTitle READ setupTitle NOTIFY setupChanged FINAL)
    Q_PROPERTY(QString routerLine READ routerLine NOTIFY routerLineChanged FINAL)
    Q_PROPERTY(double subjectID READ subjectIDNumber NOTIFY setupChanged FINAL)
    Q_PROPERTY(QString reviewFolderName READ reviewFolder NOTIFY filesChanged FINAL)

public:
    explicit OnboardingModel(QObject* parent = nullptr);
    ~OnboardingModel() override;

    // User-defaults keys.
    static constexpr const char* kStepKey = "onboarding.step";
    // The subject a setup run is working on, so a relaunch goes on with it.
    static constexpr const char* kSubjectKey = "onboarding.subject";

    // Test seams, set before the model starts: the user defaults (the
    // application's own by default), the terminal and the pause at the end of
    // the setup run.
    void setUserDefaults(std::unique_ptr<QSettings> settings);
    void setTerminal(std::function<void(const QString&)> terminal) { m_terminal = std::move(terminal); }
    void setFinalPause(std::chrono::milliseconds pause) { m_finalPause = pause; }

    int step() const { return m_step; }
    int lastStep() const { return OnboardingFooter::kLastStep; }
    QString counter() const;
    OnboardingFooter::Footer footer() const;
    bool backShown() const { return footer().back; }
    bool skipShown() const { return footer().skip; }
    QString firstSessionLine() const;
    QString primaryTitle() const;
    bool primaryEnabled() const { return footer().enabled; }

    // The footer's buttons.
    Q_INVOKABLE void primary();
    Q_INVOKABLE void back();
    Q_INVOKABLE void skip();

    const ProfileAnswers& answers() const { return m_answers; }
    QString studyLanguage() const { return m_answers.studyLanguage; }
    void setStudyLanguage(const QString& code);
    QString order() const;
    void setOrder(const QString& raw);
    QStringList favourites() const;
    QStringList extras() const;
    Q_INVOKABLE void toggleFavourite(const QString& raw);
    Q_INVOKABLE void toggleExtra(const QString& value);
    QString depth() const;
    void setDepth(const QString& raw);
    QString tone() const;
    void setTone(const QString& raw);
    QString rhythm() const { return m_answers.rhythm; }
    void setRhythm(const QString& rhythm);
    QString strictness() const;
    void setStrictness(const QString& raw);
    QVariantList learningOrderOptions() const;
    QVariantList favouriteOptions() const;
    QVariantList extrasOptions() const;
    QVariantList depthOptions() const;
    QVariantList toneOptions() const;
    QVariantList rhythmOptions() const;
    QVariantList strictnessOptions() const;
    // Writes the answers into the profiles and the settings and saves; false
    // (shown and logged) when the save fails.
    bool applyProfileAnswers();

    QVariantList providerRows() const;
    bool aiReady() const;
    Q_INVOKABLE void checkAgain();
    // Switches the provider on (saving the list) and runs the command in a
    // terminal; a failure to start the terminal is shown.
    Q_INVOKABLE void runInTerminal(const QString& command, const QString& providerID);

    QString subjectName() const { return m_subjectName; }
    void setSubjectName(const QString& name);
    bool knowsDate() const { return m_knowsDate; }
    void setKnowsDate(bool knows);
    QDateTime examDate() const { return m_examDate; }
    void setExamDate(const QDateTime& date);
    QString examDateLabel() const;
    Q_INVOKABLE void moveExamDate(int days);
    QString pasted() const { return m_pasted; }
    void setPasted(const QString& text);
    bool canSetUp() const;
    // Accepts dropped or chosen files and folders (each once) and finds the
    // files in them off the interface thread.
    Q_INVOKABLE void addDroppedUrls(const QList<QUrl>& urls);
    // The file chooser (a FileChooser::Kind: files and folders, files, or a
    // folder); what is chosen is accepted as a drop is.
    Q_INVOKABLE void chooseFiles(int kind);
    Q_INVOKABLE void clearFiles();
    const QList<QUrl>& urls() const { return m_urls; }
    const QList<FileEntry>& files() const { return m_files; }
    QStringList itemNames() const;
    int fileCount() const { return int(m_files.size()); }
    QString fileCountText() const;
    QStringList kindTags() const { return m_kindTags; }
    // True while the files of the accepted items are being looked for.
    bool findingFiles() const { return m_findGeneration != m_foundGeneration; }

    int phase() const { return m_phase; }
    QString detail() const { return m_detail; }
    QString error() const { return m_error; }
    QString setupTitle() const;
    QString routerLine() const;
    Subject* subject() const;
    double subjectIDNumber() const { return double(m_subjectID); }
    bool setupRunning() const;
    // Starts the setup run again after an error, going on where it stopped.
    Q_INVOKABLE void retrySetup();
    Q_INVOKABLE void skipSetup();
    // The progress texts of the setup run.
    static QString importProgressText(int number, int total, const QString& fileName);
    static QString mapProgressText(qsizetype part, qsizetype parts);

    // The review's folder: the name of the first accepted item.
    QString reviewFolder() const;

signals:
    void stepChanged();
    void footerChanged();
    void answersChanged();
    void providersChanged();
    void subjectAnswersChanged();
    void filesChanged();
    void setupChanged();
    void routerLineChanged();
    // The flow is over: onboarded is stored and the route is set.
    void finished();

protected:
    void start() override;

private:
    void setStep(int step);
    void stepShown();
    void jumpToDemoReview();
    void finishOnboarding(bool withSubject);
    void backToSubjectStep();
    void setPhase(int phase);
    void setDetail(const QString& detail);
    void setError(const QString& error);
    // `askStatuses`: the providers are asked for their status first (a
    // server started since the connect step counts).
    void startSetup(bool askStatuses = false);
    QCoro::Task<void> findFiles(QList<QUrl> urls, int generation);
    QCoro::Task<QVariant> runSetup(JobControl control, bool askStatuses);
    Subject* subjectForRun();
    void rememberSubject(qint64 id);
    void addPastedText(Subject& subject);
    void addStandInExam(Subject& subject);
    bool saveOrFail();
    bool save();

    std::unique_ptr<QSettings> m_defaults;
    std::function<void(const QString&)> m_terminal;
    std::chrono::milliseconds m_finalPause{400};
    int m_step = 0;
    bool m_settingsOpen = false;
    ProfileAnswers m_answers;
    QString m_subjectName;
    bool m_knowsDate = false;
    QDateTime m_examDate;
    QString m_pasted;
    QList<QUrl> m_urls;
    QList<FileEntry> m_files;
    QStringList m_kindTags;
    int m_findGeneration = 0;
    int m_foundGeneration = 0;
    int m_phase = 0;
    QString m_detail;
    QString m_error;
    qint64 m_subjectID = 0;
    qint64 m_pastedMaterialID = 0;
    qint64 m_standInExamID = 0;
    QPointer<Job> m_setup;
};
