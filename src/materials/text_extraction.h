#pragma once
// Reading the text of one course file on this computer, whatever its type.
//
// extractText picks the reader from the file's extension and runs it on a
// worker thread; the coroutine resumes on the caller's thread. Texts made of
// several pages or slides are joined from sections that each begin with a
// header line, "--- page N ---" or "--- slide N ---".
//
// Failures throw MaterialError (its message is shown on the failed material).

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <optional>

struct ExtractedText {
    QString text;
    int pageCount = 1;  // PDF pages, slide files, else 1
};

// The text and page count of the file at path. Runs off the calling thread.
QCoro::Task<ExtractedText> extractText(QString path);

// The text and page count of a PDF; pages that carry almost no text are
// read by text recognition. Throws when the document cannot be opened.
QCoro::Task<ExtractedText> readPDF(QString path);

// The slide texts of a presentation (extension "pptx"), in slide order.
// A file that is not a ZIP archive or has no slides gives empty text and 0.
ExtractedText readSlides(const QString& path);

// The plain text of a web page at an http or https address.
QCoro::Task<QString> readWebPage(QUrl url);

// The blocking readers behind the calls above, for code that is already on a
// worker thread.
namespace MaterialReading {

ExtractedText fileText(const QString& path);
ExtractedText pdfText(const QString& path);

// Word-processor, OpenDocument, rich-text and HTML documents; the format is
// recognised from the file's contents.
QString documentText(const QString& path);

QString docxText(const QByteArray& documentXml);
QString odfText(const QByteArray& contentXml);
QString slideText(const QByteArray& slideXml);
QString rtfText(const QByteArray& rtf);

// charset: the encoding named by the server or the caller; empty to detect
// it from the bytes (a byte order mark, valid UTF-8, or the page's own meta tag).
QString htmlText(const QByteArray& html, const QByteArray& charset = {});

// Plain-text bytes: by byte order mark, else UTF-8, else Latin-1.
QString plainText(const QByteArray& bytes);

// The bytes as UTF-8 text; nothing when they are not valid UTF-8 (a
// sequence cut off at the end counts as invalid).
std::optional<QString> utf8Text(const QByteArray& bytes);

}  // namespace MaterialReading
