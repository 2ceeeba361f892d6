// The Quick test runner of the rich-text views: the web engine is set up
// before the application as the program sets it up, links the views hand to
// the desktop are recorded instead of opening a browser, and the tests see
// the pool of pages, can save pictures of their window and read the memory
// the process holds with its web engine.
#include "design/rich_text_pool.h"
#include "support/process_memory.h"
#include "support/quick_test_setup.h"
#include "support/window_grab.h"

#include <QDesktopServices>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tolvi_DesignPlugin)

// What the desktop was asked to open.
class OpenedLinks : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList urls READ urls NOTIFY urlsChanged)
public:
    QStringList urls() const { return m_urls; }
    Q_INVOKABLE void clear() {
        m_urls.clear();
        emit urlsChanged();
    }
public slots:
    void open(const QUrl &url) {
        m_urls << url.toString();
        emit urlsChanged();
    }
signals:
    void urlsChanged();

private:
    QStringList m_urls;
};

// Saves the picture of the window that shows an item, as "<name>.png" in the test's picture folder.
class Pictures : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE bool save(QQuickItem *item, const QString &name) {
        return item && item->window() && WindowGrab::savePng(*item->window(), WindowGrab::pngPath(name));
    }
};

// The resident memory of the process and the processes it started, in MB.
class Memory : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE double residentMegabytes() const { return ProcessMemory::residentMegabytes(); }
};

class RichTextTestSetup : public QObject {
    Q_OBJECT
public:
    RichTextTestSetup() {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        RichTextPool::setUpWebEngine();
    }

public slots:
    void applicationAvailable() {
        shared.applicationAvailable();
        for (const char *scheme : {"http", "https", "mailto", "file", "javascript", "data"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &links, "open");
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        shared.qmlEngineAvailable(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("openedLinks"), &links);
        const QString out = qEnvironmentVariableIsSet("TOLVI_TEST_OUTPUT") ? qEnvironmentVariable("TOLVI_TEST_OUTPUT")
                                                                           : QStringLiteral(".");
        const QString pictures = out + QStringLiteral("/screenshots");
        QDir().mkpath(pictures);
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDir"), pictures);
        engine->rootContext()->setContextProperty(QStringLiteral("windowPictures"), &windowPictures);
        engine->rootContext()->setContextProperty(QStringLiteral("processMemory"), &memory);
        // As in the program: the pool loads its spare pages before the first view asks.
        RichTextPool *pool = RichTextPool::of(engine);
        pool->warmUp();
        engine->rootContext()->setContextProperty(QStringLiteral("richTextPool"), pool);
    }

private:
    QuickTestSetup shared;
    OpenedLinks links;
    Pictures windowPictures;
    Memory memory;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_rich_text, RichTextTestSetup)
#include "rich_text_test_main.moc"
