// The HTTP JSON transport over a real loopback socket, and the local-host and
// key-transport rules shared by the HTTP back-ends.
#include "ai/ai_types.h"
#include "ai/http_transport.h"
#include "fake_http_server.h"
#include "local_address_table.h"

#include "await_task.h"
#include "cancel_when.h"
#include "expect_ai_error.h"
#include <QJsonArray>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTest>

namespace {
// Runs one POST to /v1/test and drives the coroutine to its end through awaitTask, so an exception
// inside the transport reaches the test as an ordinary throw. The default timeout of 300 is meant
// never to expire; tests about timeouts pass their own value.
QJsonObject post(const FakeHttpServer& server, HTTPHeaders headers = {}, QJsonObject body = {{"q", 1}},
                 double timeout = 300)
{
    return awaitTask(postJSON(server.url("/v1/test"), std::move(headers), std::move(body), timeout));
}
} // namespace

// Each test builds its own FakeHttpServer on the stack, so queued replies and recorded requests
// can't leak from one test into the next. The media type and local-host tests call plain functions
// and need no server.
class TestHttpTransport : public QObject {
    Q_OBJECT

private slots:
    void sendsBodyAndHeaders()
    {
        FakeHttpServer server;
        server.enqueue(FakeHttpServer::Reply::json({{"ok", true}}));
        // The headers carry a padded value and two names that differ only in case. Header names
        // are case-insensitive, so the later entry has to win: the server must read "2" for
        // x-other, not "1" or a joined value.
        const QJsonObject reply = post(server, {{"x-api-key", " secret "}, {"X-Other", "1"}, {"x-other", "2"}},
                                       {{"model", "m"}, {"list", QJsonArray{1, "two"}}});
        QCOMPARE(reply, (QJsonObject{{"ok", true}}));
        QCOMPARE(server.requests().size(), 1);
        const FakeHttpServer::Request& request = server.requests()[0];
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/v1/test"));
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        QCOMPARE(request.header("x-api-key"), QByteArray("secret")); // the server trims header whitespace
        QCOMPARE(request.header("x-other"), QByteArray("2"));
        QCOMPARE(request.json(), (QJsonObject{{"model", "m"}, {"list", QJsonArray{1, "two"}}}));
    }

    void contentTypeCanBeReplaced()
    {
        FakeHttpServer server;
        server.enqueue(FakeHttpServer::Reply::json({}));
        // sendsBodyAndHeaders shows application/json when the caller names no type; here the
        // caller's own Content-Type must take its place.
        post(server, {{"Content-Type", "application/vnd.test+json"}});
        QCOMPARE(server.requests()[0].header("Content-Type"), QByteArray("application/vnd.test+json"));
    }

    // Success is the whole range 200 to 299. The rows 299 and 300 sit on either side of its upper
    // edge, and 300 comes without a redirect target, so it counts as a plain HTTP error.
    void statusHandling_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("success");
        QTest::newRow("200") << 200 << true;
        QTest::newRow("201") << 201 << true;
        QTest::newRow("299") << 299 << true;
        QTest::newRow("300") << 300 << false;
        QTest::newRow("401") << 401 << false;
        QTest::newRow("500") << 500 << false;
    }
    void statusHandling()
    {
        QFETCH(int, status);
        QFETCH(bool, success);
        FakeHttpServer server;
        // The body looks like an error in every row, yet a 2xx reply hands it back as a normal
        // object. The status alone decides between success and failure, never the content.
        const QByteArray body = R"({"error":{"type":"authentication_error","message":"invalid x-api-key"}})";
        server.enqueue(FakeHttpServer::Reply::raw(status, body));
        if (success) {
            QCOMPARE(post(server)["error"].toObject()["type"].toString(), QStringLiteral("authentication_error"));
            return;
        }
        // QFAIL covers the case where post() returns instead of throwing. An exception of another
        // type matches no handler here and fails the test as well.
        try {
            post(server);
            QFAIL("no error");
        } catch (const AIError& error) {
            QCOMPARE(error.kind(), AIError::Kind::http);
            QCOMPARE(error.status(), status);
            // The error keeps the raw body in text() and also puts it into the description, so for
            // 401 the user reads "The provider answered 401: " followed by the JSON as it was
            // sent.
            QCOMPARE(error.text(), QString::fromUtf8(body));
            QCOMPARE(error.errorDescription(), "The provider answered " + QString::number(status) + ": " + body);
        }
    }

    void successWithArrayOrEmptyBody()
    {
        FakeHttpServer server;
        // An array is valid JSON but not the object that postJSON returns, so it is reported as
        // badOutput with the reply's text kept for display.
        server.enqueue(FakeHttpServer::Reply::raw(200, "[1,2,3]"));
        try {
            post(server);
            QFAIL("no error");
        } catch (const AIError& error) {
            QCOMPARE(error.kind(), AIError::Kind::badOutput);
            QCOMPARE(error.text(), QStringLiteral("[1,2,3]"));
        }
        // An empty body is the JSON reader's error, not an AIError.
        server.enqueue(FakeHttpServer::Reply::raw(200, ""));
        // The array reply was used up by the first request, so this second request on the same
        // server gets the empty body.
        try {
            post(server);
            QFAIL("no error");
        } catch (const SystemError& error) {
            QCOMPARE(error.domain(), SystemError::Domain::json);
        }
    }

    void errorBodyKeepsInvalidBytesAsReplacements()
    {
        FakeHttpServer server;
        // The byte 0xFF can't occur in valid UTF-8. Decoding turns it into one U+FFFD and keeps
        // the text around it, so a broken error page stays readable.
        server.enqueue(FakeHttpServer::Reply::raw(502, "bad \xff gateway"));
        try {
            post(server);
            QFAIL("no error");
        } catch (const AIError& error) {
            QCOMPARE(error.text(), QStringLiteral("bad \uFFFD gateway"));
        }
    }

    void refusedConnection()
    {
        // A port that was just freed: nobody listens there.
        quint16 port = 0;
        {
            // Port 0 lets the system pick a free port. The inner scope matters: the probe's
            // destructor closes the listener before the request is made. If it were still alive,
            // the connection would be accepted and the request would wait instead of being
            // refused.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            port = probe.serverPort();
        }
        const QUrl closed(QStringLiteral("http://127.0.0.1:%1/v1").arg(port));
        try {
            awaitTask(postJSON(closed, {}, {}, 300));
            QFAIL("no error");
        } catch (const SystemError& error) {
            QCOMPARE(error.domain(), SystemError::Domain::network);
            QCOMPARE(error.code(), int(QNetworkReply::ConnectionRefusedError));
        }
    }

    void cancellingAbortsTheReply()
    {
        FakeHttpServer silent;
        silent.enqueue(FakeHttpServer::Reply::hanging());
        // The condition becomes true once the server has recorded the request, so the cancellation
        // hits a request in flight and not one that is still to be sent.
        CancelWhen cancel([&] { return !silent.requests().isEmpty(); });
        const AIError error = expectAIError(
            [&] { awaitTask(postJSON(silent.url("/v1/test"), {}, {{"q", 1}}, 300, cancel.token())); });
        QCOMPARE(error.kind(), AIError::Kind::cancelled);
        // The hanging reply never ends by itself and the timeout is far longer than this bound, so
        // a quick return can only come from the abort.
        QVERIFY2(cancel.clock.elapsed() < 1000, qPrintable(QString::number(cancel.clock.elapsed())));

        // A token cancelled beforehand sends nothing.
        FakeHttpServer unused;
        // The token is still cancelled from the first half and is used again here. The short wait
        // afterwards gives a stray request time to arrive; without it the empty list would prove
        // little.
        expectAIError([&] { awaitTask(postJSON(unused.url("/v1/test"), {}, {}, 300, cancel.token())); });
        QTest::qWait(50);
        QVERIFY(unused.requests().isEmpty());
    }

    // A connection that breaks after the status line is the network's failure,
    // whatever the status said: not a JSON error, not an HTTP error with half a body.
    void transferBrokenAfterTheStatusLine_data()
    {
        QTest::addColumn<int>("status");
        // The Break value travels through the table as an int and is cast back when the reply is
        // built.
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("timeout");
        using Break = FakeHttpServer::Reply::Break;
        // The stalled rows need a short timeout because the timeout itself is the expected result.
        // The cut-off row gets a long one, so that a slow close can't turn into a TimeoutError.
        QTest::newRow("200 stalls") << 200 << int(Break::stalled) << int(QNetworkReply::TimeoutError) << 0.3;
        QTest::newRow("500 stalls") << 500 << int(Break::stalled) << int(QNetworkReply::TimeoutError) << 0.3;
        // A cut-off transfer must be told from a stalled one however long the server takes to close.
        QTest::newRow("200 cut off") << 200 << int(Break::cutOff) << int(QNetworkReply::RemoteHostClosedError)
                                     << 60.0;
    }
    void transferBrokenAfterTheStatusLine()
    {
        QFETCH(int, status);
        QFETCH(int, how);
        QFETCH(int, code);
        QFETCH(double, timeout);
        FakeHttpServer server;
        // The body stops in the middle of an array. Parsing it would give a JSON error, and
        // judging the 500 row by its status would give an AIError. The expected network domain
        // therefore shows that the transfer's own failure is looked at first.
        server.enqueue(FakeHttpServer::Reply::broken(status, R"({"id":"msg_1","content":[)",
                                                     FakeHttpServer::Reply::Break(how)));
        try {
            post(server, {}, {{"q", 1}}, timeout);
            QFAIL("no error");
        } catch (const SystemError& error) {
            QCOMPARE(error.domain(), SystemError::Domain::network);
            QCOMPARE(error.code(), code);
        }
    }

    void getStatusProbe()
    {
        FakeHttpServer server;
        server.enqueue(FakeHttpServer::Reply::raw(404, "nope"));
        // Unlike postJSON, the probe returns an error status as a value and doesn't throw: 404
        // still proves that a server answered. An empty optional means that no complete answer
        // came.
        QCOMPARE(awaitTask(getStatus(server.url("/models"))), std::optional<int>(404));
        QCOMPARE(server.requests()[0].method, QByteArray("GET"));
        // A probe that times out after the status line has no answer.
        server.enqueue(FakeHttpServer::Reply::broken(200, "{", FakeHttpServer::Reply::Break::stalled));
        QCOMPARE(awaitTask(getStatus(server.url("/models"), {}, 0.3)), std::optional<int>());
    }

    // The type follows the file extension, whatever its case. A path without an extension, or with
    // one such as heic that has no type of its own here, falls back to image/jpeg.
    void mediaTypes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("type");
        QTest::newRow("upper PNG") << "/a/b.PNG" << "image/png";
        QTest::newRow("gif") << "x.gif" << "image/gif";
        QTest::newRow("webp") << "x.webp" << "image/webp";
        QTest::newRow("jpg") << "x.jpg" << "image/jpeg";
        QTest::newRow("heic") << "x.heic" << "image/jpeg";
        QTest::newRow("none") << "/a/photo" << "image/jpeg";
    }
    void mediaTypes()
    {
        QFETCH(QString, path);
        QFETCH(QString, type);
        QCOMPARE(imageMediaType(path), type);
    }

    // The rows come from the shared address table, which supplies the url and local columns
    // fetched below.
    void localHosts_data() { addLocalAddressRows(); }
    void localHosts()
    {
        QFETCH(QString, url);
        QFETCH(bool, local);
        QCOMPARE(isLocalURL(url), local);
        // Plain http goes only to this computer; https goes anywhere.
        QUrl plain(url);
        // Setting the scheme on a copy leaves the host as it was, so both checks judge the row's
        // host and not the scheme written in the table.
        plain.setScheme(QStringLiteral("http"));
        bool refused = false;
        try {
            // requireSafeTransport returns nothing and refuses by throwing, so the exception is
            // turned into a flag that must be the exact opposite of local.
            requireSafeTransport(plain);
        } catch (const AIError&) {
            refused = true;
        }
        QCOMPARE(refused, !local);
        QUrl secure(url);
        secure.setScheme(QStringLiteral("https"));
        // A row without a host makes no usable https address and is passed over. For the others no
        // assertion is needed, since a throw would escape and fail the test.
        if (!secure.host().isEmpty())
            requireSafeTransport(secure);
    }

    // Redirects are never followed, so the key goes to the configured address
    // and nowhere else; the error names where the server wanted to send it.
    void redirectsAreNotFollowed_data()
    {
        QTest::addColumn<int>("status");
        for (int status : {301, 302, 303, 307, 308})
            QTest::addRow("%d", status) << status;
    }
    void redirectsAreNotFollowed()
    {
        QFETCH(int, status);
        FakeHttpServer configured;
        // The second server listens on another loopback address, so the redirect leads to a
        // different host and not just to another port.
        FakeHttpServer elsewhere(QHostAddress(QStringLiteral("127.0.0.2")));
        // If this server weren't listening, its empty request list at the end would prove nothing.
        QVERIFY(elsewhere.isListening());
        configured.enqueue(FakeHttpServer::Reply::redirect(status, elsewhere.baseURL("/v1/test")));
        try {
            // Both ways of sending a key are present, so following the redirect would carry them
            // to the second server.
            post(configured, {{"x-api-key", "secret"}, {"Authorization", "Bearer secret"}});
            QFAIL("no error");
        } catch (const AIError& error) {
            QCOMPARE(error.kind(), AIError::Kind::http);
            // A redirect is handled like any other status outside 2xx: the caller gets an HTTP
            // error with the redirect's own status.
            QCOMPARE(error.status(), status);
            QVERIFY2(error.text().contains(elsewhere.baseURL("/v1/test")), qPrintable(error.text()));
        }
        QCOMPARE(configured.requests().size(), 1);
        QTest::qWait(50);
        QVERIFY(elsewhere.requests().isEmpty());
    }

    void timeoutSaysSo()
    {
        FakeHttpServer silent;
        // Here not even a status line arrives, while the stalled rows above break off after it.
        // Both end in TimeoutError, and this test also checks the wording the user sees.
        silent.enqueue(FakeHttpServer::Reply::hanging());
        try {
            post(silent, {}, {}, 0.3);
            QFAIL("no error");
        } catch (const SystemError& error) {
            QCOMPARE(error.code(), int(QNetworkReply::TimeoutError));
            QVERIFY2(error.message().contains(QLatin1String("timed out")), qPrintable(error.message()));
        }
    }
};

// The tests need an event loop for sockets and timers but no display, so the application object is
// created without the GUI.
QTEST_GUILESS_MAIN(TestHttpTransport)
#include "test_http_transport.moc"
