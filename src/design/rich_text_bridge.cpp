#include "rich_text_bridge.h"

#include "design_log.h"
#include "link_opener.h"
#include "metrics.h"
#include "theme.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

// The page lives in a big resource of this library, which must be registered by hand.
static void registerWebPage() { Q_INIT_RESOURCE(tolvi_web_page); }

namespace {

const QString kMessagePrefix = QStringLiteral("tolvi:");

QString hex(const QColor &c) { return c.name(QColor::HexRgb); }

} // namespace

RichTextBridge::RichTextBridge(QObject *parent) : QObject(parent) {
    connect(Theme::instance(), &Theme::darkChanged, this, [this] {
        sendColors();
        // Diagrams take their colours when drawn: draw them again.
        if (m_shown && m_shown->contains(QStringLiteral("```mermaid"))) {
            m_shown.reset();
            renderIfNeeded();
        }
    });
}

QUrl RichTextBridge::pageUrl() {
    static const bool registered = (registerWebPage(), true);
    Q_UNUSED(registered);
    return QUrl(QStringLiteral("qrc:/web/render.html"));
}

void RichTextBridge::setText(const QString &text) {
    if (text == m_text) return;
    m_text = text;
    emit textChanged();
    renderIfNeeded();
}

void RichTextBridge::setSize(double size) {
    if (size == m_size) return;
    m_size = size;
    emit sizeChanged();
}

void RichTextBridge::renderIfNeeded() {
    if (!m_ready || m_shown == m_text) return;
    m_shown = m_text;
    const QString script = renderScript(m_text, m_size * currentUIScale());
    run(script);
    emit renderRequested(script);
}

void RichTextBridge::sendColors() {
    const QString script = colorScript(Theme::instance()->dark());
    run(script);
    emit colorsRequested(script);
}

void RichTextBridge::attach(QObject *webView) { m_view = webView; }

void RichTextBridge::run(const QString &script) {
    if (m_view) QMetaObject::invokeMethod(m_view, "runJavaScript", Q_ARG(QString, script));
}

void RichTextBridge::pageLoading() {
    m_shown.reset();
    if (!m_ready) return;
    m_ready = false;
    emit readyChanged();
}

bool RichTextBridge::pageEnded() {
    ++m_endings;
    qCWarning(lcDesign) << "The rich-text page stopped" << (m_endings <= 3 ? "and is loaded again" : "for good");
    return m_endings <= 3;
}

void RichTextBridge::consoleMessage(int level, const QString &message) {
    if (!message.startsWith(kMessagePrefix)) {
        // Script errors of the page (level 2) go to the log; other console lines are noise.
        if (level >= 2) qCWarning(lcDesign) << "The rich-text page reported an error:" << message;
        return;
    }
    const QJsonObject msg = QJsonDocument::fromJson(message.mid(kMessagePrefix.size()).toUtf8()).object();
    const QString name = msg.value(QStringLiteral("name")).toString();
    const QJsonValue body = msg.value(QStringLiteral("body"));
    if (name == u"ready") {
        if (!m_ready) {
            m_ready = true;
            emit readyChanged();
        }
        sendColors();
        renderIfNeeded();
    } else if (name == u"height") {
        if (!body.isDouble() || !(body.toDouble() > 0)) return;
        const double height = body.toDouble() + 2;
        if (height == m_height) return;
        m_height = height;
        emit contentHeightChanged();
    } else if (name == u"visualError") {
        // The page shows its own notice in place of the visual.
        qCWarning(lcDesign) << "A diagram or plot could not be drawn:" << body.toString();
    }
}

bool RichTextBridge::allowNavigation(const QUrl &url, bool linkClicked, bool mainFrame) {
    if (!linkClicked && mainFrame && url.adjusted(QUrl::RemoveFragment) == pageUrl()) return true;
    if (linkClicked) {
        LinkOpener::open(url);
        return false;
    }
    qCWarning(lcDesign) << "Refused a navigation away from the rich-text page:" << url.scheme();
    return false;
}

QString RichTextBridge::renderScript(const QString &text, double px) {
    QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    if (json.isEmpty()) json = "[\"\"]";
    return QStringLiteral("render(") + QString::fromUtf8(json) + QStringLiteral("[0], ") +
           QString::number(px, 'g', QLocale::FloatingPointShortest) + u')';
}

QString RichTextBridge::colorScript(bool dark) {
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
