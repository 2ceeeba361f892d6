/*
 * Joins the user's choice of appearance with the system's into one dark flag, and passes sizes,
 * fonts and labels on to the shared helpers. Changes of either input run through updateDark, which
 * signals when the result differs. The interface scale is stored outside this class; a change made
 * through setUiScale is announced here and forwarded to the scale object.
 */
#include "theme.h"

#include "fonts.h"
#include "glyphs.h"
#include "metrics.h"
#include "model/localization.h"
#include "model/user_text.h"
#include "system_appearance.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QScreen>

namespace {

// Qt turns point sizes into pixels by the screen's logical resolution; design
// points are logical pixels.
double pointSizeFor(double px) {
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    const QScreen* screen = gui ? QGuiApplication::primaryScreen() : nullptr;
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return px * 72.0 / (dpi > 0 ? dpi : 96.0);
}

} // namespace

double UIScale::value() const { return currentUIScale(); }
double UIScale::len(double x) const { return Metrics::scaledLength(x); }
double UIScale::row(double x) const { return Metrics::rowLength(x); }
double UIScale::font(double x) const { return Metrics::fontSize(x); }
double UIScale::fontScaled(double x) const { return Metrics::fontSizeScaled(x); }

double UIScale::pointSize(double px) const { return pointSizeFor(px); }

double UIScale::buttonHeight(bool compact, double height) const {
    return Metrics::buttonMetrics(compact, height > 0 ? std::optional<double>(height) : std::nullopt).height;
}

double UIScale::buttonPadding(bool compact, double height) const {
    return Metrics::buttonMetrics(compact, height > 0 ? std::optional<double>(height) : std::nullopt).padding;
}

Theme::Theme(QObject* parent) : QObject(parent), m_system(new SystemAppearance(this)), m_scale(new UIScale(this)) {
    connect(m_system, &SystemAppearance::darkChanged, this, &Theme::updateDark);
    connect(this, &Theme::uiScaleChanged, m_scale, &UIScale::valueChanged);
    // Set directly, as the appearance starts as "system" and nobody can be connected yet.
    m_dark = m_system->dark();
}

// Created on the first call with the application object as parent, so that object should exist by
// then. C++ ownership keeps a QML engine from deleting an instance that others share.
Theme* Theme::instance() {
    static Theme* theme = [] {
        auto* t = new Theme(QCoreApplication::instance());
        QJSEngine::setObjectOwnership(t, QJSEngine::CppOwnership);
        return t;
    }();
    return theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*) { return instance(); }

void Theme::setAppearance(const QString& appearance) {
    if (appearance == m_appearance) return;
    m_appearance = appearance;
    // Sent before the dark flag is worked out again, so handlers of this signal still read the old
    // dark().
    emit appearanceChanged();
    updateDark();
}

void Theme::updateDark() {
    const bool dark = m_appearance == QLatin1String("dark")    ? true
                      : m_appearance == QLatin1String("light") ? false
                                                               : m_system->dark();
    if (dark == m_dark) return;
    m_dark = dark;
    emit darkChanged();
}

double Theme::uiScale() const { return currentUIScale(); }

void Theme::setUiScale(double scale) {
    if (scale == currentUIScale()) return;
    // Stored before the signal, so bindings that re-evaluate read the new scale.
    setCurrentUIScale(scale);
    emit uiScaleChanged();
}

QFont Theme::font(double px, int weight) {
    QFont f(fontFamily());
    f.setPointSizeF(pointSizeFor(px));
    f.setWeight(static_cast<QFont::Weight>(weight));
    return f;
}


QString Theme::longDate(const QDate& date) const { return longDateLabel(date); }

// The leading :: is needed: without it the method would call itself without end.
QStringList Theme::glyphNames() { return ::glyphNames(); }
int Theme::nameLength() { return int(kMaxNameCharacters); }
int Theme::lineLength() { return int(kMaxLineCharacters); }
QString Theme::isolatedName(const QString& name) const { return isolated(shownName(name)); }

QString Theme::blockGlyph(const QString& blockType) const {
    return glyphName(blockTypeGlyph(readBlockType(blockType)));
}
