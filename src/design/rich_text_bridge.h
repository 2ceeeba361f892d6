#pragma once
// The rules of `RichText`, the view that renders Markdown with maths,
// chemistry, diagrams and plots through the program's own page. A view that
// takes clicks borrows a loaded page from the pool (rich_text_pool.h) when
// it is made, puts the page's web view into the view's holder and gives the
// page back when it goes. A view that takes no clicks and holds no diagram
// or plot shows a picture of its text instead (rich_text_pictures.h), and
// turns to a page of its own if the picture cannot be taken. The bridge
// decides when the page renders, which colours and width it uses, and how
// high the view is: an estimate (or the height measured the last time this
// text was shown) until the page measures it.
//
// The web view is never taller than a few screens (kMaxViewHeight, or twice
// the window): for a longer text it shows the slice of the page around what
// the window shows of the view (viewTop, viewHeight), and the page is
// scrolled to match, so no text makes the web engine draw a surface as tall
// as the whole text.
#include "rich_text_page.h"
#include "rich_text_pictures.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

class RichTextPool;
class VisibleArea;

class RichTextBridge : public QObject,
                       public QQmlParserStatus,
                       private RichTextPageClient,
                       private RichTextPictureClient {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // Base font size in design points, before the interface scale.
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY sizeChanged)
    // The width the text is laid out at, in points.
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    // Whether the content takes clicks; read when the view gets its page.
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive NOTIFY interactiveChanged)
    // Where the web view of the borrowed page is shown.
    Q_PROPERTY(QQuickItem *holder READ holder WRITE setHolder NOTIFY holderChanged)
    Q_PROPERTY(RichTextPage *page READ page NOTIFY pageChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    // The page has drawn a text of this view and measured it: the view shows the page.
    Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged)
    // The page cannot draw the text: the view shows the text as written.
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)
    // The view shows `picture` rather than a web view.
    Q_PROPERTY(bool pictured READ pictured NOTIFY picturedChanged)
    // The rendered content's height plus 2 points; until the page measures
    // the text, the height it had when last shown, else an estimate (at least 24).
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY contentHeightChanged)
    // The slice of the content the web view shows: its top, in points from
    // the top of the content, and its height (the whole content while it fits).
    Q_PROPERTY(double viewTop READ viewTop NOTIFY viewChanged)
    Q_PROPERTY(double viewHeight READ viewHeight NOTIFY viewChanged)

public:
    // The tallest the web view gets, in points, when twice the window is less.
    static constexpr double kMaxViewHeight = 2000;
    // Views that take no clicks show pictures of texts up to this long; a
    // longer text is shown by a page like any other.
    static constexpr qsizetype kPictureCharacters = 4000;
    // A text up to this long goes to the page in one script; a longer one in
    // pieces of this length, a turn of the event loop each, so that no
    // single script holds up the window.
    static constexpr qsizetype kSentAtOnce = 256 * 1024;

    explicit RichTextBridge(QObject *parent = nullptr);
    ~RichTextBridge() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    double size() const { return m_size; }
    void setSize(double size);
    double width() const { return m_width; }
    void setWidth(double width);
    bool interactive() const { return m_interactive; }
    void setInteractive(bool interactive);
    QQuickItem *holder() const { return m_holder; }
    void setHolder(QQuickItem *holder);
    RichTextPage *page() const { return m_page; }
    bool ready() const { return m_ready; }
    bool drawn() const { return m_drawn; }
    bool failed() const { return m_failed; }
    bool pictured() const { return m_pictured; }
    // The picture of the text, for RichTextPicture.
    QImage picture() const { return m_picture; }
    double contentHeight() const { return m_height; }
    double viewTop() const { return m_viewTop; }
    double viewHeight() const { return m_viewHeight; }

    // Shows the text through `page` (borrowed from `pool`, which gets it
    // back when the bridge goes; without a pool the page stays the caller's).
    void attachPage(RichTextPage *page, RichTextPool *pool = nullptr);

    // "render(<text as a JSON array>[0], <px>)", the size in its shortest exact form.
    static QString renderScript(const QString &text, double px);
    // "setColors({...})" with the palette of the current appearance.
    static QString colorScript(bool dark);
    // "setWidth(<px>)": the page lays the text out at the view's width.
    static QString widthScript(double width);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void textChanged();
    void sizeChanged();
    void widthChanged();
    void interactiveChanged();
    void holderChanged();
    void pageChanged();
    void readyChanged();
    void drawnChanged();
    void failedChanged();
    void picturedChanged();
    void pictureChanged();
    void contentHeightChanged();
    void viewChanged();
    // The page measured the current text with its diagrams and plots drawn
    // (after each render, and whenever its height changes).
    void contentMeasured();
    // Scripts for the page, in the order they run in the attached view.
    void renderRequested(const QString &script);
    void colorsRequested(const QString &script);

private:
    void pageReady() override;
    void pageLoading() override;
    void pageHeight(double height, bool final) override;
    void pageFailed(const QString &reason) override;
    void pictureDrawn(const QString &text, const QImage &picture, double height) override;
    void pictureFailed(const QString &reason, bool textFault) override;
    void pageScrolled(double top, bool asked) override;

    // Shows the text through a page of the pool, or through pictures.
    void usePage();
    void usePictures();
    void askForPicture();
    void setPictured(bool pictured);
    void measured(double height);

    double px() const;
    void renderIfNeeded();
    void sendPiece(int sending, qsizetype from);
    void sendColors();
    void setReady(bool ready);
    void setFailed(bool failed);
    void setHeight(double height);
    // Until the page measures the text: the height it had before, else an estimate.
    void reserveHeight();
    // Chooses the slice the web view shows, and scrolls the page to it.
    void placeView();
    void setView(double top, double height);

    QString m_text;
    double m_size = 14;
    double m_width = 0;
    bool m_interactive = true;
    QPointer<QQuickItem> m_holder;
    QPointer<RichTextPage> m_page;
    QPointer<RichTextPool> m_pool;
    QPointer<RichTextPictures> m_pictures;
    QImage m_picture;
    bool m_pictured = false;
    bool m_ready = false;
    bool m_drawn = false;
    bool m_failed = false;
    bool m_complete = false;
    double m_height = 24;
    double m_viewTop = 0;
    double m_viewHeight = 24;
    // Where the page was last asked to scroll, and the answers still to come.
    double m_askedTop = 0;
    int m_scrollsAsked = 0;
    VisibleArea *m_visible = nullptr;
    // The text last handed to the page; none before the first render.
    std::optional<QString> m_shown;
    // The number of the text being sent (a newer one stops the sending of an older one).
    int m_sending = 0;
};

// Draws the picture of a bridge's text at its own size, from the top left,
// as one texture (no painted copy of it).
class RichTextPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RichTextBridge *source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit RichTextPicture(QQuickItem *parent = nullptr);

    RichTextBridge *source() const { return m_bridge; }
    void setSource(RichTextBridge *bridge);

signals:
    void sourceChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;

private:
    QPointer<RichTextBridge> m_bridge;
    bool m_changed = false;
};
