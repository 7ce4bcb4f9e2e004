#pragma once

#include <string>
#include <string_view>

namespace morvanta::win32 {

// The program's own texts and other Windows-1250 bytes as the W functions
// take them.
std::wstring wideText(std::string_view cp1250Bytes);

}  // namespace morvanta::win32
