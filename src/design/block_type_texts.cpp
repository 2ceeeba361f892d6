#include "design/block_type_texts.h"

#include "model/enums.h"
#include "model/localization.h"

QStringList BlockTypes::offered() {
    QStringList out;
    for (const auto& [type, raw] : EnumCases<BlockType>::all())
        if (type != BlockType::pause) out << QString::fromLatin1(raw);
    return out;
}

QString BlockTypes::label(const QString& blockType) {
    const auto type = parseEnum<BlockType>(blockType);
    return type ? localizedText(Enums::label(*type)) : blockType;
}

QString BlockTypes::help(const QString& blockType) {
    const auto type = parseEnum<BlockType>(blockType);
    if (!type) return {};
    const QString blurb = localizedText(Enums::blurb(*type));
    if (::needsAI(*type)) return blurb;
    return blurb + QLatin1Char(' ') + localizedText("Runs on this computer, so it costs no AI tokens.");
}

bool BlockTypes::needsAI(const QString& blockType) {
    const auto type = parseEnum<BlockType>(blockType);
    return !type || ::needsAI(*type);
}

QStringList BlockTypes::toggled(const QStringList& selection, const QString& blockType) {
    QStringList out = selection;
    if (out.contains(blockType)) out.removeAll(blockType);
    else out << blockType;
    return out;
}
