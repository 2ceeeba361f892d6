// Interface language: the override's mapping, saving the choice, relaunch
// arguments and the default study language.
#include "app/interface_language.h"
#include "model/localization.h"

#include <QTemporaryDir>
#include <QTest>

class TestInterfaceLanguage : public QObject {
    Q_OBJECT
private slots:
    void overrideNeedsASupportedLanguageWithATranslation_data();
    void overrideNeedsASupportedLanguageWithATranslation();
    void savingWritesBothKeys();
    void relaunchKeepsTheRightArguments_data();
    void relaunchKeepsTheRightArguments();
    void defaultStudyLanguage_data();
    void defaultStudyLanguage();
    void displayNames();
};

void TestInterfaceLanguage::overrideNeedsASupportedLanguageWithATranslation_data() {
    QTest::addColumn<QVariant>("code");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("english") << QVariant("en") << QVariant("en");
    QTest::newRow("korean is no interface language") << QVariant("ko") << QVariant();
    QTest::newRow("empty") << QVariant("") << QVariant();
    QTest::newRow("none") << QVariant() << QVariant();
    // Listed, but no translation ships for it in this build.
    QTest::newRow("german without translation") << QVariant("de") << QVariant();
    QTest::newRow("pt maps to pt-BR (no translation)") << QVariant("pt") << QVariant();
}

void TestInterfaceLanguage::overrideNeedsASupportedLanguageWithATranslation() {
    QFETCH(QVariant, code);
    QFETCH(QVariant, expected);
    applyInterfaceLanguage(QStringLiteral("en")); // something set before
    applyInterfaceLanguage(code.isNull() ? std::nullopt : std::optional<QString>(code.toString()));
    const auto got = interfaceLanguageOverride();
    QCOMPARE(got.has_value(), !expected.isNull());
    if (got) QCOMPARE(*got, expected.toString());
    QCOMPARE(localizedText("No key has this text"), QStringLiteral("No key has this text"));
    applyInterfaceLanguage(std::nullopt);
}

void TestInterfaceLanguage::savingWritesBothKeys() {
    QTemporaryDir dir;
    QSettings s(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    InterfaceLanguage::saveInterfaceLanguage(QStringLiteral("nl"), s);
    QCOMPARE(s.value("interfaceLanguage").toString(), QStringLiteral("nl"));
    QCOMPARE(s.value("AppleLanguages").toStringList(), QStringList{"nl"});
    QCOMPARE(InterfaceLanguage::savedInterfaceLanguage(s), QStringLiteral("nl"));
    InterfaceLanguage::saveInterfaceLanguage(QString(), s);
    QVERIFY(s.contains("interfaceLanguage"));
    QCOMPARE(s.value("interfaceLanguage").toString(), QString());
    QVERIFY(!s.contains("AppleLanguages"));
    QCOMPARE(InterfaceLanguage::savedInterfaceLanguage(s), QString());
}

void TestInterfaceLanguage::relaunchKeepsTheRightArguments_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("onboarding dropped") << QStringList{"/bin/tolvi-study", "--no-sidebar", "--onboarding"}
                                        << QStringList{"--no-sidebar"};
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

void TestInterfaceLanguage::displayNames() {
    QCOMPARE(InterfaceLanguage::languageDisplayName(QString()), QStringLiteral("Same as the system"));
    QCOMPARE(InterfaceLanguage::languageDisplayName(QStringLiteral("de")), QStringLiteral("Deutsch"));
    QCOMPARE(InterfaceLanguage::languageDisplayName(QStringLiteral("nl")), QStringLiteral("Nederlands"));
}

QTEST_GUILESS_MAIN(TestInterfaceLanguage)
#include "test_interface_language.moc"
