#pragma once

#include <string>

namespace morvanta {

// The standard error box: the text, the application title as caption, the
// stop icon and one OK button.
class ErrorBox {
public:
    virtual ~ErrorBox() = default;

    virtual void showError(const std::u16string& text) = 0;
};

}  // namespace morvanta
