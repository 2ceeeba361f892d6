// Text recognition with Tesseract: the LSTM engine, automatic page layout,
// its dictionaries for word correction, and every installed language at once.

#include "materials/material_error.h"
#include "materials/recognition.h"
#include "materials/worker.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <memory>

#include <omp.h>

namespace {

// The folder of Tesseract's language data: $TESSDATA_PREFIX, else the packaged locations.
QString languageDataFolder()
{
    QStringList candidates;
    const QString prefix = qEnvironmentVariable("TESSDATA_PREFIX");
    if (!prefix.isEmpty())
        candidates << prefix << QDir(prefix).filePath(QStringLiteral("tessdata"));
    candidates << QStringLiteral("/usr/share/tesseract-ocr/5/tessdata")
               << QStringLiteral("/usr/share/tesseract-ocr/4.00/tessdata")
               << QStringLiteral("/usr/share/tessdata") << QStringLiteral("/usr/local/share/tessdata");
    for (const QString& folder : candidates)
        if (!QDir(folder).entryList({QStringLiteral("*.traineddata")}, QDir::Files).isEmpty())
            return folder;
    return {};
}

struct Engine {
    tesseract::TessBaseAPI api;
    bool ready = false;
};

// One engine per worker thread, so the language models load once per thread.
Engine& engine()
{
    thread_local std::unique_ptr<Engine> local;
    if (!local) {
        // Pages are recognised one per thread, several threads at once. The
        // engine's own OpenMP threads would only compete with them for the
        // cores (its parallel loops ask for their thread count outright, so
        // only an inactive nesting level keeps them to the calling thread).
        omp_set_max_active_levels(0);
        local = std::make_unique<Engine>();
        const QString folder = languageDataFolder();
        const QStringList languages = MaterialReading::ocrLanguages();
        if (!folder.isEmpty() && !languages.isEmpty()) {
            local->ready = local->api.Init(QFile::encodeName(folder).constData(),
                                           languages.join(QLatin1Char('+')).toUtf8().constData(),
                                           tesseract::OEM_LSTM_ONLY) == 0;
            local->api.SetVariable("debug_file", "/dev/null");
        }
    }
    return *local;
}

QImage grayscaleOnWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_Grayscale8);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.setDotsPerMeterX(image.dotsPerMeterX());
    flat.setDotsPerMeterY(image.dotsPerMeterY());
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat.convertToFormat(QImage::Format_Grayscale8);
}

}  // namespace

namespace MaterialReading {

QStringList ocrLanguages()
{
    static const QStringList languages = [] {
        QStringList found;
        const QString folder = languageDataFolder();
        if (folder.isEmpty())
            return found;
        for (const QString& file : QDir(folder).entryList({QStringLiteral("*.traineddata")}, QDir::Files, QDir::Name)) {
            const QString code = file.chopped(int(qstrlen(".traineddata")));
            // osd finds orientation and script, equ reads equations: neither is a language.
            if (code != u"osd" && code != u"equ")
                found << code;
        }
        if (found.removeOne(QStringLiteral("eng")))
            found.prepend(QStringLiteral("eng"));
        return found;
    }();
    return languages;
}

QString imageText(const QImage& image)
{
    return *imageText(image, {});
}

std::optional<QString> imageText(const QImage& image, const std::function<bool()>& stop)
{
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        throw MaterialError(localizedText("The image couldn't be read for text recognition."));
    Engine& ocr = engine();
    if (!ocr.ready)
        throw MaterialError(localizedText("Text recognition isn't available: no recognition languages are installed."));

    const QImage gray = grayscaleOnWhite(image);
    ocr.api.SetPageSegMode(tesseract::PSM_AUTO);
    ocr.api.SetImage(gray.constBits(), gray.width(), gray.height(), 1, int(gray.bytesPerLine()));
    const int dpi = int(gray.dotsPerMeterX() * 0.0254 + 0.5);
    ocr.api.SetSourceResolution(dpi >= 70 && dpi <= 2400 ? dpi : 300);
    // The engine asks between words whether to go on.
    tesseract::ETEXT_DESC monitor;
    if (stop) {
        monitor.cancel = [](void* data, int) { return (*static_cast<const std::function<bool()>*>(data))(); };
        monitor.cancel_this = const_cast<std::function<bool()>*>(&stop);
    }
    const int status = ocr.api.Recognize(stop ? &monitor : nullptr);
    if (stop && stop()) {
        ocr.api.Clear();
        return std::nullopt;
    }
    if (status != 0) {
        ocr.api.Clear();
        throw MaterialError(localizedText("Text recognition failed on this image."));
    }
    QStringList lines;
    std::unique_ptr<tesseract::ResultIterator> it(ocr.api.GetIterator());
    if (it) {
        do {
            std::unique_ptr<char[]> line(it->GetUTF8Text(tesseract::RIL_TEXTLINE));
            if (!line)
                continue;
            const QString text = QString::fromUtf8(line.get()).trimmed();
            if (!text.isEmpty())
                lines << text;
        } while (it->Next(tesseract::RIL_TEXTLINE));
    }
    ocr.api.Clear();
    return lines.join(QLatin1Char('\n'));
}

}  // namespace MaterialReading

QCoro::Task<QString> ocr(QImage image)
{
    return MaterialReading::detail::offThread(
        [image] { return MaterialReading::imageText(image); });
}
