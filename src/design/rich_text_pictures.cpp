/*
 * Draws queued texts in batches and cuts one picture per text out of a single grab. A request is
 * answered from the kept pictures or joins m_waiting; start() moves matching requests into m_batch
 * and has the page render them, pagePictures() stores the layout, grab() takes the image, and
 * finish() checks, cuts, keeps and hands out the pictures. m_started is true only while a batch is
 * out, and replies that come outside that time are ignored. Every way a batch ends clears the flag
 * and empties m_batch, which start() relies on.
 */
#include "rich_text_pictures.h"

#include "design_log.h"
#include "rich_text_bridge.h"
#include "rich_text_height.h"
#include "rich_text_pool.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Pictures kept for the texts shown last, by their size in bytes.
constexpr qsizetype kKeptBytes = 16 * 1024 * 1024;
// The markers are 4 pixels square; the page puts them 4 pixels right of the widest text.
constexpr int kMarker = 4;
// The page's space between texts, and about how high the texts of one render are at the most.
constexpr double kGap = 8;
constexpr double kBatchHeight = 900;
constexpr int kMarkerTolerance = 2;
constexpr int kRegrabMs = 16;

// The alpha test also refuses QRgb(0), which finish() uses for a point outside the grab.
bool near(QRgb pixel, const QColor &colour) {
    return std::abs(qRed(pixel) - colour.red()) <= kMarkerTolerance &&
           std::abs(qGreen(pixel) - colour.green()) <= kMarkerTolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= kMarkerTolerance && qAlpha(pixel) > 250;
}

} // namespace

RichTextPictures::RichTextPictures(RichTextPool *pool) : QObject(pool), m_pool(pool), m_kept(kKeptBytes) {
    // The clip keeps its default size of zero, so its children stay in the window's scene without
    // showing. Its QObject parent is this object, so it outlives each window it is placed in.
    m_clip = new QQuickItem;
    m_clip->setParent(this);
    m_clip->setClip(true);
    m_stage = new QQuickItem(m_clip);
    m_stage->setSize(QSizeF(1, 1));
    m_grabWait.setSingleShot(true);
    m_grabWait.setInterval(kGrabWaitMs);
    connect(&m_grabWait, &QTimer::timeout, this, [this] { fail(QStringLiteral("a picture of the page never came back")); });
}

// The page belongs to the pool and may live longer than this object, so it must stop calling back
// here.
RichTextPictures::~RichTextPictures() {
    for (const auto &watch : std::as_const(m_windowWatch))
        disconnect(watch);
    if (m_page) m_page->setClient(nullptr);
}

bool RichTextPictures::ready() const { return m_page && m_page->ready(); }

void RichTextPictures::warmUp() { ensurePage(); }

// m_page becomes null when the page is deleted, and the next call then makes a new one. makePage()
// returns a page even when its view could not be made, hence the check on the view.
void RichTextPictures::ensurePage() {
    if (m_page) return;
    m_page = m_pool->makePage();
    m_page->setClient(this);
    if (QQuickItem *view = m_page->view()) view->setParentItem(m_stage);
}

// The text is appended last, outside arg(), so neither a bar nor a "%1" in it can disturb the
// fields before it. Size 16, width 300, dark, ratio 2 and text "a|b" give "16|300|1|2|a|b".
QString RichTextPictures::keyOf(const Request &request, double ratio) {
    return QStringLiteral("%1|%2|%3|%4|").arg(request.px).arg(request.width).arg(request.dark).arg(ratio) +
           request.text;
}

void RichTextPictures::request(RichTextPictureClient *client, const Request &request) {
    // Only the queue is searched: a text of this client that is already in the batch is still
    // delivered, and pictureDrawn() names its text so the client can tell them apart.
    m_waiting.removeIf([client](const Waiting &w) { return w.client == client; });
    const double ratio = request.window ? request.window->effectiveDevicePixelRatio() : 1.0;
    if (const Kept *kept = m_kept.object(keyOf(request, ratio))) {
        client->pictureDrawn(request.text, kept->picture, kept->height);
        return;
    }
    m_waiting.append({client, request});
    ensurePage();
    startSoon();
}

void RichTextPictures::cancel(RichTextPictureClient *client) {
    m_waiting.removeIf([client](const Waiting &w) { return w.client == client; });
    // Entries of a running batch lose their client but stay in the list, because finish() matches
    // the page's boxes to them by index.
    for (Waiting &w : m_batch)
        if (w.client == client) w.client = nullptr;
}

// The zero timer waits for the event loop, so requests made in one go share a render. Extra calls
// do no harm, as start() returns when a batch is out or nothing waits.
void RichTextPictures::startSoon() { QTimer::singleShot(0, this, &RichTextPictures::start); }

void RichTextPictures::pageReady() {
    m_coloured = false;
    m_page->run(QStringLiteral("preload(false)"));
    emit readyChanged();
    startSoon();
}

void RichTextPictures::pageLoading() {
    // The page loads again (its process ended): the texts it was drawing wait for it.
    m_coloured = false;
    if (!m_started) return;
    m_started = false;
    // The interrupted texts go back to the front of the queue. Cancelled ones are then dropped,
    // since entries in m_waiting must have a client: pageFailed() calls it unchecked.
    m_waiting = std::exchange(m_batch, {}) + m_waiting;
    m_waiting.removeIf([](const Waiting &w) { return !w.client; });
}

void RichTextPictures::pageFailed(const QString &reason) {
    // The page cannot draw any more: every waiting view shows its text another way.
    fail(reason);
    // Emptying the queue first lets a client ask again from inside pictureFailed() without
    // changing the list being walked.
    const QList<Waiting> waiting = std::exchange(m_waiting, {});
    for (const Waiting &w : waiting)
        w.client->pictureFailed(reason, false);
}

void RichTextPictures::start() {
    m_waiting.removeIf([](const Waiting &w) { return !w.request.window; });
    if (m_started || !ready() || m_waiting.isEmpty()) return;
    // A copy, because the loop below erases this entry from the queue.
    const Request first = m_waiting.first().request;
    // One window and one appearance per render, and about a screenful of texts: the grab stays small.
    double tall = 0;
    // The height is tested before a text is added, so the first is always taken and the last may
    // overshoot: estimates of 500, 500 and 100 make 508, then 1016, and the third waits. Skipped
    // requests keep their order for a later render.
    for (auto it = m_waiting.begin(); it != m_waiting.end() && m_batch.size() < kBatch && tall < kBatchHeight;) {
        if (it->request.window == first.window && it->request.dark == first.dark) {
            tall += RichTextHeight::estimate(it->request.text, it->request.px, it->request.width) + kGap;
            m_batch.append(*it);
            it = m_waiting.erase(it);
        } else {
            ++it;
        }
    }
    placeIn(first.window);
    // The page keeps its colours between renders, so the script runs only after a load or a change
    // of appearance.
    if (!m_coloured || m_dark != first.dark) {
        m_page->run(RichTextBridge::colorScript(first.dark));
        m_dark = first.dark;
        m_coloured = true;
    }
    QJsonArray items;
    double widest = 0;
    for (const Waiting &w : std::as_const(m_batch)) {
        items << QJsonObject{{QStringLiteral("text"), w.request.text},
                             {QStringLiteral("size"), w.request.px},
                             {QStringLiteral("width"), w.request.width}};
        widest = std::max(widest, w.request.width);
    }
    // Room for the texts as estimated; the page's layout may ask for more.
    m_stage->setSize(QSizeF(std::ceil(widest) + 2 * kMarker + 8, std::ceil(tall * 1.2) + 32));
    m_started = true;
    m_grabs = 0;
    m_page->render(QStringLiteral("renderPictures(") +
                   QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact)) + u')');
}

void RichTextPictures::placeIn(QQuickWindow *window) {
    // Both tests matter: the clip may have been taken out of the window that m_window still names.
    if (m_window == window && m_clip->window() == window) return;
    for (const auto &watch : std::as_const(m_windowWatch))
        disconnect(watch);
    m_windowWatch.clear();
    m_window = window;
    m_clip->setParentItem(window->contentItem());
    m_windowWatch << connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible) leaveWindow();
    });
    m_windowWatch << connect(window, &QObject::destroyed, this, &RichTextPictures::leaveWindow);
}

void RichTextPictures::leaveWindow() {
    for (const auto &watch : std::as_const(m_windowWatch))
        disconnect(watch);
    m_windowWatch.clear();
    // When the window is being destroyed this pointer is already null; the test for a null window
    // below covers that case.
    QQuickWindow *left = m_window;
    m_window = nullptr;
    m_clip->setParentItem(nullptr);
    if (!m_started) return;
    // The render in that window ends; its texts shown in other windows are asked for again there.
    m_started = false;
    // Otherwise the timeout of this grab could fail a later batch.
    m_grabWait.stop();
    rest();
    QList<Waiting> again = std::exchange(m_batch, {});
    again.removeIf([left](const Waiting &w) { return !w.client || !w.request.window || w.request.window == left; });
    m_waiting = again + m_waiting;
    startSoon();
}

void RichTextPictures::pagePictures(const QJsonObject &layout) {
    if (!m_started) return;
    m_layout = layout;
    // The marker's left edge plus its own width and as much again to spare: 304 gives 312. The
    // stage only grows here, so a layout smaller than the estimate leaves it alone.
    const double width = layout.value(QStringLiteral("marker")).toDouble() + 2 * kMarker;
    const double height = layout.value(QStringLiteral("height")).toDouble();
    if (width > m_stage->width() || height > m_stage->height())
        m_stage->setSize(QSizeF(std::max(width, m_stage->width()), std::max(height, m_stage->height())));
    grab();
}

void RichTextPictures::grab() {
    QQuickItem *view = m_page ? m_page->view() : nullptr;
    // A repeated grab may fire after its batch has ended; fail() then finds nothing to end and
    // returns without a warning.
    if (!m_started || !view || !view->window()) return fail(QStringLiteral("the page is not in a window"));
    // Restarted for each grab, so the limit covers one grab and not the whole series.
    m_grabWait.start();
    const double ratio = view->window()->effectiveDevicePixelRatio();
    const QSharedPointer<QQuickItemGrabResult> result =
        view->grabToImage(QSize(int(std::ceil(view->width() * ratio)), int(std::ceil(view->height() * ratio))));
    if (!result) return fail(QStringLiteral("the page's view could not be grabbed"));
    // Single shot: the connection holds the result, which goes with it.
    connect(
        result.data(), &QQuickItemGrabResult::ready, this,
        [this, result, ratio] {
            QImage image = result->image();
            image.setDevicePixelRatio(ratio);
            finish(image);
        },
        Qt::SingleShotConnection);
}

void RichTextPictures::finish(const QImage &grab) {
    m_grabWait.stop();
    if (!m_started) return;
    const int render = m_page->renders();
    // The render's number is coded into the colour: render 300 gives red 44, green 1 and blue 170.
    const QColor colour(render & 255, (render >> 8) & 255, 170);
    const double ratio = grab.devicePixelRatio();
    // The samples are taken at the markers' centres, away from blended edges. With a marker at 304
    // and a height of 200 they lie at (306, 2) and (306, 198), at ratio 2 at pixels (612, 4) and
    // (612, 396).
    const double left = m_layout.value(QStringLiteral("marker")).toDouble() + kMarker / 2.0;
    const double bottom = m_layout.value(QStringLiteral("height")).toDouble() - kMarker / 2.0;
    const auto pixel = [&](double x, double y) {
        const QPoint at(int(x * ratio), int(y * ratio));
        return grab.rect().contains(at) ? grab.pixel(at) : QRgb(0);
    };
    // Top and bottom must both match, so a grab that ends above the lower marker is refused too.
    // The 60th miss fails the batch, after 59 pauses of 16 ms.
    if (!near(pixel(left, kMarker / 2.0), colour) || !near(pixel(left, bottom), colour)) {
        // An older frame: the page's new one comes with one of the next frames.
        if (++m_grabs >= kGrabs) return fail(QStringLiteral("no frame of the page showed its texts"));
        QTimer::singleShot(kRegrabMs, this, &RichTextPictures::grab);
        return;
    }
    const QJsonArray boxes = m_layout.value(QStringLiteral("boxes")).toArray();
    // The state is reset before any client is called, so a client may make new requests from its
    // callback.
    const QList<Waiting> batch = std::exchange(m_batch, {});
    m_started = false;
    rest();
    for (qsizetype i = 0; i < batch.size(); ++i) {
        const Waiting &w = batch[i];
        const QJsonObject box = boxes.at(i).toObject();
        if (box.contains(QStringLiteral("error"))) {
            const QString error = box.value(QStringLiteral("error")).toString();
            qCWarning(lcDesign).noquote() << "A text could not be drawn by the rich-text page:" << error;
            if (w.client) w.client->pictureFailed(error, true);
            continue;
        }
        const double top = box.value(QStringLiteral("top")).toDouble();
        const double height = box.value(QStringLiteral("height")).toDouble();
        // The top is rounded and the height rounded up, so the last row is not lost: top 108 and
        // height 40.5 at ratio 2 give 81 rows from row 216.
        QImage picture = grab.copy(QRect(0, int(std::round(top * ratio)), int(std::ceil(w.request.width * ratio)),
                                         int(std::ceil(height * ratio))));
        picture.setDevicePixelRatio(ratio);
        // The cache owns the new entry and may delete it at once if it is too big, so the client
        // gets the local picture. Texts whose client has cancelled are kept as well.
        m_kept.insert(keyOf(w.request, ratio), new Kept{picture, height}, picture.sizeInBytes());
        if (w.client) w.client->pictureDrawn(w.request.text, picture, height);
    }
    startSoon();
}

// Between renders the page's view is as small as it gets: its frames hold no memory.
void RichTextPictures::rest() { m_stage->setSize(QSizeF(1, 1)); }

void RichTextPictures::fail(const QString &reason) {
    m_grabWait.stop();
    const QList<Waiting> batch = std::exchange(m_batch, {});
    // pageFailed() and late grabs come here with no batch out; there is then nobody to tell.
    if (!m_started && batch.isEmpty()) return;
    m_started = false;
    rest();
    qCWarning(lcDesign).noquote() << "Pictures of rich text could not be taken:" << reason;
    for (const Waiting &w : batch)
        if (w.client) w.client->pictureFailed(reason, false);
    startSoon();
}

