// The Quick test runner of the rich-text views: the web engine is set up
// before the application, and links the views hand to the desktop are
// recorded instead of opening a browser.
#include "support/quick_test_setup.h"

#include <QDesktopServices>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>
#include <QtWebEngineQuick>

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

class RichTextTestSetup : public QObject {
    Q_OBJECT
public:
    RichTextTestSetup() {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QtWebEngineQuick::initialize();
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
    }

private:
    QuickTestSetup shared;
    OpenedLinks links;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_rich_text, RichTextTestSetup)
#include "rich_text_test_main.moc"
