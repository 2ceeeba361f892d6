// Text recognition in pictures and transcription of recordings.

#include "fixtures.h"

#include "materials/material_error.h"
#include "materials/recognition.h"
#include "materials/text_extraction.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Succeeds only if the program started, ended within 60 seconds, didn't crash and returned 0. The
// exit code is looked at last because it means nothing after a crash.
bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

}  // namespace

// The tests make their own pictures and recordings, pass them through recognition or transcription
// and compare the text. Pictures are drawn with Qt, while recordings come from outside tools;
// where those are missing the audio tests that need them are skipped rather than failed.
class RecognitionTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

    // A spoken sentence as a recording of the given format, made with espeak-ng and sox.
    QString speech(const QString& name, const QStringList& soxOptions = {})
    {
        // An empty name tells the caller that no recording could be made, be it for want of a tool
        // or because one failed; transcribesRecordings then skips the row.
        if (QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty())
            return {};
        const QString raw = path(QStringLiteral("spoken.wav"));
        // The sentence is spoken once and kept; later rows only convert the same spoken.wav into
        // their own format.
        if (!QFile::exists(raw)
            && !run(QStringLiteral("espeak-ng"),
                    {QStringLiteral("-v"), QStringLiteral("en-us"), QStringLiteral("-s"), QStringLiteral("160"),
                     QStringLiteral("-w"), raw, QStringLiteral("two three four five six seven")}))
            return {};
        const QString out = path(name);
        // The options stand between input and output, so sox applies them to the output, whose
        // format it takes from the file extension.
        if (!run(QStringLiteral("sox"), QStringList{raw} + soxOptions + QStringList{out}))
            return {};
        return out;
    }

private slots:
    void linesOfAnImage()
    {
        const QString file = path(QStringLiteral("whiteboard.png"));
        QVERIFY(Fixtures::textImage({QStringLiteral("Photosynthesis needs light"),
                                     QStringLiteral("Chlorophyll absorbs red"),
                                     QStringLiteral("Oxygen is released")})
                    .save(file));
        const ExtractedText result = Fixtures::await(extractText(file));
        QCOMPARE(result.text, QStringLiteral("Photosynthesis needs light\nChlorophyll absorbs red\nOxygen is released"));
        QCOMPARE(result.pageCount, 1);
    }

    void transparentImage()
    {
        // Black text on a transparent background must not turn into black on black.
        QImage image(900, 200, QImage::Format_ARGB32);
        // Qt::transparent is black with zero alpha: a conversion that merely drops the alpha
        // channel would give a black background.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(56);
        painter.setFont(font);
        painter.drawText(40, 120, QStringLiteral("Enzymes"));
        // Painting has to be finished before the image is handed on and read elsewhere.
        painter.end();
        QCOMPARE(Fixtures::await(ocr(image)), QStringLiteral("Enzymes"));
    }

    void blankImageHasNoText()
    {
        QImage blank(800, 600, QImage::Format_RGB32);
        blank.fill(Qt::white);
        // A picture without text is a normal result, an empty string, and not an error like the
        // unreadable pictures in the next test.
        QCOMPARE(Fixtures::await(ocr(blank)), QString());
    }

    void unreadableImageFails()
    {
        // The extension marks the file as a picture while its bytes are none, so the failure must
        // come from loading it. The null image below takes the direct way, without a file.
        QVERIFY(Fixtures::writeFile(path(QStringLiteral("scan.png")), "not an image"));
        QVERIFY_THROWS_EXCEPTION(MaterialError, Fixtures::await(extractText(path(QStringLiteral("scan.png")))));
        QVERIFY_THROWS_EXCEPTION(MaterialError, Fixtures::await(ocr(QImage())));
    }

    void installedLanguages()
    {
        // The English data has to be installed where this runs; without it the test fails instead
        // of being skipped.
        const QStringList languages = MaterialReading::ocrLanguages();
        QVERIFY(!languages.isEmpty());
        QCOMPARE(languages.first(), QStringLiteral("eng"));
        QVERIFY(!languages.contains(QStringLiteral("osd")));
    }

    void decodesToSixteenKilohertzMono()
    {
        const QString tone = path(QStringLiteral("tone.wav"));
        if (QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty())
            QSKIP("sox is not installed");
        // Makes 1.5 seconds of a 440 Hz tone at 44.1 kHz in two channels, so that decoding has to
        // both resample and mix down.
        QVERIFY(run(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                                            QStringLiteral("-c"), QStringLiteral("2"), tone, QStringLiteral("synth"),
                                            QStringLiteral("1.5"), QStringLiteral("sine"), QStringLiteral("440")}));
        qsizetype samples = 0;
        int peak = 0;
        // The samples may come in several blocks, so count and peak are gathered over all calls.
        MaterialReading::decodeAudio(tone, [&](const int16_t* data, qsizetype count) {
            samples += count;
            for (qsizetype i = 0; i < count; ++i)
                peak = std::max(peak, std::abs(int(data[i])));
        });
        // 1.5 s × 16,000 samples per second is 24,000 for one channel; leaving it in stereo would
        // give twice that. The margin of 100 samples, about 6 ms, allows for the edges of
        // resampling.
        QVERIFY2(std::abs(samples - 24000) < 100, qPrintable(QString::number(samples)));
        QVERIFY(peak > 10000);  // the tone survives the down-mix
    }

    void transcribesRecordings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("soxOptions");
        QTest::newRow("wav, 44.1 kHz stereo") << "lecture.wav"
                                              << QStringList{"-r", "44100", "-c", "2"};
        // The upper-case extension checks that the file type is recognised regardless of case.
        QTest::newRow("ogg") << "lecture.OGG" << QStringList{};
    }

    void transcribesRecordings()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, soxOptions);
        const QString file = speech(name, soxOptions);
        if (file.isEmpty())
            QSKIP("espeak-ng and sox are needed to make a recording");
        const ExtractedText result = Fixtures::await(extractText(file));
        // Synthetic speech is hard for the recogniser; the counting words come through.
        QVERIFY2(result.text.contains(QStringLiteral("three"), Qt::CaseInsensitive), qPrintable(result.text));
        QVERIFY(result.text.endsWith(QLatin1Char('.')));
        QCOMPARE(result.pageCount, 1);
    }

    void unreadableRecordingFails()
    {
        // 4,096 equal bytes under an .mp3 name: the file exists and isn't empty, so only its
        // content can be the reason for the failure.
        QVERIFY(Fixtures::writeFile(path(QStringLiteral("talk.mp3")), QByteArray(4096, 'x')));
        try {
            Fixtures::await(extractText(path(QStringLiteral("talk.mp3"))));
            QFAIL("a file that is not a recording was transcribed");
        } catch (const MaterialError& error) {
            // The wording shows that the failure was reported as one of a recording. Errors of
            // other types aren't caught here and fail the test.
            QVERIFY(error.message().startsWith(QStringLiteral("The recording")));
        }
    }
};

// Drawing text into a QImage needs a GUI application, hence not the guiless main.
QTEST_MAIN(RecognitionTest)
#include "test_recognition.moc"
