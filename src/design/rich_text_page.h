#pragma once
// One loaded rich-text page in one web view (RichTextWeb.qml). The pool
// (rich_text_pool.h) keeps such pages loaded; a RichText on screen borrows
// one through its bridge, which then receives the page's messages.
//
// The page reports through console lines "tolvi:{"name":…,"body":…,"render":n}",
// n being the number of render and clear calls it has run: "ready" once it
// can render, "height" (CSS pixels) after each render and whenever its
// content changes height (with "pending":true while diagrams and plots are
// still being drawn), "visualError" when a diagram or plot cannot be
// drawn (the page shows a notice in its place), "renderError" when a text
// cannot be drawn at all, "pictures" with the layout of renderPictures(),
// "diagram" with a diagram it drew (kept for every page: rich_text_diagrams.h),
// "scrolled" with where the page stands (a long text shows a part at a time).
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// What a page tells the view that borrows it.
class RichTextPageClient {
public:
    virtual ~RichTextPageClient() = default;
    // The page can render (again: after a reload it starts empty).
    virtual void pageReady() = 0;
    // The page is loading again and renders nothing until it is ready.
    virtual void pageLoading() = 0;
    // The height of the client's latest text, in CSS pixels (above 0); not
    // final while its diagrams and plots are still being drawn.
    virtual void pageHeight(double height, bool final) = 0;
    // The page cannot show the client's text; `reason` is for the log.
    virtual void pageFailed(const QString &reason) = 0;
    // The layout of the client's latest renderPictures() call.
    virtual void pagePictures(const QJsonObject &layout) { Q_UNUSED(layout); }
    // The page stands scrolled to `top` (CSS pixels): as asked by scrollView()
    // (`asked`), or moved by itself to keep what shows in place.
    virtual void pageScrolled(double top, bool asked) {
        Q_UNUSED(top);
        Q_UNUSED(asked);
    }
};

class RichTextPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are made by the rich-text pool.")
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(QUrl url READ pageUrl CONSTANT)

public:
    explicit RichTextPage(QObject *parent = nullptr);
    ~RichTextPage() override;

    static QUrl pageUrl();

    bool ready() const { return m_ready; }
    // The page cannot render: it failed to load, or its process ended too often.
    bool broken() const { return m_broken; }
    // The page may serve another view: it is not broken and no text failed in it.
    bool reusable() const { return !m_broken && !m_renderFailed; }
    // How many times the page has loaded (1 once loaded, more after reloads).
    int loads() const { return m_loads; }
    // The number of the latest render (render and clear calls since the page loaded).
    int renders() const { return m_renders; }

    // The web view that shows the page (set by the view itself).
    QQuickItem *view() const;
    Q_INVOKABLE void attach(QObject *webView);

    // Who receives the page's messages; none while the page waits in the pool.
    RichTextPageClient *client() const { return m_client; }
    void setClient(RichTextPageClient *client);

    // Renders with a script of RichTextBridge::renderScript, or empties the
    // page; either starts a new render, whose number later messages carry.
    void render(const QString &script);
    void clear();
    // Other scripts (colours, width, preloading): they start no render.
    void run(const QString &script);

    // From the web view. A console line at its level (0 info, 1 warning, 2 error).
    Q_INVOKABLE void consoleMessage(int level, const QString &message);
    // The page starts loading again.
    Q_INVOKABLE void loadStarted();
    // The page did not load: it stays empty and says so.
    Q_INVOKABLE void loadFailed(const QString &error);
    // The page's process ended: logged; true while the page may be loaded
    // again (three times, so a page that keeps failing stays broken).
    Q_INVOKABLE bool processEnded();
    // Whether the web view may follow a navigation. The page itself loads;
    // a clicked web or mail link goes to the desktop instead; everything
    // else is refused.
    Q_INVOKABLE bool allowNavigation(const QUrl &url, bool linkClicked, bool mainFrame) const;

signals:
    void readyChanged();
    // The page said "ready" while no view borrowed it.
    void readyWithoutClient();
    void brokenChanged();

private:
    void setBroken(const QString &reason);

    bool m_ready = false;
    bool m_broken = false;
    bool m_renderFailed = false;
    int m_loads = 0;
    int m_endings = 0;
    // Render and clear calls run since the page last loaded.
    int m_renders = 0;
    RichTextPageClient *m_client = nullptr;
    QPointer<QObject> m_view;
};
