#pragma once
// The Progress page: the minutes of the last 84 days as a grid, the mastery
// of every active subject, the tests whose real grade is known against their
// forecast, the mistakes by type and the AI usage of the last 60 days by
// task. Read-only; derived again whenever the records it shows change.
#include "shell/screen_model.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ProgressPageModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    // 84 cells, oldest first, column by column: [{ opacity, tip }].
    Q_PROPERTY(QVariantList cells READ cells NOTIFY figuresChanged FINAL)
    // [{ name, mastery (0 to 1), percent }]
    Q_PROPERTY(QVariantList subjects READ subjects NOTIFY figuresChanged FINAL)
    // [{ name, forecast, real, difference, close }]
    Q_PROPERTY(QVariantList graded READ graded NOTIFY figuresChanged FINAL)
    // [{ label, share, count }]
    Q_PROPERTY(QVariantList mistakes READ mistakes NOTIFY figuresChanged FINAL)
    // [{ task, calls, avgTokens, avgTime, cost, mostlyOn }]
    Q_PROPERTY(QVariantList usage READ usage NOTIFY figuresChanged FINAL)

public:
    explicit ProgressPageModel(QObject* parent = nullptr) : ScreenModel(parent) {}

    QVariantList cells() const { return m_cells; }
    QVariantList subjects() const { return m_subjects; }
    QVariantList graded() const { return m_graded; }
    QVariantList mistakes() const { return m_mistakes; }
    QVariantList usage() const { return m_usage; }
    int derivations() const { return m_derivations; }

    Q_INVOKABLE void refresh();

signals:
    void figuresChanged();

protected:
    void start() override;

private:
    int m_derivations = 0;
    QVariantList m_cells, m_subjects, m_graded, m_mistakes, m_usage;
};
