#include "developer_switches.h"

#include "app/launch_task.h"
#include "app/search_palette_model.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <utility>

namespace DeveloperSwitches {

namespace {
QList<double> numbers(const QString& text, QChar separator) {
    QList<double> out;
    for (const QString& piece : text.split(separator, Qt::SkipEmptyParts)) {
        bool ok = false;
        const double v = piece.toDouble(&ok);
        if (ok) out << v;
    }
    return out;
}

void printLine(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

QQuickItem* deepestAt(QQuickItem* item, const QPointF& scenePoint) {
    // Children are tried topmost first: highest z, then the later sibling.
    QList<QQuickItem*> children = item->childItems();
    std::reverse(children.begin(), children.end());
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() > b->z(); });
    for (QQuickItem* child : children) {
        if (!child->isVisible() || child->opacity() <= 0) continue;
        const QPointF local = child->mapFromScene(scenePoint);
        if (child->clip() && !child->contains(local)) continue;
        if (QQuickItem* hit = deepestAt(child, scenePoint)) return hit;
    }
    // An item counts when it draws or takes the pointer; empty holders let
    // the point through to what lies below them.
    const bool solid = item->flags().testFlag(QQuickItem::ItemHasContents) || item->acceptedMouseButtons() != Qt::NoButton
                       || item->acceptHoverEvents();
    const QPointF local = item->mapFromScene(scenePoint);
    return solid && QRectF(0, 0, item->width(), item->height()).contains(local) ? item : nullptr;
}
} // namespace

std::optional<QSizeF> parseSize(const QString& text) {
    const QList<double> v = numbers(text, QLatin1Char('x'));
    if (v.size() != 2) return std::nullopt;
    return QSizeF(v[0], v[1]);
}

QList<QPointF> parsePoints(const QString& text) {
    QList<QPointF> out;
    for (const QString& point : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QList<double> v = numbers(point, QLatin1Char(','));
        if (v.size() == 2) out << QPointF(v[0], v[1]);
    }
    return out;
}

QList<int> resizeOffsets() {
    QList<int> out;
    for (int d = 0; d <= 680; d += 20) out << d;
    for (int d = 700; d >= 20; d -= 20) out << d;
    return out;
}

QString decimal(double value) {
    QString s = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e')) && !s.contains(QLatin1String("n")))
        s += QStringLiteral(".0");
    return s;
}

QString hitLine(const QPointF& point, const QStringList& typeNames) {
    return QStringLiteral("HIT %1,%2: %3")
        .arg(decimal(point.x()), decimal(point.y()), typeNames.join(QStringLiteral(" < ")));
}

QString resizeLine(int steps, double elapsedMs, double widthBefore, double widthAfter) {
    return QString::asprintf("RESIZE %d steps in %.0f ms (%.1f ms/step); width %.0f \u2192 %.0f", steps, elapsedMs,
                             elapsedMs / steps, widthBefore, widthAfter);
}

QString itemTypeName(const QQuickItem* item) {
    const QMetaObject* meta = item->metaObject();
    QString name = QString::fromLatin1(meta->className());
    // Components written in QML get generated class names ("Sidebar_QMLTYPE_12").
    static const QRegularExpression generated(QStringLiteral("(_QML(TYPE)?_\\d+)+$"));
    if (name.contains(generated)) return name.remove(generated);
    // Types made in C++ carry the name QML knows them by.
    const int info = meta->indexOfClassInfo("QML.Element");
    if (info >= meta->classInfoOffset()) {
        const QString element = QString::fromLatin1(meta->classInfo(info).value());
        if (element != QLatin1String("auto") && element != QLatin1String("anonymous")) return element;
    }
    if (name.startsWith(QLatin1String("QQuick")) && name.size() > 6) name = name.mid(6);
    return name;
}

QStringList typesUnder(QQuickWindow& window, const QPointF& point) {
    QStringList names;
    for (QQuickItem* item = deepestAt(window.contentItem(), point); item && names.size() < 6;
         item = item->parentItem())
        names << itemTypeName(item);
    return names;
}

QQuickWindow* firstVisibleWindow() {
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(w); quick && quick->isVisible()) return quick;
    return nullptr;
}

void runResizeBench() {
    QQuickWindow* window = firstVisibleWindow();
    if (!window) return;
    const QRect frame = window->geometry();
    const QList<int> offsets = resizeOffsets();
    QElapsedTimer clock;
    clock.start();
    for (int d : offsets) {
        window->setGeometry(frame.x(), frame.y(), frame.width() - d, frame.height());
        // Wait for the frame of this size to be drawn (or give up on a hidden surface).
        QEventLoop loop;
        QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(250, &loop, &QEventLoop::quit);
        window->requestUpdate();
        loop.exec();
    }
    const double elapsed = clock.nsecsElapsed() / 1e6;
    printLine(resizeLine(int(offsets.size()), elapsed, frame.width(), window->width()));
    std::fflush(stdout);
}

void runHitTest(const QString& pointsText) {
    QQuickWindow* window = firstVisibleWindow();
    if (!window) return;
    for (const QPointF& p : parsePoints(pointsText)) printLine(hitLine(p, typesUnder(*window, p)));
    std::fflush(stdout);
}

// Whether what the launch asked for has reached the window: the size it
// gives, and the search palette it opens with its search finished.
bool settled(const QStringList& arguments) {
    QQuickWindow* window = firstVisibleWindow();
    if (!window) return true;
    if (const auto sizeText = LaunchTask::firstAfter(arguments, QStringLiteral("--size=")))
        if (const auto size = parseSize(*sizeText);
            size && (window->width() != qRound(size->width()) || window->height() != qRound(size->height())
                     || window->contentItem()->width() != window->width()))
            return false;
    if (LaunchTask::firstAfter(arguments, QStringLiteral("--search="))) {
        const auto palettes = window->contentItem()->findChildren<SearchPaletteModel*>();
        if (palettes.isEmpty()) return false;
        for (const SearchPaletteModel* palette : palettes)
            if (palette->searching()) return false;
    }
    return true;
}

// Runs the hit test once the launch has settled (a busy machine may take
// longer than the delay), or after 20 s whatever the window shows.
void hitTestWhenSettled(const QStringList& arguments, const QString& points) {
    auto* poll = new QTimer(qApp);
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, waited, arguments, points] {
        if (!settled(arguments) && waited->elapsed() < 20000) return;
        poll->deleteLater();
        poll->stop();
        // One more frame, so the settled state is what the items show.
        QTimer::singleShot(100, qApp, [points] { runHitTest(points); });
    });
    poll->start(50);
}

void resizeFrontWindow(const QSizeF& size) {
    QQuickWindow* window = firstVisibleWindow();
    if (!window) return;
    // Window coordinates grow downwards: keeping x and y keeps the top edge.
    window->resize(qRound(size.width()), qRound(size.height()));
}

void schedule(const QStringList& arguments) {
    const QStringList args = arguments.mid(1);
    if (LaunchTask::firstAfter(arguments, QStringLiteral("--selftest"))) return;
    const auto start = [args, arguments] {
        if (args.contains(QLatin1String("--resize-bench"))) QTimer::singleShot(2500, qApp, [] { runResizeBench(); });
        if (const auto points = LaunchTask::firstAfter(arguments, QStringLiteral("--hittest=")))
            QTimer::singleShot(2500, qApp, [arguments, text = *points] { hitTestWhenSettled(arguments, text); });
        if (const auto sizeText = LaunchTask::firstAfter(arguments, QStringLiteral("--size=")))
            if (const auto size = parseSize(*sizeText))
                QTimer::singleShot(600, qApp, [s = *size] { resizeFrontWindow(s); });
    };
    // The delays count from the window's first frame, so a slow start (a busy
    // machine, the first compile of the views) does not eat into them.
    QQuickWindow* window = firstVisibleWindow();
    if (!window) {
        start();
        return;
    }
    // Queued: frames swapped before the first call runs find it started.
    auto started = std::make_shared<bool>(false);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(window, &QQuickWindow::frameSwapped, qApp, [started, connection, start] {
        QObject::disconnect(*connection);
        if (std::exchange(*started, true)) return;
        start();
    }, Qt::QueuedConnection);
}

} // namespace DeveloperSwitches
