#pragma once
// The error that reading a course file throws. Its message is what the
// student sees on the failed material, so it is written for them, through
// localizedText.

#include "model/localization.h"

#include "model/errors.h"

#include <QString>

#include <stdexcept>

class MaterialError : public std::runtime_error, public UserFacingError {
public:
    explicit MaterialError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}

    QString message() const override { return m_message; }

private:
    QString m_message;
};
