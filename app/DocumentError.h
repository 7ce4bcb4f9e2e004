#pragma once

#include "errors/Error.h"

#include <QString>

namespace morvanta {

// A document that could not be read or written. The message keeps the file
// name exactly, whatever characters it holds.
class DocumentError : public Error {
public:
    explicit DocumentError(const QString& message) : Error(message.toStdU16String()) {}
};

}  // namespace morvanta
