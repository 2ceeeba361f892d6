#include "localization.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTranslator>
#include <memory>
#include <mutex>

namespace {
struct Override {
    QString code;
    std::unique_ptr<QTranslator> translator;
};
Override& currentOverride() {
    static Override o;
    return o;
}
// Guards the override: texts are looked up on worker threads too.
std::mutex overrideMutex;

} // namespace

const QStringList& interfaceLanguages() {
    static const QStringList codes{"", "en", "nl", "de", "fr", "es", "it", "pt-BR", "pl", "tr", "zh-Hans", "ja"};
    return codes;
}

const QStringList& studyLanguageCodes() {
    static const QStringList codes{"af", "ar", "bg", "bn", "ca", "cs", "cy", "da", "de", "el", "en", "es", "et",
                                   "eu", "fa", "fi", "fr", "ga", "gl", "he", "hi", "hr", "hu", "id", "is", "it",
                                   "ja", "ko", "lt", "lv", "ms", "nb", "nl", "pl", "pt", "ro", "ru", "sk", "sl",
                                   "sr", "sv", "sw", "th", "tl", "tr", "uk", "ur", "vi", "zh"};
    return codes;
}

QString localizedText(const QString& english) {
    const QByteArray key = english.toUtf8();
    std::unique_lock lock(overrideMutex);
    auto& o = currentOverride();
    if (!o.code.isEmpty()) {
        // The override's language alone: English, or a key its table lacks,
        // shows the key, never the application's own translation.
        const QString t = o.translator ? o.translator->translate(kTranslationContext, key.constData()) : QString();
        return t.isEmpty() ? english : t;
    }
    lock.unlock();
    if (QCoreApplication::instance()) {
        const QString t = QCoreApplication::translate(kTranslationContext, key.constData());
        if (!t.isEmpty()) return t;
    }
    return english;
}

void applyInterfaceLanguage(const std::optional<QString>& code) {
    std::lock_guard lock(overrideMutex);
    auto& o = currentOverride();
    o.translator.reset();
    o.code.clear();
    if (!code) return;
    QString mapped = *code;
    if (mapped == QLatin1String("pt")) mapped = QStringLiteral("pt-BR");
    else if (mapped == QLatin1String("zh")) mapped = QStringLiteral("zh-Hans");
    if (mapped.isEmpty() || !interfaceLanguages().contains(mapped)) return;
    if (mapped == QLatin1String("en")) {
        o.code = mapped;
        return;
    }
    auto translator = std::make_unique<QTranslator>();
    const QString file = QStringLiteral(":/i18n/tolvi_%1.qm").arg(QString(mapped).replace('-', '_'));
    if (!QFile::exists(file) || !translator->load(file)) return;
    o.code = mapped;
    o.translator = std::move(translator);
}

namespace {
// While the override is set, answers every lookup of the program's own texts
// (id-based, no context) from the override's table, or with the English key
// itself, so that no later translator gets a say. Qt's own texts, which carry
// a context, pass through.
class OverrideTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if ((context && *context) || !sourceText) return {};
        std::lock_guard lock(overrideMutex);
        const auto& o = currentOverride();
        if (o.code.isEmpty()) return {};
        const QString t = o.translator ? o.translator->translate(kTranslationContext, sourceText, disambiguation, n)
                                       : QString();
        return t.isEmpty() ? QString::fromUtf8(sourceText) : t;
    }
};
} // namespace

void installInterfaceLanguageOverride() {
    static QPointer<OverrideTranslator> installed;
    if (!QCoreApplication::instance()) return;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
    } else {
        installed = new OverrideTranslator();
        installed->setParent(QCoreApplication::instance());
    }
    QCoreApplication::installTranslator(installed);
}

std::optional<QString> interfaceLanguageOverride() {
    std::lock_guard lock(overrideMutex);
    const auto& o = currentOverride();
    if (o.code.isEmpty()) return std::nullopt;
    return o.code;
}
