/*
 * Backs up the subjects to one file each, clears the saved answers and opens the data folder. For
 * a backup, planBackup first gathers all that is to be written; the coroutine runBackup then
 * writes one file at a time on the thread pool and returns to the model between files. m_backingUp
 * keeps a second run from starting, and m_stop points to the flag that stopBackup and the
 * destructor use to end a run. A file that fails does not end it: failures are collected for the
 * closing message.
 */
#include "screens/settings/data_settings_model.h"

#include "ai/router.h"
#include "model/errors.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/private_files.h"
#include "model/subject.h"
#include "screens/settings/settings_log.h"
#include "shell/file_chooser.h"

#include <QCoroFuture>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

DataSettingsModel::~DataSettingsModel() {
    // The run holds its own share of the flag, so the flag outlives the model. A file being
    // written is still finished; after it the coroutine finds the model gone and returns.
    if (m_stop) m_stop->store(true);
}

QString DataSettingsModel::dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Tolvi Study");
}

// Gives one name per subject in the same order, which planBackup relies on when it pairs them by
// index.
QStringList DataSettingsModel::backupFileNames(const QStringList& subjectNames) {
    QStringList names;
    QSet<QString> taken;
    for (const QString& subject : subjectNames) {
        QString name = SubjectFile::fileName(subject);
        // Names are compared without regard to case, since on some file systems "Physics" and
        // "physics" are the same file. If fileName keeps the letters, "Physics", "physics",
        // "Physics" take the plain name, "(2)" and "(3)": the third finds "(2)" taken too.
        for (int n = 2; taken.contains(name.toCaseFolded()); ++n)
            name = SubjectFile::fileName(QStringLiteral("%1 (%2)").arg(subject).arg(n));
        taken.insert(name.toCaseFolded());
        names << name;
    }
    return names;
}

// The subjects are read here, before any work leaves this thread, so the workers need only these
// records and no Subject.
QList<DataSettingsModel::BackupFile> DataSettingsModel::planBackup(const QList<Subject*>& subjects) {
    QStringList subjectNames;
    for (const Subject* s : subjects) subjectNames << s->name();
    const QStringList fileNames = backupFileNames(subjectNames);
    QList<BackupFile> files;
    for (qsizetype i = 0; i < subjects.size(); ++i)
        files.append({subjects.at(i)->name(), fileNames.at(i), SubjectFile::makeDTO(*subjects.at(i), true)});
    return files;
}

// Runs on a pool thread and returns nothing: an error has to come out as an exception, which the
// worker in runBackup turns into text.
void DataSettingsModel::writeBackupFile(const QString& folder, const BackupFile& file) {
    replaceFile(QDir(folder).filePath(file.fileName), SubjectFile::encode(file.dto),
                localizedText("Couldn't write the file"), MissingFolder::fail);
}

QString DataSettingsModel::backupToast(const BackupResult& result) {
    QString text = result.stopped ? localizedText("Backup stopped after %n subjects.", result.written)
                                  : localizedText("Exported %n subjects", result.written);
    if (!result.failures.isEmpty()) {
        // Only the first failure is spelled out. With three failures more is 2, and the text ends
        // in the first one "and 2 more".
        const qsizetype more = result.failures.size() - 1;
        text += QStringLiteral(". ")
                + (more > 0 ? localizedText("Not written: %1 and %2 more").arg(result.failures.first(), QString::number(more))
                            : localizedText("Not written: %1").arg(result.failures.first()));
    }
    return text;
}

void DataSettingsModel::backUpWithDialog() {
    if (m_backingUp) return;
    FileChooser::instance()->choose({FileChooser::Folder, localizedText("Back up everything"),
                                     localizedText("Export here"), {},
                                     QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), {}},
                                    this, [this](const QList<QUrl>& urls) { backUpTo(urls.first()); });
}

void DataSettingsModel::backUpTo(const QUrl& folder) {
    // Checked again here because a backup may have started while the folder dialog was open.
    if (m_backingUp || !store()) return;
    // A dialog can return a place that has no local path, which toLocalFile could not turn into a
    // folder.
    if (!folder.isLocalFile()) {
        context()->showToast(localizedText("Choose a folder on this computer."));
        return;
    }
    // The task starts at once and runs to its first wait before this call returns, so m_backingUp
    // already blocks another run by then.
    runBackup(folder.toLocalFile(), planBackup(store()->fetch<Subject>()));
}

void DataSettingsModel::stopBackup() {
    // Outside a run there is no flag and nothing happens.
    if (m_stop) m_stop->store(true);
}

void DataSettingsModel::setProgress(const QString& progress) {
    m_progress = progress;
    emit backupChanged();
}

// Folder and files are taken by value because the coroutine goes on after its caller has returned;
// references could dangle.
QCoro::Task<void> DataSettingsModel::runBackup(QString folder, QList<BackupFile> files) {
    QPointer<DataSettingsModel> self(this);
    const auto stop = std::make_shared<std::atomic_bool>(false);
    m_stop = stop;
    m_backingUp = true;
    BackupResult result;
    for (qsizetype i = 0; i < files.size(); ++i) {
        // The flag is looked at only between files. A stop during the third of five lets that file
        // finish and then ends the run; during the last one it changes nothing, and the usual
        // message appears.
        if (stop->load()) {
            result.stopped = true;
            break;
        }
        setProgress(localizedText("Backing up %1 of %2…").arg(i + 1).arg(files.size()));
        const BackupFile file = files.at(i);
        // Encoding and writing happen on the thread pool; the outcome comes back here.
        auto future = QtConcurrent::run([folder, file]() -> QString {
            // Exceptions end here and travel on as text, with an empty string meaning success.
            try {
                writeBackupFile(folder, file);
                return {};
            } catch (const std::exception& error) {
                return userMessage(error);
            }
        });
        const QString failure = co_await future;
        // The model may have been destroyed during the wait, so this comes before any use of its
        // members.
        if (!self) co_return;
        if (failure.isEmpty()) {
            ++result.written;
        } else {
            qCWarning(lcScreensSettings) << "backing up" << file.subjectName << "failed:" << failure;
            result.failures << file.subjectName + QStringLiteral(": ") + failure;
        }
    }
    // Both members are reset before setProgress, whose signal then shows the run as over.
    m_backingUp = false;
    m_stop.reset();
    setProgress(QString());
    context()->showToast(backupToast(result));
    emit backupFinished(result.written);
}

void DataSettingsModel::clearCache() {
    AIRouter* router = context()->router();
    ModelContext* container = router ? router->container() : nullptr;
    if (container) {
        QString failure;
        // Catches a save failure reported while clearCache runs. The lambda writes to a local
        // variable by reference, so the connection must be cut before this block ends.
        const auto watch = connect(container, &ModelContext::saveFailed, this,
                                   [&failure](const QString& reason) { failure = reason; });
        router->clearCache();
        disconnect(watch);
        if (!failure.isEmpty()) {
            qCWarning(lcScreensSettings) << "clearing the answer cache failed:" << failure;
            context()->showToast(localizedText("Couldn't clear the saved answers: ") + failure);
            return;
        }
    }
    context()->showToast(localizedText("Cache cleared"));
}

void DataSettingsModel::showDataFolder() {
    const QString folder = dataFolder();
    if (!QFileInfo(folder).isDir()) {
        context()->showToast(localizedText("The data folder isn't there yet: ") + folder);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
        qCWarning(lcScreensSettings) << "the file manager did not open" << folder;
        context()->showToast(localizedText("Couldn't open the file manager on %1").arg(folder));
    }
}
