#pragma once
// The review that ends the first run, and one test row of it. Both read the
// records afresh whenever the store changes, so an edit in one row (a date
// that moves it, a pass mark that every row shares) shows at once.
#include "shell/screen_model.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Exam;
class Subject;

class SetupReviewModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double subjectID READ subjectID WRITE setSubjectID NOTIFY changed FINAL)
    // The name of the folder that was read ("" when nothing was dropped).
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY changed FINAL)
    Q_PROPERTY(QString summary READ summary NOTIFY changed FINAL)
    Q_PROPERTY(QString testHeading READ testHeading NOTIFY changed FINAL)
    Q_PROPERTY(QString foundIn READ foundIn NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList examIDs READ examIDs NOTIFY changed FINAL)
    Q_PROPERTY(QString mapCounts READ mapCounts NOTIFY changed FINAL)
    // Maps with "name" and "chips" (the last chip "+N" when there are more).
    Q_PROPERTY(QVariantList topics READ topics NOTIFY changed FINAL)
    Q_PROPERTY(QStringList materialLines READ materialLines NOTIFY changed FINAL)
    Q_PROPERTY(QString failureLine READ failureLine NOTIFY changed FINAL)
public:
    using ScreenModel::ScreenModel;

    double subjectID() const { return double(m_subjectID); }
    void setSubjectID(double id);
    QString folder() const { return m_folder; }
    void setFolder(const QString& folder);
    QString summary() const;
    QString testHeading() const;
    QString foundIn() const;
    QVariantList examIDs() const;
    QString mapCounts() const;
    QVariantList topics() const;
    QStringList materialLines() const;
    QString failureLine() const;
    // A test named "Exam", 28 days from now, its date not confirmed.
    Q_INVOKABLE void addTest();

signals:
    void changed();

protected:
    void start() override;

private:
    Subject* subject() const;
    qint64 m_subjectID = 0;
    QString m_folder;
};

class ExamFieldsModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double examID READ examID WRITE setExamID NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QDateTime date READ date NOTIFY changed FINAL)
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool dateConfirmed READ dateConfirmed NOTIFY changed FINAL)
    Q_PROPERTY(QString type READ type NOTIFY changed FINAL)
    Q_PROPERTY(QString typeLabel READ typeLabel NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList typeOptions READ typeOptions CONSTANT FINAL)
    Q_PROPERTY(QString weightText READ weightText NOTIFY changed FINAL)
    Q_PROPERTY(QString passMarkText READ passMarkText NOTIFY changed FINAL)
    Q_PROPERTY(double scale READ scale NOTIFY changed FINAL)
    Q_PROPERTY(QString scaleLabel READ scaleLabel NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList scaleOptions READ scaleOptions CONSTANT FINAL)
public:
    using ScreenModel::ScreenModel;

    double examID() const { return double(m_examID); }
    void setExamID(double id);
    QString title() const;
    QDateTime date() const;
    QString dateLabel() const;
    bool dateConfirmed() const;
    QString type() const;
    QString typeLabel() const;
    QVariantList typeOptions() const;
    QString weightText() const;
    QString passMarkText() const;
    double scale() const;
    QString scaleLabel() const;
    QVariantList scaleOptions() const;

    Q_INVOKABLE void setTitle(const QString& title);
    // A date picked by the student: it is confirmed from now on.
    Q_INVOKABLE void pickDate(const QDateTime& date);
    Q_INVOKABLE void setType(const QString& raw);
    // Entries that do not read as a number change nothing (the field then
    // shows the stored value again).
    Q_INVOKABLE void enterWeight(const QString& text);
    Q_INVOKABLE void enterPassMark(const QString& text);
    Q_INVOKABLE void setScale(double max);

signals:
    void changed();

protected:
    void start() override;

private:
    Exam* exam() const;
    qint64 m_examID = 0;
};

// The days of a month as the date picker lays them out.
class CalendarGrid : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // 42 dates, from the start of the week holding the 1st of the month.
    Q_INVOKABLE QVariantList cells(const QDate& month) const;
    // "May 2026" and the week's day names ("Mo", …), in the locale's order.
    Q_INVOKABLE QString title(const QDate& month) const;
    Q_INVOKABLE QStringList weekdays() const;
    // The date with the time of `time` kept (noon when it has none).
    Q_INVOKABLE QDateTime withDay(const QDateTime& time, const QDate& day) const;
};
