// Pictures of the gallery page (every component) in both appearances and at
// the three interface scales, written to <build>/tests/design/screenshots.
// Look at them after a change to the design system.
#include "design/fonts.h"
#include "design/theme.h"
#include "support/window_grab.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tolvi_DesignPlugin)

class TestGallery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pictures_data();
    void pictures();
    void cleanupTestCase();

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_page = nullptr;
};

void TestGallery::initTestCase() {
    registerBundledFonts();
    m_engine.addImportPath(QStringLiteral(TOLVI_QML_IMPORT_DIR));
    QQmlComponent component(&m_engine, QUrl::fromLocalFile(QStringLiteral(TOLVI_GALLERY_DIR "/Gallery.qml")));
    QObject* object = component.create();
    QVERIFY2(object, qPrintable(component.errorString()));
    m_page = qobject_cast<QQuickItem*>(object);
    QVERIFY(m_page);
    m_window = std::make_unique<QQuickWindow>();
    m_page->setParentItem(m_window->contentItem());
    m_page->setParent(m_window.get());
}

void TestGallery::cleanupTestCase() {
    Theme::instance()->setAppearance(QStringLiteral("system"));
    Theme::instance()->setUiScale(1.15);
}

void TestGallery::pictures_data() {
    QTest::addColumn<QString>("appearance");
    QTest::addColumn<double>("scale");
    for (const char* appearance : {"light", "dark"})
        for (double scale : {1.0, 1.15, 1.3})
            QTest::addRow("%s-%.2f", appearance, scale) << QString::fromLatin1(appearance) << scale;
}

void TestGallery::pictures() {
    QFETCH(QString, appearance);
    QFETCH(double, scale);
    Theme::instance()->setAppearance(appearance);
    Theme::instance()->setUiScale(scale);
    QCOMPARE(Theme::instance()->dark(), appearance == QLatin1String("dark"));
    // One field has focus, to show the focused border.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    if (auto* focused = m_page->findChild<QQuickItem*>(QStringLiteral("focusedField"))) focused->forceActiveFocus();
    // Positioners lay out when the window renders: size the window to the
    // page until the page stops growing.
    for (int i = 0; i < 4; ++i) {
        m_window->resize(qCeil(m_page->width()), qCeil(m_page->height()));
        WindowGrab::grab(*m_window);
        if (m_window->height() == qCeil(m_page->height())) break;
    }
    QCOMPARE(m_window->height(), qCeil(m_page->height()));
    const QString name = QStringLiteral("gallery-%1-%2").arg(appearance, QString::number(scale, 'f', 2));
    QVERIFY(WindowGrab::savePng(*m_window, WindowGrab::pngPath(name)));
    const QImage picture = WindowGrab::grab(*m_window);
    // The page is drawn in the appearance's page colour.
    QCOMPARE(picture.pixelColor(2, 2), Theme::instance()->page());
    // The icon set, enlarged, to look at the strokes.
    if (scale == 1.3) {
        const auto* icons = m_page->findChild<QQuickItem*>(QStringLiteral("icons"));
        QVERIFY(icons);
        const QRectF area = icons->mapRectToScene(QRectF(0, 0, icons->width(), icons->height()));
        const QImage enlarged = picture.copy(area.toAlignedRect()).scaled(area.size().toSize() * 2, Qt::KeepAspectRatio,
                                                                         Qt::SmoothTransformation);
        QVERIFY(enlarged.save(WindowGrab::pngPath(QStringLiteral("gallery-icons-") + appearance)));
    }
}

QTEST_MAIN(TestGallery)
#include "test_gallery.moc"
