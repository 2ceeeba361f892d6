/*
 * Keeps two answers to whether the desktop is dark: the portal's preference, which may be empty,
 * and the darkness of the window palette. The first wins when it is there. The portal is read once
 * without blocking and then followed by its change signal, while palette changes come through an
 * event filter on the application. Both routes compare the combined answer before and after, and
 * signal only when it differs.
 */
#include "system_appearance.h"

#include "design_log.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusVariant>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// The portal wraps the value in one or two variants, depending on its version.
std::optional<uint> unwrapUInt(QVariant v) {
    while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    bool ok = false;
    const uint value = v.toUInt(&ok);
    return ok ? std::optional<uint>(value) : std::nullopt;
}

} // namespace

// The palette is read first, so dark() has an answer before the portal replies and also when there
// is no session bus.
SystemAppearance::SystemAppearance(QObject* parent) : QObject(parent), m_paletteDark(paletteIsDark()) {
    if (qApp) qApp->installEventFilter(this);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCDebug(lcDesign) << "No session bus: the system appearance follows the window palette";
        return;
    }
    // Subscribing comes before the read, so a change made while the read is under way is still
    // heard.
    if (!bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                     SLOT(onSettingChanged(QDBusMessage))))
        qCWarning(lcDesign) << "Could not follow the appearance portal:" << bus.lastError().message();
    readPortal();
}

bool SystemAppearance::dark() const { return m_portalDark.value_or(m_paletteDark); }

std::optional<bool> SystemAppearance::darkFromColorScheme(uint value) {
    if (value == 1) return true;
    if (value == 2) return false;
    return std::nullopt;
}

// The reply arrives later through the event loop. On an error the portal preference stays as it
// was, so at startup the palette goes on deciding.
void SystemAppearance::readPortal() {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    call << kGroup << kKey;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        // The watcher is still emitting its signal here, so it is deleted later and not at once.
        w->deleteLater();
        const QDBusPendingReply<QVariant> reply = *w;
        if (reply.isError()) {
            qCDebug(lcDesign) << "Appearance portal not available:" << reply.error().message();
            return;
        }
        if (const std::optional<uint> scheme = unwrapUInt(reply.value()))
            setPortalPreference(darkFromColorScheme(*scheme));
    });
}

// The signal also reports other settings, which are dropped here.
void SystemAppearance::onSettingChanged(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 3 || arguments[0].toString() != kGroup || arguments[1].toString() != kKey) return;
    if (const std::optional<uint> scheme = unwrapUInt(arguments[2])) setPortalPreference(darkFromColorScheme(*scheme));
}

// An empty `dark` hands the decision back to the palette. If the palette is dark and the portal
// now says dark too, nothing visible changes and no signal is sent.
void SystemAppearance::setPortalPreference(std::optional<bool> dark) {
    const bool before = this->dark();
    m_portalDark = dark;
    if (this->dark() != before) emit darkChanged();
}

// Without a GUI application there is no palette to ask, so the answer is light. Lightness runs
// from 0 to 255, and 128 splits it in half.
bool SystemAppearance::paletteIsDark() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

bool SystemAppearance::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        const bool before = dark();
        // Updated even while the portal decides, so that the fallback is current if the preference
        // goes away.
        m_paletteDark = paletteIsDark();
        if (dark() != before) emit darkChanged();
    }
    return QObject::eventFilter(watched, event);
}
