#pragma once
// Reading the text of one course file on this computer, whatever its type.
//
// extractText picks the reader from the file's extension and runs it on a
// worker thread; the coroutine resumes on the caller's thread. Texts made of
// several pages or slides are joined from sections that each begin with a
// header line, "--- page N ---" or "--- slide N ---".
//
// Failures throw MaterialError (its message is shown on the failed material).
// No reader gives more than `limit` characters (kMaxTextCharacters unless a
// caller says less): the text of a file that holds more stops there and ends
// with cutNote().

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QUrl>

#include "materials/text_limit.h"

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
ExtractedText readSlides(const QString& path, qsizetype limit = MaterialReading::kMaxTextCharacters);

// The plain text of a web page at an http or https address.
QCoro::Task<QString> readWebPage(QUrl url);

// The blocking readers behind the calls above, for code that is already on a
// worker thread.
namespace MaterialReading {

ExtractedText fileText(const QString& path, qsizetype limit = kMaxTextCharacters);
ExtractedText pdfText(const QString& path, qsizetype limit = kMaxTextCharacters);

// Word-processor, OpenDocument, rich-text and HTML documents; the format is
// recognised from the file's contents.
QString documentText(const QString& path, qsizetype limit = kMaxTextCharacters);

QString docxText(const QByteArray& documentXml, qsizetype limit = kMaxTextCharacters);
QString odfText(const QByteArray& contentXml, qsizetype limit = kMaxTextCharacters);
QString slideText(const QByteArray& slideXml, qsizetype limit = kMaxTextCharacters);
QString rtfText(const QByteArray& rtf, qsizetype limit = kMaxTextCharacters);

// charset: the encoding named by the server or the caller; empty to detect
// it from the bytes (a byte order mark, valid UTF-8, or the page's own meta tag).
// Elements nested deeper than the parser follows end the text with a note.
QString htmlText(const QByteArray& html, const QByteArray& charset = {}, qsizetype limit = kMaxTextCharacters);

// Plain-text bytes: by byte order mark, else UTF-8, else Latin-1.
QString plainText(const QByteArray& bytes);

// A text file read piece by piece up to `limit` characters, decoded as
// plainText does (or as UTF-8 only, giving empty text when it is not). Absent
// when the file cannot be opened.
enum class TextFallback { latin1, empty };
std::optional<QString> readTextFile(const QString& path, TextFallback fallback, qsizetype limit = kMaxTextCharacters);

// The bytes as UTF-8 text; nothing when they are not valid UTF-8 (a
// sequence cut off at the end counts as invalid).
std::optional<QString> utf8Text(const QByteArray& bytes);

}  // namespace MaterialReading
