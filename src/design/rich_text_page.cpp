/*
 * Drives one web view: scripts go in through run(), and the page's console lines come back through
 * consoleMessage() as calls on the borrowing client. Renders and clears are numbered here and the
 * page sends its own number back, so heights, pictures and failures of an earlier text do not
 * reach the client. loadStarted() restarts the numbering and therefore has to precede the renders
 * of that load. Readiness ends with a new load or a process end and returns only with the page's
 * "ready" message.
 */
#include "rich_text_page.h"

#include "design_log.h"
#include "link_opener.h"
#include "rich_text_diagrams.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>

// The page lives in a big resource of this library, which must be registered by hand.
static void registerWebPage() { Q_INIT_RESOURCE(tolvi_web_page); }

namespace {
const QString kMessagePrefix = QStringLiteral("tolvi:");
constexpr int kReloads = 3;
} // namespace

RichTextPage::RichTextPage(QObject *parent) : QObject(parent) {}

// The view goes first: its bindings read the page.
RichTextPage::~RichTextPage() { delete m_view.data(); }

QUrl RichTextPage::pageUrl() {
    // The comma expression registers the resource once, on the first call, before the URL is
    // handed out.
    static const bool registered = (registerWebPage(), true);
    Q_UNUSED(registered);
    return QUrl(QStringLiteral("qrc:/web/render.html"));
}

QQuickItem *RichTextPage::view() const { return qobject_cast<QQuickItem *>(m_view.data()); }

void RichTextPage::attach(QObject *webView) { m_view = webView; }

void RichTextPage::setClient(RichTextPageClient *client) { m_client = client; }

void RichTextPage::render(const QString &script) {
    // Has to match the page's own count: one step too many or too few makes the later heights look
    // stale.
    ++m_renders;
    run(script);
}

void RichTextPage::clear() {
    // Counting a call the page cannot run yet would put the two numbers out of step.
    if (!m_ready) return;
    ++m_renders;
    run(QStringLiteral("clear()"));
}

void RichTextPage::run(const QString &script) {
    // The pointer turns null when the view is destroyed; scripts are then dropped silently.
    if (m_view) QMetaObject::invokeMethod(m_view, "runJavaScript", Q_ARG(QString, script));
}

void RichTextPage::loadStarted() {
    m_renders = 0;
    // A fresh load makes the page reusable again after a failed text, but `m_broken` stays set.
    m_renderFailed = false;
    ++m_loads;
    if (m_ready) {
        m_ready = false;
        emit readyChanged();
    }
    if (m_client) m_client->pageLoading();
}

void RichTextPage::loadFailed(const QString &error) {
    if (m_ready) return; // a late report about a load that did finish
    setBroken(QStringLiteral("the page did not load (%1)").arg(error));
}

bool RichTextPage::processEnded() {
    ++m_endings;
    // With kReloads at 3, endings 1 to 3 return true and the fourth marks the page broken.
    const bool again = m_endings <= kReloads;
    qCWarning(lcDesign) << "The rich-text page stopped" << (again ? "and is loaded again" : "for good");
    if (m_ready) {
        m_ready = false;
        emit readyChanged();
    }
    if (!again) setBroken(QStringLiteral("its process ended %1 times").arg(m_endings));
    return again;
}

void RichTextPage::setBroken(const QString &reason) {
    qCWarning(lcDesign).noquote() << "The rich-text page cannot render:" << reason;
    // The signal fires once, while the client is told of each failure.
    if (!m_broken) {
        m_broken = true;
        emit brokenChanged();
    }
    if (m_client) m_client->pageFailed(reason);
}

void RichTextPage::consoleMessage(int level, const QString &message) {
    if (!message.startsWith(kMessagePrefix)) {
        // Script errors of the page (level 2) go to the log; other console lines are noise.
        if (level >= 2) qCWarning(lcDesign).noquote() << "The rich-text page reported an error:" << message;
        return;
    }
    // Malformed JSON gives an empty object, whose empty name matches no branch below.
    const QJsonObject msg = QJsonDocument::fromJson(message.mid(kMessagePrefix.size()).toUtf8()).object();
    const QString name = msg.value(QStringLiteral("name")).toString();
    const QJsonValue body = msg.value(QStringLiteral("body"));
    // Messages about an earlier text (of this view or of the one before) are late: dropped.
    const bool current = msg.value(QStringLiteral("render")).toInt(-1) == m_renders;
    if (name == u"ready") {
        if (!m_ready) {
            m_ready = true;
            emit readyChanged();
        }
        if (m_client)
            m_client->pageReady();
        else
            emit readyWithoutClient();
    } else if (name == u"height") {
        // A missing "pending" reads as false, so the height counts as final.
        if (current && m_client && body.isDouble() && body.toDouble() > 0)
            m_client->pageHeight(body.toDouble(), !msg.value(QStringLiteral("pending")).toBool());
    } else if (name == u"visualError") {
        // The page shows its own notice in place of the visual.
        qCWarning(lcDesign).noquote() << "A diagram or plot could not be drawn:" << body.toString();
    } else if (name == u"pictures") {
        if (current && m_client) m_client->pagePictures(body.toObject());
    } else if (name == u"diagram") {
        // Kept whatever the render number: the drawing belongs to its source and appearance, not
        // to the current text.
        const QJsonObject diagram = body.toObject();
        RichTextDiagrams::keep(diagram.value(QStringLiteral("dark")).toBool(),
                               diagram.value(QStringLiteral("source")).toString(),
                               diagram.value(QStringLiteral("svg")).toString());
    } else if (name == u"scrolled") {
        if (m_client && body.isDouble())
            m_client->pageScrolled(body.toDouble(), msg.value(QStringLiteral("asked")).toBool());
    } else if (name == u"renderError") {
        qCWarning(lcDesign).noquote() << "A text could not be drawn by the rich-text page:" << body.toString();
        // Set for a late report too, since it concerns the page and not the client: reusable()
        // stays false until the next load.
        m_renderFailed = true;
        if (current && m_client) m_client->pageFailed(body.toString());
    }
}

bool RichTextPage::allowNavigation(const QUrl &url, bool linkClicked, bool mainFrame) const {
    // The fragment is ignored, so a jump within the page passes unless it comes from a clicked
    // link.
    if (!linkClicked && mainFrame && url.adjusted(QUrl::RemoveFragment) == pageUrl()) return true;
    if (linkClicked) {
        LinkOpener::open(url);
        return false;
    }
    // Only the scheme is logged, which keeps the rest of the address out of the log.
    qCWarning(lcDesign) << "Refused a navigation away from the rich-text page:" << url.scheme();
    return false;
}
