#pragma once
// The base of every screen's view model. The page makes its model in QML and
// hands it the window's context:
//
//     TodayModel { id: model; context: page.context }
//
// The context is required; the model's work starts once the component is
// complete (every property given), in start(). C++ tests call startWith().
#include "shell/screen_context.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class ScreenModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(ScreenContext* context READ context WRITE setContext NOTIFY contextChanged REQUIRED FINAL)
public:
    explicit ScreenModel(QObject* parent = nullptr) : QObject(parent) {}

    ScreenContext* context() const { return m_context; }
    // Taken once, before the model starts; a later context is refused (logged).
    void setContext(ScreenContext* context);
    // Gives the context and starts at once (C++ users and tests).
    void startWith(ScreenContext* context);
    bool started() const { return m_started; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void contextChanged();

protected:
    // The model's first work: its lists, its records, its jobs.
    virtual void start() = 0;
    ModelContext* store() const { return m_context ? m_context->store() : nullptr; }
    AppState* state() const { return m_context ? m_context->state() : nullptr; }

private:
    void startOnce();

    QPointer<ScreenContext> m_context;
    bool m_started = false;
};
