#pragma once
// The Data section: where the student's data lives, the local-only switch
// for reading material, a full backup of every subject into a chosen folder,
// clearing the saved AI answers, and opening the data folder.
//
// A backup writes one subject file per subject (the personal form, with the
// student's own notes, grades and priorities) directly into the folder,
// named after the subject; two subjects whose names give the same file name
// get distinct ones. The files are written off the window's thread, one
// after another, with progress and a way to stop; the toast counts the files
// actually written and names a subject that could not be written.
#include "exchange/subject_file.h"
#include "screens/settings/settings_values.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>

class Subject;

class DataSettingsModel : public SettingsValues {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString dataFolder READ dataFolder CONSTANT FINAL)
    Q_PROPERTY(bool backingUp READ backingUp NOTIFY backupChanged FINAL)
    // "Backing up 2 of 5…" while a backup runs.
    Q_PROPERTY(QString backupProgress READ backupProgress NOTIFY backupChanged FINAL)
public:
    struct BackupFile {
        QString subjectName;
        QString fileName;
        SubjectFile::SubjectDTO dto;
    };
    struct BackupResult {
        int written = 0;
        QStringList failures; // "<subject>: <reason>"
        bool stopped = false;
    };

    explicit DataSettingsModel(QObject* parent = nullptr) : SettingsValues(parent) {}
    ~DataSettingsModel() override;

    // The folder the program keeps its store and material in.
    static QString dataFolder();
    bool backingUp() const { return m_backingUp; }
    QString backupProgress() const { return m_progress; }

    // The file names of a backup of subjects with these names, in order:
    // each subject's file name, with " (2)", " (3)" … added to a name an
    // earlier subject's file has (letter case aside).
    static QStringList backupFileNames(const QStringList& subjectNames);
    // The files of a backup of `subjects`, in their order.
    static QList<BackupFile> planBackup(const QList<Subject*>& subjects);
    // Writes one file into `folder`, replacing one of that name; throws the
    // encoder's or the file system's error.
    static void writeBackupFile(const QString& folder, const BackupFile& file);
    // The toast after a backup.
    static QString backupToast(const BackupResult& result);

    // Asks for a folder ("Export here"), then backs up into it.
    Q_INVOKABLE void backUpWithDialog();
    // Backs up every subject into `folder` (a local folder URL).
    Q_INVOKABLE void backUpTo(const QUrl& folder);
    Q_INVOKABLE void stopBackup();
    // Deletes every saved AI answer; says so, or why not.
    Q_INVOKABLE void clearCache();
    // Shows the data folder in the file manager.
    Q_INVOKABLE void showDataFolder();

signals:
    void backupChanged();
    // A backup ended (tests wait for it).
    void backupFinished(int written);

private:
    QCoro::Task<void> runBackup(QString folder, QList<BackupFile> files);
    void setProgress(const QString& progress);

    bool m_backingUp = false;
    QString m_progress;
    std::shared_ptr<std::atomic_bool> m_stop;
};
