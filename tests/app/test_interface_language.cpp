// Interface language: the override's mapping, saving the choice, relaunch
// arguments and the default study language.
#include "shell/interface_language.h"
#include "model/localization.h"

#include <QTemporaryDir>
#include <QTranslator>
#include <QQmlEngine>
#include <QTest>

// Checks how a chosen interface language becomes an override for texts in C++ and QML, how the
// choice is stored and named, and which study language and relaunch arguments are derived. The
// override and the installed translators are shared by the whole process, so the tests that set
// them clear them again at their end; the next test would otherwise see their texts. The other
// tests pass their input in and compare the result, with a temporary settings file in place of the
// user's own.
class TestInterfaceLanguage : public QObject {
    Q_OBJECT
private slots:
    void overrideNeedsASupportedLanguageWithATranslation_data();
    void overrideNeedsASupportedLanguageWithATranslation();
    void overrideAloneDecidesTheText();
    void qmlTextsFollowTheSameRule();
    void savingWritesBothKeys();
    void relaunchKeepsTheRightArguments_data();
    void relaunchKeepsTheRightArguments();
    void defaultStudyLanguage_data();
    void defaultStudyLanguage();
    void displayNames_data();
    void displayNames();
};

void TestInterfaceLanguage::overrideNeedsASupportedLanguageWithATranslation_data() {
    // Both columns are QVariant so that a null one can stand for "no value", which is different
    // from the empty string in the "empty" row.
    QTest::addColumn<QVariant>("code");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("english") << QVariant("en") << QVariant("en");
    QTest::newRow("korean is no interface language") << QVariant("ko") << QVariant();
    QTest::newRow("empty") << QVariant("") << QVariant();
    QTest::newRow("none") << QVariant() << QVariant();
    QTest::newRow("german") << QVariant("de") << QVariant("de");
    QTest::newRow("pt maps to pt-BR") << QVariant("pt") << QVariant("pt-BR");
    QTest::newRow("zh maps to zh-Hans") << QVariant("zh") << QVariant("zh-Hans");
}

void TestInterfaceLanguage::overrideNeedsASupportedLanguageWithATranslation() {
    QFETCH(QVariant, code);
    QFETCH(QVariant, expected);
    // With an override already in place, a rejected code such as "ko" has to clear it. Leaving the
    // old one standing would give "en" here and fail the row.
    applyInterfaceLanguage(QStringLiteral("en")); // something set before
    applyInterfaceLanguage(code.isNull() ? std::nullopt : std::optional<QString>(code.toString()));
    const auto got = interfaceLanguageOverride();
    QCOMPARE(got.has_value(), !expected.isNull());
    if (got) QCOMPARE(*got, expected.toString());
    // A text without a translation comes back as its own key, whether or not an override is set.
    QCOMPARE(localizedText("No key has this text"), QStringLiteral("No key has this text"));
    applyInterfaceLanguage(std::nullopt);
}

namespace {
// The application's own translation, standing in for a shipped Dutch table.
class DutchTable : public QTranslator {
public:
    // No file is loaded, so the base class would call itself empty, and installTranslator would
    // then return false and send no language change event.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context) == kTranslationContext && QByteArray(source) == "Start") return QStringLiteral("Beginnen");
        // A null string tells Qt that this translator has no answer, so the lookup goes on and
        // ends at the source text.
        return {};
    }
};
} // namespace

void TestInterfaceLanguage::overrideAloneDecidesTheText() {
    DutchTable dutch;
    QCoreApplication::installTranslator(&dutch);
    QCOMPARE(localizedText("Start"), QStringLiteral("Beginnen"));
    // A session following an English subject shows English, not the
    // application's Dutch.
    applyInterfaceLanguage(QStringLiteral("en"));
    QCOMPARE(localizedText("Start"), QStringLiteral("Start"));
    applyInterfaceLanguage(std::nullopt);
    // Clearing the override brings the application's translator back into use; it stayed installed
    // all the time.
    QCOMPARE(localizedText("Start"), QStringLiteral("Beginnen"));
    // The translator lives on the stack and must be taken out before it goes out of scope.
    QCoreApplication::removeTranslator(&dutch);
}

void TestInterfaceLanguage::qmlTextsFollowTheSameRule() {
    DutchTable dutch;
    QCoreApplication::installTranslator(&dutch);
    // The test above reaches the override through localizedText without this call; qsTrId in QML
    // goes through Qt's own translation lookup instead.
    installInterfaceLanguageOverride();
    QQmlEngine engine;
    // Evaluates the expression afresh on each call, so it shows the text of the moment and needs
    // no binding to be updated.
    const auto shown = [&] { return engine.evaluate(QStringLiteral("qsTrId(\"Start\")")).toString(); };
    QCOMPARE(shown(), QStringLiteral("Beginnen"));
    applyInterfaceLanguage(QStringLiteral("en"));
    QCOMPARE(shown(), localizedText("Start"));
    QCOMPARE(shown(), QStringLiteral("Start"));
    applyInterfaceLanguage(std::nullopt);
    QCOMPARE(shown(), QStringLiteral("Beginnen"));
    // A counted text takes the override's plural form in QML too.
    applyInterfaceLanguage(QStringLiteral("pl"));
    // Polish has separate forms for one, few and many, and 1, 3 and 5 pick one of each.
    for (int n : {1, 3, 5})
        QCOMPARE(engine.evaluate(QStringLiteral("qsTrId(\"%n cards\", %1)").arg(n)).toString(), localizedText("%n cards", n));
    applyInterfaceLanguage(std::nullopt);
    QCoreApplication::removeTranslator(&dutch);
}

void TestInterfaceLanguage::savingWritesBothKeys() {
    QTemporaryDir dir;
    QSettings s(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    InterfaceLanguage::saveInterfaceLanguage(QStringLiteral("nl"), s);
    QCOMPARE(s.value("interfaceLanguage").toString(), QStringLiteral("nl"));
    QCOMPARE(s.value("AppleLanguages").toStringList(), QStringList{"nl"});
    QCOMPARE(InterfaceLanguage::savedInterfaceLanguage(s), QStringLiteral("nl"));
    InterfaceLanguage::saveInterfaceLanguage(QString(), s);
    // Going back to the system's language keeps the key with an empty value but removes the
    // AppleLanguages list altogether.
    QVERIFY(s.contains("interfaceLanguage"));
    QCOMPARE(s.value("interfaceLanguage").toString(), QString());
    QVERIFY(!s.contains("AppleLanguages"));
    QCOMPARE(InterfaceLanguage::savedInterfaceLanguage(s), QString());
}

void TestInterfaceLanguage::relaunchKeepsTheRightArguments_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("expected");
    // The first argument is the program's path and is left out of the result, as is the onboarding
    // switch; "--no-sidebar" is passed on.
    QTest::newRow("onboarding dropped") << QStringList{"/bin/tolvi-study", "--no-sidebar", "--onboarding"}
                                        << QStringList{"--no-sidebar"};
    // In the demo only "--demo" itself is passed on, so "--light" is lost.
    QTest::newRow("demo alone") << QStringList{"/bin/tolvi-study", "--demo", "--light"} << QStringList{"--demo"};
    QTest::newRow("nothing") << QStringList{"/bin/tolvi-study"} << QStringList{};
}

void TestInterfaceLanguage::relaunchKeepsTheRightArguments() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, expected);
    QCOMPARE(InterfaceLanguage::relaunchArguments(args), expected);
}

void TestInterfaceLanguage::defaultStudyLanguage_data() {
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("expected");
    // The region is cut off: "pt-BR" gives "pt". The next row does the same with an underscore,
    // and an unknown language or an empty list falls back to "en".
    QTest::newRow("pt-BR") << QStringList{"pt-BR", "en"} << "pt";
    QTest::newRow("posix form") << QStringList{"de_DE"} << "de";
    QTest::newRow("outside the list") << QStringList{"qu-PE"} << "en";
    QTest::newRow("none") << QStringList{} << "en";
}

void TestInterfaceLanguage::defaultStudyLanguage() {
    QFETCH(QStringList, preferred);
    QFETCH(QString, expected);
    QCOMPARE(InterfaceLanguage::defaultStudyLanguage(preferred), expected);
}

void TestInterfaceLanguage::displayNames_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    // The empty code is also what savedInterfaceLanguage returns when no language is chosen.
    QTest::newRow("system") << "" << "Same as the system";
    // A bare code names the language, not its default region's variant.
    QTest::newRow("en") << "en" << "English";
    // Languages are named in their own language with a capital first letter, even where that
    // language writes such names in lower case.
    QTest::newRow("es") << "es" << "Español";
    QTest::newRow("nl") << "nl" << "Nederlands";
    QTest::newRow("de") << "de" << "Deutsch";
    QTest::newRow("fr") << "fr" << "Français";
    QTest::newRow("it") << "it" << "Italiano";
    QTest::newRow("pl") << "pl" << "Polski";
    QTest::newRow("tr") << "tr" << "Türkçe";
    QTest::newRow("ja") << "ja" << "日本語";
    QTest::newRow("pt-BR names its region") << "pt-BR" << "Português (Brasil)";
    // A code without a known name is shown itself, with its first letter in upper case.
    QTest::newRow("no name: the code") << "xq" << "Xq";
}

void TestInterfaceLanguage::displayNames() {
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(InterfaceLanguage::languageDisplayName(code), expected);
}

QTEST_GUILESS_MAIN(TestInterfaceLanguage)
#include "test_interface_language.moc"
