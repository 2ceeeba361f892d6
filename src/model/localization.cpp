#include "localization.h"
#include "language_notice.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTranslator>
#include <algorithm>
#include <limits>
#include <utility>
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
// Guards the override and the application's table: texts are looked up on
// worker threads too.
std::mutex overrideMutex;

QString translationFile(QString code) {
    return QStringLiteral(":/i18n/tolvi_%1.qm").arg(code.replace(QLatin1Char('-'), QLatin1Char('_')));
}

// The application's own table, installed by installApplicationTranslation.
QTranslator*& applicationTable() {
    static QTranslator* table = nullptr;
    return table;
}

// The English table: the singular forms of the counted texts, the fallback
// of a counted text that another language's table lacks.
QTranslator* englishTable() {
    static const std::unique_ptr<QTranslator> table = [] {
        auto t = std::make_unique<QTranslator>();
        if (!t->load(translationFile(QStringLiteral("en")))) t.reset();
        return t;
    }();
    return table.get();
}

// Writes the count for "%n" (and "%Ln") in the default locale's digits.
QString fillCount(QString text, qint64 n) {
    const QString count = QLocale().toString(n);
    text.replace(QLatin1String("%Ln"), count);
    text.replace(QLatin1String("%n"), count);
    return text;
}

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

QString localizedText(const char* english, qint64 n) {
    // The form is chosen by the count; a negative count (days past) takes the
    // plural form of its size, never the singular ("-1 days").
    const int forms = int(std::min<qint64>(n < 0 ? std::max<qint64>(-n, 2) : n, std::numeric_limits<int>::max()));
    QString t;
    {
        std::lock_guard lock(overrideMutex);
        const auto& o = currentOverride();
        const QTranslator* table = o.code.isEmpty() ? applicationTable() : o.translator.get();
        if (table) t = table->translate(kTranslationContext, english, nullptr, forms);
        if (t.isEmpty() && englishTable()) t = englishTable()->translate(kTranslationContext, english, nullptr, forms);
    }
    return fillCount(t.isEmpty() ? QString::fromUtf8(english) : t, n);
}

bool installApplicationTranslation(const QLocale& locale) {
    QTranslator* old = nullptr;
    {
        std::lock_guard lock(overrideMutex);
        old = std::exchange(applicationTable(), nullptr);
    }
    if (old) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    // A language of the system's keeps the system's own regional formats.
    QLocale::setDefault(locale.language() == QLocale::system().language() ? QLocale::system() : locale);
    // The English table answers the counted texts that the language's table
    // lacks (QML's lookups included): installed first, it is asked last.
    static bool englishInstalled = false;
    if (!englishInstalled && englishTable()) englishInstalled = QCoreApplication::installTranslator(englishTable());
    auto table = std::make_unique<QTranslator>();
    if (!table->load(locale, QStringLiteral("tolvi"), QStringLiteral("_"), QStringLiteral(":/i18n"))) return false;
    QCoreApplication::installTranslator(table.get());
    std::lock_guard lock(overrideMutex);
    applicationTable() = table.release();
    return true;
}

InterfaceLanguageNotice* interfaceLanguageNotice() {
    static InterfaceLanguageNotice notice;
    return &notice;
}

namespace {
void setOverride(const std::optional<QString>& code);
}

void applyInterfaceLanguage(const std::optional<QString>& code) {
    const std::optional<QString> before = interfaceLanguageOverride();
    setOverride(code);
    if (interfaceLanguageOverride() != before) emit interfaceLanguageNotice()->changed();
}

namespace {
void setOverride(const std::optional<QString>& code) {
    std::lock_guard lock(overrideMutex);
    auto& o = currentOverride();
    o.translator.reset();
    o.code.clear();
    if (!code) return;
    QString mapped = *code;
    if (mapped == QLatin1String("pt")) mapped = QStringLiteral("pt-BR");
    else if (mapped == QLatin1String("zh")) mapped = QStringLiteral("zh-Hans");
    if (mapped.isEmpty() || !interfaceLanguages().contains(mapped)) return;
    auto translator = std::make_unique<QTranslator>();
    const QString file = translationFile(mapped);
    // English needs no table of its own: its file holds only the singular
    // forms of the counted texts.
    if (mapped == QLatin1String("en")) {
        o.code = mapped;
        if (translator->load(file)) o.translator = std::move(translator);
        return;
    }
    if (!QFile::exists(file) || !translator->load(file)) return;
    o.code = mapped;
    o.translator = std::move(translator);
}
} // namespace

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
        QString t = o.translator ? o.translator->translate(kTranslationContext, sourceText, disambiguation, n)
                                 : QString();
        if (t.isEmpty() && n >= 0 && englishTable())
            t = englishTable()->translate(kTranslationContext, sourceText, disambiguation, n);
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
