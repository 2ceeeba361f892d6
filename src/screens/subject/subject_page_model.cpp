/*
 * Gathers what the subject page shows and carries out its actions, looking the subject up by id at
 * each use instead of holding a pointer. Forecasts take a longer way: a follower computes them on
 * a reading thread, the page model caches the result and hands it to the list of tests, whose
 * figures show "–" until then. The id is therefore kept twice, in m_subjectID for the GUI thread
 * and in a shared atomic for the reader, and both must change together. Setting another id after
 * the start rebuilds the list and asks for new forecasts.
 */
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
#include "screens/subject/document_files.h"
#include "screens/subject/exam_texts.h"
#include "screens/subject/subject_log.h"
#include "materials/material_folder.h"
#include "planning/planner.h"
#include "shell/file_chooser.h"

#include <QFileInfo>

namespace {
// A number with no fraction digits when it is whole, else one.
QString shortNumber(double value, const QLocale& locale) {
    // Rounds to tenths before testing for a whole number, so the digits shown and the test agree:
    // 7.04 becomes 7.0 and reads "7", while 7.25 becomes 7.3 and keeps its digit.
    const double tenths = std::round(value * 10) / 10;
    return locale.toString(tenths, 'f', tenths == std::trunc(tenths) ? 0 : 1);
}
} // namespace

// ---- the tests ----

SubjectExams::SubjectExams(ModelContext* store, qint64 subjectID, QObject* parent)
    : RecordListModel(store,
                      RecordListModel::query<Exam>(
                          {[subjectID](const Exam& e) { return e.subject() && e.subject()->persistentID() == subjectID; },
                           &ExamTexts::examBefore,
                           {}}),
                      parent) {}

// The views read the cards' fields by these names, so a new role needs an entry here as well as a
// case in extraData.
QHash<int, QByteArray> SubjectExams::extraRoleNames() const {
    return {{DateLabelRole, "dateLabel"}, {BadgeTextRole, "badgeText"}, {StatusRole, "status"},
            {GradedRole, "graded"},       {FiguresRole, "figures"}};
}

namespace {
QVariantMap figure(const QString& label, const QString& value, const char* role) {
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value},
            {QStringLiteral("role"), QString::fromLatin1(role)}};
}
} // namespace

// A graded test gets three figures and an ungraded one four. A test without a subject falls back
// to a pass grade of 5.5, a target of 7.0 and a scale up to 10.
QVariantList SubjectExams::figures(const Exam& exam, std::optional<double> forecast) {
    const Subject* subject = exam.subject();
    const double pass = subject ? subject->passGrade() : 5.5;
    const double target = subject ? subject->targetGrade() : 7.0;
    QVariantList out{figure(localizedText("Weight"), ExamTexts::weightPercent(exam.weight()), "primary")};
    if (const auto grade = exam.realGrade()) {
        out << figure(localizedText("Real grade"), ExamTexts::formatGrade(*grade), "primary");
        // Uses the forecast stored in the test, not the argument: forecasts() leaves graded tests
        // out, so the argument is empty for them.
        out << figure(localizedText("Forecast was"),
                      exam.forecastGrade() ? ExamTexts::formatGrade(*exam.forecastGrade()) : QStringLiteral("–"),
                      "muted");
        return out;
    }
    const double scale = subject ? subject->gradeScaleMax() : 10.0;
    out << figure(localizedText("Pass mark"),
                  ExamTexts::formatGrade(pass) + QStringLiteral(" / ") + ExamTexts::scaleText(scale), "primary");
    out << figure(localizedText("In"), ExamTexts::inDaysText(exam.daysUntil()), "accent");
    // The role depends on where the forecast stands against the pass and target grades. The
    // Latin-1 bytes made from it below are a temporary that lives until the end of that statement,
    // long enough because figure() copies them into a string.
    const QString role = ExamTexts::forecastRole(forecast, pass, target);
    out << figure(localizedText("Forecast"), forecast ? ExamTexts::formatGrade(*forecast) : QStringLiteral("–"),
                  role.toLatin1().constData());
    return out;
}

// Static and fed by its arguments alone, so the reading thread can call it with its own store. An
// unknown subject gives an empty table.
SubjectExams::Forecasts SubjectExams::forecasts(const ModelContext& store, qint64 subjectID) {
    Forecasts out;
    const Subject* subject = store.byID<Subject>(subjectID);
    if (!subject) return out;
    for (const Exam* exam : subject->exams())
        if (!exam->realGrade()) out.insert(exam->persistentID(), Planner::examForecast(*exam));
    return out;
}

// The new table must be in place before the refresh, because extraData reads it when the cards ask
// for their figures again.
void SubjectExams::setForecasts(Forecasts forecasts) {
    m_forecasts = std::move(forecasts);
    refreshExtraRoles();
}

// The cast holds because the constructor's query is for Exam records alone.
QVariant SubjectExams::extraData(const Record& record, int role) const {
    const auto& exam = static_cast<const Exam&>(record);
    switch (role) {
    case DateLabelRole:
        return ExamTexts::examDateLabel(exam);
    case BadgeTextRole:
        // The grade is tested first, so a graded test reads "Graded" even if its date was never
        // confirmed. StatusRole below follows the same order, which keeps the badge's text and its
        // status in step.
        return exam.realGrade()       ? localizedText("Graded")
               : exam.dateConfirmed() ? localizedText("Date confirmed")
                                      : localizedText("Check date");
    case StatusRole:
        return exam.realGrade()       ? QStringLiteral("graded")
               : exam.dateConfirmed() ? QStringLiteral("confirmed")
                                      : QStringLiteral("checkDate");
    case GradedRole:
        return exam.realGrade().has_value();
    case FiguresRole:
        // An id missing from the table yields an empty optional, so a test whose forecast has not
        // arrived shows "–", just like one for which the planner has none.
        return figures(exam, m_forecasts.value(exam.persistentID()));
    default:
        return {};
    }
}

// ---- the page ----

SubjectPageModel::SubjectPageModel(QObject* parent)
    : ScreenModel(parent),
      m_forecastFollower(
          {QStringLiteral("Subject"), QStringLiteral("Exam"), QStringLiteral("Topic"), QStringLiteral("Concept"),
           QStringLiteral("Flashcard")},
          [subject = m_forecastSubject](ModelContext& store, const QDateTime&, const CancelToken&) {
              // Runs beside the GUI thread, so it uses the store handed to it and the shared
              // atomic, not the model's members. The atomic's pointer can be captured here because
              // m_forecastSubject is declared before the follower and is thus already initialized.
              return std::any(SubjectExams::forecasts(store, subject->load()));
          },
          [this](std::any figures) {
              // The type must match exactly what the reading step put into the std::any, or the
              // cast throws. The copy kept here lets reload() fill a new list at once; the list
              // itself may not exist yet.
              m_forecasts = std::any_cast<SubjectExams::Forecasts>(std::move(figures));
              if (m_exams) m_exams->setForecasts(m_forecasts);
          },
          nullptr) {}

// The atomic gets the id before the follower starts, so that the first reading is for the subject
// shown and not for id 0.
void SubjectPageModel::start() {
    *m_forecastSubject = m_subjectID;
    m_forecastFollower.follow(store());
    reload();
}

// Before the start there is no list or follower to renew, so the id is just stored and announced;
// start() does the rest.
void SubjectPageModel::setSubjectIDNumber(double id) {
    const auto value = qint64(id);
    if (value == m_subjectID) return;
    m_subjectID = value;
    *m_forecastSubject = value;
    if (started()) {
        // The cached figures belong to the former subject. Emptied before reload(), they leave the
        // new list at "–" until the follower delivers.
        m_forecasts.clear();
        m_forecastFollower.refresh();
        reload();
    } else {
        emit subjectChanged();
    }
}

// The list is bound to one subject id by its query, so another subject needs a new list;
// examsChanged then makes the views take the new pointer.
void SubjectPageModel::reload() {
    delete m_exams;
    m_exams = store() ? new SubjectExams(store(), m_subjectID, this) : nullptr;
    if (m_exams) m_exams->setForecasts(m_forecasts);
    emit examsChanged();
    if (store()) {
        // The summary counts concepts and files; the name and tint are the subject's own.
        disconnect(store(), &ModelContext::changed, this, nullptr);
        // The disconnect above keeps this to one connection however often reload() runs; without
        // it each switch of subject would add another signal per change. The loop returns at the
        // first match, so a change touching both topics and concepts is announced once.
        connect(store(), &ModelContext::changed, this, [this](const StoreChange& change) {
            for (const char* entity : {"Subject", "Topic", "Concept", "Material"})
                if (change.touches(QLatin1String(entity))) return emit subjectChanged();
        });
    }
    emit subjectChanged();
}

// Null without a store, for an unknown id, and for a record that is no longer inserted. Callers
// must check, as a deleted subject can still be the page's id for a while.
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
    // Qt gives a language's own name or its English name, not its name in a third language. A
    // French interface thus shows "fr" as "Français", but "nl" as "Dutch".
    QString name = language.language() == locale.language() ? language.nativeLanguageName()
                                                             : QLocale::languageToString(language.language());
    // This check must precede the capitalizing, which writes to the first character.
    if (name.isEmpty()) return code;
    name[0] = name[0].toUpper();
    return name;
}

// Unset fields are skipped rather than leaving an empty place between the dots; the target grade
// and the counts are always there. With 12 concepts in 2 files the last part reads "12 concepts
// from 2 files".
QString SubjectPageModel::summaryLine(const Subject& subject, const QLocale& locale) {
    QStringList parts;
    if (!subject.language().isEmpty()) parts << languageName(subject.language(), locale);
    if (!subject.courseCode().isEmpty()) parts << isolated(shownName(subject.courseCode()));
    if (!subject.term().isEmpty()) parts << isolated(shownName(subject.term()));
    parts << localizedText("target grade %1").arg(shortNumber(subject.targetGrade(), locale));
    qsizetype concepts = 0;
    for (const Topic* topic : subject.topics()) concepts += topic->concepts().size();
    // The count of files stands inside the sentence, the count of concepts on its own.
    parts << localizedText("%1 from %n files", subject.materials().size()).arg(localizedText("%n concepts", concepts));
    return parts.join(QStringLiteral(" · "));
}

void SubjectPageModel::studyThis() {
    if (Subject* s = subject()) state()->openSetup(s->persistentID());
}

// Returns 0 when there is no subject to add to.
qint64 SubjectPageModel::addTest() {
    Subject* s = subject();
    if (!s) return 0;
    // The offset is in seconds: 21 × 86,400 = 1,814,400. The subject is set before the save, so
    // the test is not saved without it.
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
        // The whole content is built in memory before the target is touched, so an export that
        // throws here leaves an existing file as it was.
        const QByteArray data = SubjectFile::exportSubject(*s, personal);
        replaceFile(file.toLocalFile(), data, localizedText("Couldn't save the file"), MissingFolder::fail);
    } catch (const std::exception& e) {
        // A UserFacingError brings its own message for the toast; other exceptions have just
        // what() to offer.
        const auto* userFacing = dynamic_cast<const UserFacingError*>(&e);
        const QString message = userFacing ? userFacing->message() : QString::fromUtf8(e.what());
        qCWarning(lcScreensSubject) << "exporting a subject failed:" << message;
        context()->showToast(localizedText("Couldn't export the subject: ") + message);
        return false;
    }
    context()->showToast(localizedText("Exported %1").arg(isolated(shownName(s->name()))));
    return true;
}

// The file is written once a choice arrives. exportTo looks the subject up again then, so one
// deleted in the meantime is refused instead of being reached through an old pointer.
void SubjectPageModel::exportWithDialog(bool personal) {
    if (!subject()) return;
    FileChooser::instance()->choose({FileChooser::SaveFile,
                                     personal ? localizedText("Full backup…") : localizedText("Export for classmates…"),
                                     {}, {localizedText("Subject file (*.json)")}, DocumentFiles::saveFolder(),
                                     suggestedFileName()},
                                    this, [this, personal](const QList<QUrl>& urls) { exportTo(urls.first(), personal); });
}

bool SubjectPageModel::archived() const { return subject() && subject()->archived(); }

void SubjectPageModel::archive() {
    Subject* s = subject();
    if (!s) return;
    s->setArchived(!s->archived());
    // Today is shown whatever the save reports; deleteSubject, in contrast, stays on the page when
    // its save fails.
    context()->saveNow();
    state()->go(RoutePage::Today);
}

// The paths are collected first, since the materials are out of reach once the subject is removed.
// The files go last, because unlike a pending record a deleted file cannot be brought back.
void SubjectPageModel::deleteSubject() {
    Subject* s = subject();
    if (!s) return;
    QStringList copies;
    for (const Material* m : s->materials())
        if (!m->storedPath().isEmpty()) copies << m->storedPath();
    store()->remove(s);
    if (!context()->saveNow()) return;   // the records stay pending, and so do their files
    removeMaterialCopies(copies, materialFolder(context()->arguments()));
    state()->go(RoutePage::Today);
}

int SubjectPageModel::removeMaterialCopies(const QStringList& paths, const QString& folder) {
    // Both sides are compared in canonical form, so links and ".." in a path cannot blur the
    // answer. With the folder /data/m, /data/m/a.pdf goes, while /data/m/sub/a.pdf and
    // /data/m/../a.pdf stay. A folder that does not exist has an empty canonical path, and nothing
    // is removed.
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty()) return 0;
    int removed = 0;
    for (const QString& path : paths) {
        const QFileInfo copy(path);
        // Only a file lying directly in the material folder, never a link's
        // target or anything elsewhere that a stored path might name.
        if (copy.isSymLink() || !copy.isFile() || QFileInfo(copy.absolutePath()).canonicalFilePath() != root)
            continue;
        // A file that cannot be removed is logged by name and the loop goes on, so one failure
        // does not keep the others.
        if (QFile::remove(copy.absoluteFilePath())) ++removed;
        else qCWarning(lcScreensSubject) << "the copy of a deleted subject's file stays:" << copy.fileName();
    }
    return removed;
}
