// Reading speed of the material readers beside the command-line tools, each
// side a fresh process per run so both load their models once per run:
//   - a 200-page text PDF: this program against pdftotext;
//   - 10 scanned pages: this program reading the scanned PDF (rendering at 144
//     dots per inch included) against the tesseract command reading the same
//     pages, rendered beforehand at 144 dots per inch by pdftoppm, all in one
//     run (a list file), with the same languages, engine, page layout mode
//     and resolution.
//   - a folder of 8 photos of scanned pages (image files): this program
//     importing the folder into a subject, as a drop does, against the
//     tesseract command reading the 8 images in one run (a list file).
// Both sides run with this process's environment (OMP_THREAD_LIMIT and the
// like alike), on the cores the bench runs on (which they inherit; run it
// under `taskset -c …` to pin them), and take turns (ours, theirs, ours,
// …) so that a busy moment of the machine falls on both. Each comparison is
// printed twice: each side with its own defaults, and both held to one
// thread. Each figure is the minimum, median and maximum of the runs; the
// ratio is ours / theirs at the median. The text read with all threads is
// checked against the text read with one.
//
// Run by hand: QT_QPA_PLATFORM=offscreen ./build/bench/materials-bench [--runs 5]
// (`materials-bench --read FILE [--threads N]` prints one file's text, and
// `materials-bench --import FOLDER` imports a folder into a subject of a
// store in memory; the bench runs itself that way.)

#include "materials/import.h"
#include "materials/recognition.h"
#include "materials/text_extraction.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/subject.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <QCoro/QCoroTask>
#include <QEventLoop>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sched.h>
#include <vector>

namespace {

constexpr int kTextPages = 200;
constexpr int kScannedPages = 10;
constexpr double kDpi = 144.0;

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

// An A4 page of 40 lines as a scanner gives it: a picture at 144 dots per inch.
QImage scannedPage(int number)
{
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

void writeScannedPdf(const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(int(kDpi));
    QPainter painter(&writer);
    for (int page = 0; page < kScannedPages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.drawImage(QRect(0, 0, 1190, 1684), scannedPage(page + 1));
    }
}

struct Run {
    double ms = 0;
    QByteArray output;
    bool ok = false;
};

Run runProcess(const QString& program, const QStringList& arguments)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(program, arguments);
    Run run;
    run.ok = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    run.output = process.readAllStandardOutput();
    run.ms = double(timer.nsecsElapsed()) / 1e6;
    if (!run.ok)
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
    return run;
}

struct Stats {
    double min = 0, median = 0, max = 0;
    QByteArray output;  // of the last run
};

Stats statsOf(std::vector<double> ms, QByteArray output)
{
    Stats stats;
    std::sort(ms.begin(), ms.end());
    const size_t mid = ms.size() / 2;
    stats.min = ms.front();
    stats.median = ms.size() % 2 ? ms[mid] : (ms[mid - 1] + ms[mid]) / 2.0;
    stats.max = ms.back();
    stats.output = std::move(output);
    return stats;
}

Stats measure(int runs, const QString& program, const QStringList& arguments)
{
    std::vector<double> ms;
    QByteArray output;
    for (int i = 0; i < runs; ++i) {
        const Run run = runProcess(program, arguments);
        ms.push_back(run.ms);
        output = run.output;
    }
    return statsOf(std::move(ms), std::move(output));
}

struct Command {
    QString program;
    QStringList arguments;
};

// Both sides in turn, `runs` times each.
std::pair<Stats, Stats> measureInTurn(int runs, const Command& ours, const Command& theirs)
{
    std::vector<double> oursMs, theirsMs;
    QByteArray oursOut, theirsOut;
    for (int i = 0; i < runs; ++i) {
        const Run a = runProcess(ours.program, ours.arguments);
        const Run b = runProcess(theirs.program, theirs.arguments);
        oursMs.push_back(a.ms);
        theirsMs.push_back(b.ms);
        oursOut = a.output;
        theirsOut = b.output;
    }
    return {statsOf(std::move(oursMs), std::move(oursOut)), statsOf(std::move(theirsMs), std::move(theirsOut))};
}

void line(const char* who, const Stats& s)
{
    std::printf("  %-36s min %8.0f   median %8.0f   max %8.0f ms\n", who, s.min, s.median, s.max);
}

void compare(const char* what, const Stats& ours, const Stats& theirs, const char* tool, double goal)
{
    std::printf("%s\n", what);
    line("this program", ours);
    line(tool, theirs);
    const double ratio = theirs.median > 0 ? ours.median / theirs.median : 0;
    std::printf("  ratio %.2fx (goal at most %.2fx: %s)\n", ratio, goal, ratio <= goal ? "met" : "MISSED");
}

// `--read FILE [--threads N]`: prints the file's text, as the tools do.
int readOne(const QStringList& args)
{
    const qsizetype at = args.indexOf(QStringLiteral("--threads"));
    ReadingOptions options;
    if (at >= 0 && at + 1 < args.size())
        options.threads = args[at + 1].toInt();
    const ExtractedText text = MaterialReading::fileText(args[args.indexOf(QStringLiteral("--read")) + 1], options);
    const QByteArray bytes = text.text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return 0;
}

QCoro::Task<> importInto(QString folder, Subject& subject, ModelContext& context, QList<Material*>& imported,
                         bool& done)
{
    auto importing = importMaterials({QUrl::fromLocalFile(folder)}, subject, context);
    imported = co_await importing;
    done = true;
}

// `--import FOLDER`: imports the folder into a new subject of a
// store in memory (copies go to a temporary material folder) and prints the
// materials' texts in import order.
int importFolder(const QStringList& args)
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    auto context = ModelContext::openInMemory();
    context->setAutosaveEnabled(false);
    Subject* subject = context->insert(new Subject(QStringLiteral("Biology")));
    const QString folder = args[args.indexOf(QStringLiteral("--import")) + 1];
    QList<Material*> imported;
    bool done = false;
    auto importing = importInto(folder, *subject, *context, imported, done);
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    QByteArray bytes;
    for (const Material* material : imported)
        bytes += material->extractedText().toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return imported.size() == 8 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const QStringList args = [&] {
        QStringList list;
        for (int i = 0; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    if (args.contains(QStringLiteral("--read"))) {
        QCoreApplication app(argc, argv);
        return readOne(args);
    }
    if (args.contains(QStringLiteral("--import"))) {
        QCoreApplication app(argc, argv);
        return importFolder(args);
    }
    QGuiApplication app(argc, argv);
    const qsizetype at = args.indexOf(QStringLiteral("--runs"));
    const int runs = at >= 0 && at + 1 < args.size() ? std::max(1, args[at + 1].toInt()) : 5;
    const QString self = QCoreApplication::applicationFilePath();
    const QString languages = MaterialReading::ocrLanguages().join(QLatin1Char('+'));
    const QByteArray ompLimit = qgetenv("OMP_THREAD_LIMIT");
    std::printf("cores: %d; reading threads: %d; runs per figure: %d; recognition languages: %s; "
                "OMP_THREAD_LIMIT (both sides): %s\n",
                QThread::idealThreadCount(), MaterialReading::readingThreads(1000), runs, qPrintable(languages),
                ompLimit.isEmpty() ? "unset" : ompLimit.constData());

    QTemporaryDir dir;
    const QString textPdf = dir.filePath(QStringLiteral("text.pdf"));
    writeTextPdf(textPdf);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (!pdftotext.isEmpty()) {
        const Stats ours = measure(runs, self, {QStringLiteral("--read"), textPdf});
        const Stats one = measure(1, self, {QStringLiteral("--read"), textPdf, QStringLiteral("--threads"), QStringLiteral("1")});
        compare("200-page text PDF", ours, measure(runs, pdftotext, {textPdf, QStringLiteral("-")}), "pdftotext", 0.5);
        line("this program, one thread (1 run)", one);
        std::printf("  text identical to one-thread reading: %s\n", ours.output == one.output ? "yes" : "NO");
    }

    const QString scannedPdf = dir.filePath(QStringLiteral("scanned.pdf"));
    writeScannedPdf(scannedPdf);
    const QString tesseract = QStandardPaths::findExecutable(QStringLiteral("tesseract"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (!tesseract.isEmpty() && !pdftoppm.isEmpty()) {
        const QString prefix = dir.filePath(QStringLiteral("scan"));
        runProcess(pdftoppm, {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"), scannedPdf, prefix});
        QStringList images;
        for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("scan-*.png")}, QDir::Files, QDir::Name))
            images << dir.filePath(name);
        const QString list = dir.filePath(QStringLiteral("pages.txt"));
        QFile listFile(list);
        if (listFile.open(QIODevice::WriteOnly))
            listFile.write((images.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        listFile.close();

        const Stats ours = measure(runs, self, {QStringLiteral("--read"), scannedPdf});
        const Stats one = measure(1, self, {QStringLiteral("--read"), scannedPdf, QStringLiteral("--threads"), QStringLiteral("1")});
        const Stats theirs = measure(runs, tesseract,
                                     {list, QStringLiteral("-"), QStringLiteral("-l"), languages, QStringLiteral("--oem"),
                                      QStringLiteral("1"), QStringLiteral("--psm"), QStringLiteral("3"),
                                      QStringLiteral("--dpi"), QString::number(kDpi)});
        std::printf("(%lld page images for tesseract)\n", static_cast<long long>(images.size()));
        compare("10 scanned pages", ours, theirs, "tesseract", 0.35);
        line("this program, one thread (1 run)", one);
        std::printf("  text identical to one-thread reading: %s\n", ours.output == one.output ? "yes" : "NO");
    }

    if (!tesseract.isEmpty()) {
        // A folder of 8 photos of pages, and the same 8 images for the command.
        const QString photos = dir.filePath(QStringLiteral("photos"));
        QDir().mkpath(photos);
        QStringList images;
        for (int page = 1; page <= 8; ++page) {
            images << photos + QStringLiteral("/page %1.png").arg(page);
            scannedPage(page).save(images.last());
        }
        const QString list = dir.filePath(QStringLiteral("photos.txt"));
        QFile listFile(list);
        if (listFile.open(QIODevice::WriteOnly))
            listFile.write((images.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        listFile.close();
        const QStringList tesseractArgs{list,          QStringLiteral("-"),  QStringLiteral("-l"), languages,
                                        QStringLiteral("--oem"), QStringLiteral("1"), QStringLiteral("--psm"),
                                        QStringLiteral("3"), QStringLiteral("--dpi"), QString::number(kDpi)};
        const auto [ours, theirs] = measureInTurn(runs, {self, {QStringLiteral("--import"), photos}},
                                                  {tesseract, tesseractArgs});
        compare("a folder of 8 photos of pages, each side's defaults, in turn", ours, theirs, "tesseract", 0.35);
        // One thread each: the import reading one file at a time, tesseract's
        // own threads held to one.
        qputenv("OMP_THREAD_LIMIT", "1");
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        cpu_set_t all;
        sched_getaffinity(0, sizeof all, &all);
        sched_setaffinity(0, sizeof one, &one);
        const auto [oursOne, theirsOne] = measureInTurn(std::max(1, runs / 2), {self, {QStringLiteral("--import"), photos}},
                                                        {tesseract, tesseractArgs});
        sched_setaffinity(0, sizeof all, &all);
        if (ompLimit.isEmpty())
            qunsetenv("OMP_THREAD_LIMIT");
        else
            qputenv("OMP_THREAD_LIMIT", ompLimit);
        compare("the same on one core for both", oursOne, theirsOne, "tesseract", 1.1);
        std::printf("  texts alike on all cores and on one: %s\n", ours.output == oursOne.output ? "yes" : "NO");
    }
    return 0;
}
