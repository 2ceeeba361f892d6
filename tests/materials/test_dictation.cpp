// Dictation fed with recorded speech through a stand-in for the microphone.

#include "recorded_speech.h"

#include <QLocale>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestDictation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs after each test function and data row, even a failed one, so the locale that
    // languageAndMicrophone sets doesn't leak into later tests. initTestCase calls it to give the
    // first test the same start.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void transcribesAsTheStudentSpeaks_data();
    void transcribesAsTheStudentSpeaks();
    void failedStartLeavesNothingBehind();
    void toggleWhileRecordingStops();
    void languageAndMicrophone_data();
    void languageAndMicrophone();

private:
    // Records the whole speech sample and returns the final text.
    QString dictate(Dictation& dictation, const QString& language = QStringLiteral("en"));

    QTemporaryDir m_dir;
    QByteArray m_speech;
};

void TestDictation::initTestCase()
{
    // A skip in initTestCase skips the whole class, as its tests play this speech.
    if (QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty())
        QSKIP("espeak-ng and sox make the recorded speech");
    m_speech = spokenSamples(m_dir.path(), QStringLiteral("the cell is the basic unit of life"));
    // At 16 kHz with two bytes a sample, 16000 bytes is half a second. This also catches the empty
    // result spokenSamples gives on failure.
    QVERIFY(m_speech.size() > 16000);
    cleanup();
}

// Gives an empty string when the start fails, leaving the error for the caller to check. After a
// timeout it warns and returns the text so far, since QVERIFY can't be used in a function that
// returns a value.
QString TestDictation::dictate(Dictation& dictation, const QString& language)
{
    dictation.toggleRecording(language);
    if (!dictation.isRecording())
        return {};
    // Waiting runs the event loop, which the source's timer needs to play its buffers and report
    // the end.
    if (!QTest::qWaitFor([&] { return !dictation.isRecording(); }, 120000))
        qWarning("the recording did not end");
    return dictation.text();
}

void TestDictation::transcribesAsTheStudentSpeaks_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("empty text") << QString() << QString();
    // The expected prefix has a space the earlier text lacks, to part it from the spoken words;
    // empty text gets none.
    QTest::newRow("earlier text kept") << QStringLiteral("I remember") << QStringLiteral("I remember ");
}

void TestDictation::transcribesAsTheStudentSpeaks()
{
    QFETCH(QString, before);
    QFETCH(QString, prefix);
    // The dictation owns the source. The plain pointer is kept just to look at it while the
    // dictation lives.
    auto* source = new RecordingSource(m_speech);
    Dictation dictation{std::unique_ptr<DictationAudioSource>(source)};
    dictation.setText(before);
    QStringList shown;
    // Connected after setText, so the earlier text set above isn't recorded as a partial result.
    connect(&dictation, &Dictation::textChanged, this, [&] { shown << dictation.text(); });
    QSignalSpy recording(&dictation, &Dictation::isRecordingChanged);

    const QString text = dictate(dictation);

    QCOMPARE(dictation.prefix(), prefix);
    QVERIFY(!dictation.error());
    QCOMPARE(recording.count(), 2);  // on, then off by itself at the final result
    QVERIFY(!source->isPlaying());
    QVERIFY2(text.size() > prefix.size() + 3, qPrintable(text));
    QVERIFY(!text.startsWith(QLatin1Char(' ')));
    // Partial results show while the student speaks, each after the prefix.
    QVERIFY2(shown.size() >= 3, qPrintable(shown.join(QLatin1Char('|'))));
    for (const QString& partial : std::as_const(shown))
        QVERIFY2(partial.startsWith(prefix), qPrintable(partial));
    // A first result shorter than the final text shows that the words came in pieces, not all at
    // the end.
    QVERIFY(shown.first().size() < text.size());

    // Recording again continues after the text, whatever the student made of it.
    dictation.setText(QStringLiteral("Edited"));
    const QString again = dictate(dictation);
    QVERIFY2(again.startsWith(QStringLiteral("Edited ")), qPrintable(again));
    // "Edited " is 7 characters, so mid(7) leaves the spoken words. They must match the first
    // recording without its prefix, as the source starts again from its first sample.
    QCOMPARE(again.mid(7), text.mid(prefix.size()));
}

void TestDictation::failedStartLeavesNothingBehind()
{
    // An undisturbed recording of the same samples gives the words that the retry below has to
    // match.
    Dictation clean(std::make_unique<RecordingSource>(m_speech));
    const QString expected = dictate(clean);
    QVERIFY(!expected.isEmpty());

    auto* source = new RecordingSource(m_speech);
    // The first start fails and uses this up, so the second succeeds.
    source->failures = 1;
    Dictation dictation{std::unique_ptr<DictationAudioSource>(source)};
    dictation.toggleRecording(QStringLiteral("en"));
    QVERIFY(!dictation.isRecording());
    QCOMPARE(dictation.error(), QStringLiteral("The microphone couldn't be started."));

    // The retry clears the message, and its sound reaches one transcription
    // only: the same words as a recording that started at once.
    QCOMPARE(dictate(dictation), expected);
    // Taken at the successful start. A connection left over from the failed one would make it 2
    // and feed the sound in twice.
    QCOMPARE(source->listenersAtStart, 1);
    QVERIFY(!dictation.error());
}

void TestDictation::toggleWhileRecordingStops()
{
    // A buffer of 1024 frames is 64 ms of speech. Sent every 5 ms it plays well above speaking
    // speed, yet slowly enough for the stop to fall in mid-sentence.
    auto* source = new RecordingSource(m_speech, 5);
    Dictation dictation{std::unique_ptr<DictationAudioSource>(source)};
    dictation.toggleRecording(QStringLiteral("en"));
    QVERIFY(dictation.isRecording());
    QVERIFY(QTest::qWaitFor([&] { return !dictation.text().isEmpty(); }, 20000));

    dictation.toggleRecording(QStringLiteral("en"));
    QVERIFY(!dictation.isRecording());
    QVERIFY(!source->isPlaying());
    // Results still on their way are dropped; the text stays.
    const QString kept = dictation.text();
    // Keeps the event loop running for half a second, so that a late result would arrive and show
    // up as a changed text.
    QTest::qWait(500);
    QCOMPARE(dictation.text(), kept);
    QVERIFY(!dictation.error());
}

void TestDictation::languageAndMicrophone_data()
{
    QTest::addColumn<bool>("microphone");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QLocale>("systemLocale");
    QTest::addColumn<QString>("error");  // empty: it records

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale finnish(QLocale::Finnish, QLocale::Finland);
    QTest::newRow("no microphone") << false << "en" << english << "No microphone was found.";
    // With a Finnish system, an empty code that fell back to the system language would end in the
    // error of the last row.
    QTest::newRow("empty code records in English") << true << "" << finnish << "";
    // The Finnish system again rules out the fallback: en-GB itself has to lead to English.
    QTest::newRow("regional code") << true << "en-GB" << finnish << "";
    QTest::newRow("falls back to the system language") << true << "fi" << english << "";
    QTest::newRow("neither installed") << true << "fi" << finnish
                                       << "Speech recognition isn't available for this language.";
}

void TestDictation::languageAndMicrophone()
{
    QFETCH(bool, microphone);
    QFETCH(QString, language);
    QFETCH(QLocale, systemLocale);
    QFETCH(QString, error);
    // Set before the dictation is made and started, so the fallback sees this row's system
    // language.
    QLocale::setDefault(systemLocale);
    auto* source = new RecordingSource(m_speech);
    source->available = microphone;
    Dictation dictation{std::unique_ptr<DictationAudioSource>(source)};

    dictation.toggleRecording(language);
    // An empty expected error means that recording must be on and the source playing; otherwise
    // both must be off.
    QCOMPARE(dictation.isRecording(), error.isEmpty());
    QCOMPARE(dictation.errorText(), error);
    QCOMPARE(source->isPlaying(), error.isEmpty());
    dictation.stopRecording();
}

QTEST_GUILESS_MAIN(TestDictation)
#include "test_dictation.moc"
