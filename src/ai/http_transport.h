#pragma once
// The one road by which the HTTP back-ends reach their servers: a JSON object
// POSTed, the reply's JSON object handed back, every unsuccessful reply turned
// into an AIError that carries what the server said.
#include "model/cancellation.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;
class QObject;

// Header fields in the order they are set; a later field replaces an earlier
// one of the same name.
using HTTPHeaders = QList<std::pair<QString, QString>>;

// The network access manager of the calling thread.
QNetworkAccessManager& networkAccessManager();

// Owns a network reply and hands it to deleteLater: a coroutine may resume
// from inside the reply's own signal, where deleting it at once is unsafe.
struct DeleteLater {
    void operator()(QObject* object) const;
};
using ReplyPointer = std::unique_ptr<QNetworkReply, DeleteLater>;

// POSTs `body` as JSON to `url` with "Content-Type: application/json" and then
// `headers`. Returns the reply's top-level object when the status is 2xx.
// Redirects are not followed. Throws: SystemError (network domain) when the
// request fails, or with code TimeoutError and a message saying so when it
// times out (`timeoutSeconds` without progress); SystemError (json domain) when a 2xx
// body is not JSON; AIError::badOutput when it is an array; AIError::http for
// any other status, with the whole body (for a redirect, a text naming its
// target in place of the body); AIError::cancelled when `cancel` is cancelled
// (the reply is aborted at once; a cancelled token sends nothing).
QCoro::Task<QJsonObject> postJSON(QUrl url, HTTPHeaders headers, QJsonObject body, double timeoutSeconds,
                                  CancelToken cancel = {});

// POSTs `body` as postJSON does, asking for the reply as server-sent events
// ("data: {...}" lines, ended by "data: [DONE]"): `onEvent` gets each
// event's JSON object on this thread as soon as its line has arrived (it must
// not throw), and nothing is returned. A reply that is not an event stream
// (a server that answers whole) is returned as postJSON returns it. Throws
// as postJSON does, also when the stream breaks off.
QCoro::Task<std::optional<QJsonObject>> postEventStream(QUrl url, HTTPHeaders headers, QJsonObject body,
                                                        double timeoutSeconds, CancelToken cancel,
                                                        std::function<void(const QJsonObject&)> onEvent);

// A plain GET (with `headers`, such as the key) that follows no redirect; the
// reply's HTTP status, or absent when the request failed.
QCoro::Task<std::optional<int>> getStatus(QUrl url, HTTPHeaders headers = {}, double timeoutSeconds = 60);

// The media type of an image file by its extension: png, gif, webp, else jpeg.
QString imageMediaType(const QString& path);

struct EncodedImage {
    QString mediaType;
    QString base64;
};
// The image file's media type and bytes in standard base64; absent when the
// file cannot be read.
std::optional<EncodedImage> readImageBase64(const QUrl& image);

// Why a redirect reply was not followed, naming its target.
QString redirectRefusal(const QNetworkReply& reply);

// True when the URL's host, as parsed (not a text found anywhere in it), is
// "localhost", a 127.0.0.0/8 address or ::1. The one test of "on this
// computer": it decides where a key may go over plain http and which
// providers may read course material when it must stay local.
bool isLocalURL(const QUrl& url);
bool isLocalURL(const QString& url);

// False when `url` is plain http (or any scheme but https) to a host that is
// not local: a key, and course text, would travel in the clear.
bool isSafeTransport(const QUrl& url);
// Throws AIError::process saying so when isSafeTransport is false.
void requireSafeTransport(const QUrl& url);
