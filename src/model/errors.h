#pragma once
// The program's errors carry a message written for the student: the text a
// toast, an error line or a failed material shows, and the log records.
// Every library's error class (AIError, SystemError, JSONDecodeError,
// MaterialError, StoreError, ExchangeError) is a UserFacingError.
#include <QByteArray>
#include <QString>

#include <exception>

class UserFacingError {
public:
    virtual ~UserFacingError() = default;
    virtual QString message() const = 0;
};

// The message to show for any error: a UserFacingError's message, else the
// exception's own description.
QString userMessage(const std::exception& error);

// A failure of the platform passed on unchanged: a child process that cannot
// start, a network request that failed, a reply that is not JSON, a file that
// cannot be written. Its message is the platform's description.
class SystemError : public std::exception, public UserFacingError {
public:
    enum class Domain { process, network, json, file };
    SystemError(Domain domain, int code, const QString& message);

    Domain domain() const { return m_domain; }
    // The platform's own code (QProcess::ProcessError, QNetworkReply::NetworkError,
    // QJsonParseError::ParseError, QFileDevice::FileError).
    int code() const { return m_code; }
    QString message() const override { return m_message; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    Domain m_domain;
    int m_code;
    QString m_message;
    QByteArray m_what;
};
