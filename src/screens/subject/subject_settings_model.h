#pragma once
// The subject settings form: name, course code, term, study language, grade
// scale with its pass grade, target grade, colour and notes, each written into
// the subject as it changes (the store saves it soon after). Its file export,
// archive and delete are the subject page's.
#include "shell/screen_model.h"

#include <QLocale>
#include <optional>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Subject;

class SubjectSettingsModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double subjectID READ subjectIDNumber WRITE setSubjectIDNumber NOTIFY subjectChanged FINAL)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY subjectChanged FINAL)
    Q_PROPERTY(QString courseCode READ courseCode WRITE setCourseCode NOTIFY subjectChanged FINAL)
    Q_PROPERTY(QString term READ term WRITE setTerm NOTIFY subjectChanged FINAL)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY subjectChanged FINAL)
    Q_PROPERTY(double gradeScaleMax READ gradeScaleMax WRITE setGradeScaleMax NOTIFY subjectChanged FINAL)
    // "1–10" (10), "0–100" (100), "A–F (0–4)" (4).
    Q_PROPERTY(QVariantList scaleOptions READ scaleOptions CONSTANT FINAL)
    // The pass and target grades as the fields show them, in the current locale.
    Q_PROPERTY(QString passGradeText READ passGradeText NOTIFY subjectChanged FINAL)
    Q_PROPERTY(QString targetGradeText READ targetGradeText NOTIFY subjectChanged FINAL)
    // Why the last typed grade was not taken ("" when it was).
    Q_PROPERTY(QString numberError READ numberError NOTIFY numberErrorChanged FINAL)
    Q_PROPERTY(QString colorHex READ colorHex WRITE setColorHex NOTIFY subjectChanged FINAL)
    Q_PROPERTY(QStringList colorChoices READ colorChoices CONSTANT FINAL)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY subjectChanged FINAL)
public:
    explicit SubjectSettingsModel(QObject* parent = nullptr) : ScreenModel(parent) {}

    double subjectIDNumber() const { return double(m_subjectID); }
    void setSubjectIDNumber(double id);
    Subject* subject() const;

    QString name() const;
    void setName(const QString& name);
    QString courseCode() const;
    void setCourseCode(const QString& code);
    QString term() const;
    void setTerm(const QString& term);
    QString language() const;
    void setLanguage(const QString& code);
    double gradeScaleMax() const;
    void setGradeScaleMax(double scale);
    static QVariantList scaleOptions();
    QString passGradeText() const;
    QString targetGradeText() const;
    QString numberError() const { return m_numberError; }
    QString colorHex() const;
    void setColorHex(const QString& hex);
    static const QStringList& colorChoices();
    QString notes() const;
    void setNotes(const QString& notes);

    // A grade as a number field shows it, and a typed one read back (none when
    // it is not a finite number), in `locale`.
    static QString numberText(double value, const QLocale& locale = QLocale());
    static std::optional<double> parseNumber(const QString& text, const QLocale& locale = QLocale());
    // Take a typed pass or target grade; a text that is no number leaves the
    // grade as it was and says so.
    Q_INVOKABLE bool setPassGradeText(const QString& text);
    Q_INVOKABLE bool setTargetGradeText(const QString& text);

signals:
    void subjectChanged();
    void numberErrorChanged();

protected:
    void start() override;

private:
    bool setGrade(const QString& text, void (Subject::*setter)(const double&));

    qint64 m_subjectID = 0;
    QString m_numberError;
};
