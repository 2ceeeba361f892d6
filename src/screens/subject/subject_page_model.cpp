#include "screens/subject/subject_page_model.h"

#include "exchange/subject_file.h"
#include "model/clock.h"
#include "model/localization.h"
#include "model/material.h"
#include "model/ordering.h"
#include "model/private_files.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "model/user_text.h"
#include "screens/subject/subject_log.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {
// A number with no fraction digits when it is whole, else one.
QString shortNumber(double value, const QLocale& locale) {
    const double tenths = std::round(value * 10) / 10;
    return locale.toString(tenths, 'f', tenths == std::trunc(tenths) ? 0 : 1);
}
} // namespace

// ---- the tests ----

SubjectExams::SubjectExams(ModelContext* store, qint64 subjectID, QObject* parent)
    : RecordListModel(store,
                      RecordListModel::query<Exam>(
                          {[subjectID](const Exam& e) { return e.subject() && e.subject()->persistentID() == subjectID; },
                           &SubjectPageModel::examBefore,
                           {}}),
                      parent) {}

QHash<int, QByteArray> SubjectExams::extraRoleNames() const {
    return {{DateTextRole, "dateText"}, {WhenTextRole, "whenText"}, {GradeTextRole, "gradeText"},
            {GradedRole, "graded"}};
}

QVariant SubjectExams::extraData(const Record& record, int role) const {
    const auto& exam = static_cast<const Exam&>(record);
    const QLocale locale;
    switch (role) {
    case DateTextRole:
        return exam.date().isValid() ? locale.toString(exam.date().date(), QStringLiteral("d MMM yyyy")) : QString();
    case WhenTextRole: {
        if (exam.realGrade()) return QString();
        const qint64 days = exam.daysUntil();
        if (days == 0) return localizedText("today");
        if (days == 1) return localizedText("tomorrow");
        if (days > 1) return localizedText("in %1 days").arg(days);
        return localizedText("%1 days ago").arg(-days);
    }
    case GradeTextRole: {
        if (!exam.realGrade()) return QString();
        const double max = exam.subject() ? exam.subject()->gradeScaleMax() : 10.0;
        return locale.toString(*exam.realGrade(), 'f', 1) + QStringLiteral(" / ") + locale.toString(max, 'f', 0);
    }
    case GradedRole:
        return exam.realGrade().has_value();
    default:
        return {};
    }
}

// ---- the page ----

void SubjectPageModel::start() { reload(); }

void SubjectPageModel::setSubjectIDNumber(double id) {
    const auto value = qint64(id);
    if (value == m_subjectID) return;
    m_subjectID = value;
    if (started()) reload();
    else emit subjectChanged();
}

void SubjectPageModel::reload() {
    delete m_exams;
    m_exams = store() ? new SubjectExams(store(), m_subjectID, this) : nullptr;
    emit examsChanged();
    if (store()) {
        // The summary counts concepts and files; the name and tint are the subject's own.
        disconnect(store(), &ModelContext::changed, this, nullptr);
        connect(store(), &ModelContext::changed, this, [this](const StoreChange& change) {
            for (const char* entity : {"Subject", "Topic", "Concept", "Material"})
                if (change.touches(QLatin1String(entity))) return emit subjectChanged();
        });
    }
    emit subjectChanged();
}

Subject* SubjectPageModel::subject() const {
    Subject* s = store() ? store()->byID<Subject>(m_subjectID) : nullptr;
    return s && s->isInserted() ? s : nullptr;
}

QString SubjectPageModel::name() const { return subject() ? shownName(subject()->name()) : QString(); }
QString SubjectPageModel::colorHex() const { return subject() ? subject()->colorHex() : QString(); }
QString SubjectPageModel::summaryLine() const { return subject() ? summaryLine(*subject(), QLocale()) : QString(); }
QString SubjectPageModel::deleteTitle() const { return localizedText("Delete %1?").arg(isolated(name())); }

QString SubjectPageModel::languageName(const QString& code, const QLocale& locale) {
    const QLocale language(code);
    // QLocale reads an unknown code as the C locale (or as English for "en…").
    if (language.language() == QLocale::C || language.language() == QLocale::AnyLanguage
        || QLocale::codeToLanguage(code.section(QLatin1Char('-'), 0, 0)) == QLocale::AnyLanguage)
        return code;
    QString name = language.language() == locale.language() ? language.nativeLanguageName()
                                                             : QLocale::languageToString(language.language());
    if (name.isEmpty()) return code;
    name[0] = name[0].toUpper();
    return name;
}

QString SubjectPageModel::summaryLine(const Subject& subject, const QLocale& locale) {
    QStringList parts;
    if (!subject.language().isEmpty()) parts << languageName(subject.language(), locale);
    if (!subject.courseCode().isEmpty()) parts << isolated(shownName(subject.courseCode()));
    if (!subject.term().isEmpty()) parts << isolated(shownName(subject.term()));
    parts << localizedText("target grade %1").arg(shortNumber(subject.targetGrade(), locale));
    qsizetype concepts = 0;
    for (const Topic* topic : subject.topics()) concepts += topic->concepts().size();
    parts << localizedText("%1 concepts from %2 files")
                 .arg(locale.toString(concepts), locale.toString(qsizetype(subject.materials().size())));
    return parts.join(QStringLiteral(" · "));
}

bool SubjectPageModel::examBefore(const Exam& a, const Exam& b) {
    const bool aOpen = !a.realGrade(), bOpen = !b.realGrade();
    if (aOpen != bOpen) return aOpen;
    return a.date() < b.date();
}

void SubjectPageModel::studyThis() {
    if (Subject* s = subject()) state()->openSetup(s->persistentID());
}

qint64 SubjectPageModel::addTest() {
    Subject* s = subject();
    if (!s) return 0;
    auto* exam = store()->insert(new Exam(localizedText("Exam"), Clock::now().addSecs(1'814'400)));
    exam->setSubject(s);
    context()->saveNow();
    return exam->persistentID();
}

QString SubjectPageModel::suggestedFileName() const {
    return subject() ? SubjectFile::fileName(subject()->name()) : SubjectFile::fileName(QString());
}

bool SubjectPageModel::exportTo(const QUrl& file, bool personal) {
    Subject* s = subject();
    if (!s || !file.isLocalFile()) return false;
    try {
        const QByteArray data = SubjectFile::exportSubject(*s, personal);
        replaceFile(file.toLocalFile(), data, localizedText("Couldn't save the file"), MissingFolder::fail);
    } catch (const std::exception& e) {
        const auto* userFacing = dynamic_cast<const UserFacingError*>(&e);
        const QString message = userFacing ? userFacing->message() : QString::fromUtf8(e.what());
        qCWarning(lcScreensSubject) << "exporting a subject failed:" << message;
        context()->showToast(localizedText("Couldn't export the subject: ") + message);
        return false;
    }
    context()->showToast(localizedText("Exported ") + isolated(shownName(s->name())));
    return true;
}

void SubjectPageModel::exportWithDialog(bool personal) {
    if (!subject()) return;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
    const QString path = QFileDialog::getSaveFileName(nullptr, personal ? localizedText("Full backup…")
                                                                        : localizedText("Export for classmates…"),
                                                      folder + QLatin1Char('/') + suggestedFileName(),
                                                      localizedText("Subject file (*.json)"));
    if (!path.isEmpty()) exportTo(QUrl::fromLocalFile(path), personal);
}

void SubjectPageModel::archive() {
    Subject* s = subject();
    if (!s) return;
    s->setArchived(!s->archived());
    context()->saveNow();
    state()->go(RoutePage::Today);
}

void SubjectPageModel::deleteSubject() {
    Subject* s = subject();
    if (!s) return;
    store()->remove(s);
    context()->saveNow();
    state()->go(RoutePage::Today);
}
