#pragma once
// A failure of the platform passed on unchanged: a child process that cannot
// start, a network request that failed, a reply that is not JSON, a file that
// cannot be written.
#include <QByteArray>
#include <QString>

#include <exception>

class SystemError : public std::exception {
public:
    enum class Domain { process, network, json, file };
    SystemError(Domain domain, int code, const QString& message);

    Domain domain() const { return m_domain; }
    // The platform's own code (QProcess::ProcessError, QNetworkReply::NetworkError,
    // QJsonParseError::ParseError, QFileDevice::FileError).
    int code() const { return m_code; }
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    Domain m_domain;
    int m_code;
    QString m_message;
    QByteArray m_what;
};
