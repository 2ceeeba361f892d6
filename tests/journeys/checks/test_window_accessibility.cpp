// Every control of the program's window, on every page and sheet of the demo
// library, can be told and seen: a control a student can reach (by Tab, or
// announced as a button, check box, text field, …) has an accessible name,
// and one that takes keyboard focus draws a focus mark when it has it. The
// mark is seen in the window's picture: the control's surroundings, focused
// from the keyboard, differ from the same place with the focus elsewhere.
#include "window_tour.h"

#include "app/startup.h"
#include "design/fonts.h"
#include "design/rich_text_pool.h"

#include <QAccessible>
#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The roles of the controls a student acts on.
bool actedOn(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

bool shown(const QQuickItem* item) {
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0) return false;
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (i->opacity() <= 0) return false;
    return true;
}

// Where the item is seen in the window: its scene rectangle cut by every
// clipping ancestor and the window (empty when it is out of sight).
QRectF seenRect(const QQuickItem* item) {
    QRectF seen = item->mapRectToScene(item->boundingRect());
    for (const QQuickItem* a = item->parentItem(); a; a = a->parentItem())
        if (a->clip()) seen &= a->mapRectToScene(a->boundingRect());
    return seen & QRectF(QPointF(), item->window()->size());
}

// The item and a few of its holders, for a finding that can be traced.
QString pathOf(const QQuickItem* item) {
    QStringList names{WindowTour::describe(item)};
    for (const QQuickItem* a = item->parentItem(); a && names.size() < 4; a = a->parentItem())
        if (!a->objectName().isEmpty() || !QByteArray(a->metaObject()->className()).startsWith("QQuick"))
            names << WindowTour::describe(a);
    return names.join(QStringLiteral(" < "));
}

QString textOf(const QQuickItem* item) {
    const QString text = item->property("text").toString().simplified();
    return text.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(text.left(40));
}

class Inspection {
public:
    QStringList findings;

    void at(const QString& place, QQuickItem* scope) {
        // Controls take their accessible roles and names once accessibility is on.
        QAccessible::setActive(true);
        QList<QQuickItem*> focusable;
        for (QQuickItem* item : WindowTour::itemsUnder(scope)) {
            if (!shown(item)) continue;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
            const bool reachable = item->activeFocusOnTab() && item->isEnabled();
            if (!reachable && !(iface && actedOn(iface->role()))) continue;
            ++m_controls;
            if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
                report(item, place, QStringLiteral("no accessible name"));
            if (reachable && seenRect(item).width() * seenRect(item).height() >= 0.5 * item->width() * item->height())
                focusable << item;
        }
        checkFocusMarks(place, scope, focusable);
    }

    int controls() const { return m_controls; }
    int focusChecked() const { return m_focusChecked; }

private:
    void report(const QQuickItem* item, const QString& place, const QString& what) {
        const QString key = what + pathOf(item);
        if (m_reported.contains(key)) return;
        m_reported.insert(key);
        findings << QStringLiteral("%1: %2%3 (%4)").arg(what, pathOf(item), textOf(item), place);
    }

    // Each control focused from the keyboard against the window with the
    // focus on none of them.
    void checkFocusMarks(const QString& place, QQuickItem* scope, const QList<QQuickItem*>& items) {
        if (items.isEmpty()) return;
        QQuickWindow* window = scope->window();
        // The focus on an item of no size and no look: no control shows a mark.
        QQuickItem elsewhere(scope);
        elsewhere.forceActiveFocus(Qt::OtherFocusReason);
        const QImage unfocused = window->grabWindow();
        const qreal ratio = unfocused.devicePixelRatio();
        for (QQuickItem* item : items) {
            if (!item->isVisible()) continue;
            item->forceActiveFocus(Qt::TabFocusReason);
            if (!item->hasActiveFocus()) continue;
            ++m_focusChecked;
            const QImage focused = window->grabWindow();
            const QRect around = QRectF(seenRect(item).adjusted(-4, -4, 4, 4).topLeft() * ratio,
                                        seenRect(item).adjusted(-4, -4, 4, 4).size() * ratio)
                                     .toAlignedRect() & unfocused.rect();
            if (focused.size() == unfocused.size() && focused.copy(around) == unfocused.copy(around)) {
                report(item, place, QStringLiteral("no focus mark"));
            }
        }
    }

    QSet<QString> m_reported;
    int m_controls = 0;
    int m_focusChecked = 0;
};

} // namespace

class TestWindowAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyControlIsNamedAndShowsFocus() {
        auto window = WindowTour::Window::demo();
        QVERIFY(window);
        Inspection inspection;
        QStringList places;
        WindowTour::walk(*window, [&](const QString& place, QQuickItem* scope) {
            places << place;
            inspection.at(place, scope);
        });
        // The tour reached the pages, sheets and menus it names.
        for (const char* place : {"Plan", "Progress", "Subject page", "Settings › general", "Study now", "Search",
                                  "Study session", "Onboarding, step 2"})
            QVERIFY2(places.contains(QString::fromUtf8(place)), qPrintable(places.join(QStringLiteral(", "))));
        qInfo("%d places, %d controls, %d focus marks looked at:\n  %s", int(places.size()), inspection.controls(),
              inspection.focusChecked(), qPrintable(places.join(QStringLiteral("\n  "))));
        for (const QString& finding : std::as_const(inspection.findings)) qWarning("%s", qPrintable(finding));
        QVERIFY2(inspection.findings.isEmpty(),
                 qPrintable(QStringLiteral("%1 controls a student cannot tell or see (listed above)").arg(inspection.findings.size())));
    }
};

int main(int argc, char** argv) {
    // A home of the test's own: the demo library's store and the preferences.
    QTemporaryDir home;
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) qputenv(name, home.path().toUtf8());
    RichTextPool::setUpWebEngine();
    QApplication app(argc, argv);
    Startup::setApplicationIdentity();
    registerBundledFonts();
    TestWindowAccessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_accessibility.moc"
