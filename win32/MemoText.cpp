#include "win32/MemoText.h"

#include "text/Cp1250.h"
#include "text/DocumentLines.h"

#include <array>
#include <cstdint>
#include <optional>

namespace morvanta::win32 {
namespace {

struct StandIn {
    std::uint8_t byte;
    wchar_t shown;
};

// Beyond the core's form feed and soft hyphen, the characters that the EDIT
// control draws without width, each shown by its control picture or, for
// the five undefined bytes, by a private character drawn as a box.
constexpr std::array<StandIn, 13> StandIns = {{
    {0x00, L'\u2400'},
    {0x0C, cp1250::FormFeedStandIn},
    {0x1C, L'\u241C'},
    {0x1D, L'\u241D'},
    {0x1E, L'\u241E'},
    {0x1F, L'\u241F'},
    {0x7F, L'\u2421'},
    {0x81, L'\uE081'},
    {0x83, L'\uE083'},
    {0x88, L'\uE088'},
    {0x90, L'\uE090'},
    {0x98, L'\uE098'},
    {0xAD, cp1250::SoftHyphenStandIn},
}};

// What the editor shows for each byte, by direct lookup.
const std::array<wchar_t, 256>& shownBytes() {
    static const std::array<wchar_t, 256> table = [] {
    std::array<wchar_t, 256> shown{};
    for (int byte = 0; byte < 256; ++byte) {
        shown[static_cast<std::size_t>(byte)] = cp1250::toUnicode(static_cast<std::uint8_t>(byte));
    }
    for (const StandIn& standIn : StandIns) {
        shown[standIn.byte] = standIn.shown;
    }
    return shown;
    }();
    return table;
}

// A stand-in and the character it stands for both give its byte.
std::optional<std::uint8_t> byteOf(wchar_t c) {
    if (const auto byte = cp1250::fromUnicode(c)) {
        return byte;
    }
    for (const StandIn& standIn : StandIns) {
        if (standIn.shown == c) {
            return standIn.byte;
        }
    }
    return std::nullopt;
}

bool isHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void appendShown(std::wstring& text, std::string_view bytes) {
    const auto& shown = shownBytes();
    for (char byte : bytes) {
        text.push_back(shown[static_cast<std::uint8_t>(byte)]);
    }
}

}  // namespace

std::wstring editorText(std::string_view documentBytes) {
    std::wstring text;
    text.reserve(documentBytes.size());
    bool first = true;
    for (std::string_view line : documentLines(documentBytes)) {
        if (!first) {
            text += L"\r\n";
        }
        first = false;
        appendShown(text, line);
    }
    return text;
}

std::wstring editorInput(std::wstring_view text) {
    const std::u16string lines = withLineFeeds(std::u16string(text.begin(), text.end()));
    std::string bytes;
    bytes.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const wchar_t c = lines[i];
        if (isHighSurrogate(c) && i + 1 < lines.size() && isLowSurrogate(lines[i + 1])) {
            ++i;
        }
        bytes.push_back(static_cast<char>(byteOf(c).value_or('?')));
    }
    return editorText(bytes);
}

std::string documentBytes(std::wstring_view editorText) {
    std::string bytes;
    bytes.reserve(editorText.size());
    for (wchar_t c : editorText) {
        bytes.push_back(static_cast<char>(byteOf(c).value_or('?')));
    }
    return bytes;
}

}  // namespace morvanta::win32
