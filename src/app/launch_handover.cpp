/*
 * Decides on the session bus which launch serves a study store. claim() tries to register the name
 * that serviceName() derives from the store's path; the launch that gets it exports a Receiver,
 * and one that does not calls Launch on the holder and waits for its reply. When the bus or the
 * holder fails, the launch goes on alone.
 */
#include "launch_handover.h"

#include "app/app_log.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QCoreApplication>
#include <QFileInfo>

namespace LaunchHandover {

namespace {
// A window busy starting may take a while to answer.
constexpr int kAnswerTimeoutMs = 15000;
} // namespace

QString serviceName(const QString& storePath) {
    QFileInfo info(storePath);
    // The canonical path is empty while the file does not exist, so the absolute path stands in
    // for it.
    const QString canonical = info.canonicalFilePath();
    const QString path = canonical.isEmpty() ? info.absoluteFilePath() : canonical;
    // 32 hex digits keep the name short, and the "Store_" before them keeps this part of the bus
    // name from starting with a digit, which D-Bus forbids.
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("app.tolvi.study.Store_") + QString::fromLatin1(hash);
}

void Receiver::Launch(const QStringList& arguments) {
    qCInfo(lcApp) << "a later launch was handed to this window:" << arguments.mid(1);
    emit launched(arguments);
}

Claim claim(const QString& storePath, const QStringList& arguments, Receiver** receiver) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return Claim::alone;
    const QString name = serviceName(storePath);
    // Without queueing, a taken name is refused at once instead of passing to this launch later.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
        name, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        auto* r = new Receiver(QCoreApplication::instance());
        if (!bus.registerObject(QString::fromLatin1(kObjectPath), r, QDBusConnection::ExportScriptableSlots)) {
            qCWarning(lcApp) << "The window could not answer on the session bus:" << bus.lastError().message();
            // The name is given back, or later launches would call a window that cannot answer.
            bus.interface()->unregisterService(name);
            delete r;
            return Claim::alone;
        }
        *receiver = r;
        return Claim::first;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(name, QString::fromLatin1(kObjectPath),
                                                       QString::fromLatin1(kInterface), QStringLiteral("Launch"));
    call << arguments;
    // Blocks this launch until the reply, an error or the timeout.
    const QDBusMessage answer = bus.call(call, QDBus::Block, kAnswerTimeoutMs);
    if (answer.type() == QDBusMessage::ReplyMessage) {
        qCInfo(lcApp) << "handed the launch to the window already open on" << storePath;
        return Claim::handedOver;
    }
    qCWarning(lcApp) << "The window open on the study database did not answer:" << answer.errorMessage();
    return Claim::alone;
}

} // namespace LaunchHandover
