#pragma once
// Loaded rich-text pages kept ready for the next RichText, so that a text
// appears in about the time its render takes instead of the time a fresh web
// view needs to start, load the page and its libraries.
//
// Every page of the pool lives in the default web profile and in one
// renderer process (see setUpWebEngine): a view adds its page to that
// process instead of starting a process of its own. A RichText borrows a
// page when it is made and gives it back when it goes; a page given back is
// emptied and kept, and the pool closes its oldest spare beyond kSpares. A
// page lent out is replaced, once the views have settled, by a new one that
// loads the fonts a text may need before anyone asks. The page given back last
// is lent first: its fonts and libraries are warm. Views that take no clicks
// show pictures that one more page of the pool draws (rich_text_pictures.h).
#include <QList>
#include <QObject>
#include <QTimer>

class QQmlEngine;
class QQuickItem;
class RichTextPage;
class RichTextPictures;

class RichTextPool : public QObject {
    Q_OBJECT
    Q_PROPERTY(int spareCount READ spareCount NOTIFY sparesChanged)
    Q_PROPERTY(int readySpares READ readySpares NOTIFY sparesChanged)
    Q_PROPERTY(int pagesMade READ pagesMade NOTIFY sparesChanged)
    Q_PROPERTY(int spares READ spares CONSTANT)

public:
    // Pages kept loaded and waiting: one, for the next document or answer
    // (each page holds memory in the renderer process).
    static constexpr int kSpares = 1;
    // How long the views must be quiet before a spare page is made, so
    // that loading it never competes with a text someone waits for.
    static constexpr int kRefillDelayMs = 600;

    // Sets up the web engine for rich text; call before the application
    // object is made, instead of QtWebEngineQuick::initialize(). All pages
    // then share one renderer process.
    static void setUpWebEngine();

    // The pool of the views that `engine` makes (made on first use, owned by the engine).
    static RichTextPool *of(QQmlEngine *engine);

    // A loaded page when one waits, else a page that starts loading now;
    // never null. The caller gives it back with release().
    RichTextPage *acquire();
    void release(RichTextPage *page);

    // Loads the spare pages and the pictures' page after a quiet moment (the
    // program calls this when it opens its window, so the first text is
    // quick too and the window's first frame comes first).
    Q_INVOKABLE void warmUp();

    // The pictures of the views that take no clicks (made on first use).
    RichTextPictures *pictures();
    // A new page, loading, for the caller to keep (the pictures' page).
    RichTextPage *makePage();

    // Pages waiting in the pool, pages made so far and kSpares (for the tests).
    int spareCount() const { return int(m_spares.size()); }
    int readySpares() const;
    int pagesMade() const { return m_made; }
    static int spares() { return kSpares; }

signals:
    void sparesChanged();

private:
    explicit RichTextPool(QQmlEngine *engine);
    void refill();
    void discard(RichTextPage *page);

    QQmlEngine *m_engine;
    QList<RichTextPage *> m_spares;
    QTimer m_refill;
    int m_made = 0;
    RichTextPictures *m_pictures = nullptr;
    bool m_warm = false;
};
