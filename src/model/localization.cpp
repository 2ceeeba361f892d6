#include "localization.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <memory>

namespace {
struct Override {
    QString code;
    std::unique_ptr<QTranslator> translator;
};
Override& currentOverride() {
    static Override o;
    return o;
}

const QStringList& supportedInterfaceCodes() {
    static const QStringList codes{"en", "nl", "de", "fr", "es", "it", "pt-BR", "pl", "tr", "zh-Hans", "ja"};
    return codes;
}
} // namespace

QString localizedText(const QString& english) {
    const QByteArray key = english.toUtf8();
    auto& o = currentOverride();
    if (o.translator) {
        const QString t = o.translator->translate(kTranslationContext, key.constData());
        if (!t.isEmpty()) return t;
    }
    if (QCoreApplication::instance()) {
        const QString t = QCoreApplication::translate(kTranslationContext, key.constData());
        if (!t.isEmpty()) return t;
    }
    return english;
}

void applyInterfaceLanguage(const std::optional<QString>& code) {
    auto& o = currentOverride();
    o.translator.reset();
    o.code.clear();
    if (!code || !supportedInterfaceCodes().contains(*code)) return;
    auto translator = std::make_unique<QTranslator>();
    const QString file = QStringLiteral(":/i18n/tolvi_%1.qm").arg(QString(*code).replace('-', '_'));
    if (*code != QLatin1String("en") && (!QFile::exists(file) || !translator->load(file))) return;
    o.code = *code;
    if (*code != QLatin1String("en")) o.translator = std::move(translator);
}

std::optional<QString> interfaceLanguageOverride() {
    const auto& o = currentOverride();
    if (o.code.isEmpty()) return std::nullopt;
    return o.code;
}
