/*
 * Edits one test by looking it up in the store for each access, so the model itself holds just the
 * ID, the unparsed grade text and two error texts. Setters write to the record and mostly emit
 * nothing; the store's change signal, connected in start(), is what refreshes the fields. The
 * grade takes a longer way: setGradeText() keeps the typed text, and applyGradeText() or done()
 * parses it into the record. With no test found, getters return empty or zero values and setters
 * do nothing.
 */
#include "screens/subject/exam_editor_model.h"

#include "model/localization.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "model/user_text.h"
#include "screens/subject/exam_texts.h"

#include <algorithm>
#include <cmath>

// Topic changes count too because topics() shows topic names. The grade text is not reloaded on a
// store change, so a half-typed grade survives edits to other fields.
void ExamEditorModel::start() {
    connect(store(), &ModelContext::changed, this, [this](const StoreChange& change) {
        if (change.touches(QStringLiteral("Exam")) || change.touches(QStringLiteral("Topic"))) emit examChanged();
    });
    loadGradeText();
    emit examChanged();
}

// The ID arrives as a double, which holds whole numbers exactly up to 2^53. Before the model has
// started, the grade text is left to start(), which loads it.
void ExamEditorModel::setExamIDNumber(double id) {
    const auto value = qint64(id);
    if (value == m_examID) return;
    m_examID = value;
    if (started()) loadGradeText();
    emit examChanged();
}

void ExamEditorModel::load(qint64 examID) {
    m_examID = examID;
    m_dateError.clear();
    loadGradeText();
    emit dateErrorChanged();
    emit examChanged();
}

// A record that is no longer inserted counts as absent, so callers need just the null check.
Exam* ExamEditorModel::exam() const {
    Exam* e = store() ? store()->byID<Exam>(m_examID) : nullptr;
    return e && e->isInserted() ? e : nullptr;
}

void ExamEditorModel::loadGradeText() {
    const Exam* e = exam();
    m_gradeText = e ? ExamTexts::gradeFieldText(e->realGrade()) : QString();
    m_gradeError.clear();
    emit gradeTextChanged();
}

QString ExamEditorModel::title() const { return exam() ? exam()->title() : QString(); }
void ExamEditorModel::setTitle(const QString& title) {
    if (Exam* e = exam()) e->setTitle(title);
}

QDateTime ExamEditorModel::date() const { return exam() ? exam()->date() : QDateTime(); }
QString ExamEditorModel::dateText() const { return date().isValid() ? date().toString(QStringLiteral("yyyy-MM-dd")) : QString(); }
QString ExamEditorModel::timeText() const { return date().isValid() ? date().toString(QStringLiteral("HH:mm")) : QString(); }

void ExamEditorModel::setDateError(const QString& error) {
    if (error == m_dateError) return;
    m_dateError = error;
    emit dateErrorChanged();
}

// Replaces the day and keeps the stored time; a test without a valid date gets 09:00. Typing
// 2025-06-03 over 1 June 14:30 gives 3 June 14:30.
bool ExamEditorModel::setDateText(const QString& text) {
    Exam* e = exam();
    if (!e) return false;
    const QDate day = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid()) {
        setDateError(localizedText("Write the date as year-month-day, e.g. 2025-06-03."));
        // Emitted separately because setDateError() stays silent when the same error is already
        // shown.
        emit examChanged();   // the field shows the stored date again
        return false;
    }
    const QTime time = e->date().isValid() ? e->date().time() : QTime(9, 0);
    e->setDate(QDateTime(day, time));
    setDateError({});
    return true;
}

// The counterpart of setDateText(): keeps the stored day, or takes today if there is none. "H:mm"
// accepts both "9:00" and "09:00".
bool ExamEditorModel::setTimeText(const QString& text) {
    Exam* e = exam();
    if (!e) return false;
    const QTime time = QTime::fromString(text.trimmed(), QStringLiteral("H:mm"));
    if (!time.isValid()) {
        setDateError(localizedText("Write the time as hours:minutes, e.g. 09:00."));
        emit examChanged();
        return false;
    }
    const QDate day = e->date().isValid() ? e->date().date() : QDate::currentDate();
    e->setDate(QDateTime(day, time));
    setDateError({});
    return true;
}

QString ExamEditorModel::typeRaw() const { return exam() ? exam()->typeRaw() : QString(); }
void ExamEditorModel::setTypeRaw(const QString& raw) {
    if (Exam* e = exam()) e->setTypeRaw(raw);
}

QVariantList ExamEditorModel::typeOptions() {
    QVariantList out;
    for (const auto& [type, raw] : EnumCases<ExamType>::all())
        out << QVariantMap{{QStringLiteral("value"), QString::fromLatin1(raw)},
                           {QStringLiteral("label"), Enums::label(type)}};
    return out;
}

// The range is wider than the setter's 10 to 480, so a stored 600 is still shown as 600; the clamp
// also makes the narrowing to int fit.
int ExamEditorModel::durationMinutes() const { return exam() ? int(std::clamp<qint64>(exam()->durationMinutes(), 0, 100000)) : 0; }
void ExamEditorModel::setDurationMinutes(int minutes) {
    if (Exam* e = exam()) e->setDurationMinutes(std::clamp(minutes, 10, 480));
}
QString ExamEditorModel::durationText() const { return localizedText("%1 min").arg(durationMinutes()); }

double ExamEditorModel::weight() const {
    const double w = exam() ? exam()->weight() : 0;
    return std::isfinite(w) ? w : 0;
}
void ExamEditorModel::setWeight(double weight) {
    Exam* e = exam();
    if (!e || !std::isfinite(weight)) return;
    // The slider moves in twentieths.
    e->setWeight(std::clamp(std::round(weight * 20) / 20, 0.0, 1.0));
}
QString ExamEditorModel::weightText() const { return exam() ? ExamTexts::weightPercent(exam()->weight()) : QString(); }

QString ExamEditorModel::passRule() const { return exam() ? exam()->passRule() : QString(); }
void ExamEditorModel::setPassRule(const QString& rule) {
    if (Exam* e = exam()) e->setPassRule(rule);
}
QString ExamEditorModel::allowedAids() const { return exam() ? exam()->allowedAids() : QString(); }
void ExamEditorModel::setAllowedAids(const QString& aids) {
    if (Exam* e = exam()) e->setAllowedAids(aids);
}
bool ExamEditorModel::isRetake() const { return exam() && exam()->isRetake(); }
void ExamEditorModel::setIsRetake(bool retake) {
    if (Exam* e = exam()) e->setIsRetake(retake);
}

// "covered" tells whether the topic is in the test's own list, so with an empty list every row has
// it false. The row's id is the persistent ID, while the test stores UUID texts.
QVariantList ExamEditorModel::topics() const {
    const Exam* e = exam();
    if (!e || !e->subject()) return {};
    QVariantList out;
    for (const Topic* topic : e->subject()->sortedTopics())
        out << QVariantMap{{QStringLiteral("id"), double(topic->persistentID())},
                           {QStringLiteral("name"), shownName(topic->name())},
                           {QStringLiteral("covered"), e->topicIDs().contains(uuidText(topic->id()))}};
    return out;
}

// Translates the row's persistent ID to the UUID text kept in the test. Ticking a listed topic
// again writes nothing, so no duplicate is added.
void ExamEditorModel::setTopicCovered(qint64 topicID, bool on) {
    Exam* e = exam();
    const Topic* topic = store() ? store()->byID<Topic>(topicID) : nullptr;
    if (!e || !topic) return;
    const QString id = uuidText(topic->id());
    QStringList ids = e->topicIDs();
    if (on) {
        if (ids.contains(id)) return;
        ids << id;
    } else {
        ids.removeAll(id);
    }
    e->setTopicIDs(ids);
}

void ExamEditorModel::setGradeText(const QString& text) {
    if (text == m_gradeText) return;
    m_gradeText = text;
    emit gradeTextChanged();
}

// The typed text stays as written, even when accepted. One signal serves both the text and its
// error, so it is emitted on success as well, to clear an old error.
bool ExamEditorModel::applyGradeText() {
    Exam* e = exam();
    if (!e) return false;
    const ExamTexts::GradeReading reading = ExamTexts::applyGradeText(*e, m_gradeText);
    m_gradeError = reading.error;
    emit gradeTextChanged();
    return reading.ok;
}

// The grade goes first: if it is refused, the date stays unconfirmed and saveNow() is not called.
// A missing test returns true, as there is nothing left to hold the sheet open for.
bool ExamEditorModel::done() {
    Exam* e = exam();
    if (!e) return true;
    if (!applyGradeText()) return false;
    e->setDateConfirmed(true);
    context()->saveNow();
    return true;
}

void ExamEditorModel::deleteTest() {
    Exam* e = exam();
    if (!e) return;
    store()->remove(e);
    context()->saveNow();
    emit examChanged();
}
