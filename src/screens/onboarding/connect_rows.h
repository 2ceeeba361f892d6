#pragma once
// The connect-an-AI question of the first run: which providers it lists, the
// state and the one action of each row, and whether an AI is ready.
#include "ai/ai_types.h"

#include <QHash>
#include <QList>
#include <QString>

namespace ConnectRows {

struct Row {
    QString id;
    QString name;
    bool ready = false;
    QString detail;  // the status's own text, or "Checking…" before the first answer
    QString action;  // "Log in", "Install" (English; shown localized) or empty
    QString command; // what the action runs in a terminal
    bool operator==(const Row&) const = default;
};

// The command-line tools (enabled or not) and every other enabled provider,
// in list order.
QList<Row> rows(const QList<ProviderConfig>& providers, const QHash<QString, ProviderStatus>& statuses);

// Whether an enabled provider reports itself ready: a ready provider that is
// switched off takes no requests, so it does not count.
bool aiReady(const QList<ProviderConfig>& providers, const QHash<QString, ProviderStatus>& statuses);

} // namespace ConnectRows
