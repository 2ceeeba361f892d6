/*
 * Makes a new subject, either from the typed form or from a shared file. create() writes to the
 * store at once. startImport() chains two worker steps through runStep(), reading the file and
 * then writing it into the store file, with the second left out for a refused file or an in-memory
 * store. Import results end in finishImport(), which sets the error or opens the subject.
 * m_reading marks the step whose result still counts, so clearing it silences a late one, and
 * m_importing stays set across both steps to keep a second import out.
 */
#include "screens/subject/new_subject_model.h"

#include "exchange/subject_file.h"
#include "model/clock.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/subject.h"
#include "screens/subject/subject_log.h"
#include "screens/subject/document_files.h"
#include "shell/file_chooser.h"

#include <QCoreApplication>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

// The proposed exam is 28 days ahead: 28 times 86,400 seconds are 2,419,200.
NewSubjectModel::NewSubjectModel(QObject* parent)
    : ScreenModel(parent), m_examDate(Clock::now().addSecs(2'419'200)) {}

const QStringList& NewSubjectModel::colors() {
    static const QStringList list{QStringLiteral("#FFD23F"), QStringLiteral("#3DD68C"), QStringLiteral("#4CC9F0"),
                                  QStringLiteral("#FF6B2C"), QStringLiteral("#B57CFF"), QStringLiteral("#FF6369")};
    return list;
}

// The remainder starts the list over: with 6 subjects present the index is 0 again, with 7 it is
// 1. A negative count is raised to 0, because at() needs an index within the list.
QString NewSubjectModel::colorForCount(qsizetype existing) { return colors().at(std::max<qsizetype>(existing, 0) % colors().size()); }

void NewSubjectModel::setName(const QString& name) {
    if (name == m_name) return;
    m_name = name;
    emit changed();
}

void NewSubjectModel::setHasExam(bool on) {
    if (on == m_hasExam) return;
    m_hasExam = on;
    emit changed();
}

void NewSubjectModel::setLanguage(const QString& code) {
    if (code == m_language) return;
    m_language = code;
    emit changed();
}

// Emits even when the text stays the same. setExamDateText() and finishImport() rely on this to
// announce the date, m_importing and m_importProgress they changed just before, so an early return
// for an equal text would leave those unannounced.
void NewSubjectModel::setError(const QString& error) {
    m_error = error;
    emit changed();
}

bool NewSubjectModel::setExamDateText(const QString& text) {
    // A day that does not exist, such as 2025-02-30, is invalid too; the former date then stays.
    const QDate day = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid()) {
        setError(localizedText("Write the date as year-month-day, e.g. 2025-06-03."));
        return false;
    }
    m_examDate = QDateTime(day, m_examDate.time());
    setError({});
    return true;
}

qint64 NewSubjectModel::create() {
    if (!store() || !canCreate()) return 0;
    auto subject = std::make_unique<Subject>(m_name);
    subject->setLanguage(m_language);
    // Counted before the insert, so the first subject gets colour 0 and does not count itself.
    subject->setColorHex(colorForCount(store()->count<Subject>()));
    Subject* s = store()->insert(subject.release());
    if (m_hasExam) {
        // The title is an interface text, as when a test is added on the page.
        auto* exam = store()->insert(new Exam(localizedText("Exam"), m_examDate));
        exam->setSubject(s);
    }
    // Subject and exam are both inserted and linked by now, so one save covers them.
    context()->saveNow();
    state()->openSubject(s->persistentID());
    state()->closeSheet(ScreenSlots::newSubject);
    return s->persistentID();
}

namespace {

// Prefers the message meant for users; what() of other exceptions is read as UTF-8.
QString failureOf(const std::exception& e) {
    const auto* userFacing = dynamic_cast<const UserFacingError*>(&e);
    return userFacing ? userFacing->message() : QString::fromUtf8(e.what());
}

} // namespace

// The worker steps hold no pointer to this model, so they may outlive it; cancelling only keeps
// them from working on for nothing.
NewSubjectModel::~NewSubjectModel() { stopReading(); }

// Uses no member and no store, which is why a worker thread can run it. A std::exception becomes a
// result with a null subject and an error text, and that null is what callers test for.
NewSubjectModel::FileReading NewSubjectModel::readFile(const QString& path) {
    try {
        FileReading reading;
        reading.subject = std::make_shared<SubjectFile::SubjectDTO>(
            SubjectFile::readSubject(SubjectFile::readFile(path), &reading.notes));
        return reading;
    } catch (const std::exception& e) {
        const QString failure = failureOf(e);
        qCWarning(lcScreensSubject) << "a shared subject file was refused:" << failure;
        return {{}, {}, localizedText("This file can't be imported: ") + failure, {}};
    }
}

// Needs the store's own thread. The flags are reset first, so an import is over whichever way this
// returns, and the setError() call on each path announces it.
qint64 NewSubjectModel::finishImport(const FileReading& reading) {
    m_importing = false;
    m_importProgress = 0;
    if (!reading.subject) {
        setError(reading.error);
        return 0;
    }
    Subject* subject = nullptr;
    if (reading.imported) {
        // Written by the worker: the store takes the new rows in.
        store()->takeInStored(reading.imported->rows);
        // Looked up only after the rows were taken in, since the worker wrote them past this
        // store.
        subject = store()->byID<Subject>(reading.imported->subjectID);
    } else {
        try {
            subject = SubjectFile::importSubject(*reading.subject, *store());
        } catch (const std::exception& e) {
            const QString failure = failureOf(e);
            qCWarning(lcScreensSubject) << "importing a shared subject failed:" << failure;
            setError(localizedText("This file can't be imported: ") + failure);
            return 0;
        }
    }
    if (!subject) {
        setError(localizedText("This file can't be imported: ") + localizedText("unknown error"));
        return 0;
    }
    setError({});
    // What was cut to fit is told once the subject shows.
    if (!reading.notes.isEmpty()) state()->showToast(reading.notes.join(QLatin1Char(' ')));
    state()->openSubject(subject->persistentID());
    state()->closeSheet(ScreenSlots::newSubject);
    return subject->persistentID();
}

// Refused during a running startImport(), whose flags finishImport() would otherwise reset.
qint64 NewSubjectModel::importFile(const QUrl& file) {
    if (!store() || !file.isLocalFile() || m_importing) return 0;
    return finishImport(readFile(file.toLocalFile()));
}

// Each step gets its own watcher and must add one result. Progress is counted in thousandths and
// mapped onto the step's share: with from 0.1 and to 1, 500 gives 0.1 + 0.9 * 0.5 = 0.55.
void NewSubjectModel::runStep(std::function<void(QPromise<FileReading>&)> step, double from, double to,
                              std::function<void(const FileReading&)> then) {
    auto* watcher = new QFutureWatcher<FileReading>(this);
    m_reading = watcher;
    connect(watcher, &QFutureWatcher<FileReading>::progressValueChanged, this, [this, watcher, from, to](int permille) {
        if (m_reading != watcher) return;
        m_importProgress = from + (to - from) * permille / 1000.0;
        emit changed();
    });
    connect(watcher, &QFutureWatcher<FileReading>::finished, this, [this, watcher, then = std::move(then)] {
        // Deleted later because the watcher is the sender of this signal and its result is still
        // read below.
        watcher->deleteLater();
        if (m_reading != watcher) return;   // let go of
        // Cleared before `then`, which may start the next step and set m_reading anew; clearing it
        // afterwards would lose that step. The check above also keeps result() away from a
        // cancelled future, which may hold none.
        m_reading = nullptr;
        then(watcher->result());
    });
    // The future is set after both connections, so a step that ends quickly is still heard.
    watcher->setFuture(QtConcurrent::run([step = std::move(step)](QPromise<FileReading>& promise) {
        promise.setProgressRange(0, 1000);
        step(promise);
    }));
}

// True means only that reading began; the outcome comes with importFinished(), carrying 0 for a
// refusal. After a cancel that signal does not come.
bool NewSubjectModel::startImport(const QUrl& file) {
    if (!store() || !file.isLocalFile() || m_importing) return false;
    m_importing = true;
    m_importProgress = 0;
    emit changed();
    const QString path = file.toLocalFile();
    // First the file is read and checked; then, into a store file, written
    // there beside the GUI thread's connection. An in-memory store is
    // written here once the file is read.
    runStep([path](QPromise<FileReading>& promise) { promise.addResult(readFile(path)); }, 0, 0.1,
            [this](const FileReading& reading) {
                if (!reading.subject || store()->path().isEmpty()) {
                    emit importFinished(finishImport(reading));
                    return;
                }
                // The context may be destroyed while the worker writes; the pointer then turns
                // null and the queued call below does nothing.
                const QPointer<ModelContext> holder = store();
                runStep(
                    [reading, storePath = store()->path(), holder](QPromise<FileReading>& promise) {
                        // The copy shares the subject's values with `reading`. Emptying them below
                        // leaves the pointer itself set, which finishImport() needs to see a
                        // success.
                        FileReading written = reading;
                        try {
                            written.imported = std::make_shared<SubjectFile::Imported>(SubjectFile::importSubject(
                                *reading.subject, storePath, [&promise](qsizetype done, qsizetype total) {
                                    // With 30 of 120 done this reports 250, shown as 0.325
                                    // overall. A total of 0 is raised to 1 to avoid dividing by
                                    // zero.
                                    promise.setProgressValue(int(1000 * done / std::max<qsizetype>(total, 1)));
                                    return !promise.isCanceled();
                                }));
                            // The file's values are let go of here: freeing a large file's
                            // texts would hold up the GUI thread, which may hold the last copy.
                            *reading.subject = SubjectFile::SubjectDTO();
                            // Written: the store takes it in even when the sheet let go of it meanwhile.
                            QMetaObject::invokeMethod(
                                QCoreApplication::instance(),
                                [holder, rows = written.imported->rows] {
                                    // finishImport() hands over the same rows when the model still
                                    // listens, so takeInStored() has to cope with rows it already
                                    // has.
                                    if (holder) holder->takeInStored(rows);
                                },
                                Qt::QueuedConnection);
                        } catch (const std::exception& e) {
                            const QString failure = failureOf(e);
                            qCWarning(lcScreensSubject) << "importing a shared subject failed:" << failure;
                            written.error = localizedText("This file can't be imported: ") + failure;
                            // finishImport() tests the subject first, so dropping it is what leads
                            // to the error text.
                            written.subject.reset();
                        }
                        promise.addResult(std::move(written));
                    },
                    0.1, 1, [this](const FileReading& written) { emit importFinished(finishImport(written)); });
            });
    return true;
}

// Cancelling is only a request: the writing step notices it at its next progress report, the
// reading step runs to its end. The watcher still deletes itself on finishing. The import flags
// are left to the caller.
void NewSubjectModel::stopReading() {
    if (!m_reading) return;
    m_reading->future().cancel();
    m_reading = nullptr;
}

void NewSubjectModel::cancelImport() {
    if (!m_reading) return;
    stopReading();
    m_importing = false;
    m_importProgress = 0;
    emit changed();
}

// A file chosen while another is being imported is dropped, as startImport() refuses it and its
// answer is not used here.
void NewSubjectModel::importWithDialog() {
    FileChooser::instance()->choose({FileChooser::OpenFile, localizedText("Import shared subject…"), {},
                                     {localizedText("Subject file (*.json)")}, DocumentFiles::saveFolder(), {}},
                                    this, [this](const QList<QUrl>& urls) { startImport(urls.first()); });
}
