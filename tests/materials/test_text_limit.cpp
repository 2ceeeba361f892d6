// The limit on the text read from one file: every reader stops there and says
// so, however the text comes about, and a small hostile document cannot grow
// into gigabytes.
#include "materials/material_error.h"
#include "materials/text_extraction.h"

#include "fixtures.h"
#include "samples.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace MaterialReading;

namespace {

const QString kOdfHead = QStringLiteral(
    R"(<?xml version="1.0" encoding="UTF-8"?><office:document-content )"
    R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
    R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:text><text:p>)");
const QString kOdfTail = QStringLiteral("</text:p></office:text></office:body></office:document-content>");

QByteArray odfContent(const QString& paragraph)
{
    return (kOdfHead + paragraph + kOdfTail).toUtf8();
}

QByteArray nestedHtml(const QByteArray& before, int depth)
{
    return "<html><body><p>" + before + "</p>" + QByteArray("<div>").repeated(depth) + "deep text"
        + QByteArray("</div>").repeated(depth) + "<p>after</p></body></html>";
}

}  // namespace

class TextLimitTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // 300,000 space elements of 1,000 spaces each in a file of a few
    // kilobytes: read up to the limit, in a process that stays small.
    void hostileSpaceElementDocument()
    {
        const QString file = path(QStringLiteral("spaces.odt"));
        QVERIFY(Fixtures::writeZip(file, {{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                                          {QStringLiteral("content.xml"),
                                           odfContent(QStringLiteral("<text:s text:c=\"1000\"/>").repeated(300000))}}));
        QVERIFY(QFileInfo(file).size() < 100 * 1024);

        QProcess probe;
        probe.start(QStringLiteral(TOLVI_TEXT_PROBE), {file});
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.exitCode(), 0);
        const QList<QByteArray> measured = probe.readAllStandardOutput().trimmed().split(' ');
        QCOMPARE(measured.size(), 3);
        const qint64 characters = measured[0].toLongLong();
        const qint64 milliseconds = measured[1].toLongLong();
        const qint64 peakKB = measured[2].toLongLong();
        qInfo("space-element document: %lld characters in %lld ms, peak %lld KB", characters, milliseconds, peakKB);
        QCOMPARE(characters, kMaxTextCharacters + cutNote().size());
        // Expanding every element would make 300 million characters, far past
        // this bound: the bound shows the reader stopped at the limit. Its time
        // is printed above, not checked, since it follows the machine's load.
        QVERIFY2(peakKB < 100 * 1024, "the reader stops at the limit and stays under 100 MB");
    }

    // Each reader, given a small limit, stops there and ends with the note.
    void everyReaderStopsAtTheLimit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("start");
        const QByteArray words = QByteArray("word ").repeated(100);
        const auto write = [&](const QString& name, const QByteArray& bytes) {
            QVERIFY(Fixtures::writeFile(path(name), bytes));
        };
        write(QStringLiteral("notes.txt"), words);
        write(QStringLiteral("notes.unknown"), words);
        write(QStringLiteral("essay.rtf"), "{\\rtf1\\ansi " + words + "}");
        write(QStringLiteral("page.html"), "<html><body><p>" + words + "</p></body></html>");
        QVERIFY(Fixtures::writeZip(path(QStringLiteral("essay.docx")),
                                   {{QStringLiteral("word/document.xml"),
                                     R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
                                     "<w:body><w:p><w:r><w:t>" + words + "</w:t></w:r></w:p></w:body></w:document>"}}));
        QVERIFY(Fixtures::writeZip(path(QStringLiteral("genetics.odt")),
                                   {{QStringLiteral("content.xml"), odfContent(QString::fromLatin1(words))}}));
        Fixtures::ZipEntries slides;
        for (int i = 1; i <= 20; ++i)
            slides.append({QStringLiteral("ppt/slides/slide%1.xml").arg(i), Samples::slideXml("<a:t>slide text</a:t>")});
        QVERIFY(Fixtures::writeZip(path(QStringLiteral("deck.pptx")), slides));

        QTest::newRow("plain text") << "notes.txt" << "word word";
        QTest::newRow("unknown type") << "notes.unknown" << "word word";
        QTest::newRow("rich text") << "essay.rtf" << "word word";
        QTest::newRow("HTML") << "page.html" << "word word";
        QTest::newRow("Word") << "essay.docx" << "word word";
        QTest::newRow("OpenDocument") << "genetics.odt" << "word word";
        QTest::newRow("slides, counted together") << "deck.pptx" << "--- slide 1 ---\nslide text\n--- slide 2 ---";
    }
    void everyReaderStopsAtTheLimit()
    {
        QFETCH(QString, name);
        QFETCH(QString, start);
        constexpr qsizetype kLimit = 100;
        const ExtractedText read = fileText(path(name), {.textLimit = kLimit});
        QVERIFY2(read.text.startsWith(start), qPrintable(read.text));
        QVERIFY2(read.text.endsWith(cutNote()), qPrintable(read.text));
        QCOMPARE(read.note, cutSentence());
        QVERIFY(read.text.size() <= kLimit + cutNote().size());
        // With room to spare the same file is read whole, without the note.
        const ExtractedText whole = fileText(path(name));
        QVERIFY(!whole.text.contains(cutNote()));
        QVERIFY(whole.note.isEmpty());
    }

    // A text file is read in pieces: characters split between two pieces
    // survive, and the encoding rules stay those of the whole file.
    void textFilesReadInPieces()
    {
        const QByteArray accents = QString(700000, QChar(0x00E9)).toUtf8();  // 1.4 MB: pieces end inside a character
        QVERIFY(Fixtures::writeFile(path(QStringLiteral("accents.txt")), "x" + accents));
        QCOMPARE(fileText(path(QStringLiteral("accents.txt"))).text, QLatin1Char('x') + QString(700000, QChar(0x00E9)));
        QVERIFY(Fixtures::writeFile(path(QStringLiteral("latin.txt")), QByteArray(1500000, 'a') + "caf\xE9"));
        QVERIFY(fileText(path(QStringLiteral("latin.txt"))).text.endsWith(QStringLiteral("caf\u00E9")));
        QVERIFY(Fixtures::writeFile(path(QStringLiteral("cut.md")), "ends mid character \xC3"));
        QCOMPARE(fileText(path(QStringLiteral("cut.md"))).text, QStringLiteral("ends mid character \u00C3"));
        QVERIFY(Fixtures::writeFile(path(QStringLiteral("cut.unknown")), "ends mid character \xC3"));
        QCOMPARE(fileText(path(QStringLiteral("cut.unknown"))).text, QString());
    }

    // The HTML parser stops at 256 levels of elements: the page says so
    // instead of losing its text without a word.
    void deeplyNestedHtml()
    {
        QCOMPARE(htmlText(nestedHtml("Intro", 200)), QStringLiteral("Intro\ndeep text\nafter"));
        const QString cut = htmlText(nestedHtml("Intro", 300));
        QVERIFY2(cut.startsWith(QStringLiteral("Intro")), qPrintable(cut));
        QVERIFY2(cut.endsWith(QStringLiteral("[The rest of this page wasn't read: its elements are nested more than "
                                             "256 levels deep, deeper than can be read.]")),
                 qPrintable(cut));
        try {
            htmlText(nestedHtml("", 300));
            QFAIL("no error");
        } catch (const MaterialError& error) {
            QCOMPARE(error.message(), QStringLiteral("This page couldn't be read: its elements are nested more than "
                                                     "256 levels deep, deeper than can be read."));
        }
    }
};

QTEST_GUILESS_MAIN(TextLimitTest)
#include "test_text_limit.moc"
