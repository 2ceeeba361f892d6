// Reading the pages of a PDF on several threads: the text of one thread, page
// by page progress, cancellation, and the limits of text recognition.

#include "fixtures.h"

#include "materials/material_error.h"
#include "materials/recognition.h"
#include "materials/text_extraction.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <mutex>

namespace {

using Fixtures::PdfPage;

// Progress calls as a reading thread makes them.
struct ProgressLog {
    // Guards `calls` while reading threads append to it. The tests read the list without the lock,
    // but only after the reading has ended.
    std::mutex mutex;
    QList<std::pair<int, int>> calls;

    // The returned function keeps a pointer to this log, so the log has to outlive the reading
    // that reports to it.
    std::function<void(int, int)> callback()
    {
        return [this](int done, int total) {
            std::lock_guard lock(mutex);
            calls.append({done, total});
        };
    }
};

// Reads the file to its end or to the first exception. Only CancelledError counts as cancelled;
// another exception passes through to the test, and a completed reading gives false.
bool cancels(const QString& file, const ReadingOptions& options)
{
    try {
        MaterialReading::pdfText(file, options);
    } catch (const CancelledError&) {
        return true;
    }
    return false;
}

}  // namespace

// Each test writes a PDF with known pages, reads it under certain options and compares text, note,
// page count or progress with what those pages must give. A page is either text or, with `true` as
// its second value, a scanned picture that needs recognition. The one-thread reading serves as the
// reference for the others.
class PdfReadingTest : public QObject {
    Q_OBJECT

private:
    // Shared by all tests of the class, which therefore use different file names. The folder is
    // deleted together with the test object.
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void parallelReadingGivesTheOneThreadText()
    {
        QList<PdfPage> pages;
        // Odd pages carry text and even ones are scans. The two kinds take different work, so with
        // several threads pages may finish out of order and have to be put back in order.
        for (int i = 1; i <= 8; ++i)
            pages << (i % 2 ? PdfPage{{QStringLiteral("Chapter %1 explains osmosis across a membrane.").arg(i)}}
                            : PdfPage{{QStringLiteral("ENZYME %1").arg(i)}, true});
        const QString file = path(QStringLiteral("mixed.pdf"));
        Fixtures::writePdf(file, pages);

        ReadingOptions one;
        one.threads = 1;
        const ExtractedText serial = MaterialReading::pdfText(file, one);
        ProgressLog progress;
        ReadingOptions several;
        several.threads = 4;
        several.progress = progress.callback();
        const ExtractedText parallel = Fixtures::await(readPDF(file, several));

        QCOMPARE(parallel.text, serial.text);
        QCOMPARE(parallel.pageCount, 8);
        QVERIFY(parallel.note.isEmpty());
        // Comparing with the one-thread text wouldn't notice a mistake common to both readings, so
        // each header must also be followed directly by its own page: "--- page 4 ---" by "ENZYME
        // 4".
        for (int i = 1; i <= 8; ++i) {
            const qsizetype header = parallel.text.indexOf(QStringLiteral("--- page %1 ---\n").arg(i));
            QVERIFY(header >= 0);
            const QString expected = i % 2 ? QStringLiteral("Chapter %1 explains").arg(i) : QStringLiteral("ENZYME %1").arg(i);
            QVERIFY2(parallel.text.mid(header).startsWith(QStringLiteral("--- page %1 ---\n").arg(i) + expected),
                     qPrintable(parallel.text));
        }
        QCOMPARE(progress.calls.size(), 8);
        // The calls must arrive as (1, 8), (2, 8) up to (8, 8) even from four threads, so counting
        // a page and reporting it can't be interleaved with another thread's report.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(progress.calls[i], std::make_pair(i + 1, 8));
    }

    void cancellationStopsTheReading()
    {
        QList<PdfPage> pages;
        for (int i = 1; i <= 30; ++i)
            pages << PdfPage{{QStringLiteral("SCANNED PAGE %1").arg(i), QStringLiteral("Cells divide by mitosis")}, true};
        const QString file = path(QStringLiteral("scans.pdf"));
        Fixtures::writePdf(file, pages);

        // A token cancelled before the start must end the reading before a single page is
        // reported.
        CancellationSource before;
        before.cancel();
        ProgressLog none;
        ReadingOptions early;
        early.cancel = before.token();
        early.progress = none.callback();
        QVERIFY(cancels(file, early));
        QVERIFY(none.calls.isEmpty());

        // Cancelled after two pages: only the pages already being read finish.
        CancellationSource source;
        // Atomic because the callback may run on more than one reading thread.
        std::atomic_int calls{0};
        ReadingOptions options;
        options.threads = 2;
        options.cancel = source.token();
        options.progress = [&](int done, int) {
            ++calls;
            if (done == 2)
                source.cancel();
        };
        QVERIFY(cancels(file, options));
        // Two pages come before the cancellation and each of the two threads may still finish one,
        // so at most 4 of the 30 pages are reported.
        QVERIFY2(calls <= 2 + options.threads, qPrintable(QString::number(calls)));
    }

    // One text limit for all pages together: the reading threads stop taking
    // pages once the text is full, and the text is the one-thread text.
    void pagesShareOneTextLimit_data()
    {
        QTest::addColumn<int>("threads");
        QTest::newRow("one thread") << 1;
        QTest::newRow("four threads") << 4;
    }

    void pagesShareOneTextLimit()
    {
        QFETCH(int, threads);
        QList<PdfPage> pages;
        for (int i = 1; i <= 40; ++i)
            pages << PdfPage{{QStringLiteral("Page %1 explains how osmosis moves water across a membrane.").arg(i)}};
        const QString file = path(QStringLiteral("long.pdf"));
        Fixtures::writePdf(file, pages);
        ReadingOptions whole;
        whole.threads = 1;
        const QString all = MaterialReading::pdfText(file, whole).text;
        // Makes sure that the reference itself reaches the last page; otherwise the comparison
        // below would be with a text already cut.
        QVERIFY(all.contains(QStringLiteral("--- page 40 ---")));

        ProgressLog progress;
        ReadingOptions options;
        options.threads = threads;
        options.textLimit = 500;
        options.progress = progress.callback();
        const ExtractedText read = MaterialReading::pdfText(file, options);
        QCOMPARE(read.note, MaterialReading::cutSentence());
        // The limit counts the headers along with the page text, while the closing note is added
        // on top of the 500 characters.
        QCOMPARE(read.text, all.left(500) + MaterialReading::cutNote());
        // The count is that of the document's pages, not of the pages that were read.
        QCOMPARE(read.pageCount, 40);
        // Pages past the limit are not read; each other thread may be on one more.
        const qsizetype needed = all.left(500).count(QStringLiteral("--- page "));
        // A page with its header takes at least 73 characters, so 500 hold about seven headers.
        // Four threads may then report up to 7 + 3 = 10 pages, one thread only 7. Keeping `needed`
        // well below 40 is what makes the next check meaningful.
        QVERIFY(needed < 20);
        QVERIFY2(progress.calls.size() <= needed + threads - 1, qPrintable(QString::number(progress.calls.size())));
    }

    void recognitionAsksWhetherToStop()
    {
        const QImage image = Fixtures::textImage({QStringLiteral("Photosynthesis needs light"),
                                                  QStringLiteral("Chlorophyll absorbs red")});
        int asked = 0;
        // The condition counts the question and is false each time, since `asked` only grows from
        // 0. Recognition therefore runs to its end.
        const auto read = MaterialReading::imageText(image, [&] { return ++asked < 0; });
        QCOMPARE(read.value_or(QString()), QStringLiteral("Photosynthesis needs light\nChlorophyll absorbs red"));
        QVERIFY2(asked > 1, "the engine never asked");  // once more is our own check afterwards
        // A stopped recognition gives no value at all, which differs from the empty text of a
        // blank picture.
        QVERIFY(!MaterialReading::imageText(image, [] { return true; }));
    }

    void recognitionStopsAtItsPageLimit_data()
    {
        QTest::addColumn<QString>("pattern");  // S a scanned (blank) page, T a page of text
        QTest::addColumn<int>("maxPages");
        QTest::addColumn<QString>("note");
        // Page 1 uses up the limit of 1. Pages 2 and 5 have text of their own and don't count,
        // which leaves 3, 4 and 6; neighbours are joined into a range, giving "3–4, 6".
        QTest::newRow("ranges between text pages")
            << "STSSTS" << 1
            << "Text recognition stopped at its limit of 1 scanned page per document; 3 pages weren't read: 3–4, 6.";
        // Pages 1 and 2 reach the limit, page 3 has text, and the one page left over calls for the
        // singular wording without a count.
        QTest::newRow("one page left") << "SSTS" << 2
                                       << "Text recognition stopped at its limit of 2 scanned pages per document; "
                                          "page 4 wasn't read.";
        // Two scans against a limit of 2: reaching the limit exactly leaves nothing unread, so
        // there is no note.
        QTest::newRow("all read") << "STS" << 2 << "";
    }

    void recognitionStopsAtItsPageLimit()
    {
        QFETCH(QString, pattern);
        QFETCH(int, maxPages);
        QFETCH(QString, note);
        QList<PdfPage> pages;
        for (const QChar kind : pattern)
            pages << (kind == u'S' ? PdfPage{{}, true}
                                   : PdfPage{{QStringLiteral("A page of text long enough to keep its own text.")}});
        const QString file = path(pattern + QStringLiteral(".pdf"));
        Fixtures::writePdf(file, pages);
        ReadingOptions options;
        options.threads = 1;  // pages reach the limit in page order
        options.recognition.maxPages = maxPages;
        const ExtractedText read = MaterialReading::pdfText(file, options);
        QCOMPARE(read.note, note);
        // The note is also put at the end of the text in square brackets, so that whoever sees
        // only the text learns of the gap.
        if (!note.isEmpty())
            QVERIFY2(read.text.endsWith(QStringLiteral("\n\n[") + note + QLatin1Char(']')), qPrintable(read.text));
        QCOMPARE(read.pageCount, int(pattern.size()));
        // Pages that weren't recognised keep their header: "STSSTS" gives six headers although
        // three scans were left out.
        QCOMPARE(read.text.count(QStringLiteral("--- page ")), pattern.size());
    }

    void blankDocumentEndsWithinItsBudget()
    {
        // 2,000 blank pages would each be rendered and recognised.
        const QString file = path(QStringLiteral("blank.pdf"));
        Fixtures::writeBlankPdf(file, 2000);

        ReadingOptions options;
        // The time limit applies to recognition in the whole document, not to a single page.
        options.recognition.time = std::chrono::seconds(2);
        QElapsedTimer clock;
        clock.start();
        const ExtractedText read = MaterialReading::pdfText(file, options);
        // The budget, the pages then being recognised, and the text layer of the rest.
        QVERIFY2(clock.elapsed() < 2000 + 15000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(read.pageCount, 2000);
        QCOMPARE(read.text.count(QStringLiteral("--- page ")), 2000);
        QVERIFY2(read.note.startsWith(QStringLiteral("Text recognition stopped at its limit of 2 seconds per document; ")),
                 qPrintable(read.note));
        // How many pages fit into two seconds depends on the machine, so the first unread page
        // isn't fixed. The list must however run to the last page, 2000.
        QVERIFY2(read.note.contains(QStringLiteral("pages weren't read: ")) && read.note.endsWith(QStringLiteral("2000.")),
                 qPrintable(read.note));
    }
};

// The fixtures draw text into images, which needs the fonts of a GUI application; the guiless main
// would not provide them.
QTEST_MAIN(PdfReadingTest)
#include "test_pdf_reading.moc"
