// A Qt Quick list bound to the subjects' list of a real store: rows arrive
// from C++ inserts without the view being reset.
#include "model/model_context.h"
#include "model/subject.h"
#include "model/subject_list_model.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// What the QML test drives: an in-memory store with one subject, its list,
// and the number of times the list was reset.
class SubjectListFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* subjects READ subjects CONSTANT)
    Q_PROPERTY(int resets READ resets NOTIFY resetsChanged)

public:
    explicit SubjectListFixture(QObject* parent) : QObject(parent), m_store(ModelContext::openInMemory())
    {
        m_store->setAutosaveEnabled(false);
        m_store->insert(new Subject(QStringLiteral("Biology")))->setCreatedAt(QDateTime::currentDateTime().addDays(-1));
        m_subjects = new SubjectListModel(m_store.get(), this);
        connect(m_subjects, &QAbstractItemModel::modelReset, this, [this] {
            ++m_resets;
            emit resetsChanged();
        });
    }
    QObject* subjects() const { return m_subjects; }
    int resets() const { return m_resets; }
    Q_INVOKABLE void addSubject(const QString& name) { m_store->insert(new Subject(name)); }

signals:
    void resetsChanged();

private:
    std::unique_ptr<ModelContext> m_store;
    SubjectListModel* m_subjects = nullptr;
    int m_resets = 0;
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), new SubjectListFixture(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(subject_list, Setup)
#include "tst_subject_list.moc"
