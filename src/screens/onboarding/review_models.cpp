/*
 * Supplies the review page at the end of the first run, each of its test rows and the month grid
 * of a date picker. The two record models keep little more than an id and look the record up again
 * in each getter, so no record pointer is held between reads, and a record that is not found gives
 * empty or default values. Once started, they forward the store's change signal as their own,
 * which makes the bound properties read again. Edits go straight into the records and are not
 * saved here. CalendarGrid keeps no state and works from its arguments and the default locale.
 */
#include "screens/onboarding/review_models.h"

#include "model/clock.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "model/user_text.h"
#include "screens/onboarding/exam_fields.h"
#include "screens/onboarding/setup_review.h"

#include <QLocale>

// ---- the review ----

void SetupReviewModel::start() {
    // Joining signal to signal makes one store change refresh every notifying property. The extra
    // emit then covers properties that were read before the model had started.
    connect(store(), &ModelContext::changed, this, &SetupReviewModel::changed);
    emit changed();
}

void SetupReviewModel::setSubjectID(double id) {
    // Ids travel as double because that is the number type of QML, and are compared as whole
    // numbers. An unchanged id emits nothing, which spares the bindings a needless round.
    if (qint64(id) == m_subjectID) return;
    m_subjectID = qint64(id);
    emit changed();
}

void SetupReviewModel::setFolder(const QString& folder) {
    if (folder == m_folder) return;
    m_folder = folder;
    emit changed();
}

Subject* SetupReviewModel::subject() const {
    // An id of 0 or below stands for no subject. The store is tested too, since a property may be
    // read before there is one.
    return m_subjectID > 0 && store() ? store()->byID<Subject>(m_subjectID) : nullptr;
}

QString SetupReviewModel::summary() const {
    const Subject* s = subject();
    if (!s) return {};
    // An empty folder name becomes no folder at all, so the sentence without a folder is chosen.
    // The count takes in all materials, including those that failed.
    return SetupReview::summary(*s, m_folder.isEmpty() ? std::nullopt : std::optional(m_folder), s->materials().size());
}

QString SetupReviewModel::testHeading() const {
    const Subject* s = subject();
    // The plural needs two listed tests, so a subject with none still gets the singular. Tests
    // that already have a real grade do not count.
    return s && SetupReview::listedExams(*s).size() >= 2 ? localizedText("Tests") : localizedText("Test");
}

QString SetupReviewModel::foundIn() const {
    const Subject* s = subject();
    const std::optional<QString> guide = s ? SetupReview::courseGuideName(*s) : std::nullopt;
    return guide ? localizedText("Found in %1").arg(isolated(shownFileName(*guide))) : QString();
}

QVariantList SetupReviewModel::examIDs() const {
    QVariantList out;
    // The ids keep the date order of listedExams and are doubles, the form in which
    // ExamFieldsModel::setExamID takes them.
    if (const Subject* s = subject())
        for (const Exam* exam : SetupReview::listedExams(*s)) out.append(double(exam->persistentID()));
    return out;
}

QString SetupReviewModel::mapCounts() const {
    const Subject* s = subject();
    return s ? SetupReview::mapCounts(*s) : QString();
}

QVariantList SetupReviewModel::topics() const {
    QVariantList out;
    const Subject* s = subject();
    if (!s) return out;
    for (const Topic* topic : s->sortedTopics()) {
        QStringList names;
        for (const Concept* c : topic->sortedConcepts()) names << shownName(c->name());
        // The limit of 4 must match the one in conceptChips: six concepts give four names, a "+2"
        // chip and "more" set to true.
        out.append(QVariantMap{{QStringLiteral("name"), shownName(topic->name())},
                               {QStringLiteral("chips"), SetupReview::conceptChips(names)},
                               {QStringLiteral("more"), names.size() > 4}});
    }
    return out;
}

QStringList SetupReviewModel::materialLines() const {
    const Subject* s = subject();
    return s ? SetupReview::materialLines(*s) : QStringList();
}

QString SetupReviewModel::failureLine() const {
    const Subject* s = subject();
    return s ? SetupReview::failureLine(*s).value_or(QString()) : QString();
}

void SetupReviewModel::addTest() {
    Subject* s = subject();
    if (!s) return;
    // 2419200 seconds are 28 × 24 × 60 × 60. The date is a placeholder, so it stays unconfirmed
    // until pickDate sets one.
    auto* exam = new Exam(localizedText("Exam"), Clock::now().addSecs(2419200));
    exam->setDateConfirmed(false);
    store()->insert(exam);
    exam->setSubject(s);
}

// ---- one test row ----

void ExamFieldsModel::start() {
    connect(store(), &ModelContext::changed, this, &ExamFieldsModel::changed);
    emit changed();
}

void ExamFieldsModel::setExamID(double id) {
    if (qint64(id) == m_examID) return;
    m_examID = qint64(id);
    emit changed();
}

Exam* ExamFieldsModel::exam() const { return m_examID > 0 && store() ? store()->byID<Exam>(m_examID) : nullptr; }

QString ExamFieldsModel::title() const {
    const Exam* e = exam();
    return e ? e->title() : QString();
}

QDateTime ExamFieldsModel::date() const {
    const Exam* e = exam();
    return e ? e->date() : QDateTime();
}

QString ExamFieldsModel::dateLabel() const { return ExamFields::dateLabel(date()); }

bool ExamFieldsModel::dateConfirmed() const {
    const Exam* e = exam();
    return e && e->dateConfirmed();
}

QString ExamFieldsModel::type() const {
    const Exam* e = exam();
    return e ? e->typeRaw() : QString();
}

QString ExamFieldsModel::typeLabel() const { return ExamFields::typeLabel(type()); }
QVariantList ExamFieldsModel::typeOptions() const { return ExamFields::typeOptions(); }

QString ExamFieldsModel::weightText() const {
    const Exam* e = exam();
    // A weight without a percentage leaves the field empty, so it does not read as 0.
    const std::optional<qint64> percent = e ? ExamFields::weightPercent(e->weight()) : std::nullopt;
    return percent ? QLocale().toString(*percent) : QString();
}

QString ExamFieldsModel::passMarkText() const {
    const Exam* e = exam();
    // The pass mark and the scale belong to the subject, not to the exam. An exam without a
    // subject therefore has an empty pass mark, and its scale falls back to 10.
    return e && e->subject() ? ExamFields::passMarkText(e->subject()->passGrade()) : QString();
}

double ExamFieldsModel::scale() const {
    const Exam* e = exam();
    return e && e->subject() ? e->subject()->gradeScaleMax() : 10;
}

QString ExamFieldsModel::scaleLabel() const { return ExamFields::scaleLabel(scale()); }
QVariantList ExamFieldsModel::scaleOptions() const { return ExamFields::scaleOptions(); }

void ExamFieldsModel::setTitle(const QString& title) {
    if (Exam* e = exam()) e->setTitle(title);
}

void ExamFieldsModel::pickDate(const QDateTime& date) {
    Exam* e = exam();
    // An invalid date is dropped before either write, so it can neither replace the stored date
    // nor mark it as confirmed.
    if (!e || !date.isValid()) return;
    e->setDate(date);
    e->setDateConfirmed(true);
}

void ExamFieldsModel::setType(const QString& raw) {
    // Raw values that do not parse as an ExamType are ignored, which keeps unreadable types out of
    // the record.
    if (Exam* e = exam(); e && parseEnum<ExamType>(raw)) e->setTypeRaw(raw);
}

void ExamFieldsModel::enterWeight(const QString& text) {
    Exam* e = exam();
    if (const std::optional<double> weight = ExamFields::weightFromEntry(text); e && weight) e->setWeight(*weight);
    emit changed(); // an unread entry shows the stored value again
}

void ExamFieldsModel::enterPassMark(const QString& text) {
    Exam* e = exam();
    if (const std::optional<double> mark = ExamFields::passMarkFromEntry(text); e && e->subject() && mark)
        e->subject()->setPassGrade(*mark);
    // A rejected entry leaves the store untouched, so no store signal would follow. This emit is
    // what brings the stored mark back into the field.
    emit changed();
}

void ExamFieldsModel::setScale(double max) {
    Exam* e = exam();
    if (e && e->subject() && (max == 10 || max == 100 || max == 4)) e->subject()->setGradeScaleMax(max);
}

// ---- the date picker's month ----

QVariantList CalendarGrid::cells(const QDate& month) const {
    const QDate first(month.year(), month.month(), 1);
    const int weekStart = int(QLocale().firstDayOfWeek());
    // Days count from Monday 1 to Sunday 7, and the added 7 keeps the remainder from going
    // negative. If the 1st is a Friday and weeks start on Sunday, (5 - 7 + 7) % 7 = 5, so the grid
    // opens five days earlier.
    const int back = (first.dayOfWeek() - weekStart + 7) % 7;
    QVariantList out;
    // Six full weeks fit every month: at most 6 leading days plus 31 make 37 cells, more than five
    // rows hold. The fixed count also keeps the grid the same height.
    for (int i = 0; i < 42; ++i) out.append(first.addDays(i - back));
    return out;
}

QString CalendarGrid::title(const QDate& month) const {
    // The year is not formatted by the locale, which could put a group separator into it, as in
    // "2,026".
    return QLocale().monthName(month.month(), QLocale::LongFormat) + QLatin1Char(' ') + QString::number(month.year());
}

QStringList CalendarGrid::weekdays() const {
    QStringList out;
    const int weekStart = int(QLocale().firstDayOfWeek());
    // Wraps within 1 to 7 so that the names line up with the columns of cells(). With a Sunday
    // start the first is (7 - 1 + 0) % 7 + 1 = 7, the next 7 % 7 + 1 = 1.
    for (int i = 0; i < 7; ++i) out << QLocale().dayName((weekStart - 1 + i) % 7 + 1, QLocale::NarrowFormat);
    return out;
}

QDateTime CalendarGrid::withDay(const QDateTime& time, const QDate& day) const {
    return QDateTime(day, time.isValid() ? time.time() : QTime(12, 0));
}
