// Reading PDFs: each page's own text, and text recognition for pages that
// carry almost none. The pages of one document are read by a few reading
// threads at once, each with its own document handle (a Poppler document is
// not shared between threads) and its own recognition engine, which stays
// loaded on its thread from page to page. Each page's text lands in its own
// slot, so the result is the same whatever the number of threads.

#include "materials/log.h"
#include "materials/material_error.h"
#include "materials/recognition.h"
#include "materials/text_extraction.h"
#include "materials/text_limit.h"
#include "model/localization.h"
#include "model/text_length.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QSemaphore>
#include <QStringList>
#include <QThread>
#include <QThreadPool>

#include <poppler-qt6.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

// A page whose own text has fewer characters than this is read by recognition.
constexpr int kRecognitionThreshold = 20;
// Pages are rendered at twice their size in points (72 per inch).
constexpr double kRenderDpi = 144.0;
// A page is never rendered larger than this on its longer side, however big its media box.
constexpr double kMaxRenderPixels = 8000.0;
// The most memory one reading thread takes: its recognition engine with every
// language, the largest rendered page and its grey copy, and the document.
constexpr qint64 kBytesPerReader = qint64(512) << 20;
// Most page ranges named in the note on pages left unread.
constexpr int kNoteRanges = 12;

// The threads that help read documents. An idle one ends after a minute, and
// with it its recognition engine. Never destroyed: threads still idle when
// the program ends must not wait for the pool's destructor.
QThreadPool& readerPool()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
        p->setExpiryTimeout(60 * 1000);
        return p;
    }();
    return *pool;
}

// Bytes of memory the system can still give, or nothing when it doesn't say.
std::optional<qint64> availableMemory()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.startsWith("MemAvailable:")) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            bool ok = false;
            const qint64 kb = parts.size() >= 2 ? parts[1].toLongLong(&ok) : 0;
            if (ok)
                return kb * 1024;
        }
    }
    return std::nullopt;
}

std::unique_ptr<Poppler::Document> openDocument(const QString& path)
{
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (!document || document->isLocked())
        return nullptr;
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    return document;
}

enum class Limit { none, pages, time };

// What reading one page gave: its section of the text ("--- page N ---" and
// the page's text), or nothing, and whether recognition left it unread.
struct PageResult {
    std::optional<QString> section;
    bool unread = false;
};

// One document being read: the pages still to take, each page's section, the
// text limit and the recognition budget shared by the reading threads.
struct DocumentJob {
    DocumentJob(const QString& file, const ReadingOptions& o, int pages)
        : path(file), options(o), pageCount(pages), threads(MaterialReading::readingThreads(pages, o.threads)),
          lastNeeded(pages - 1), sections(size_t(pages)), unread(size_t(pages), 0)
    {
        clock.start();
    }

    const QString path;
    const ReadingOptions& options;
    const int pageCount;
    const int threads;  // planned; fewer when the pool has no idle threads
    QElapsedTimer clock;
    std::atomic_int nextPage{0};
    std::atomic_int recognised{0};
    std::atomic<Limit> limit{Limit::none};
    std::atomic_bool failed{false};
    // Pages after this one lie past the text limit: nobody reads them.
    std::atomic_int lastNeeded;

    std::mutex mutex;  // guards what follows
    std::vector<std::optional<QString>> sections;  // by page; nothing for a page not had
    std::vector<char> unread;                      // by page: left to recognise when the budget ran out
    int done = 0;
    std::exception_ptr failure;

    bool cancelled() const { return options.cancel.isCancelled(); }
    bool outOfTime() const { return clock.elapsed() >= options.recognition.time.count(); }
    bool needed(int index) const { return index <= lastNeeded.load(); }

    void reachLimit(Limit why)
    {
        Limit none = Limit::none;
        limit.compare_exchange_strong(none, why);
    }

    // Whether one more page may be recognised; counts it when it may.
    bool mayRecognise()
    {
        if (outOfTime()) {
            reachLimit(Limit::time);
            return false;
        }
        if (recognised.fetch_add(1) >= options.recognition.maxPages) {
            reachLimit(Limit::pages);
            return false;
        }
        return true;
    }

    void pageDone(int index, PageResult result)
    {
        std::lock_guard lock(mutex);
        if (needed(index)) {
            if (result.section) {
                // No page gives more than the limit, so a huge one is not kept whole.
                result.section->truncate(options.textLimit + 1);
                sections[size_t(index)] = std::move(result.section);
                cutAtLimit();
            }
            unread[size_t(index)] = result.unread ? 1 : 0;
        }
        ++done;
        if (options.progress)
            options.progress(done, pageCount);
    }

    // Once the pages read so far fill the text, the pages after the one that
    // fills it are neither read nor kept. Pages not read yet count as empty,
    // so the cut only ever moves forward in the text, never past its end.
    void cutAtLimit()
    {
        qsizetype length = -1;  // the first section has no line break before it
        const int last = lastNeeded;
        for (int i = 0; i <= last; ++i) {
            if (!sections[size_t(i)])
                continue;
            length += sections[size_t(i)]->size() + 1;
            if (length <= options.textLimit)
                continue;
            for (int later = i + 1; later <= last; ++later) {
                sections[size_t(later)].reset();
                unread[size_t(later)] = 0;
            }
            lastNeeded = i;
            return;
        }
    }

    void fail(std::exception_ptr error)
    {
        std::lock_guard lock(mutex);
        if (!failure)
            failure = error;
        failed = true;
    }
};

QImage renderForRecognition(Poppler::Page& page)
{
    const QSizeF points = page.pageSizeF();
    double dpi = kRenderDpi;
    const double longer = std::max(points.width(), points.height()) / 72.0 * dpi;
    if (longer > kMaxRenderPixels)
        dpi *= kMaxRenderPixels / longer;
    QImage image = page.renderToImage(dpi, dpi);
    if (image.isNull())
        return image;
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

// The text of page `index`: its own text, or what recognition reads on it
// when it carries almost none.
PageResult readPage(Poppler::Document& document, int index, DocumentJob& job)
{
    std::unique_ptr<Poppler::Page> page = document.page(index);
    if (!page)
        return {};
    const QString header = QStringLiteral("--- page %1 ---\n").arg(index + 1);
    const QString own = page->text(QRectF());
    if (characterCount(own.trimmed()) >= kRecognitionThreshold)
        return {header + own};
    if (!job.mayRecognise())
        return {header + own, true};
    const QImage image = renderForRecognition(*page);
    if (image.isNull())
        return {header + own};
    std::optional<QString> read;
    try {
        read = MaterialReading::imageText(
            image, [&job, index] { return job.cancelled() || job.outOfTime() || !job.needed(index); });
    } catch (const MaterialError&) {
        read = QString();  // a page that cannot be recognised reads as empty
    }
    if (read)
        return {header + *read};
    if (!job.cancelled() && job.needed(index)) {
        job.reachLimit(Limit::time);
        return {header + own, true};
    }
    return {};
}

// Takes pages off the job until none are needed, it is cancelled or a reader failed.
void readPages(Poppler::Document& document, DocumentJob& job)
{
    try {
        for (;;) {
            if (job.cancelled() || job.failed)
                return;
            const int index = job.nextPage.fetch_add(1);
            if (index >= job.pageCount || !job.needed(index))
                return;
            job.pageDone(index, readPage(document, index, job));
        }
    } catch (...) {
        job.fail(std::current_exception());
    }
}

// "3, 5–9, 12": the pages marked in `pages` (1-based in the text), at most kNoteRanges ranges.
QString pageRanges(const std::vector<char>& pages)
{
    QStringList ranges;
    const int count = int(pages.size());
    for (int i = 0; i < count; ++i) {
        if (!pages[size_t(i)])
            continue;
        int last = i;
        while (last + 1 < count && pages[size_t(last + 1)])
            ++last;
        if (ranges.size() == kNoteRanges) {
            ranges << QStringLiteral("…");
            break;
        }
        ranges << (last == i ? QString::number(i + 1) : QStringLiteral("%1–%2").arg(i + 1).arg(last + 1));
        i = last;
    }
    return ranges.join(QStringLiteral(", "));
}

QString durationText(std::chrono::milliseconds budget)
{
    const qint64 seconds = std::max<qint64>(1, (budget.count() + 999) / 1000);
    if (seconds % 60 == 0)
        return localizedText("%n minutes", seconds / 60);
    return localizedText("%n seconds", seconds);
}

// The student's note on the scanned pages that recognition left unread.
QString unreadNote(const DocumentJob& job)
{
    const auto count = std::count(job.unread.cbegin(), job.unread.cend(), char(1));
    if (count == 0)
        return {};
    const RecognitionBudget& budget = job.options.recognition;
    const QString limit =
        job.limit == Limit::pages
            ? localizedText("%n scanned pages", budget.maxPages)
            : durationText(budget.time);
    const QString why = localizedText("Text recognition stopped at its limit of %1 per document").arg(limit);
    const QString pages = count == 1 ? localizedText("page %1 wasn't read").arg(pageRanges(job.unread))
                                     : localizedText("%1 pages weren't read: %2")
                                           .arg(QLocale().toString(qlonglong(count)), pageRanges(job.unread));
    return why + QStringLiteral("; ") + pages + QLatin1Char('.');
}

// The pages' sections in page order, up to the text limit, ending with the
// note on what was left unread.
ExtractedText joinedText(const DocumentJob& job)
{
    MaterialReading::BoundedText out(job.options.textLimit);
    for (const std::optional<QString>& section : job.sections) {
        if (out.isFull())
            break;
        if (!section)
            continue;
        if (!out.text().isEmpty())
            out.append(QLatin1Char('\n'));
        out.append(*section);
    }
    QStringList notes;
    if (const QString unread = unreadNote(job); !unread.isEmpty())
        notes << unread;
    if (out.isFull())
        notes << MaterialReading::cutSentence();
    const QString note = notes.join(QLatin1Char(' '));
    if (!note.isEmpty())
        qCWarning(lcMaterials).noquote() << job.path << note;
    return {std::move(out).finish(note), job.pageCount, note};
}

}  // namespace

namespace MaterialReading {

int readingThreads(int pages, int requested)
{
    int threads = requested;
    if (threads <= 0) {
        threads = std::max(1, QThread::idealThreadCount());
        if (const auto memory = availableMemory())
            threads = int(std::clamp<qint64>(*memory / kBytesPerReader, 1, threads));
    }
    return std::clamp(threads, 1, std::max(1, pages));
}

ExtractedText pdfText(const QString& path, const ReadingOptions& options)
{
    throwIfCancelled(options.cancel);
    std::unique_ptr<Poppler::Document> document = openDocument(path);
    if (!document)
        throw MaterialError(localizedText(
            "This PDF couldn't be opened. It may be damaged or protected with a password."));
    const int pages = document->numPages();
    DocumentJob job(path, options, pages);

    // Helpers start only on idle threads: a document never waits for another's pages.
    QSemaphore finished;
    int helpers = 0;
    for (int t = 1; t < job.threads; ++t) {
        const bool started = readerPool().tryStart([&job, &finished] {
            if (std::unique_ptr<Poppler::Document> own = openDocument(job.path))
                readPages(*own, job);
            finished.release();
        });
        if (!started)
            break;
        ++helpers;
    }
    readPages(*document, job);
    finished.acquire(helpers);

    if (job.failure)
        std::rethrow_exception(job.failure);
    throwIfCancelled(options.cancel);
    return joinedText(job);
}

}  // namespace MaterialReading
