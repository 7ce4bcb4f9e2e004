/*
 * Keeps an error's UTF-16 text beside the encoded what(), so that errorBoxText need not decode it
 * back.
 */
#include "errors/Error.h"

#include "text/Cp1250.h"

#include <utility>

namespace morvanta {
namespace {

std::u16string withPeriod(std::u16string message) {
    // back() needs a non-empty string.
    if (!message.empty() && message.back() > u'.') {
        message += u'.';
    }
    return message;
}

}  // namespace

// The base is initialized before the members, so message is encoded before it is moved from.
Error::Error(std::u16string message, std::u16string detail)
    : std::runtime_error(cp1250::encode(message)), message_(std::move(message)), detail_(std::move(detail)) {}

std::u16string errorBoxText(const std::exception& error) {
    const auto* ours = dynamic_cast<const Error*>(&error);
    if (!ours) {
        return withPeriod(cp1250::decode(error.what()));
    }
    std::u16string text = withPeriod(ours->message());
    if (!ours->detail().empty()) {
        text += u'\n';
        text += ours->detail();
    }
    return text;
}

}  // namespace morvanta
