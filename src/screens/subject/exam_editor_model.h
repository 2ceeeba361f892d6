#pragma once
// The test editor: one test's name, date and time, format, duration, weight,
// pass rule, allowed aids, retake flag, the topics it covers and, after the
// test, the real grade. Every field but the grade writes into the record at
// once (the store saves it soon after); the grade is read from its text on
// Return and by "Done", which also confirms the date and saves.
#include "shell/screen_model.h"

#include <QDateTime>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Exam;

class ExamEditorModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double examID READ examIDNumber WRITE setExamIDNumber NOTIFY examChanged FINAL)
    Q_PROPERTY(bool exists READ exists NOTIFY examChanged FINAL)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY examChanged FINAL)
    // The date as "yyyy-MM-dd" and the time as "HH:mm" in the fields, and the
    // day in words beside them.
    Q_PROPERTY(QString dateText READ dateText NOTIFY examChanged FINAL)
    Q_PROPERTY(QString timeText READ timeText NOTIFY examChanged FINAL)
    Q_PROPERTY(QDateTime date READ date NOTIFY examChanged FINAL)
    // Why the last typed date or time was not taken ("" when it was).
    Q_PROPERTY(QString dateError READ dateError NOTIFY dateErrorChanged FINAL)
    Q_PROPERTY(QString typeRaw READ typeRaw WRITE setTypeRaw NOTIFY examChanged FINAL)
    Q_PROPERTY(QVariantList typeOptions READ typeOptions CONSTANT FINAL)
    Q_PROPERTY(int durationMinutes READ durationMinutes WRITE setDurationMinutes NOTIFY examChanged FINAL)
    Q_PROPERTY(QString durationText READ durationText NOTIFY examChanged FINAL)
    Q_PROPERTY(double weight READ weight WRITE setWeight NOTIFY examChanged FINAL)
    Q_PROPERTY(QString weightText READ weightText NOTIFY examChanged FINAL)
    Q_PROPERTY(QString passRule READ passRule WRITE setPassRule NOTIFY examChanged FINAL)
    Q_PROPERTY(QString allowedAids READ allowedAids WRITE setAllowedAids NOTIFY examChanged FINAL)
    Q_PROPERTY(bool isRetake READ isRetake WRITE setIsRetake NOTIFY examChanged FINAL)
    // The subject's topics in map order: [{ id, name, covered }].
    Q_PROPERTY(QVariantList topics READ topics NOTIFY examChanged FINAL)
    Q_PROPERTY(QString gradeText READ gradeText WRITE setGradeText NOTIFY gradeTextChanged FINAL)
    // Why the grade text was not taken ("" when it was).
    Q_PROPERTY(QString gradeError READ gradeError NOTIFY gradeTextChanged FINAL)
public:
    explicit ExamEditorModel(QObject* parent = nullptr) : ScreenModel(parent) {}

    double examIDNumber() const { return double(m_examID); }
    void setExamIDNumber(double id);
    Exam* exam() const;
    bool exists() const { return exam() != nullptr; }

    QString title() const;
    void setTitle(const QString& title);
    QString dateText() const;
    QString timeText() const;
    QDateTime date() const;
    QString dateError() const { return m_dateError; }
    QString typeRaw() const;
    void setTypeRaw(const QString& raw);
    static QVariantList typeOptions();
    int durationMinutes() const;
    void setDurationMinutes(int minutes);
    QString durationText() const;
    double weight() const;
    void setWeight(double weight);
    QString weightText() const;
    QString passRule() const;
    void setPassRule(const QString& rule);
    QString allowedAids() const;
    void setAllowedAids(const QString& aids);
    bool isRetake() const;
    void setIsRetake(bool retake);
    QVariantList topics() const;
    QString gradeText() const { return m_gradeText; }
    void setGradeText(const QString& text);
    QString gradeError() const { return m_gradeError; }

    // Shows the test `examID`, its grade text read afresh (as the sheet opens).
    Q_INVOKABLE void load(qint64 examID);
    // Takes a typed day ("yyyy-MM-dd") or time ("HH:mm") into the test's date;
    // a text that is no day or time changes nothing and says why.
    Q_INVOKABLE bool setDateText(const QString& text);
    Q_INVOKABLE bool setTimeText(const QString& text);
    // Ticks or unticks a topic (by its id); an empty list covers the whole subject.
    Q_INVOKABLE void setTopicCovered(qint64 topicID, bool on);
    // Reads the grade text into the test (see ExamTexts::applyGradeText).
    Q_INVOKABLE bool applyGradeText();
    // "Done": reads the grade, confirms the date and saves. False while the
    // grade text is not a number: the sheet stays open and says why.
    Q_INVOKABLE bool done();
    // "Delete test": removes the test at once and saves.
    Q_INVOKABLE void deleteTest();

signals:
    void examChanged();
    void gradeTextChanged();
    void dateErrorChanged();

protected:
    void start() override;

private:
    void loadGradeText();
    void setDateError(const QString& error);

    qint64 m_examID = 0;
    QString m_gradeText;
    QString m_gradeError;
    QString m_dateError;
};
