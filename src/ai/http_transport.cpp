#include "ai/http_transport.h"

#include "ai/ai_types.h"
#include "model/localization.h"

#include <QCoro/QCoroNetworkReply>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace {

int timeoutMs(double seconds) { return int(std::clamp(seconds * 1000.0, 1.0, 2147483647.0)); }

// A request to a provider with the transfer timeout set. Redirects are not
// followed: the headers carry the key, and a server that sent the request on
// would hand it to an address the student never configured.
QNetworkRequest providerRequest(const QUrl& url, double timeoutSeconds)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs(timeoutSeconds));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

// The failure of a reply whose connection or transfer broke. Nothing else
// aborts a request but a cancel, which postJSON reports first, so a cancelled
// transfer is one whose timeout passed.
SystemError networkFailure(const QNetworkReply& reply, double timeoutSeconds)
{
    if (reply.error() == QNetworkReply::OperationCanceledError || reply.error() == QNetworkReply::TimeoutError)
        return SystemError(SystemError::Domain::network, QNetworkReply::TimeoutError,
                           QStringLiteral("The request timed out: the server sent nothing for %1 seconds.")
                               .arg(QString::number(timeoutSeconds, 'g', 3)));
    return SystemError(SystemError::Domain::network, reply.error(), reply.errorString());
}

// A failure of the connection or the transfer itself (refused, timed out, cut
// off, broken protocol), as opposed to the errors Qt derives from an HTTP
// status. It can come after the status line arrived: the reply is then
// incomplete and its status says nothing.
bool connectionFailed(QNetworkReply::NetworkError error)
{
    return (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)
        || error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::ProtocolFailure;
}

} // namespace

void DeleteLater::operator()(QObject* object) const
{
    if (object)
        object->deleteLater();
}

QNetworkAccessManager& networkAccessManager()
{
    thread_local QNetworkAccessManager manager;
    return manager;
}

namespace {

// Sends the POST of a provider request; a cancel of `cancel` aborts it.
ReplyPointer postRequest(const QUrl& url, const HTTPHeaders& headers, const QJsonObject& body, double timeoutSeconds,
                         const CancelToken& cancel, bool eventStream)
{
    QNetworkRequest request = providerRequest(url, timeoutSeconds);
    request.setRawHeader("Content-Type", "application/json");
    if (eventStream)
        request.setRawHeader("Accept", "text/event-stream");
    for (const auto& [name, value] : headers)
        request.setRawHeader(name.toUtf8(), value.toUtf8());
    ReplyPointer reply(networkAccessManager().post(request, QJsonDocument(body).toJson(QJsonDocument::Compact)));
    QNetworkReply* pending = reply.get();
    cancel.onCancel(pending, [pending] { pending->abort(); });
    return reply;
}

// Throws what a finished reply failed with: its connection, a redirect, or a
// status other than 2xx (with `bytes`, the body).
void requireSuccess(const QNetworkReply& reply, const QByteArray& bytes, double timeoutSeconds)
{
    const QVariant statusAttribute = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if ((!statusAttribute.isValid() && reply.error() != QNetworkReply::NoError) || connectionFailed(reply.error()))
        throw networkFailure(reply, timeoutSeconds);
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    if (status >= 300 && status <= 399 && reply.hasRawHeader("Location"))
        throw AIError::http(status, redirectRefusal(reply));
    if (status < 200 || status > 299)
        throw AIError::http(status, QString::fromUtf8(bytes));
}

// The lines of server-sent events read so far, handed on as they complete.
struct EventLines {
    QByteArray pending;
    bool done = false;

    void take(const QByteArray& bytes, const std::function<void(const QJsonObject&)>& onEvent)
    {
        pending += bytes;
        qsizetype end = 0;
        while (!done && (end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (!line.startsWith("data:"))
                continue; // comments, event names, blank separators
            const QByteArray data = line.mid(5).trimmed();
            if (data == "[DONE]") {
                done = true;
                break;
            }
            const QJsonDocument event = QJsonDocument::fromJson(data);
            if (event.isObject())
                onEvent(event.object());
        }
    }
};

bool isEventStream(const QNetworkReply& reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() && status.toInt() >= 200 && status.toInt() <= 299
        && reply.header(QNetworkRequest::ContentTypeHeader).toString().contains(QLatin1String("text/event-stream"));
}

// The JSON object of a successful reply's body.
QJsonObject replyObject(const QByteArray& bytes)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw SystemError(SystemError::Domain::json, parseError.error,
                          QStringLiteral("The data couldn't be read because it isn't in the correct format. (%1)")
                              .arg(parseError.errorString()));
    if (document.isArray())
        throw AIError::badOutput(QString::fromUtf8(bytes));
    return document.object();
}

} // namespace

QCoro::Task<QJsonObject> postJSON(QUrl url, HTTPHeaders headers, QJsonObject body, double timeoutSeconds,
                                  CancelToken cancel)
{
    if (cancel.isCancelled())
        throw AIError::cancelled();
    ReplyPointer reply = postRequest(url, headers, body, timeoutSeconds, cancel, false);
    co_await reply.get();
    if (cancel.isCancelled())
        throw AIError::cancelled();
    const QByteArray bytes = reply->readAll();
    requireSuccess(*reply, bytes, timeoutSeconds);
    co_return replyObject(bytes);
}

QCoro::Task<std::optional<QJsonObject>> postEventStream(QUrl url, HTTPHeaders headers, QJsonObject body,
                                                        double timeoutSeconds, CancelToken cancel,
                                                        std::function<void(const QJsonObject&)> onEvent)
{
    if (cancel.isCancelled())
        throw AIError::cancelled();
    ReplyPointer reply = postRequest(url, headers, body, timeoutSeconds, cancel, true);
    QNetworkReply* pending = reply.get();
    auto lines = std::make_shared<EventLines>();
    QObject::connect(pending, &QNetworkReply::readyRead, pending, [pending, lines, onEvent] {
        // Anything else (an error's body, a whole answer) is read at the end.
        if (isEventStream(*pending))
            lines->take(pending->readAll(), onEvent);
    });
    co_await pending;
    if (cancel.isCancelled())
        throw AIError::cancelled();
    const QByteArray rest = reply->readAll();
    requireSuccess(*reply, rest, timeoutSeconds);
    if (!isEventStream(*reply))
        co_return replyObject(rest);
    lines->take(rest + '\n', onEvent);
    co_return std::nullopt;
}

QCoro::Task<std::optional<int>> getStatus(QUrl url, HTTPHeaders headers, double timeoutSeconds)
{
    QNetworkRequest request = providerRequest(url, timeoutSeconds);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name.toUtf8(), value.toUtf8());
    ReplyPointer reply(networkAccessManager().get(request));
    co_await reply.get();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || connectionFailed(reply->error()))
        co_return std::nullopt;
    co_return status.toInt();
}

QString imageMediaType(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("png"))
        return QStringLiteral("image/png");
    if (extension == QLatin1String("gif"))
        return QStringLiteral("image/gif");
    if (extension == QLatin1String("webp"))
        return QStringLiteral("image/webp");
    return QStringLiteral("image/jpeg");
}

std::optional<EncodedImage> readImageBase64(const QUrl& image)
{
    const QString path = image.isLocalFile() ? image.toLocalFile() : image.toString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return EncodedImage{imageMediaType(path), QString::fromLatin1(file.readAll().toBase64())};
}

QString redirectRefusal(const QNetworkReply& reply)
{
    const QUrl target = reply.url().resolved(reply.header(QNetworkRequest::LocationHeader).toUrl());
    return QStringLiteral("The server sent the request on to %1. Requests to AI providers aren't sent on, so "
                          "that the key stays with the address in the settings; enter the new address there "
                          "if you trust it.")
        .arg(target.isEmpty() ? QStringLiteral("another address") : target.toString(QUrl::RemoveUserInfo));
}

bool isLocalURL(const QUrl& url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isLocalURL(const QString& url) { return isLocalURL(QUrl(url)); }

bool isSafeTransport(const QUrl& url)
{
    return isLocalURL(url) || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

void requireSafeTransport(const QUrl& url)
{
    if (isSafeTransport(url))
        return;
    throw AIError::process(localizedText("An AI provider that isn't on this computer is only reached over https, "
                                         "so that the key and your course text aren't sent in the clear. Change "
                                         "the address to begin with https://."));
}
