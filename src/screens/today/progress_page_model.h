#pragma once
// The Progress page: the minutes of the last 84 days as a grid, the mastery
// of every active subject, the tests whose real grade is known against their
// forecast, the mistakes by type and the AI usage of the last 60 days by
// task. Read-only; derived again whenever the records it shows change, off
// the window's thread for a store file (see StoreFollower).
#include "progress_figures.h"
#include "shell/store_follower.h"

#include "shell/screen_model.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ProgressPageModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    // Whether the first figures have come; until then the page shows its title alone.
    Q_PROPERTY(bool ready READ ready NOTIFY figuresChanged FINAL)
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
    explicit ProgressPageModel(QObject* parent = nullptr);

    bool ready() const { return m_follower.ready(); }
    QVariantList cells() const { return m_page.cells; }
    QVariantList subjects() const { return m_page.subjects; }
    QVariantList graded() const { return m_page.graded; }
    QVariantList mistakes() const { return m_page.mistakes; }
    QVariantList usage() const { return m_page.usage; }
    // How many times figures were shown, whether they are being read from
    // the store file now, and what the last ones took to derive and to show,
    // in milliseconds (benchmarks and tests).
    int derivations() const { return m_follower.derivations(); }
    bool reading() const { return m_follower.reading(); }
    double lastDerivationMs() const { return m_follower.lastDerivationMs(); }
    double lastApplyMs() const { return m_follower.lastApplyMs(); }

    // Derives the figures again: at once for a store in memory, else by a
    // read of the file (one more after the running one).
    Q_INVOKABLE void refresh();

signals:
    void figuresChanged();

protected:
    void start() override;

private:
    ProgressFigures::Page m_page;
    StoreFollower m_follower;
};
