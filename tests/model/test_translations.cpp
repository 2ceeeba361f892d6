// The interface translations: the files in translations/ hold exactly the
// texts lupdate finds in the sources, every language translates every text
// (each plural form of a counted one), no translation drops or adds a
// placeholder, and the compiled tables give each language its plural forms.
#include "model/localization.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <map>

namespace {
const QStringList kLanguages{"nl", "de", "fr", "es", "it", "pt_BR", "pl", "tr", "zh_Hans", "ja"};

struct Message {
    bool numerus = false;
    bool finished = false;
    QStringList forms; // one text, or one per plural form
};
using Table = std::map<QString, Message>;

// Reads a Qt Linguist file; an empty table when it is missing or unreadable.
Table readTs(const QString& path, QString* error) {
    Table table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return table;
    }
    QXmlStreamReader xml(&file);
    QString id;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
            message = Message{xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), false, {}};
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            // Unfinished, vanished and obsolete texts are no translation.
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            if (!message.numerus) message.forms << xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
            message.forms << xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            table[id] = message;
        }
    }
    if (xml.hasError()) *error = xml.errorString();
    return table;
}

QString tsPath(const QString& code) {
    return QStringLiteral(TOLVI_SOURCE_DIR "/translations/tolvi_%1.ts").arg(code);
}

// The placeholders of a text, sorted: %1 … %99, %L1, %n and %Ln.
QStringList placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QStringList out;
    for (auto it = pattern.globalMatch(text); it.hasNext();) out << it.next().captured();
    out.sort();
    return out;
}

QString listed(const QStringList& ids) {
    return ids.mid(0, 25).join(QStringLiteral("\n  ")) + (ids.size() > 25 ? QStringLiteral("\n  …") : QString());
}
} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void filesHoldTheSourcesTexts();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void translationsKeepThePlaceholders_data() { everyTextIsTranslated_data(); }
    void translationsKeepThePlaceholders();
    void englishCountedTextsHaveBothForms();
    void countsTakeTheLanguagesForms_data();
    void countsTakeTheLanguagesForms();
    void languagesOwnTextsAreShown();
    void percentSignGoesBeforeTheNumberInTurkish();
};

// lupdate over the sources, run into a file of its own, finds the same texts
// (counted or not) as each file of the project holds.
void TestTranslations::filesHoldTheSourcesTexts() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fresh = dir.filePath(QStringLiteral("tolvi_de.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // The program, then its arguments up to the file, as the build runs it.
    QStringList call = QStringLiteral(TOLVI_LUPDATE_CALL).split(QLatin1Char('|'));
    lupdate.start(call.takeFirst(), call << fresh);
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, lupdate.readAll().constData());
    QString error;
    const Table found = readTs(fresh, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(found.size() > 100);

    const QStringList files = QStringList(kLanguages) << QStringLiteral("en");
    for (const QString& code : files) {
        const Table project = readTs(tsPath(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(tsPath(code) + QStringLiteral(": ") + error));
        QStringList added, gone, changed;
        for (const auto& [id, message] : found) {
            const auto it = project.find(id);
            if (it == project.end()) added << id;
            else if (it->second.numerus != message.numerus) changed << id;
        }
        for (const auto& [id, message] : project)
            if (!found.count(id)) gone << id;
        QVERIFY2(added.isEmpty() && gone.isEmpty() && changed.isEmpty(),
                 qPrintable(QStringLiteral("tolvi_%1.ts is out of date (cmake --build build --target translations)."
                                           "\nNew texts:\n  %2\nTexts no longer used:\n  %3\nCounted or not changed:\n  %4")
                                .arg(code, listed(added), listed(gone), listed(changed))));
    }
}

void TestTranslations::everyTextIsTranslated_data() {
    QTest::addColumn<QString>("code");
    for (const QString& code : kLanguages) QTest::newRow(qPrintable(code)) << code;
}

namespace {
// The finished translations of a file, each with its forms filled.
Table finishedTexts(const QString& code, QStringList* untranslated) {
    QString error;
    Table table = readTs(tsPath(code), &error);
    if (!error.isEmpty()) QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    for (auto it = table.begin(); it != table.end();) {
        const Message& message = it->second;
        const bool filled = message.finished && !message.forms.isEmpty()
            && std::none_of(message.forms.cbegin(), message.forms.cend(),
                            [](const QString& form) { return form.trimmed().isEmpty(); });
        if (filled) {
            ++it;
            continue;
        }
        *untranslated << it->first;
        it = table.erase(it);
    }
    return table;
}
} // namespace

// Every text has a finished translation in every language, each plural form filled.
void TestTranslations::everyTextIsTranslated() {
    QFETCH(QString, code);
    QStringList untranslated;
    const Table table = finishedTexts(code, &untranslated);
    QVERIFY(!table.empty());
    QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("%1 texts have no translation in %2:\n  %3")
                                                    .arg(untranslated.size())
                                                    .arg(code, listed(untranslated))));
}

// No translation drops or adds a placeholder of its id, in any plural form.
void TestTranslations::translationsKeepThePlaceholders() {
    QFETCH(QString, code);
    QStringList untranslated, mismatched;
    for (const auto& [id, message] : finishedTexts(code, &untranslated))
        for (const QString& form : message.forms)
            if (placeholders(form) != placeholders(id)) mismatched << id + QStringLiteral("  →  ") + form;
    QVERIFY2(mismatched.isEmpty(), qPrintable(QStringLiteral("Placeholders differ in %1:\n  %2").arg(code, listed(mismatched))));
}

// English needs its singular for each counted text; its other texts are the ids.
void TestTranslations::englishCountedTextsHaveBothForms() {
    QString error;
    const Table table = readTs(tsPath(QStringLiteral("en")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    qsizetype counted = 0;
    for (const auto& [id, message] : table) {
        if (!message.numerus) continue;
        ++counted;
        QVERIFY2(message.finished && message.forms.size() == 2, qPrintable(id));
        QCOMPARE(message.forms.at(1), id);
        QCOMPARE(placeholders(message.forms.at(0)), placeholders(id));
        QVERIFY2(message.forms.at(0) != id, qPrintable(id));
    }
    QVERIFY(counted > 0);
}

void TestTranslations::countsTakeTheLanguagesForms_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<int>("forms"); // how many different texts the counts give
    QTest::newRow("en: 1 | 2") << "en" << QList<int>{1, 2, 5, 0} << 2;
    QTest::newRow("de: 1 | 2") << "de" << QList<int>{1, 2, 5, 22} << 2;
    QTest::newRow("fr: 0, 1 | 2") << "fr" << QList<int>{0, 1, 2, 5} << 2;
    QTest::newRow("pl: 1 | 2-4 | 5") << "pl" << QList<int>{1, 2, 5, 12, 22} << 3;
    QTest::newRow("ja: one form") << "ja" << QList<int>{1, 2, 5} << 1;
}

// A counted text through the compiled tables: the count written into the
// form the language uses for it.
void TestTranslations::countsTakeTheLanguagesForms() {
    QFETCH(QString, code);
    QFETCH(QList<int>, counts);
    QFETCH(int, forms);
    applyInterfaceLanguage(code);
    QCOMPARE(interfaceLanguageOverride().value_or(QString()), code);
    QSet<QString> seen;
    for (int n : counts) {
        QString text = localizedText("%n cards", n);
        QVERIFY2(text.contains(QString::number(n)) && !text.contains(QLatin1String("%n")), qPrintable(text));
        seen.insert(text.remove(QString::number(n)));
    }
    QCOMPARE(seen.size(), qsizetype(forms));
    if (code == QLatin1String("en")) {
        QCOMPARE(localizedText("%n cards", 1), QStringLiteral("1 card"));
        QCOMPARE(localizedText("%n days", -2), QStringLiteral("-2 days"));
    }
    applyInterfaceLanguage(std::nullopt);
}

// Each language's table answers in that language; the application's table
// answers as the override does.
void TestTranslations::languagesOwnTextsAreShown() {
    applyInterfaceLanguage(QStringLiteral("de"));
    const QString german = localizedText("Settings");
    QVERIFY2(german != QLatin1String("Settings") && !german.isEmpty(), qPrintable(german));
    applyInterfaceLanguage(std::nullopt);
    QCOMPARE(localizedText("Settings"), QStringLiteral("Settings"));

    QVERIFY(installApplicationTranslation(QLocale(QStringLiteral("ja"))));
    QVERIFY(localizedText("Settings") != QLatin1String("Settings"));
    QCOMPARE(QLocale().language(), QLocale::Japanese);
    QVERIFY(installApplicationTranslation(QLocale(QStringLiteral("en"))));
    QCOMPARE(localizedText("Settings"), QStringLiteral("Settings"));
    QCOMPARE(localizedText("%n files", 1), QStringLiteral("1 file"));
}

// Turkish writes the percent sign in front ("%45"): a literal "%" right before
// a placeholder survives filling it in, one placeholder or several at once.
void TestTranslations::percentSignGoesBeforeTheNumberInTurkish() {
    applyInterfaceLanguage(QStringLiteral("tr"));
    QCOMPARE(localizedText("%1% right").arg(45), QStringLiteral("%45 do\u011Fru"));
    QCOMPARE(localizedText("%1%").arg(7), QStringLiteral("%7"));
    QCOMPARE(localizedText("%1 · %2 · %3% mastered").arg(QStringLiteral("Bio"), QStringLiteral("Cells")).arg(80),
             QStringLiteral("Bio · Cells · %80 \u00F6\u011Frenildi"));
    applyInterfaceLanguage(std::nullopt);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
