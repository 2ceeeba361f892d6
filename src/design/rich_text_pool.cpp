#include "rich_text_pool.h"

#include "design_log.h"
#include "rich_text_page.h"
#include "rich_text_pictures.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtWebEngineQuick>

#include <algorithm>
#include <iterator>

namespace {

// The web view of a page: a file of its own, loaded by its address (it is the
// only file that imports QtWebEngine, whose type files qmllint reports).
const QUrl kViewUrl(QStringLiteral("qrc:/qt/qml/Tolvi/Design/RichTextWeb.qml"));

// Chromium gives every page its own renderer process unless pages of one
// site share it: all rich-text pages are one site (the program's resources).
const QByteArray kSharedProcess = "--process-per-site";

} // namespace

void RichTextPool::setUpWebEngine() {
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.split(' ').contains(kSharedProcess)) {
        flags = (flags.trimmed() + ' ' + kSharedProcess).trimmed();
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    }
    QtWebEngineQuick::initialize();
}

RichTextPool::RichTextPool(QQmlEngine *engine) : QObject(engine), m_engine(engine) {
    setObjectName(QStringLiteral("richTextPool"));
    m_refill.setSingleShot(true);
    m_refill.setInterval(kRefillDelayMs);
    connect(&m_refill, &QTimer::timeout, this, &RichTextPool::refill);
}

RichTextPool *RichTextPool::of(QQmlEngine *engine) {
    if (!engine) return nullptr;
    if (auto *pool = engine->findChild<RichTextPool *>(QStringLiteral("richTextPool"), Qt::FindDirectChildrenOnly))
        return pool;
    return new RichTextPool(engine);
}

RichTextPage *RichTextPool::makePage() {
    auto *page = new RichTextPage(this);
    ++m_made;
    QQmlComponent component(m_engine, kViewUrl);
    QObject *view = component.createWithInitialProperties({{QStringLiteral("page"), QVariant::fromValue(page)}});
    if (!view) {
        qCWarning(lcDesign) << "The rich-text view could not be made:" << component.errorString();
        page->loadFailed(component.errorString());
        return page;
    }
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    view->setParent(page);
    // A page that loads while nobody waits readies what a text may need.
    connect(page, &RichTextPage::readyWithoutClient, page, [page] { page->run(QStringLiteral("preload(false)")); });
    connect(page, &RichTextPage::readyChanged, this, &RichTextPool::sparesChanged);
    return page;
}

RichTextPage *RichTextPool::acquire() {
    for (RichTextPage *broken : QList<RichTextPage *>(m_spares))
        if (!broken->reusable()) discard(broken);
    // The loaded page given back last first (its fonts and libraries are
    // warm); one still loading is sooner than a new one.
    auto ready = std::find_if(m_spares.rbegin(), m_spares.rend(), [](RichTextPage *p) { return p->ready(); });
    RichTextPage *page = nullptr;
    if (ready != m_spares.rend()) {
        page = *ready;
        m_spares.erase(std::next(ready).base());
    } else if (!m_spares.isEmpty()) {
        page = m_spares.takeFirst();
    } else {
        page = makePage();
    }
    emit sparesChanged();
    // The replacement waits until the views are quiet.
    m_refill.start();
    return page;
}

void RichTextPool::release(RichTextPage *page) {
    if (!page) return;
    page->setClient(nullptr);
    if (QQuickItem *view = page->view()) view->setParentItem(nullptr);
    if (!page->reusable()) {
        discard(page);
        return;
    }
    // A page that served a view is kept before a new one that never did.
    page->clear();
    m_spares.append(page);
    while (m_spares.size() > kSpares)
        discard(m_spares.first());
    emit sparesChanged();
}

void RichTextPool::discard(RichTextPage *page) {
    m_spares.removeOne(page);
    page->deleteLater();
}

int RichTextPool::readySpares() const {
    return int(std::count_if(m_spares.begin(), m_spares.end(), [](RichTextPage *p) { return p->ready(); }));
}

void RichTextPool::warmUp() {
    m_warm = true;
    if (!m_refill.isActive()) m_refill.start();
}

RichTextPictures *RichTextPool::pictures() {
    if (!m_pictures) m_pictures = new RichTextPictures(this);
    return m_pictures;
}

void RichTextPool::refill() {
    // One page at a time: making a web view takes a moment of this thread, and
    // its loading a moment of the renderer's.
    if (m_spares.size() < kSpares) {
        m_spares.prepend(makePage());
        emit sparesChanged();
    } else if (m_warm) {
        m_warm = false;
        pictures()->warmUp();
        return;
    } else {
        return;
    }
    if (m_spares.size() < kSpares || m_warm) m_refill.start();
}
