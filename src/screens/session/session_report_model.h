#pragma once
// The session report on screen: the top bar, the headline and verdict, the
// four tiles, the mistakes by type, what comes back when and the usage line,
// all read afresh from the records once per batch of changes. finalize() fixes the
// session's end, tokens and report text each time the report comes on screen.
#include "shell/screen_model.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class StudySession;

class SessionReportModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString headerText READ headerText NOTIFY changed FINAL)
    Q_PROPERTY(QString headline READ headline NOTIFY changed FINAL)
    Q_PROPERTY(QString verdict READ verdict NOTIFY changed FINAL)
    // Each tile a map of title, value and detail: time, concepts, score, flashcards.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed FINAL)
    // The shown kinds (at most five), each a map of label, count and fraction
    // (of the largest count).
    Q_PROPERTY(QVariantList mistakes READ mistakes NOTIFY changed FINAL)
    Q_PROPERTY(QString mistakesEmptyText READ mistakesEmptyText NOTIFY changed FINAL)
    Q_PROPERTY(QString mistakesHint READ mistakesHint NOTIFY changed FINAL)
    // The five soonest, each a map of when, tone ("accent", "primary",
    // "muted"), name, what and mastered.
    Q_PROPERTY(QVariantList comesBack READ comesBack NOTIFY changed FINAL)
    Q_PROPERTY(QString usageText READ usageText NOTIFY changed FINAL)

public:
    explicit SessionReportModel(QObject* parent = nullptr);

    // The active session, else (the preview) the latest one of the store.
    StudySession* session() const { return m_session; }
    QString headerText() const { return m_headerText; }
    QString headline() const { return m_headline; }
    QString verdict() const { return m_verdict; }
    QVariantList tiles() const { return m_tiles; }
    QVariantList mistakes() const { return m_mistakes; }
    QString mistakesEmptyText() const { return m_mistakesEmpty; }
    QString mistakesHint() const { return m_mistakesHint; }
    QVariantList comesBack() const { return m_comesBack; }
    QString usageText() const { return m_usageText; }

    // The end, tokens and report text fixed and saved; a failed save is
    // shown and logged, and the values stay for the next save.
    Q_INVOKABLE void finalize();

signals:
    void changed();

protected:
    void start() override;

private:
    void refresh();
    void refreshSoon();

    StudySession* m_session = nullptr;
    bool m_refreshQueued = false;
    QString m_headerText, m_headline, m_verdict, m_mistakesEmpty, m_mistakesHint, m_usageText;
    QVariantList m_tiles, m_mistakes, m_comesBack;
};
