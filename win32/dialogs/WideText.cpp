/*
 * Decodes Windows-1250 bytes to UTF-16 and copies each unit into a wchar_t.
 */
#include "win32/dialogs/WideText.h"

#include "text/Cp1250.h"

namespace morvanta::win32 {

std::wstring wideText(std::string_view cp1250Bytes) {
    const std::u16string text = cp1250::decode(cp1250Bytes);
    return {text.begin(), text.end()};
}

}  // namespace morvanta::win32
