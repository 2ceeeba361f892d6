/*
 * Turns one file into an ExtractedText by sending it to the reader that fits its name. fileText
 * works on the calling thread: it checks for cancellation, lets readerText choose and run the
 * reader, then fills in the note if the reader left only its mark in the text. extractText runs
 * that path on a worker thread, while readPDF goes straight to pdfText whatever the extension.
 */
#include "materials/text_extraction.h"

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

#include <algorithm>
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

bool hasMimeFamily(const QMimeType& type, QStringView family)
{
    if (type.name().startsWith(family))
        return true;
    // A type whose own name is outside the family can still derive from it.
    const QStringList ancestors = type.allAncestors();
    return std::any_of(ancestors.begin(), ancestors.end(),
                       [&](const QString& name) { return name.startsWith(family); });
}

}  // namespace

namespace MaterialReading {

namespace {

// Extensions are compared in lower case, so "Notes.PDF" reaches pdfText. The listed ones are
// settled before the MIME database is asked.
ExtractedText readerText(const QString& path, const ReadingOptions& options)
{
    const qsizetype limit = options.textLimit;
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("pdf"))
        return pdfText(path, options);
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
            // Photos can carry their rotation as metadata; without this a sideways one would reach
            // recognition unturned.
            reader.setAutoTransform(true);
            const QImage image = reader.read();
            if (image.isNull())
                throw MaterialError(localizedText("The image couldn't be read: ") + reader.errorString());
            return {limitedText(imageText(image), limit), 1};
        }
        if (hasMimeFamily(type, u"audio/") || hasMimeFamily(type, u"video/"))
            return {limitedText(recordingText(path), limit), 1};
    }
    // Source code and unknown types end here: UTF-8 gives its text, while other bytes or a file
    // that can't be opened give an empty one.
    return {readTextFile(path, TextFallback::empty, limit).value_or(QString()), 1};
}

}  // namespace

ExtractedText fileText(const QString& path, const ReadingOptions& options)
{
    // The token goes on to pdfText alone, so for the other readers a cancellation is noticed here
    // or not at all.
    throwIfCancelled(options.cancel);
    ExtractedText read = readerText(path, options);
    // The readers other than the PDF one tell a cut only by the text's end.
    if (read.note.isEmpty() && read.text.endsWith(cutNote()))
        read.note = cutSentence();
    return read;
}

}  // namespace MaterialReading

QCoro::Task<ExtractedText> extractText(QString path, ReadingOptions options)
{
    // Captured by value, because the arguments are gone once this function has returned the task.
    return MaterialReading::detail::offThread(
        [path, options] { return MaterialReading::fileText(path, options); });
}

QCoro::Task<ExtractedText> readPDF(QString path, ReadingOptions options)
{
    return MaterialReading::detail::offThread(
        [path, options] { return MaterialReading::pdfText(path, options); });
}
