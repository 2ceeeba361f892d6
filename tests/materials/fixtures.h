#pragma once
// Course files made on the spot for the material tests.

#include "../ai/await_task.h"
#include <QByteArray>
#include <QCoroTask>
#include <QEventLoop>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPageSize>
#include <QPainter>
#include <QPair>
#include <QPdfWriter>
#include <QString>
#include <QStringList>

#include <zip.h>

#include <exception>
#include <optional>

namespace Fixtures {

// Runs a task to its end in a local event loop and gives its result, or
// throws what it threw.
template <class T>
T await(QCoro::Task<T> task)
{
    return awaitTask(std::move(task));
}

using ZipEntries = QList<QPair<QString, QByteArray>>;

// A ZIP archive holding the given entries, in the given order.
inline bool writeZip(const QString& path, const ZipEntries& entries)
{
    int error = 0;
    zip* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto& [name, data] : entries) {
        // The buffer is copied so it outlives this loop until zip_close writes it.
        void* copy = malloc(size_t(data.size()) + 1);
        memcpy(copy, data.constData(), size_t(data.size()));
        zip_source_t* source = zip_source_buffer(archive, copy, zip_uint64_t(data.size()), 1);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Black lines of text on white, large enough for text recognition.
inline QImage textImage(const QStringList& lines, QSize size = {1400, 500}, int pixelSize = 56)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    int y = pixelSize + 40;
    for (const QString& line : lines) {
        painter.drawText(60, y, line);
        y += pixelSize * 2;
    }
    return image;
}

// A PDF of pages as a scanner or a word processor makes them: a page of
// lines with `scanned` set holds only a picture of them (a blank picture for
// no lines), otherwise the lines as text.
struct PdfPage {
    QStringList lines;
    bool scanned = false;
};

inline void writePdf(const QString& path, const QList<PdfPage>& pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    QPainter painter(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(14);
    painter.setFont(font);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        if (!pages[i].scanned)
            painter.drawText(QRect(200, 200, 2000, 2000), Qt::TextWordWrap, pages[i].lines.join(QLatin1Char('\n')));
        else if (!pages[i].lines.isEmpty())
            painter.drawImage(QRect(200, 200, 2000, 700), textImage(pages[i].lines));
    }
    painter.end();
}

// A two-page PDF: the first page carries a text layer, the second only a
// picture of text, as a scanner makes it.
inline void writeTextAndScanPdf(const QString& path, const QString& pageText, const QStringList& scannedLines)
{
    writePdf(path, {{{pageText}, false}, {scannedLines, true}});
}

// `count` blank pages: nothing on them, not even a text layer.
inline void writeBlankPdf(const QString& path, int count)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    for (int i = 1; i < count; ++i)
        writer.newPage();
    painter.end();
}

}  // namespace Fixtures
