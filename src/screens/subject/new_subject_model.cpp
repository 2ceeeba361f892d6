#include "screens/subject/new_subject_model.h"

#include "exchange/subject_file.h"
#include "model/clock.h"
#include "model/localization.h"
#include "model/subject.h"
#include "screens/subject/subject_log.h"
#include "screens/subject/document_files.h"
#include "shell/file_chooser.h"

#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

NewSubjectModel::NewSubjectModel(QObject* parent)
    : ScreenModel(parent), m_examDate(Clock::now().addSecs(2'419'200)) {}

const QStringList& NewSubjectModel::colors() {
    static const QStringList list{QStringLiteral("#FFD23F"), QStringLiteral("#3DD68C"), QStringLiteral("#4CC9F0"),
                                  QStringLiteral("#FF6B2C"), QStringLiteral("#B57CFF"), QStringLiteral("#FF6369")};
    return list;
}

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

void NewSubjectModel::setError(const QString& error) {
    m_error = error;
    emit changed();
}

bool NewSubjectModel::setExamDateText(const QString& text) {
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
    subject->setColorHex(colorForCount(store()->count<Subject>()));
    Subject* s = store()->insert(subject.release());
    if (m_hasExam) {
        // The title is an interface text, as when a test is added on the page.
        auto* exam = store()->insert(new Exam(localizedText("Exam"), m_examDate));
        exam->setSubject(s);
    }
    context()->saveNow();
    state()->openSubject(s->persistentID());
    state()->closeSheet(ScreenSlots::newSubject);
    return s->persistentID();
}

NewSubjectModel::FileReading NewSubjectModel::readFile(const QString& path) {
    QFile in(path);
    if (in.size() > SubjectFile::kMaxFileBytes) return {{}, localizedText("This file is too large to be a subject file.")};
    if (!in.open(QIODevice::ReadOnly)) {
        qCWarning(lcScreensSubject) << "a shared subject file could not be read:" << in.errorString();
        return {{}, localizedText("Couldn't read the file: ") + in.errorString()};
    }
    try {
        return {std::make_shared<SubjectFile::SubjectDTO>(SubjectFile::readSubject(in.readAll())), {}};
    } catch (const std::exception& e) {
        const auto* userFacing = dynamic_cast<const UserFacingError*>(&e);
        const QString failure = userFacing ? userFacing->message() : QString::fromUtf8(e.what());
        qCWarning(lcScreensSubject) << "a shared subject file was refused:" << failure;
        return {{}, localizedText("This file can't be imported: ") + failure};
    }
}

qint64 NewSubjectModel::finishImport(const FileReading& reading) {
    m_importing = false;
    if (!reading.subject) {
        setError(reading.error);
        return 0;
    }
    Subject* subject = nullptr;
    try {
        subject = SubjectFile::importSubject(*reading.subject, *store());
    } catch (const std::exception& e) {
        const auto* userFacing = dynamic_cast<const UserFacingError*>(&e);
        const QString failure = userFacing ? userFacing->message() : QString::fromUtf8(e.what());
        qCWarning(lcScreensSubject) << "importing a shared subject failed:" << failure;
        setError(localizedText("This file can't be imported: ") + failure);
        return 0;
    }
    setError({});
    state()->openSubject(subject->persistentID());
    state()->closeSheet(ScreenSlots::newSubject);
    return subject->persistentID();
}

qint64 NewSubjectModel::importFile(const QUrl& file) {
    if (!store() || !file.isLocalFile() || m_importing) return 0;
    return finishImport(readFile(file.toLocalFile()));
}

bool NewSubjectModel::startImport(const QUrl& file) {
    if (!store() || !file.isLocalFile() || m_importing) return false;
    m_importing = true;
    emit changed();
    auto* watcher = new QFutureWatcher<FileReading>(this);
    m_reading = watcher;
    connect(watcher, &QFutureWatcher<FileReading>::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (m_reading != watcher) return;   // let go of
        m_reading = nullptr;
        emit importFinished(finishImport(watcher->result()));
    });
    watcher->setFuture(QtConcurrent::run(&NewSubjectModel::readFile, file.toLocalFile()));
    return true;
}

void NewSubjectModel::cancelImport() {
    if (!m_reading) return;
    m_reading = nullptr;
    m_importing = false;
    emit changed();
}

void NewSubjectModel::importWithDialog() {
    FileChooser::instance()->choose({FileChooser::OpenFile, localizedText("Import shared subject…"), {},
                                     {localizedText("Subject file (*.json)")}, DocumentFiles::saveFolder(), {}},
                                    this, [this](const QList<QUrl>& urls) { startImport(urls.first()); });
}
