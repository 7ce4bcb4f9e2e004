#pragma once

#include <QString>

#include <stdexcept>

namespace morvanta {

// A document that could not be read or written. The message keeps the file
// name exactly, whatever characters it holds.
class DocumentError : public std::runtime_error {
public:
    explicit DocumentError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString& message() const noexcept { return message_; }

private:
    QString message_;
};

}  // namespace morvanta
