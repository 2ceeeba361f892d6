#include "ai/http_transport.h"

#include "ai/ai_types.h"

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

QCoro::Task<QJsonObject> postJSON(QUrl url, HTTPHeaders headers, QJsonObject body, double timeoutSeconds)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs(timeoutSeconds));
    request.setRawHeader("Content-Type", "application/json");
    for (const auto& [name, value] : headers)
        request.setRawHeader(name.toUtf8(), value.toUtf8());
    const QByteArray payload = QJsonDocument(body).toJson(QJsonDocument::Compact);

    ReplyPointer reply(networkAccessManager().post(request, payload));
    co_await reply.get();

    const QByteArray bytes = reply->readAll();
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if ((!statusAttribute.isValid() && reply->error() != QNetworkReply::NoError) || connectionFailed(reply->error()))
        throw SystemError(SystemError::Domain::network, reply->error(), reply->errorString());
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    const QString bodyText = QString::fromUtf8(bytes);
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
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs(timeoutSeconds));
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

bool isLocalURL(const QUrl& url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isLocalURL(const QString& url) { return isLocalURL(QUrl(url)); }

void requireSafeKeyTransport(const QUrl& url, const QString& key)
{
    if (key.isEmpty() || isLocalURL(url))
        return;
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        throw AIError::process(QStringLiteral("The API key is only sent over https to a server that isn't on this "
                                              "computer. Change the address to begin with https://."));
}
