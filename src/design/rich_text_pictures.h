#pragma once
// Pictures of short rich texts, for views that take no clicks (answer
// options, question prompts): one page of the pool lays out every text asked
// for in the same moment, the web view is grabbed once and each text's box is
// cut out of the grab. Many such views cost a picture each instead of a page
// each. The pictures are kept for the texts shown last, so a view made again
// shows its picture at once.
//
// The page's web view lives, clipped to nothing, in the window of the views
// it draws for (a web view draws only inside a window). A grab counts only
// when two markers that the page paints beside the texts have the colour of
// the render asked for: an older frame never passes for the new texts.
//
// The page belongs to the pool, not to a window: when the window it stands
// in closes or goes, it leaves that window at once, the texts it was drawing
// there are asked for again in their own windows, and the next render puts
// it into the window that asks. A grab that never comes back (its window went
// with it) ends the render after kGrabWaitMs, so the page is never left
// waiting for a window that is no more.
#include "rich_text_page.h"

#include <QCache>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

class QQuickItem;
class RichTextPool;

// Who asked for a picture.
class RichTextPictureClient {
public:
    virtual ~RichTextPictureClient() = default;
    // The picture of the text asked for (its device pixel ratio set), and its height in points.
    virtual void pictureDrawn(const QString &text, const QImage &picture, double height) = 0;
    // The text cannot be drawn (`textFault`: the page failed on it), or no
    // picture could be taken (the view should show the text another way).
    virtual void pictureFailed(const QString &reason, bool textFault) = 0;
};

class RichTextPictures : public QObject, private RichTextPageClient {
    Q_OBJECT

public:
    struct Request {
        QString text;
        double px = 0;    // base size in CSS pixels
        double width = 0; // points
        bool dark = false;
        QPointer<QQuickWindow> window;
    };

    // How many texts one render lays out at the most.
    static constexpr int kBatch = 40;
    // How many grabs may show an older render before the pictures count as failed.
    static constexpr int kGrabs = 60;
    // How long a grab may take to come back.
    static constexpr int kGrabWaitMs = 3000;

    explicit RichTextPictures(RichTextPool *pool);
    ~RichTextPictures() override;

    // Whether the page can draw (it loads with the pool's warm-up or the first request).
    bool ready() const;
    // Asks for the picture of a text; a client's earlier request that has not
    // started is replaced. A kept picture is answered at once.
    void request(RichTextPictureClient *client, const Request &request);
    // Drops the client's requests (it goes away).
    void cancel(RichTextPictureClient *client);
    // Loads the page now.
    void warmUp();

signals:
    void readyChanged();

private:
    struct Waiting {
        RichTextPictureClient *client;
        Request request;
    };
    struct Kept {
        QImage picture;
        double height;
    };

    void pageReady() override;
    void pageLoading() override;
    void pageHeight(double, bool) override {}
    void pageFailed(const QString &reason) override;
    void pagePictures(const QJsonObject &layout) override;

    void ensurePage();
    void startSoon();
    void start();
    void grab();
    void finish(const QImage &grab);
    void fail(const QString &reason);
    void rest();
    void placeIn(QQuickWindow *window);
    // The window the page stands in closes or goes.
    void leaveWindow();
    static QString keyOf(const Request &request, double ratio);

    RichTextPool *m_pool;
    QPointer<RichTextPage> m_page;
    // Clipped to nothing in the window; the web view fills the stage inside it.
    QQuickItem *m_clip = nullptr;
    QQuickItem *m_stage = nullptr;
    QPointer<QQuickWindow> m_window;
    QList<QMetaObject::Connection> m_windowWatch;
    QTimer m_grabWait;
    QList<Waiting> m_waiting;
    QList<Waiting> m_batch;
    QJsonObject m_layout;
    int m_grabs = 0;
    bool m_started = false;
    bool m_dark = false;
    bool m_coloured = false;
    QCache<QString, Kept> m_kept;
};

