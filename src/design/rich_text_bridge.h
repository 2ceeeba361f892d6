#pragma once
// The rules of `RichText`, the web view that renders Markdown with maths,
// chemistry, diagrams and plots through the program's own page. QML holds
// the web view; this object decides when the page renders, what its messages
// mean, which colours it uses and which navigations are allowed.
//
// The page reports through console lines "tolvi:{"name":…,"body":…}":
// "ready" once it can render, "height" (CSS pixels) after each render and
// whenever its content changes height, "visualError" when a diagram or plot
// cannot be drawn.
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

class RichTextBridge : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // Base font size in design points, before the interface scale.
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    // The rendered content's height plus 2 points; 24 until the page reports.
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY contentHeightChanged)
    Q_PROPERTY(QUrl pageUrl READ pageUrl CONSTANT)

public:
    explicit RichTextBridge(QObject *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    double size() const { return m_size; }
    void setSize(double size);
    bool ready() const { return m_ready; }
    double contentHeight() const { return m_height; }
    static QUrl pageUrl();

    // The web view that shows the page; the bridge runs its scripts there.
    Q_INVOKABLE void attach(QObject *webView);
    // A console line of the page at its level (0 info, 1 warning, 2 error).
    Q_INVOKABLE void consoleMessage(int level, const QString &message);
    // The page starts loading again: it renders nothing until it says "ready".
    Q_INVOKABLE void pageLoading();
    // The page's process ended: logged; true while the page may be loaded
    // again (three times per view, so a page that keeps failing stays empty).
    Q_INVOKABLE bool pageEnded();
    // Whether the web view may follow a navigation. The page itself loads;
    // a clicked web or mail link goes to the desktop instead; everything
    // else is refused.
    Q_INVOKABLE bool allowNavigation(const QUrl &url, bool linkClicked, bool mainFrame);

    // "render(<text as a JSON array>[0], <px>)", the size in its shortest exact form.
    static QString renderScript(const QString &text, double px);
    // "setColors({...})" with the palette of the current appearance.
    static QString colorScript(bool dark);

signals:
    void textChanged();
    void sizeChanged();
    void readyChanged();
    void contentHeightChanged();
    // Scripts for the page, in the order they run in the attached view.
    void renderRequested(const QString &script);
    void colorsRequested(const QString &script);

private:
    void renderIfNeeded();
    void sendColors();
    void run(const QString &script);

    QString m_text;
    double m_size = 14;
    bool m_ready = false;
    double m_height = 24;
    int m_endings = 0;
    // The text last handed to the page; none before the first render.
    std::optional<QString> m_shown;
    QPointer<QObject> m_view;
};
