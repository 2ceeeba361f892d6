#pragma once
// The subject page: one course with its summary line, its tests (ungraded
// first, each group by date), and the page's actions: study the course, add a
// test, export it for classmates or as a full backup, archive it, delete it.
// Every change goes to the store at once; a failed save says so in a toast and
// stays pending for the next try.
#include "model/record_list_model.h"
#include "shell/screen_model.h"
#include "shell/store_follower.h"

#include <QHash>
#include <QLocale>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>
#include <optional>

class Exam;
class Subject;

// The tests of one subject in the page's order, with their cards' texts: the
// date label, the status badge ("graded", "confirmed", "checkDate") and the
// figures, a list of { label, value, role } (role: the value's colour role).
// The forecasts are read beside the GUI thread (they walk the whole map) and
// handed in; until then a test's forecast reads "–".
class SubjectExams : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the subject page's model")
public:
    enum Role { DateLabelRole = kFirstExtraRole, BadgeTextRole, StatusRole, GradedRole, FiguresRole };
    // The forecast of each test without a grade, by the test's id.
    using Forecasts = QHash<qint64, std::optional<double>>;
    SubjectExams(ModelContext* store, qint64 subjectID, QObject* parent = nullptr);
    // The figures of a test's card with its forecast.
    static QVariantList figures(const Exam& exam, std::optional<double> forecast);
    // The forecasts of the subject's tests, as read from the store.
    static Forecasts forecasts(const ModelContext& store, qint64 subjectID);
    void setForecasts(Forecasts forecasts);

protected:
    QHash<int, QByteArray> extraRoleNames() const override;
    QVariant extraData(const Record& record, int role) const override;
    // The pass mark and the scale are the subject's.
    QStringList dependencies() const override { return {QStringLiteral("Subject")}; }

private:
    Forecasts m_forecasts;
};

class SubjectPageModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    // The subject shown (the route's subject id).
    Q_PROPERTY(double subjectID READ subjectIDNumber WRITE setSubjectIDNumber NOTIFY subjectChanged FINAL)
    Q_PROPERTY(bool exists READ exists NOTIFY subjectChanged FINAL)
    Q_PROPERTY(QString name READ name NOTIFY subjectChanged FINAL)
    Q_PROPERTY(QString colorHex READ colorHex NOTIFY subjectChanged FINAL)
    Q_PROPERTY(QString summaryLine READ summaryLine NOTIFY subjectChanged FINAL)
    Q_PROPERTY(SubjectExams* exams READ exams NOTIFY examsChanged FINAL)
    Q_PROPERTY(QString deleteTitle READ deleteTitle NOTIFY subjectChanged FINAL)
    Q_PROPERTY(bool archived READ archived NOTIFY subjectChanged FINAL)
public:
    explicit SubjectPageModel(QObject* parent = nullptr);

    double subjectIDNumber() const { return double(m_subjectID); }
    void setSubjectIDNumber(double id);
    Subject* subject() const;
    bool exists() const { return subject() != nullptr; }
    QString name() const;
    QString colorHex() const;
    QString summaryLine() const;
    SubjectExams* exams() const { return m_exams; }
    QString deleteTitle() const;

    // The summary line of a subject in `locale`: its language's name, course
    // code and term when set, the target grade, the counts of concepts and files.
    static QString summaryLine(const Subject& subject, const QLocale& locale);
    // The cards stand side by side on a page wider than 900 points, the map
    // card taking 1.35 / 2.35 of the room left by the padding and the gap.
    Q_INVOKABLE static bool cardsSideBySide(double pageWidth) { return pageWidth > 900; }
    Q_INVOKABLE static double mapCardWidth(double pageWidth) { return (pageWidth - 80 - 14) * 1.35 / 2.35; }

    // Opens the session setup on this subject.
    Q_INVOKABLE void studyThis();
    // A new test titled "Exam" (in the interface language), 21 days from now;
    // returns its id.
    Q_INVOKABLE qint64 addTest();
    // Writes the subject file (share form, or the full backup when personal)
    // to `file`; says "Exported …" only once the file is written, else why not.
    Q_INVOKABLE bool exportTo(const QUrl& file, bool personal);
    // Asks where to save the subject file, then writes it there.
    Q_INVOKABLE void exportWithDialog(bool personal);
    Q_INVOKABLE QString suggestedFileName() const;
    // Archives the subject, or unarchives an archived one, and shows Today.
    Q_INVOKABLE void archive();
    // Deletes the subject with its tests, map, cards, files and documents, and
    // shows Today. The copies of its files in the material folder go too.
    Q_INVOKABLE void deleteSubject();
    bool archived() const;
    // Removes the files among `paths` that lie directly in `folder` (the
    // material folder); anything elsewhere is left alone. Returns how many went.
    static int removeMaterialCopies(const QStringList& paths, const QString& folder);

    // The name of a study language's code as `locale` says it, capitalized;
    // the code itself when there is no name for it.
    static QString languageName(const QString& code, const QLocale& locale);

signals:
    void subjectChanged();
    void examsChanged();

protected:
    void start() override;

private:
    void reload();

    qint64 m_subjectID = 0;
    SubjectExams* m_exams = nullptr;
    // The forecasts follow the store (they read the map's mastery and the
    // answers given) for the subject shown, which the reading thread reads here.
    std::shared_ptr<std::atomic<qint64>> m_forecastSubject = std::make_shared<std::atomic<qint64>>(0);
    SubjectExams::Forecasts m_forecasts;
    StoreFollower m_forecastFollower;
};
