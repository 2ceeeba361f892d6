#pragma once
// The ready-made providers the add-provider sheet offers: the subscription
// tools, the public APIs of several model vendors, the quick-check service,
// two local model servers and an empty template for any other server
// speaking the chat-completions protocol; and the id a new provider gets.
#include "ai/ai_types.h"

#include <QList>
#include <QString>

#include <functional>

struct ProviderPreset {
    QString id;
    QString name;
    ProviderKind kind = ProviderKind::openAICompatible;
    QString base;
    QList<ModelConfig> models;
};

namespace ProviderPresets {

// The host name of model servers on this computer, in the local presets.
inline constexpr const char* kLocalHost = "localhost";

// The twelve presets, in the sheet's order.
const QList<ProviderPreset>& all();

// The row's tag: "subscription" for a command-line kind, "local" for a
// server on this computer, else "API key".
QString tag(const ProviderPreset& preset);

// The id a new provider of the preset gets: the preset's id when no provider
// of `providers` has it, else the id, "-" and a number from `draw` (100 to
// 999), drawn again until no provider has the result.
QString newID(const QString& presetID, const QList<ProviderConfig>& providers, const std::function<int()>& draw);

// The provider a preset adds: enabled, with the preset's models.
ProviderConfig providerFrom(const ProviderPreset& preset, const QString& id);

} // namespace ProviderPresets
