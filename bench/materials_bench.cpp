// Reading speed of the material readers beside the command-line tools on the
// same input: a 200-page text PDF against pdftotext, and 10 scanned pages
// against the tesseract command with the same languages. The overhead of the
// readers themselves is the figure to watch.
// Run by hand: QT_QPA_PLATFORM=offscreen ./build/bench/materials-bench

#include "materials/recognition.h"
#include "materials/text_extraction.h"

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kTextPages = 200;
constexpr int kScannedPages = 10;

void writeTextPdf(const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    QPainter painter(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(10);
    painter.setFont(font);
    const QString paragraph = QStringLiteral(
        "Enzymes lower the activation energy of a reaction without being used up. Their activity depends on "
        "temperature, pH and the concentration of substrate, and inhibitors can block the active site. ");
    for (int page = 0; page < kTextPages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.drawText(QRect(150, 150, 2180, 3200), Qt::TextWordWrap,
                         QStringLiteral("Page %1\n").arg(page + 1) + paragraph.repeated(12));
    }
}

QImage scannedPage(int number)
{
    // An A4 page at 144 dots per inch, as the PDF reader renders a scan.
    QImage image(1190, 1684, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(22);
    painter.setFont(font);
    for (int line = 0; line < 40; ++line)
        painter.drawText(90, 120 + line * 36,
                         QStringLiteral("Page %1 line %2: the cell membrane controls what enters and leaves.")
                             .arg(number)
                             .arg(line + 1));
    return image;
}

double runTool(const QString& program, const QStringList& arguments)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    process.readAllStandardOutput();
    return timer.elapsed();
}

void report(const char* what, double ours, double tool, const char* toolName)
{
    std::printf("%-34s %8.0f ms   %-12s %8.0f ms   overhead %+6.0f ms (%+.0f%%)\n", what, ours, toolName, tool,
                ours - tool, tool > 0 ? (ours - tool) / tool * 100.0 : 0.0);
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;

    const QString pdf = dir.filePath(QStringLiteral("reader.pdf"));
    writeTextPdf(pdf);
    QElapsedTimer timer;
    timer.start();
    const ExtractedText text = MaterialReading::pdfText(pdf);
    const double ours = timer.elapsed();
    if (text.pageCount != kTextPages)
        std::fprintf(stderr, "expected %d pages, read %d\n", kTextPages, text.pageCount);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    report("200-page text PDF", ours,
           pdftotext.isEmpty() ? 0 : runTool(pdftotext, {pdf, QStringLiteral("-")}), "pdftotext");

    QStringList images;
    for (int i = 0; i < kScannedPages; ++i) {
        images << dir.filePath(QStringLiteral("scan%1.png").arg(i + 1));
        scannedPage(i + 1).save(images.last());
    }
    // The first recognition loads the language models; it is timed on its own.
    timer.restart();
    MaterialReading::imageText(QImage(images.first()));
    const double firstOurs = timer.elapsed();
    timer.restart();
    for (const QString& image : images)
        MaterialReading::imageText(QImage(image));
    const double ocrOurs = timer.elapsed();

    const QString tesseract = QStandardPaths::findExecutable(QStringLiteral("tesseract"));
    double ocrTool = 0;
    if (!tesseract.isEmpty()) {
        const QString languages = MaterialReading::ocrLanguages().join(QLatin1Char('+'));
        for (const QString& image : images)
            ocrTool += runTool(tesseract, {image, QStringLiteral("-"), QStringLiteral("-l"), languages,
                                           QStringLiteral("--oem"), QStringLiteral("1"), QStringLiteral("--dpi"),
                                           QStringLiteral("144")});
    }
    std::printf("languages: %s; first recognition with model loading: %.0f ms\n",
                qPrintable(MaterialReading::ocrLanguages().join(QLatin1Char('+'))), firstOurs);
    report("10 scanned pages (models loaded)", ocrOurs, ocrTool, "tesseract");
    return 0;
}
