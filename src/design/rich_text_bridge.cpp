#include "rich_text_bridge.h"

#include "design_log.h"
#include "metrics.h"
#include "rich_text_diagrams.h"
#include "rich_text_height.h"
#include "rich_text_pool.h"
#include "theme.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QQmlEngine>

#include <algorithm>

namespace {

QString hex(const QColor &c) { return c.name(QColor::HexRgb); }

QString shortest(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

constexpr double kMinimumHeight = 24;
constexpr double kHeightPadding = 2;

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

RichTextBridge::~RichTextBridge() {
    if (!m_page) return;
    m_page->setClient(nullptr);
    if (m_pool) m_pool->release(m_page);
}

void RichTextBridge::componentComplete() {
    m_complete = true;
    reserveHeight();
    if (m_page || !m_holder) return;
    if (RichTextPool *pool = RichTextPool::of(qmlEngine(this))) attachPage(pool->acquire(), pool);
}

void RichTextBridge::attachPage(RichTextPage *page, RichTextPool *pool) {
    m_page = page;
    m_pool = pool;
    page->setClient(this);
    if (QQuickItem *view = page->view()) {
        view->setEnabled(m_interactive);
        view->setParentItem(m_holder);
    }
    emit pageChanged();
    if (page->ready()) pageReady();
    if (page->broken()) pageFailed(QStringLiteral("the page cannot render"));
}

void RichTextBridge::setText(const QString &text) {
    if (text == m_text) return;
    m_text = text;
    emit textChanged();
    reserveHeight();
    renderIfNeeded();
}

void RichTextBridge::setSize(double size) {
    if (size == m_size) return;
    m_size = size;
    emit sizeChanged();
    reserveHeight();
}

void RichTextBridge::setWidth(double width) {
    if (width == m_width) return;
    m_width = width;
    emit widthChanged();
    if (m_ready) m_page->run(widthScript(m_width));
    reserveHeight();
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

double RichTextBridge::px() const { return m_size * currentUIScale(); }

void RichTextBridge::reserveHeight() {
    if (!m_complete) return;
    const auto known = RichTextHeight::measured(m_text, px(), m_width);
    // A drawn view keeps its height until the page measures the new text.
    if (m_drawn && !known) return;
    const double content = known ? *known : RichTextHeight::estimate(m_text, px(), m_width);
    setHeight(std::max(kMinimumHeight, content + kHeightPadding));
}

void RichTextBridge::setHeight(double height) {
    if (height == m_height) return;
    m_height = height;
    emit contentHeightChanged();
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
    if (!m_ready || m_shown == m_text) return;
    m_shown = m_text;
    setFailed(false);
    const QString diagrams = RichTextDiagrams::script(m_text, Theme::instance()->dark());
    if (!diagrams.isEmpty()) m_page->run(diagrams);
    const QString script = renderScript(m_text, px());
    m_page->render(script);
    emit renderRequested(script);
}

void RichTextBridge::sendColors() {
    if (!m_ready) return;
    const QString script = colorScript(Theme::instance()->dark());
    m_page->run(script);
    emit colorsRequested(script);
}

void RichTextBridge::pageReady() {
    setReady(true);
    m_shown.reset();
    sendColors();
    m_page->run(widthScript(m_width));
    renderIfNeeded();
}

void RichTextBridge::pageLoading() {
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
        setHeight(std::max(m_height, height + kHeightPadding));
        return;
    }
    if (!m_shown->isEmpty()) RichTextHeight::remember(*m_shown, px(), m_width, height);
    setHeight(height + kHeightPadding);
    emit contentMeasured();
}

void RichTextBridge::pageFailed(const QString &reason) {
    qCWarning(lcDesign).noquote() << "A rich text is shown as written:" << reason;
    setFailed(true);
}

QString RichTextBridge::renderScript(const QString &text, double px) {
    QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    if (json.isEmpty()) json = "[\"\"]";
    return QStringLiteral("render(") + QString::fromUtf8(json) + QStringLiteral("[0], ") + shortest(px) + u')';
}

QString RichTextBridge::widthScript(double width) { return QStringLiteral("setWidth(") + shortest(width) + u')'; }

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
