#pragma once
// The error that reading a course file throws. Its message is what the
// student sees on the failed material, so it is written for them.

#include <QString>

#include <stdexcept>

class MaterialError : public std::runtime_error {
public:
    explicit MaterialError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    QString message() const { return message_; }

private:
    QString message_;
};
