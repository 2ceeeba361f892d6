// Reading web pages from a loopback server of the test's own.

#include "fixtures.h"

#include "materials/material_error.h"
#include "materials/text_extraction.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Answers each request with a fixed response chosen by its path.
class PageServer : public QTcpServer {
public:
    // Keys are request targets exactly as they stand in the request line. Each value is a whole
    // raw HTTP response, status line and headers included.
    QHash<QByteArray, QByteArray> responses;

    // No port is given to listen(), so the system picks a free one and url() reads it back through
    // serverPort().
    PageServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, so the loop runs
            // until none is left.
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // Peeking leaves the bytes in the socket. A request that arrives in parts is
                    // therefore looked at again from its start on the next readyRead, until the
                    // blank line that ends its headers is there.
                    const QByteArray request = socket->peek(8192);
                    if (!request.contains("\r\n\r\n"))
                        return;
                    // Emptying the buffer keeps a later readyRead from finding the same request
                    // and answering it twice.
                    socket->readAll();
                    // "GET /page HTTP/1.1" split at its spaces has "/page" at index 1. value()
                    // gives an empty array instead of failing when there is no such part.
                    const QByteArray path = request.split(' ').value(1);
                    socket->write(responses.value(path, "HTTP/1.1 500 Nope\r\nContent-Length: 0\r\n\r\n"));
                    // The socket closes only after the written bytes have gone out; its
                    // disconnected signal then deletes it.
                    socket->disconnectFromHost();
                });
            }
        });
        listen(QHostAddress::LocalHost);
    }

    QUrl url(const QByteArray& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QString::fromLatin1(path)));
    }
};

// The length is counted in bytes, so a Latin-1 body with \xe9 counts that character once.
QByteArray response(const QByteArray& status, const QByteArray& contentType, const QByteArray& body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: " + contentType + "\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// A page that loads gives "(no error)", which makes the comparison in the calling test fail with a
// readable text. Exceptions other than MaterialError pass through.
QString failure(const QUrl& url)
{
    try {
        Fixtures::await(readWebPage(url));
    } catch (const MaterialError& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

}  // namespace

class WebPageTest : public QObject {
    Q_OBJECT

private:
    PageServer server_;

private slots:
    void initTestCase()
    {
        // The constructor doesn't report a failed listen(), so it is checked here before a test
        // relies on the port.
        QVERIFY(server_.isListening());
        server_.responses["/page"] = response(
            "200 OK", "text/html; charset=utf-8",
            "<html><head><title>T</title></head><body><h1>Kinetics</h1><p>Rate &amp; order</p></body></html>");
        // The byte E9 is é in ISO-8859-1 but no valid UTF-8 before "<", so the expected text
        // appears only if the header's charset is used.
        server_.responses["/latin"] = response("200 OK", "text/html; charset=ISO-8859-1",
                                               "<html><body><p>Caf\xe9</p></body></html>");
        // The header names no charset here. Bytes 93 and 94 are curly quotes in windows-1252, so
        // the meta element has to decide.
        server_.responses["/meta"] = response(
            "200 OK", "text/html",
            "<html><head><meta charset=\"windows-1252\"></head><body><p>\x93quoted\x94</p></body></html>");
        // The Location is relative and must be resolved against the address that was asked for.
        server_.responses["/moved"] = "HTTP/1.1 302 Found\r\nLocation: /page\r\nContent-Length: 0\r\n\r\n";
        server_.responses["/missing"] = response("404 Not Found", "text/html", "<html><body>Not here</body></html>");
        // Only six bytes of body are sent, so the refusal has to come from the declared length of
        // 30,000,000 bytes, not from counting what arrives.
        server_.responses["/huge"] = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 30000000\r\n\r\n<html>";
    }

    void readsPages_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("utf-8") << QByteArray("/page") << QStringLiteral("Kinetics\nRate & order");
        QTest::newRow("charset of the server") << QByteArray("/latin") << QStringLiteral("Café");
        QTest::newRow("charset of the page") << QByteArray("/meta") << QStringLiteral("“quoted”");
        QTest::newRow("redirect") << QByteArray("/moved") << QStringLiteral("Kinetics\nRate & order");
    }

    void readsPages()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, expected);
        QCOMPARE(Fixtures::await(readWebPage(server_.url(path))), expected);
    }

    void failures_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("message");
        QTest::newRow("error status") << server_.url("/missing")
                                      << QStringLiteral("The page couldn't be loaded: the server answered with status 404.");
        QTest::newRow("too large") << server_.url("/huge")
                                   << QStringLiteral("The page is too large to read (more than 20 MB).");
        QTest::newRow("file address") << QUrl(QStringLiteral("file:///etc/passwd"))
                                      << QStringLiteral("Only web addresses that begin with http:// or https:// can be read.");
        QTest::newRow("ftp address") << QUrl(QStringLiteral("ftp://127.0.0.1/notes.html"))
                                     << QStringLiteral("Only web addresses that begin with http:// or https:// can be read.");
    }

    void failures()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, message);
        QCOMPARE(failure(url), message);
    }

    void refusedConnection()
    {
        // Listening and closing again yields a port number that was just free, where nothing
        // answers. Only the start of the message is compared.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        QVERIFY(failure(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)))
                    .startsWith(QStringLiteral("The page couldn't be loaded: ")));
    }
};

QTEST_MAIN(WebPageTest)
#include "test_web_page.moc"
