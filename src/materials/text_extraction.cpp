#include "materials/text_extraction.h"

#include "model/text_length.h"
#include "materials/material_error.h"
#include "materials/recognition.h"
#include "materials/worker.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QSet>
#include <QStringConverter>
#include <QStringList>

#include <poppler-qt6.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

const QSet<QString>& plainTextExtensions()
{
    static const QSet<QString> set{"txt", "md", "markdown", "csv", "tex"};
    return set;
}

const QSet<QString>& documentExtensions()
{
    static const QSet<QString> set{"docx", "doc", "rtf", "rtfd", "odt", "html", "htm", "webarchive"};
    return set;
}

// A page whose own text has fewer characters than this is read by recognition.
constexpr int kRecognitionThreshold = 20;
// Pages are rendered at twice their size in points (72 per inch).
constexpr double kRenderDpi = 144.0;
// A page is never rendered larger than this on its longer side, however big its media box.
constexpr double kMaxRenderPixels = 8000.0;

bool hasMimeFamily(const QMimeType& type, QStringView family)
{
    if (type.name().startsWith(family))
        return true;
    const QStringList ancestors = type.allAncestors();
    return std::any_of(ancestors.begin(), ancestors.end(),
                       [&](const QString& name) { return name.startsWith(family); });
}

QString pageText(Poppler::Page& page)
{
    const QString own = page.text(QRectF());
    if (characterCount(own.trimmed()) >= kRecognitionThreshold)
        return own;
    // A scanned page: render it and read it by recognition.
    const QSizeF points = page.pageSizeF();
    double dpi = kRenderDpi;
    const double longer = std::max(points.width(), points.height()) / 72.0 * dpi;
    if (longer > kMaxRenderPixels)
        dpi *= kMaxRenderPixels / longer;
    QImage image = page.renderToImage(dpi, dpi);
    if (image.isNull())
        return own;
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    try {
        return MaterialReading::imageText(image);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

namespace MaterialReading {

ExtractedText pdfText(const QString& path, qsizetype limit)
{
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (!document || document->isLocked())
        throw MaterialError(localizedText(
            "This PDF couldn't be opened. It may be damaged or protected with a password."));
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    const int pages = document->numPages();
    // One limit for all pages together; pages past it are not read.
    BoundedText out(limit);
    for (int i = 0; i < pages && !out.isFull(); ++i) {
        std::unique_ptr<Poppler::Page> page = document->page(i);
        if (!page)
            continue;
        if (!out.text().isEmpty())
            out.append(QLatin1Char('\n'));
        out.append(QStringLiteral("--- page %1 ---\n").arg(i + 1) + pageText(*page));
    }
    return {std::move(out).finish(), pages};
}

ExtractedText fileText(const QString& path, qsizetype limit)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("pdf"))
        return pdfText(path, limit);
    if (plainTextExtensions().contains(extension))
        return {readTextFile(path, TextFallback::latin1, limit).value_or(QString()), 1};
    if (documentExtensions().contains(extension))
        return {documentText(path, limit), 1};
    if (extension == QLatin1String("pptx"))
        return readSlides(path, limit);

    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    if (!type.isDefault()) {
        if (hasMimeFamily(type, u"image/")) {
            QImageReader reader(path);
            reader.setAutoTransform(true);
            const QImage image = reader.read();
            if (image.isNull())
                throw MaterialError(localizedText("The image couldn't be read: ") + reader.errorString());
            return {limitedText(imageText(image), limit), 1};
        }
        if (hasMimeFamily(type, u"audio/") || hasMimeFamily(type, u"video/"))
            return {limitedText(recordingText(path), limit), 1};
    }
    return {readTextFile(path, TextFallback::empty, limit).value_or(QString()), 1};
}

}  // namespace MaterialReading

QCoro::Task<ExtractedText> extractText(QString path)
{
    return MaterialReading::detail::offThread(
        [path] { return MaterialReading::fileText(path); });
}

QCoro::Task<ExtractedText> readPDF(QString path)
{
    return MaterialReading::detail::offThread(
        [path] { return MaterialReading::pdfText(path); });
}
