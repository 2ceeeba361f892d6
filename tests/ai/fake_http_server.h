#pragma once
// A small HTTP/1.1 server on a loopback address (127.0.0.1 unless told) for tests: it records every request
// (method, path, headers, body) and answers with scripted replies, so HTTP
// clients can be tested over a real socket. Runs on the test's event loop.
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class FakeHttpServer {
public:
    struct Request {
        QByteArray method;
        QString path; // with the query, as sent
        QList<std::pair<QByteArray, QByteArray>> headerList; // in the order sent
        QByteArray body;

        // The value of a header (names compared without regard to case).
        QByteArray header(const QByteArray& name) const
        {
            for (const auto& [key, value] : headerList) {
                if (key.compare(name, Qt::CaseInsensitive) == 0)
                    return value;
            }
            return {};
        }
        bool hasHeader(const QByteArray& name) const
        {
            for (const auto& entry : headerList) {
                if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
                    return true;
            }
            return false;
        }
        QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    };

    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QList<std::pair<QByteArray, QByteArray>> headers = {}; // further header fields
        bool hang = false; // never answer (to test timeouts)
        // Send the status line, the headers and only this body, announcing
        // more: then close the connection (cutOff) or go silent (stalled).
        enum class Break { none, cutOff, stalled } breakOff = Break::none;
        // A streamed reply: no length, the connection closes at its end.
        // `body` goes at once; `later` waits for finishStreams().
        bool streamed = false;
        QByteArray later = {};

        static Reply json(const QJsonObject& object, int status = 200)
        {
            return Reply{status, QJsonDocument(object).toJson(QJsonDocument::Compact)};
        }
        static Reply raw(int status, const QByteArray& body) { return Reply{status, body}; }
        static Reply hanging()
        {
            Reply reply;
            reply.hang = true;
            return reply;
        }
        // A redirect to `location` with the given status (301, 302, 307, 308).
        static Reply redirect(int status, const QString& location)
        {
            Reply reply{status, QByteArray()};
            reply.headers.append({"Location", location.toUtf8()});
            return reply;
        }
        // Server-sent events: `now` at once, `rest` when the test lets it go.
        static Reply eventStream(const QByteArray& now, const QByteArray& rest = {})
        {
            Reply reply{200, now, "text/event-stream"};
            reply.streamed = true;
            reply.later = rest;
            return reply;
        }
        static Reply broken(int status, const QByteArray& partialBody, Break how)
        {
            Reply reply{status, partialBody};
            reply.breakOff = how;
            return reply;
        }
    };

    explicit FakeHttpServer(const QHostAddress& address = QHostAddress::LocalHost) : m_address(address)
    {
        m_server = std::make_unique<QTcpServer>();
        m_server->listen(address, 0);
        QObject::connect(m_server.get(), &QTcpServer::newConnection, m_server.get(), [this] {
            while (QTcpSocket* socket = m_server->nextPendingConnection())
                accept(socket);
        });
    }

    bool isListening() const { return m_server->isListening(); }
    quint16 port() const { return m_server->serverPort(); }
    // "http://127.0.0.1:<port>" (the server's address) followed by `path`.
    QString baseURL(const QString& path = {}) const
    {
        return QStringLiteral("http://%1:%2").arg(m_address.toString()).arg(port()) + path;
    }
    QUrl url(const QString& path = {}) const { return QUrl(baseURL(path)); }

    // Replies are taken in order; when none is queued the default reply answers.
    void enqueue(const Reply& reply) { m_queue.append(reply); }
    void setDefaultReply(const Reply& reply) { m_default = reply; }
    // Answers a request that finds the queue empty, before the default reply
    // (which answers when the responder gives nothing).
    using Responder = std::function<std::optional<Reply>(const Request&)>;
    void setResponder(Responder responder) { m_responder = std::move(responder); }

    // Sends the rest of every streamed reply and closes its connection.
    void finishStreams()
    {
        const auto held = std::exchange(m_streams, {});
        for (const auto& [socket, rest] : held) {
            if (!socket)
                continue;
            socket->write(rest);
            socket->disconnectFromHost();
        }
    }

    const QList<Request>& requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

private:
    struct Connection {
        QByteArray buffer;
    };

    void accept(QTcpSocket* socket)
    {
        auto connection = std::make_shared<Connection>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, connection] {
            connection->buffer += socket->readAll();
            while (tryServe(socket, connection->buffer)) {
            }
        });
    }

    // Serves one complete request from the front of `buffer`; false when the
    // buffer does not yet hold one.
    bool tryServe(QTcpSocket* socket, QByteArray& buffer)
    {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return false;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        Request request;
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.path = QString::fromUtf8(requestLine.value(1));
        qsizetype contentLength = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            request.headerList.append({name, value});
            if (name.compare("content-length", Qt::CaseInsensitive) == 0)
                contentLength = value.toLongLong();
        }
        const qsizetype total = headerEnd + 4 + contentLength;
        if (buffer.size() < total)
            return false;
        request.body = buffer.mid(headerEnd + 4, contentLength);
        buffer.remove(0, total);
        m_requests.append(request);

        const Reply reply = !m_queue.isEmpty() ? m_queue.takeFirst()
                            : m_responder       ? m_responder(request).value_or(m_default)
                                                : m_default;
        if (reply.hang)
            return true;
        if (reply.streamed) {
            socket->write("HTTP/1.1 200 Scripted\r\nContent-Type: " + reply.contentType
                          + "\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n" + reply.body);
            if (reply.later.isEmpty())
                socket->disconnectFromHost();
            else
                m_streams.append({QPointer<QTcpSocket>(socket), reply.later});
            return true;
        }
        QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n";
        if (!reply.contentType.isEmpty())
            response += "Content-Type: " + reply.contentType + "\r\n";
        const qsizetype announced = reply.body.size() + (reply.breakOff == Reply::Break::none ? 0 : 100);
        for (const auto& [name, value] : reply.headers)
            response += name + ": " + value + "\r\n";
        response += "Content-Length: " + QByteArray::number(announced) + "\r\n";
        response += "Connection: close\r\n\r\n";
        response += reply.body;
        socket->write(response);
        if (reply.breakOff != Reply::Break::stalled)
            socket->disconnectFromHost();
        return true;
    }

    QHostAddress m_address;
    std::unique_ptr<QTcpServer> m_server;
    QList<Reply> m_queue;
    Reply m_default;
    Responder m_responder;
    QList<Request> m_requests;
    QList<std::pair<QPointer<QTcpSocket>, QByteArray>> m_streams;
};
