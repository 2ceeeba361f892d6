#pragma once
// The design system as QML sees it: the singleton `Theme` with the appearance
// (light, dark or following the system), the palette colours resolved for it,
// the interface scale and the font family. Changing the appearance or the
// scale notifies every binding that reads them, so the whole interface
// repaints at once.
#include "palette.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class SystemAppearance;

// Sizes at the current interface scale, for bindings: `Theme.scale` notifies
// whenever the scale changes, so a binding that calls these re-evaluates.
class UIScale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read it as Theme.scale")
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
public:
    using QObject::QObject;
    double value() const;

    // A component length: x × scale ÷ 1.15, whole points.
    Q_INVOKABLE double len(double x) const;
    // x × scale, whole points (list rows).
    Q_INVOKABLE double row(double x) const;
    // Font sizes in points as drawn: x × scale ÷ 1.15, and x × scale.
    Q_INVOKABLE double font(double x) const;
    Q_INVOKABLE double fontScaled(double x) const;
    // The Qt point size that draws `px` design points on this screen.
    Q_INVOKABLE double pointSize(double px) const;
    // Button metrics; `height` 0 means the default height.
    Q_INVOKABLE double buttonHeight(bool compact, double height) const;
    Q_INVOKABLE double buttonPadding(bool compact, double height) const;

signals:
    void valueChanged();
};

class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // "system", "light" or "dark"; any other text counts as "system".
    Q_PROPERTY(QString appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
    // Whether the dark values are drawn now.
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(double uiScale READ uiScale WRITE setUiScale NOTIFY uiScaleChanged)
    Q_PROPERTY(UIScale* scale READ scale NOTIFY uiScaleChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    // The names of every glyph of the icon set, in order.
    Q_PROPERTY(QStringList glyphNames READ glyphNames CONSTANT)
    // The most characters a name or title field takes, and any other one-line field.
    Q_PROPERTY(int nameLength READ nameLength CONSTANT)
    Q_PROPERTY(int lineLength READ lineLength CONSTANT)
    Q_PROPERTY(QColor page READ page NOTIFY darkChanged)
    Q_PROPERTY(QColor card READ card NOTIFY darkChanged)
    Q_PROPERTY(QColor raised READ raised NOTIFY darkChanged)
    Q_PROPERTY(QColor hover READ hover NOTIFY darkChanged)
    Q_PROPERTY(QColor line READ line NOTIFY darkChanged)
    Q_PROPERTY(QColor lineStrong READ lineStrong NOTIFY darkChanged)
    Q_PROPERTY(QColor divider READ divider NOTIFY darkChanged)
    Q_PROPERTY(QColor ink READ ink NOTIFY darkChanged)
    Q_PROPERTY(QColor inkSecondary READ inkSecondary NOTIFY darkChanged)
    Q_PROPERTY(QColor inkMuted READ inkMuted NOTIFY darkChanged)
    Q_PROPERTY(QColor inkFaint READ inkFaint NOTIFY darkChanged)
    Q_PROPERTY(QColor sidebar READ sidebar NOTIFY darkChanged)
    Q_PROPERTY(QColor selected READ selected NOTIFY darkChanged)
    Q_PROPERTY(QColor panel READ panel NOTIFY darkChanged)
    Q_PROPERTY(QColor scrim READ scrim NOTIFY darkChanged)
    Q_PROPERTY(QColor overlayWash READ overlayWash NOTIFY darkChanged)
    Q_PROPERTY(QColor overlayCard READ overlayCard NOTIFY darkChanged)
    Q_PROPERTY(QColor overlayShadow READ overlayShadow NOTIFY darkChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY darkChanged)
    Q_PROPERTY(QColor onAccent READ onAccent NOTIFY darkChanged)
    Q_PROPERTY(QColor accentInk READ accentInk NOTIFY darkChanged)
    Q_PROPERTY(QColor accentBg READ accentBg NOTIFY darkChanged)
    Q_PROPERTY(QColor accentRule READ accentRule NOTIFY darkChanged)
    Q_PROPERTY(QColor success READ success NOTIFY darkChanged)
    Q_PROPERTY(QColor successBg READ successBg NOTIFY darkChanged)
    Q_PROPERTY(QColor warning READ warning NOTIFY darkChanged)
    Q_PROPERTY(QColor warningBg READ warningBg NOTIFY darkChanged)
    Q_PROPERTY(QColor danger READ danger NOTIFY darkChanged)
    Q_PROPERTY(QColor dangerBg READ dangerBg NOTIFY darkChanged)
    Q_PROPERTY(QColor tintBlue READ tintBlue NOTIFY darkChanged)
    Q_PROPERTY(QColor tintBlueBg READ tintBlueBg NOTIFY darkChanged)
    Q_PROPERTY(QColor tintTeal READ tintTeal NOTIFY darkChanged)
    Q_PROPERTY(QColor tintTealBg READ tintTealBg NOTIFY darkChanged)
    Q_PROPERTY(QColor focus READ focus NOTIFY darkChanged)
    Q_PROPERTY(QColor study READ study NOTIFY darkChanged)

public:
    // The one instance, shared by C++ and every QML engine of the process.
    static Theme* instance();
    static Theme* create(QQmlEngine*, QJSEngine*);

    QString appearance() const { return m_appearance; }
    void setAppearance(const QString& appearance);
    bool dark() const { return m_dark; }
    double uiScale() const;
    void setUiScale(double scale);
    UIScale* scale() const { return m_scale; }
    static QString fontFamily() { return QStringLiteral("Outfit"); }
    static QStringList glyphNames();
    static int nameLength();
    static int lineLength();

    // The family "Outfit" at `px` design points (already scaled) and `weight`.
    static QFont font(double px, int weight = QFont::Normal);

    // The glyph name of a study block type by its raw value ("quiz" → "quiz",
    // "flashcards" → "cards"); "learn"'s glyph for an unknown type.
    Q_INVOKABLE QString blockGlyph(const QString& blockType) const;
    // "Monday 15 December" in the interface locale.
    Q_INVOKABLE QString longDate(const QDate& date) const;
    // A name as a sentence or row shows it: cut to its shown length and
    // isolated from the text around it (user_text.h).
    Q_INVOKABLE QString isolatedName(const QString& name) const;

    QColor page() const { return Palette::page.resolve(m_dark); }
    QColor card() const { return Palette::card.resolve(m_dark); }
    QColor raised() const { return Palette::raised.resolve(m_dark); }
    QColor hover() const { return Palette::hover.resolve(m_dark); }
    QColor line() const { return Palette::line.resolve(m_dark); }
    QColor lineStrong() const { return Palette::lineStrong.resolve(m_dark); }
    QColor divider() const { return Palette::divider.resolve(m_dark); }
    QColor ink() const { return Palette::ink.resolve(m_dark); }
    QColor inkSecondary() const { return Palette::inkSecondary.resolve(m_dark); }
    QColor inkMuted() const { return Palette::inkMuted.resolve(m_dark); }
    QColor inkFaint() const { return Palette::inkFaint.resolve(m_dark); }
    QColor sidebar() const { return Palette::sidebar.resolve(m_dark); }
    QColor selected() const { return Palette::selected.resolve(m_dark); }
    QColor panel() const { return Palette::panel.resolve(m_dark); }
    QColor scrim() const { return Palette::scrim.resolve(m_dark); }
    QColor overlayWash() const { return Palette::overlayWash.resolve(m_dark); }
    QColor overlayCard() const { return Palette::overlayCard.resolve(m_dark); }
    QColor overlayShadow() const { return Palette::overlayShadow.resolve(m_dark); }
    QColor accent() const { return Palette::accent.resolve(m_dark); }
    QColor onAccent() const { return Palette::onAccent.resolve(m_dark); }
    QColor accentInk() const { return Palette::accentInk.resolve(m_dark); }
    QColor accentBg() const { return Palette::accentBg.resolve(m_dark); }
    QColor accentRule() const { return Palette::accentRule.resolve(m_dark); }
    QColor success() const { return Palette::success.resolve(m_dark); }
    QColor successBg() const { return Palette::successBg.resolve(m_dark); }
    QColor warning() const { return Palette::warning.resolve(m_dark); }
    QColor warningBg() const { return Palette::warningBg.resolve(m_dark); }
    QColor danger() const { return Palette::danger.resolve(m_dark); }
    QColor dangerBg() const { return Palette::dangerBg.resolve(m_dark); }
    QColor tintBlue() const { return Palette::tintBlue.resolve(m_dark); }
    QColor tintBlueBg() const { return Palette::tintBlueBg.resolve(m_dark); }
    QColor tintTeal() const { return Palette::tintTeal.resolve(m_dark); }
    QColor tintTealBg() const { return Palette::tintTealBg.resolve(m_dark); }
    QColor focus() const { return Palette::focus.resolve(m_dark); }
    QColor study() const { return Palette::study.resolve(m_dark); }

signals:
    void appearanceChanged();
    void darkChanged();
    void uiScaleChanged();

private:
    explicit Theme(QObject* parent = nullptr);
    void updateDark();

    QString m_appearance = QStringLiteral("system");
    bool m_dark = false;
    SystemAppearance* m_system = nullptr;
    UIScale* m_scale = nullptr;
};
