/*
 * Passes each form field straight through to the subject found by the current id, with no draft
 * copy in between. Text setters hand their value on as given, while the scale and the typed grades
 * are checked first. Setters do not announce a successful write themselves: the store's change
 * signal comes back through start()'s connection and makes the fields read again. Without a
 * subject, getters give empty values and setters do nothing.
 */
#include "screens/subject/subject_settings_model.h"

#include "model/localization.h"
#include "model/subject.h"

#include <cmath>

// One signal serves all fields, so a change to any subject makes the whole form read its values
// again, including changes made elsewhere. The closing emit is needed because an id set before the
// store was there had nothing to show.
void SubjectSettingsModel::start() {
    connect(store(), &ModelContext::changed, this, [this](const StoreChange& change) {
        if (change.touches(QStringLiteral("Subject"))) emit subjectChanged();
    });
    emit subjectChanged();
}

void SubjectSettingsModel::setSubjectIDNumber(double id) {
    const auto value = qint64(id);
    if (value == m_subjectID) return;
    m_subjectID = value;
    emit subjectChanged();
}

// Looked up afresh for each call, so a subject deleted while the form is open turns into null
// instead of a stale pointer.
Subject* SubjectSettingsModel::subject() const {
    Subject* s = store() ? store()->byID<Subject>(m_subjectID) : nullptr;
    return s && s->isInserted() ? s : nullptr;
}

QString SubjectSettingsModel::name() const { return subject() ? subject()->name() : QString(); }
void SubjectSettingsModel::setName(const QString& name) {
    if (Subject* s = subject()) s->setName(name);
}
QString SubjectSettingsModel::courseCode() const { return subject() ? subject()->courseCode() : QString(); }
void SubjectSettingsModel::setCourseCode(const QString& code) {
    if (Subject* s = subject()) s->setCourseCode(code);
}
QString SubjectSettingsModel::term() const { return subject() ? subject()->term() : QString(); }
void SubjectSettingsModel::setTerm(const QString& term) {
    if (Subject* s = subject()) s->setTerm(term);
}
QString SubjectSettingsModel::language() const { return subject() ? subject()->language() : QString(); }
void SubjectSettingsModel::setLanguage(const QString& code) {
    if (Subject* s = subject()) s->setLanguage(code);
}
// The 0 given without a subject matches none of the scale options.
double SubjectSettingsModel::gradeScaleMax() const { return subject() ? subject()->gradeScaleMax() : 0; }
void SubjectSettingsModel::setGradeScaleMax(double scale) {
    // Infinity, NaN, zero and negative values are dropped silently, leaving the stored scale as it
    // was.
    if (Subject* s = subject(); s && std::isfinite(scale) && scale > 0) s->setGradeScaleMax(scale);
}

// Each value is the top of its scale, the number that setGradeScaleMax takes.
QVariantList SubjectSettingsModel::scaleOptions() {
    auto option = [](double value, const QString& label) {
        return QVariantMap{{QStringLiteral("value"), value}, {QStringLiteral("label"), label}};
    };
    return {option(10, QStringLiteral("1–10")), option(100, QStringLiteral("0–100")),
            option(4, localizedText("A–F (0–4)"))};
}

// Writes the fewest digits that still read back as the same number, so showing a grade and taking
// it again does not alter it: 5.5 is "5,5" in a Dutch locale and 7 is "7". A value that is not
// finite gives an empty text.
QString SubjectSettingsModel::numberText(double value, const QLocale& locale) {
    if (!std::isfinite(value)) return QString();
    QString text = locale.toString(value, 'f', QLocale::FloatingPointShortest);
    return text;
}

// Must use the same locale as numberText, whose decimal sign it expects. Spaces around the number
// are allowed; an empty text counts as no number.
std::optional<double> SubjectSettingsModel::parseNumber(const QString& text, const QLocale& locale) {
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString SubjectSettingsModel::passGradeText() const { return subject() ? numberText(subject()->passGrade()) : QString(); }
QString SubjectSettingsModel::targetGradeText() const { return subject() ? numberText(subject()->targetGrade()) : QString(); }

// Shared by both grades, with the member function to call passed in. Returns true only when the
// grade was handed to the subject.
bool SubjectSettingsModel::setGrade(const QString& text, void (Subject::*setter)(const double&)) {
    Subject* s = subject();
    if (!s) return false;
    const auto value = parseNumber(text);
    // Set on success too, so a valid grade clears the message left by an earlier mistake.
    m_numberError = value ? QString() : localizedText("Not a number: the grade stays as it was.");
    emit numberErrorChanged();
    if (!value) {
        emit subjectChanged();   // the field shows the stored grade again
        return false;
    }
    (s->*setter)(*value);
    return true;
}

bool SubjectSettingsModel::setPassGradeText(const QString& text) { return setGrade(text, &Subject::setPassGrade); }
bool SubjectSettingsModel::setTargetGradeText(const QString& text) { return setGrade(text, &Subject::setTargetGrade); }

QString SubjectSettingsModel::colorHex() const { return subject() ? subject()->colorHex() : QString(); }
void SubjectSettingsModel::setColorHex(const QString& hex) {
    if (Subject* s = subject()) s->setColorHex(hex);
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const QStringList& SubjectSettingsModel::colorChoices() {
    static const QStringList list{QStringLiteral("#FFD23F"), QStringLiteral("#5B8CFF"), QStringLiteral("#2DB8A8"),
                                  QStringLiteral("#3DD68C"), QStringLiteral("#FF6B2C"), QStringLiteral("#FF6369"),
                                  QStringLiteral("#B57CFF"), QStringLiteral("#EDEDF0")};
    return list;
}

QString SubjectSettingsModel::notes() const { return subject() ? subject()->notes() : QString(); }
void SubjectSettingsModel::setNotes(const QString& notes) {
    if (Subject* s = subject()) s->setNotes(notes);
}
