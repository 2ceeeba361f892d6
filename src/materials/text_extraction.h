#pragma once
// Reading the text of one course file on this computer, whatever its type.
//
// extractText picks the reader from the file's extension and runs it on a
// worker thread; the coroutine resumes on the caller's thread. Texts made of
// several pages or slides are joined from sections that each begin with a
// header line, "--- page N ---" or "--- slide N ---".
//
// Failures throw MaterialError (its message is shown on the failed material);
// a cancelled reading throws CancelledError.
// No reader gives more than `limit` characters (kMaxTextCharacters unless a
// caller says less): the text of a file that holds more stops there and ends
// with cutNote().

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QUrl>

#include "materials/text_limit.h"
#include "model/cancellation.h"

#include <chrono>
#include <functional>
#include <optional>

struct ExtractedText {
    QString text;
    int pageCount = 1;  // PDF pages, slide files, else 1
    // What was left unread and why, in the student's words; empty when the
    // whole file was read. The text then ends with the same note in brackets.
    QString note = {};
};

// How much text recognition one PDF may take. Once either limit is reached,
// the scanned pages still to read keep their own (short) text and the
// result's note names them.
struct RecognitionBudget {
    int maxPages = 500;
    std::chrono::milliseconds time = std::chrono::minutes(5);
};

// How one file is read. The pages of a PDF are read by several threads at
// once; the text is the same, in page order, whatever their number.
struct ReadingOptions {
    // Stops the reading between pages and within a page's recognition.
    CancelToken cancel = {};
    // After each page: pages done and the page count. Called on a reading
    // thread, one call at a time.
    std::function<void(int done, int total)> progress = {};
    // Reading threads for one document; 0 lets the cores and free memory decide.
    int threads = 0;
    RecognitionBudget recognition = {};
    // The most characters of text, shared by all pages of a document.
    qsizetype textLimit = MaterialReading::kMaxTextCharacters;
};

// The text and page count of the file at path. Runs off the calling thread.
QCoro::Task<ExtractedText> extractText(QString path, ReadingOptions options = {});

// The text and page count of a PDF; pages that carry almost no text are
// read by text recognition. Throws when the document cannot be opened.
QCoro::Task<ExtractedText> readPDF(QString path, ReadingOptions options = {});

// The slide texts of a presentation (extension "pptx"), in slide order.
// A file that is not a ZIP archive or has no slides gives empty text and 0.
ExtractedText readSlides(const QString& path, qsizetype limit = MaterialReading::kMaxTextCharacters);

// The plain text of a web page at an http or https address.
QCoro::Task<QString> readWebPage(QUrl url);

// The blocking readers behind the calls above, for code that is already on a
// worker thread.
namespace MaterialReading {

ExtractedText fileText(const QString& path, const ReadingOptions& options = {});
ExtractedText pdfText(const QString& path, const ReadingOptions& options = {});

// The threads that read a document of `pages` pages: `requested` when it is
// above 0, else as many as the cores and the free memory allow; never more
// than the pages.
int readingThreads(int pages, int requested = 0);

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
