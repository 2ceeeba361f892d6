// Reading course files of every type through extractText.

#include "fixtures.h"
#include "samples.h"

#include "materials/material_error.h"
#include "materials/text_extraction.h"
#include "materials/zip_archive.h"

#include <QCoroTask>
#include <QTemporaryDir>
#include <QtTest>

using namespace Samples;

namespace {

// Runs extractText over course files that the tests write into a temporary folder, and compares
// the text, the page count or the error message that comes back. Successful readings go through
// extract(), which waits for the coroutine to finish; expected failures go through errorOf(),
// which turns the thrown MaterialError into a string. Tables of rows cover plain, HTML and RTF
// files and the unreadable ones, while the archive size limits are checked on ZipArchive directly.
// The tests share one folder, so they rely on using different file names.
ExtractedText extract(const QString& path)
{
    return Fixtures::await(extractText(path));
}

// An empty result means that the reading succeeded, so callers check for a failure with
// !isEmpty(). Only MaterialError is caught; another exception type would escape and fail the test.
QString errorOf(const QString& path)
{
    try {
        extract(path);
    } catch (const MaterialError& error) {
        return error.message();
    }
    return {};
}

}  // namespace

class ExtractionTest : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so files of earlier tests are still there. A name that
    // must not exist, such as missing.pdf, may not be written by another test.
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void pdfWithScannedPage()
    {
        const QString file = path(QStringLiteral("Week 1.PDF"));
        Fixtures::writeTextAndScanPdf(file,
                                      QStringLiteral("Photosynthesis turns light into chemical energy."),
                                      {QStringLiteral("MITOCHONDRIA")});
        const ExtractedText result = extract(file);
        QCOMPARE(result.pageCount, 2);
        QVERIFY(result.text.startsWith(QStringLiteral("--- page 1 ---\nPhotosynthesis turns light")));
        // The marker is searched with the newline before it, so it has to start a line of its own.
        // indexOf gives -1 when it is absent, and 0 would mean that page one had no text before
        // it.
        const qsizetype second = result.text.indexOf(QStringLiteral("\n--- page 2 ---\n"));
        QVERIFY(second > 0);
        // Searching from the second marker onwards keeps a match on page one from counting. The
        // whole text is printed on failure, which shows what was read instead.
        QVERIFY2(result.text.mid(second).contains(QStringLiteral("MITOCHONDRIA")), qPrintable(result.text));
    }

    void damagedPdfFails()
    {
        QVERIFY(Fixtures::writeFile(path(QStringLiteral("broken.pdf")), "%PDF-1.4\nnot really a pdf"));
        QCOMPARE(errorOf(path(QStringLiteral("broken.pdf"))),
                 QStringLiteral("This PDF couldn't be opened. It may be damaged or protected with a password."));
        // A file that was never written must fail too, but its wording is left open here.
        QVERIFY(!errorOf(path(QStringLiteral("missing.pdf"))).isEmpty());
    }

    void failureAwaitedInACoroutine()
    {
        // The import awaits the reading with a temporary path and catches its failure.
        QVERIFY(Fixtures::writeFile(path(QStringLiteral("torn.pdf")), "%PDF-1.7 torn"));
        // The lambda's captures live in the closure and not in the coroutine, so the closure has
        // to outlive the task. Keeping it in a local variable until await() returns ensures that;
        // calling a temporary lambda and awaiting its task later would leave a dangling this.
        auto read = [this]() -> QCoro::Task<QString> {
            try {
                const ExtractedText result = co_await extractText(path(QStringLiteral("torn.pdf")));
                co_return result.text;
            } catch (const MaterialError& error) {
                co_return error.message();
            }
        };
        QVERIFY(Fixtures::await(read()).startsWith(QStringLiteral("This PDF couldn't be opened.")));
    }

    void slidesInSlideOrder()
    {
        const QString file = path(QStringLiteral("deck.pptx"));
        // The slides are stored as 10, 2, 1, so neither archive order nor a plain text sort (1,
        // 10, 2) gives the expected result. The rels file and the speaker notes sit beside them
        // and must add neither a page nor text.
        QVERIFY(Fixtures::writeZip(file, {
            {QStringLiteral("[Content_Types].xml"), "<Types/>"},
            {QStringLiteral("ppt/slides/slide10.xml"), slideXml("<a:p><a:r><a:t>Tenth</a:t></a:r></a:p>")},
            {QStringLiteral("ppt/slides/slide2.xml"), slideXml("<a:p><a:r><a:t>Second</a:t></a:r></a:p>")},
            {QStringLiteral("ppt/slides/_rels/slide1.xml.rels"), "<Relationships/>"},
            {QStringLiteral("ppt/slides/slide1.xml"),
             slideXml("<a:p><a:r><a:t>Title one</a:t></a:r></a:p><a:p><a:r><a:t>AT&amp;T deal</a:t></a:r></a:p>")},
            {QStringLiteral("ppt/notesSlides/notesSlide1.xml"), slideXml("<a:p><a:r><a:t>Speaker notes</a:t></a:r></a:p>")},
        }));
        const ExtractedText result = extract(file);
        QCOMPARE(result.pageCount, 3);
        // Markers count positions and not file numbers: slide10.xml is the third slide and becomes
        // "slide 3". The paragraphs of one slide are joined by a space, &amp;amp; style entities
        // are decoded, and no newline follows the last slide.
        QCOMPARE(result.text, QStringLiteral("--- slide 1 ---\nTitle one AT&T deal\n"
                                             "--- slide 2 ---\nSecond\n"
                                             "--- slide 3 ---\nTenth"));
    }

    void slidesOfNonArchive()
    {
        QVERIFY(Fixtures::writeFile(path(QStringLiteral("fake.pptx")), "plain bytes"));
        // Bytes that are no archive give an empty result with zero pages for a .pptx, and no
        // exception. A damaged .docx does throw, as unreadableDocumentsFail() checks.
        const ExtractedText result = extract(path(QStringLiteral("fake.pptx")));
        QCOMPARE(result.text, QString());
        QCOMPARE(result.pageCount, 0);
    }

    void archiveLimits()
    {
        const QString file = path(QStringLiteral("bomb.pptx"));
        QVERIFY(Fixtures::writeZip(file, {{QStringLiteral("ppt/slides/slide1.xml"), QByteArray(200000, ' ')},
                                          {QStringLiteral("ppt/slides/slide2.xml"), QByteArray(10, ' ')}}));
        // The first slide's 200000 bytes stay under the total of 300000 but pass the entry limit
        // of 100000, so only the entry limit can refuse it. The ten-byte slide must still be
        // readable from the same archive after that refusal.
        auto small = ZipArchive::open(file, {.maxEntries = 10, .maxEntryBytes = 100000, .maxTotalBytes = 300000});
        QVERIFY(small);
        QVERIFY_THROWS_EXCEPTION(MaterialError, small->read(QStringLiteral("ppt/slides/slide1.xml")));
        QCOMPARE(small->read(QStringLiteral("ppt/slides/slide2.xml")).size(), 10);

        // Here the entry limit of 300000 would let the slide through, and the total of 150000
        // stops it.
        auto total = ZipArchive::open(file, {.maxEntries = 10, .maxEntryBytes = 300000, .maxTotalBytes = 150000});
        QVERIFY_THROWS_EXCEPTION(MaterialError, total->read(QStringLiteral("ppt/slides/slide1.xml")));

        // Two entries against a limit of one: this is refused on opening, before anything is read.
        QVERIFY_THROWS_EXCEPTION(MaterialError, ZipArchive::open(file, {.maxEntries = 1}));
    }

    void documents_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");

        QTest::newRow("rtf") << "notes.rtf" << kRtf
                             << QStringLiteral("Café au lait\nNaïve “quote”\nlink");
        QTest::newRow("html") << "page.HTML" << kHtml
                              << QStringLiteral("Osmosis\nWater moves across a membrane.\n• Solute\n• Solvent & more\nA\tB");
        // The same HTML under a .doc name must give the same text as page.HTML, so the extension
        // alone can't decide how a .doc is read.
        QTest::newRow("html in .doc") << "saved.doc" << kHtml
                                      << QStringLiteral("Osmosis\nWater moves across a membrane.\n• Solute\n• Solvent & more\nA\tB");
        QTest::newRow("markdown") << "notes.md" << QByteArray("# Über\nnotes") << QStringLiteral("# Über\nnotes");
        // The single byte E9 at the end is not valid UTF-8, but it is é in Latin-1.
        QTest::newRow("latin-1 text") << "old.TXT" << QByteArray("caf\xe9") << QStringLiteral("café");
        // The length is given because the text holds zero bytes, at which the constructor would
        // otherwise stop. FF FE is the little-endian byte order mark, followed by two bytes for
        // each letter.
        QTest::newRow("utf-16 text") << "wide.txt" << QByteArray("\xff\xfeh\0i\0", 6) << QStringLiteral("hi");
        QTest::newRow("unknown text") << "code.xyz1" << QByteArray("int main();") << QStringLiteral("int main();");
        // Starts with the same two bytes as the UTF-16 row, yet must come out as empty text
        // without an error.
        QTest::newRow("unknown binary") << "blob.xyz1" << QByteArray("\xff\xfe\xfd\x00\x81", 5) << QString();
    }

    void documents()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QVERIFY(Fixtures::writeFile(path(name), bytes));
        const ExtractedText result = extract(path(name));
        QCOMPARE(result.text, expected);
        // Holds for the unknown binary row as well: no text, but still one page.
        QCOMPARE(result.pageCount, 1);
    }

    void officeDocuments()
    {
        QVERIFY(Fixtures::writeZip(path(QStringLiteral("essay.docx")),
                                   {{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                                    {QStringLiteral("word/document.xml"), kDocumentXml}}));
        QCOMPARE(extract(path(QStringLiteral("essay.docx"))).text,
                 QStringLiteral("Cell biology\nMitosis has four phases\t<4>\nBox text"));

        QVERIFY(Fixtures::writeZip(path(QStringLiteral("genetics.odt")),
                                   {{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                                    {QStringLiteral("content.xml"), kContentXml}}));
        // The two spaces after "Alleles", the tab and the line break are part of the expected
        // text, so white space must come through exactly.
        QCOMPARE(extract(path(QStringLiteral("genetics.odt"))).text,
                 QStringLiteral("Genetics\nAlleles  differ\tby\nvariant\nNote end"));
    }

    void unreadableDocumentsFail_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("damaged docx") << "bad.docx" << QByteArray("PK\x03\x04 truncated archive");
        QTest::newRow("binary rtf") << "bad.rtf" << QByteArray("\x01\x02\xff\x00\x80", 5);
        QTest::newRow("old word") << "old.doc" << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1rest", 12);
        // Empty bytes are a signal to the test function to write a valid archive that lacks the
        // document part.
        QTest::newRow("zip without document") << "empty.odt" << QByteArray();
    }

    void unreadableDocumentsFail()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        // Because of this signal, a file of zero bytes can't be tested by adding a row with empty
        // bytes.
        if (bytes.isEmpty())
            QVERIFY(Fixtures::writeZip(path(name), {{QStringLiteral("other.xml"), "<x/>"}}));
        else
            QVERIFY(Fixtures::writeFile(path(name), bytes));
        QVERIFY(!errorOf(path(name)).isEmpty());
    }
};

QTEST_MAIN(ExtractionTest)
#include "test_extraction.moc"
