#pragma once
// Addresses and whether they are on this computer: the one table that both the
// transport rule for keys and the router's "material stays local" rule are
// checked against. Only the parsed host counts, never a text found elsewhere.
#include <QString>
#include <QTest>

inline void addLocalAddressRows()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("local");
    QTest::newRow("localhost") << "http://localhost:11434/v1" << true;
    QTest::newRow("LOCALHOST") << "http://LOCALHOST/v1" << true;
    QTest::newRow("127.0.0.1") << "http://127.0.0.1:1234/v1" << true;
    QTest::newRow("127.8.9.10 (127.0.0.0/8)") << "http://127.8.9.10/v1" << true;
    QTest::newRow("::1") << "http://[::1]:8080/v1" << true;
    QTest::newRow("remote") << "https://api.openai.com/v1" << false;
    QTest::newRow("localhost.example.net") << "https://localhost.example.net/v1" << false;
    QTest::newRow("127.0.0.1 in the path") << "https://api.example.com/127.0.0.1/v1" << false;
    QTest::newRow("localhost in the path") << "https://evil.example/localhost/v1" << false;
    QTest::newRow("127.0.0.1 as user info") << "https://127.0.0.1@evil.example/v1" << false;
    QTest::newRow("localhost as user info") << "http://localhost:80@evil.example/v1" << false;
    QTest::newRow("127.0.0.1 in a host name") << "http://127.0.0.1.evil.example/v1" << false;
    QTest::newRow("127.0.0.1 in the query") << "https://evil.example/v1?host=127.0.0.1" << false;
    QTest::newRow("no scheme") << "localhost:8080/v1" << false;
}
