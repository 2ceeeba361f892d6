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

QCoro::Task<QJsonObject> postJSON(QUrl url, HTTPHeaders headers, QJsonObject body, double timeoutSeconds,
                                  CancelToken cancel)
{
    if (cancel.isCancelled())
        throw AIError::cancelled();
    QNetworkRequest request = providerRequest(url, timeoutSeconds);
    request.setRawHeader("Content-Type", "application/json");
    for (const auto& [name, value] : headers)
        request.setRawHeader(name.toUtf8(), value.toUtf8());
    const QByteArray payload = QJsonDocument(body).toJson(QJsonDocument::Compact);

    ReplyPointer reply(networkAccessManager().post(request, payload));
    QNetworkReply* pending = reply.get();
    cancel.onCancel(pending, [pending] { pending->abort(); });
    co_await pending;
    if (cancel.isCancelled())
        throw AIError::cancelled();

    const QByteArray bytes = reply->readAll();
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if ((!statusAttribute.isValid() && reply->error() != QNetworkReply::NoError) || connectionFailed(reply->error()))
        throw networkFailure(*reply, timeoutSeconds);
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    const QString bodyText = QString::fromUtf8(bytes);
    if (status >= 300 && status <= 399 && reply->hasRawHeader("Location"))
        throw AIError::http(status, redirectRefusal(*reply));
    if (status < 200 || status > 299)
        throw AIError::http(status, bodyText);

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw SystemError(SystemError::Domain::json, parseError.error,
                          QStringLiteral("The data couldn't be read because it isn't in the correct format. (%1)")
                              .arg(parseError.errorString()));
    if (document.isArray())
        throw AIError::badOutput(bodyText);
    co_return document.object();
}

QCoro::Task<std::optional<int>> getStatus(QUrl url, double timeoutSeconds)
{
    ReplyPointer reply(networkAccessManager().get(providerRequest(url, timeoutSeconds)));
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
