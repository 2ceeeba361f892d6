/*
 * Keeps what is on screen in step with a text, its size, its width and the theme. Once the
 * component is complete, the bridge chooses between a picture and a borrowed page; setters then
 * reserve a height and ask for a picture or a render, and helpers return early when their route is
 * not in use. Page and picture service answer through the client callbacks, which set the final
 * height, and a change of height makes placeView choose the slice again. Scripts wait until the
 * page is ready, and pageReady sends it colours, width and text afresh. RichTextPicture paints the
 * picture route.
 */
#include "rich_text_bridge.h"

#include "design_log.h"
#include "metrics.h"
#include "rich_text_diagrams.h"
#include "rich_text_height.h"
#include "rich_text_pool.h"
#include "theme.h"
#include "visible_area.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QTimer>
#include <QQmlEngine>

#include <algorithm>

namespace {

QString hex(const QColor &c) { return c.name(QColor::HexRgb); }

// The fewest digits that read back as the same double: 14.0 gives "14". QString::number ignores
// the user's locale, so the decimal separator is a dot, as a script needs.
QString shortest(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

// A floor for reserved heights; a measured height may be lower.
constexpr double kMinimumHeight = 24;
constexpr double kHeightPadding = 2;

} // namespace

namespace {

// The JSON escape of a UTF-16 unit of a text (quotes, backslashes and
// control characters, as QJsonDocument escapes them; a surrogate without its
// pair as a \u escape), or none when it is written as it is.
constexpr qsizetype kUnicodeEscape = 6;
// The result is 1, 2 or 6 units. jsonString sizes its buffer with it and then writes by it, so a
// new case here needs its counterpart there.
qsizetype escapedLength(const QChar *data, qsizetype size, qsizetype i) {
    const char16_t c = data[i].unicode();
    if (c >= 0x20 && c != u'"' && c != u'\\' && !QChar::isSurrogate(c)) return 1;
    switch (c) {
    case u'"': case u'\\': case u'\b': case u'\f': case u'\n': case u'\r': case u'\t': return 2;
    default: break;
    }
    // The halves of a surrogate pair are visited one at a time, so one looks ahead and the other
    // back; both count 1 and are copied unchanged.
    if (QChar::isHighSurrogate(c) && i + 1 < size && data[i + 1].isLowSurrogate()) return 1;
    if (QChar::isLowSurrogate(c) && i > 0 && data[i - 1].isHighSurrogate()) return 1;
    return kUnicodeEscape;
}

// `text` as a JSON string with its quotes, between `head` and `tail`, in two
// passes over the text and one allocation: a text of megabytes takes a few
// milliseconds.
QString jsonString(QStringView head, const QString &text, QStringView tail) {
    static const char16_t hex[] = u"0123456789abcdef";
    const QChar *data = text.constData();
    const qsizetype size = text.size();
    // The 2 is for the quotes. A text of a"b adds 1 + 2 + 1 units to them, 6 in all.
    qsizetype length = head.size() + 2 + tail.size();
    for (qsizetype i = 0; i < size; ++i)
        length += escapedLength(data, size, i);
    // The buffer starts uninitialised, so the second pass must write exactly `length` units: fewer
    // would leave garbage, more would run past the end.
    QString out(length, Qt::Uninitialized);
    char16_t *to = reinterpret_cast<char16_t *>(out.data());
    to = std::copy(head.utf16(), head.utf16() + head.size(), to);
    *to++ = u'"';
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        switch (escapedLength(data, size, i)) {
        case 1:
            *to++ = c;
            break;
        case 2:
            *to++ = u'\\';
            *to++ = c == u'\b' ? u'b' : c == u'\f' ? u'f' : c == u'\n' ? u'n' : c == u'\r' ? u'r' : c == u'\t' ? u't' : c;
            break;
        default:
            for (const char16_t e : {char16_t(u'\\'), char16_t(u'u'), hex[c >> 12], hex[(c >> 8) & 0xF], hex[(c >> 4) & 0xF], hex[c & 0xF]})
                *to++ = e;
        }
    }
    *to++ = u'"';
    std::copy(tail.utf16(), tail.utf16() + tail.size(), to);
    return out;
}

// Diagrams and plots are drawn after the text: their views show the page itself.
bool hasVisuals(const QString &text) {
    // A plain search: the fence counts wherever it stands in the text.
    return text.contains(QStringLiteral("```mermaid")) || text.contains(QStringLiteral("```plot"));
}
} // namespace

RichTextBridge::RichTextBridge(QObject *parent) : QObject(parent) {
    // A picture is requested for one appearance and must be asked for anew, while a page just
    // takes new colours. Both calls can stand here because each does nothing when its route is not
    // in use.
    connect(Theme::instance(), &Theme::darkChanged, this, [this] {
        askForPicture();
        sendColors();
        // Diagrams take their colours when drawn: draw them again.
        if (m_shown && m_shown->contains(QStringLiteral("```mermaid"))) {
            // Without the reset renderIfNeeded would find the text already shown and return.
            m_shown.reset();
            renderIfNeeded();
        }
    });
}

RichTextBridge::~RichTextBridge() {
    // The picture service and the page both hold this object as their client, so both ties are cut
    // before it goes. The page loses its client before the pool gets it back.
    if (m_pictures) m_pictures->cancel(this);
    if (!m_page) return;
    m_page->setClient(nullptr);
    if (m_pool) m_pool->release(m_page);
}

// QML calls this after the initial properties are set, so text, holder and interactivity can be
// relied on to choose a route. m_complete comes first because reserveHeight does nothing without
// it.
void RichTextBridge::componentComplete() {
    m_complete = true;
    reserveHeight();
    if (m_holder && m_holder->parentItem() && !m_visible) {
        m_visible = new VisibleArea(m_holder->parentItem());
        connect(m_visible, &VisibleArea::changed, this, &RichTextBridge::placeView);
    }
    placeView();
    // A page given through attachPage beforehand is kept.
    if (m_page || !m_holder) return;
    m_pool = RichTextPool::of(qmlEngine(this));
    if (!m_pool) return;
    if (!m_interactive && !hasVisuals(m_text) && m_text.size() <= kPictureCharacters)
        usePictures();
    else
        usePage();
}

// Leaves the picture route first. Readiness is dropped because it stood for the picture service
// until now; attachPage raises it again if the new page is already loaded.
void RichTextBridge::usePage() {
    if (m_pictures) m_pictures->cancel(this);
    setPictured(false);
    setReady(false);
    attachPage(m_pool->acquire(), m_pool);
}

void RichTextBridge::usePictures() {
    m_pictures = m_pool->pictures();
    setPictured(true);
    // The connection outlives a change to a page, hence the check: the picture service must not
    // alter the readiness of a page.
    connect(m_pictures, &RichTextPictures::readyChanged, this, [this] {
        if (m_pictured) setReady(m_pictures->ready());
    });
    // A request needs a window, so a holder that enters one later asks again.
    connect(m_holder, &QQuickItem::windowChanged, this, &RichTextBridge::askForPicture);
    setReady(m_pictures->ready());
    askForPicture();
}

void RichTextBridge::setPictured(bool pictured) {
    if (pictured == m_pictured) return;
    m_pictured = pictured;
    emit picturedChanged();
}

// Setters may call this at any time: it does nothing until text, width, holder and window are all
// there.
void RichTextBridge::askForPicture() {
    if (!m_pictured || !m_pictures || m_text.isEmpty() || m_width <= 0 || !m_holder || !m_holder->window()) return;
    m_pictures->request(this, {m_text, px(), m_width, Theme::instance()->dark(), m_holder->window()});
}

void RichTextBridge::pictureDrawn(const QString &text, const QImage &picture, double height) {
    if (text != m_text) return; // a newer text is on its way
    setFailed(false);
    m_picture = picture;
    emit pictureChanged();
    // Remembered so that reserveHeight finds the exact height when this text is shown again at the
    // same size and width.
    RichTextHeight::remember(m_text, px(), m_width, height);
    measured(height);
}

void RichTextBridge::pictureFailed(const QString &reason, bool textFault) {
    // A fault of the text itself goes straight to the failed state; for other reasons a page takes
    // over.
    if (textFault) return pageFailed(reason);
    qCWarning(lcDesign).noquote() << "A rich text is shown by a page of its own:" << reason;
    usePage();
}

void RichTextBridge::attachPage(RichTextPage *page, RichTextPool *pool) {
    m_page = page;
    m_pool = pool;
    // The client is set before readiness is looked at. A page that is still loading reports to it
    // later, and one that is already loaded is handled by the direct call to pageReady below.
    page->setClient(this);
    // A page given back stands at its top.
    m_scrollsAsked = 0;
    m_askedTop = 0;
    setView(0, m_viewHeight);
    if (QQuickItem *view = page->view()) {
        view->setEnabled(m_interactive);
        view->setParentItem(m_holder);
    }
    emit pageChanged();
    if (page->ready()) pageReady();
    // Comes after pageReady, whose render clears the failed state and would otherwise undo this.
    if (page->broken()) pageFailed(QStringLiteral("the page cannot render"));
}

void RichTextBridge::setText(const QString &text) {
    if (text == m_text) return;
    m_text = text;
    emit textChanged();
    reserveHeight();
    // The change to a page is one way: a later short text stays on the page. After it
    // askForPicture does nothing and renderIfNeeded serves the page.
    if (m_pictured && (hasVisuals(m_text) || m_text.size() > kPictureCharacters)) usePage();
    askForPicture();
    renderIfNeeded();
}

void RichTextBridge::setSize(double size) {
    if (size == m_size) return;
    m_size = size;
    emit sizeChanged();
    reserveHeight();
    askForPicture();
}

void RichTextBridge::setWidth(double width) {
    if (width == m_width) return;
    m_width = width;
    emit widthChanged();
    // The page lays its text out again without a new render. A page that is not ready gets the
    // current width from pageReady.
    if (m_ready && m_page) m_page->run(widthScript(m_width));
    reserveHeight();
    askForPicture();
}

void RichTextBridge::setInteractive(bool interactive) {
    if (interactive == m_interactive) return;
    m_interactive = interactive;
    emit interactiveChanged();
}

void RichTextBridge::setHolder(QQuickItem *holder) {
    if (holder == m_holder) return;
    m_holder = holder;
    emit holderChanged();
}

// Heights are remembered and looked up under this scaled size, not under m_size.
double RichTextBridge::px() const { return m_size * currentUIScale(); }

void RichTextBridge::reserveHeight() {
    if (!m_complete) return;
    const auto known = RichTextHeight::measured(m_text, px(), m_width);
    // A drawn view keeps its height until the page measures the new text.
    if (m_drawn && !known) return;
    const double content = known ? *known : RichTextHeight::estimate(m_text, px(), m_width);
    // An estimate of 10 reserves 24, one of 100 reserves 102.
    setHeight(std::max(kMinimumHeight, content + kHeightPadding));
}

void RichTextBridge::setHeight(double height) {
    if (height == m_height) return;
    m_height = height;
    emit contentHeightChanged();
    placeView();
}

// Runs when the height or the visible part changes and when a page becomes ready. It may ask the
// page to scroll, but the view's top follows later, when pageScrolled brings the answer.
void RichTextBridge::placeView() {
    const QQuickWindow *window = m_holder ? m_holder->window() : nullptr;
    // A window 800 high keeps the limit at 2000; one 1300 high raises it to 2600.
    const double tallest = std::max(kMaxViewHeight, window ? 2.0 * window->height() : 0.0);
    if (m_height <= tallest || m_pictured) {
        if (m_askedTop != 0 && m_ready && m_page) {
            m_askedTop = 0;
            ++m_scrollsAsked;
            m_page->run(QStringLiteral("scrollView(0)"));
        }
        // While an answer is pending the page still stands at its old place, so the view keeps its
        // top until then.
        setView(m_scrollsAsked > 0 ? m_viewTop : 0, m_height);
        return;
    }
    // The slice holds what shows with as much above as below it, and moves
    // only once what shows reaches its edge.
    double top = m_askedTop;
    // Measured from the top last asked for, so a scroll still under way is not asked for twice.
    // With a height of 10000 and a limit of 2000, a visible part from 2500 to 3300 passes the edge
    // of a slice at 0; its centre is 2900, so the new top is 1900.
    const QRectF shown = m_visible ? m_visible->rect() : QRectF();
    if (!shown.isEmpty() && (shown.top() < top || shown.bottom() > top + tallest))
        top = shown.center().y() - tallest / 2;
    // The upper bound is above zero because this branch is reached with m_height greater than
    // tallest.
    top = std::floor(std::clamp(top, 0.0, m_height - tallest));
    // Before the page is ready m_askedTop stays unchanged, so the call from pageReady still sees a
    // difference and asks.
    if (top != m_askedTop && m_ready && m_page) {
        m_askedTop = top;
        ++m_scrollsAsked;
        m_page->run(QStringLiteral("scrollView(") + shortest(top) + u')');
    }
    // Uses the top the page has confirmed, not the one just asked for, so that the view and its
    // content move together.
    setView(m_viewTop, tallest);
}

void RichTextBridge::pageScrolled(double top, bool asked) {
    if (asked) {
        // Held at zero because attaching or reloading a page resets the count, and an answer to an
        // earlier request may still arrive.
        m_scrollsAsked = std::max(0, m_scrollsAsked - 1);
    } else if (m_scrollsAsked > 0) {
        return; // the answer to the last request follows
    } else if (top != m_viewTop) {
        // The page moved by itself, keeping what shows in place as the text
        // above it changed height: what holds the view moves as much.
        if (QQuickItem *flickable = m_visible ? m_visible->flickable() : nullptr)
            flickable->setProperty("contentY", flickable->property("contentY").toDouble() + top - m_viewTop);
        m_askedTop = top;
    }
    setView(top, m_viewHeight);
}

void RichTextBridge::setView(double top, double height) {
    if (top == m_viewTop && height == m_viewHeight) return;
    m_viewTop = top;
    m_viewHeight = height;
    emit viewChanged();
}

void RichTextBridge::setReady(bool ready) {
    if (ready == m_ready) return;
    m_ready = ready;
    emit readyChanged();
}

void RichTextBridge::setFailed(bool failed) {
    if (failed == m_failed) return;
    m_failed = failed;
    emit failedChanged();
}

void RichTextBridge::renderIfNeeded() {
    // An empty m_shown equals no text, not even an empty one, so a fresh page gets its first
    // render in any case.
    if (!m_ready || !m_page || m_shown == m_text) return;
    m_shown = m_text;
    // A new text gets a new try after an earlier one failed.
    setFailed(false);
    const QString diagrams = RichTextDiagrams::script(m_text, Theme::instance()->dark());
    if (!diagrams.isEmpty()) m_page->run(diagrams);
    // Counted for short texts too: that is what stops the remaining pieces of an older long text.
    const int sending = ++m_sending;
    if (m_text.size() <= kSentAtOnce) {
        const QString script = renderScript(m_text, px());
        m_page->render(script);
        emit renderRequested(script);
        return;
    }
    // A long text goes to the page in pieces, a turn of the event loop each.
    m_page->run(QStringLiteral("beginText()"));
    sendPiece(sending, 0);
}

// Sends one piece and queues the next. A text of 600000 units goes as 262144, 262144 and 75712,
// and one more turn, with `from` at the end, asks for the render. A reload clears m_shown and so
// ends the chain.
void RichTextBridge::sendPiece(int sending, qsizetype from) {
    if (sending != m_sending || !m_page || !m_shown) return;  // a newer text, or no page to send to
    const QString &text = *m_shown;
    if (from < text.size()) {
        qsizetype to = std::min(text.size(), from + kSentAtOnce);
        // A piece ends between two characters, not inside one.
        if (to < text.size() && text.at(to).isLowSurrogate()) --to;
        m_page->run(jsonString(u"appendText(", text.mid(from, to - from), u")"));
        QTimer::singleShot(0, this, [this, sending, to] { sendPiece(sending, to); });
        return;
    }
    const QString script = QStringLiteral("render(takeText(), ") + shortest(px()) + u')';
    m_page->render(script);
    emit renderRequested(script);
}

void RichTextBridge::sendColors() {
    if (!m_ready || !m_page) return;
    const QString script = colorScript(Theme::instance()->dark());
    m_page->run(script);
    emit colorsRequested(script);
}

void RichTextBridge::pageReady() {
    setReady(true);
    // A loaded page holds no text of this view, so the text counts as not shown and is sent again.
    m_shown.reset();
    // A page that loaded (again) stands at its top.
    m_scrollsAsked = 0;
    m_askedTop = 0;
    setView(0, m_viewHeight);
    // Colours and width go ahead of the text, so that its first layout already uses them.
    sendColors();
    m_page->run(widthScript(m_width));
    renderIfNeeded();
    placeView();
}

void RichTextBridge::pageLoading() {
    // Besides forcing a new render, this makes pageHeight ignore heights until a text has been
    // sent.
    m_shown.reset();
    setReady(false);
}

void RichTextBridge::pageHeight(double height, bool final) {
    if (!m_shown) return;
    if (!m_drawn) {
        m_drawn = true;
        emit drawnChanged();
    }
    // Until its visuals are drawn the text shows in the space reserved for all of it.
    if (!final) {
        // May grow but not shrink: with 400 reserved, a report of 250 keeps 400 and one of 500
        // gives 502.
        setHeight(std::max(m_height, height + kHeightPadding));
        return;
    }
    if (!m_shown->isEmpty()) RichTextHeight::remember(*m_shown, px(), m_width, height);
    measured(height);
}

// Shared end of both routes. The height is set before `drawn` is announced, so that the view
// appears at its right size.
void RichTextBridge::measured(double height) {
    setHeight(height + kHeightPadding);
    if (!m_drawn) {
        m_drawn = true;
        emit drawnChanged();
    }
    emit contentMeasured();
}

// The page stays attached; the next render clears the flag.
void RichTextBridge::pageFailed(const QString &reason) {
    qCWarning(lcDesign).noquote() << "A rich text is shown as written:" << reason;
    setFailed(true);
}

QString RichTextBridge::renderScript(const QString &text, double px) {
    // For the text "a" at size 14 this gives render(["a"][0], 14). The tail is a temporary that
    // lives until jsonString returns, as its QStringView parameter requires.
    return jsonString(u"render([", text, QString(QStringLiteral("][0], ") + shortest(px) + u')'));
}

QString RichTextBridge::widthScript(double width) { return QStringLiteral("setWidth(") + shortest(width) + u')'; }

QString RichTextBridge::colorScript(bool dark) {
    // Resolved by the argument rather than the current theme, so either appearance can be asked
    // for.
    auto c = [dark](const DynamicColor &colour) { return hex(colour.resolve(dark)); };
    const QJsonObject colours{
        {QStringLiteral("dark"), dark},
        {QStringLiteral("page"), c(Palette::page)},
        {QStringLiteral("ink"), c(Palette::ink)},
        {QStringLiteral("ink-secondary"), c(Palette::inkSecondary)},
        {QStringLiteral("ink-muted"), c(Palette::inkMuted)},
        {QStringLiteral("ink-faint"), c(Palette::inkFaint)},
        {QStringLiteral("line"), c(Palette::line)},
        {QStringLiteral("line-strong"), c(Palette::lineStrong)},
        {QStringLiteral("card"), c(Palette::card)},
        {QStringLiteral("accent"), c(Palette::accentInk)},
        {QStringLiteral("plot-1"), c(Palette::tintBlue)},
        {QStringLiteral("plot-2"), c(Palette::danger)},
        {QStringLiteral("plot-3"), c(Palette::success)},
        {QStringLiteral("plot-4"), c(Palette::warning)},
    };
    return QStringLiteral("setColors(") + QString::fromUtf8(QJsonDocument(colours).toJson(QJsonDocument::Compact)) +
           u')';
}

// Without this flag the scene graph does not call updatePaintNode.
RichTextPicture::RichTextPicture(QQuickItem *parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void RichTextPicture::setSource(RichTextBridge *bridge) {
    if (bridge == m_bridge) return;
    // Otherwise new pictures of the former bridge would keep causing repaints here.
    if (m_bridge) disconnect(m_bridge, nullptr, this, nullptr);
    m_bridge = bridge;
    auto changed = [this] {
        m_changed = true;
        update();
    };
    if (m_bridge) connect(m_bridge, &RichTextBridge::pictureChanged, this, changed);
    emit sourceChanged();
    // Called directly as well, since the new source may already hold a picture, or there may be
    // none and the old one must go.
    changed();
}

// Qt calls this on the render thread while the GUI thread waits, so the bridge's picture can be
// read here.
QSGNode *RichTextPicture::updatePaintNode(QSGNode *node, UpdatePaintNodeData *) {
    const QImage picture = m_bridge ? m_bridge->picture() : QImage();
    auto *image = static_cast<QSGImageNode *>(node);
    if (picture.isNull() || !window()) {
        // With nothing to draw the node is deleted here and null returned, which leaves the item
        // without a node.
        delete image;
        return nullptr;
    }
    if (!image) {
        image = window()->createImageNode();
        // The node then deletes its texture when another replaces it or when it is itself deleted.
        image->setOwnsTexture(true);
        // A new node has no texture yet, so one must be made even if the picture is the same as
        // before.
        m_changed = true;
    }
    if (m_changed) {
        image->setTexture(window()->createTextureFromImage(picture));
        m_changed = false;
    }
    // The size in points, not pixels: a picture 800 pixels wide with a device pixel ratio of 2
    // covers 400.
    image->setRect(QRectF(QPointF(0, 0), picture.deviceIndependentSize()));
    return image;
}
