/*
 * Converts between a document's bytes and the edit control's wide text through the core's UTF-16
 * functions, adding the line breaks itself.
 */
#include "win32/MemoText.h"

#include "text/DocumentLines.h"
#include "text/EditorText.h"

namespace morvanta::win32 {
namespace {

// wchar_t is the 16-bit unit of UTF-16 here, as char16_t is in the core.
std::u16string coreText(std::wstring_view text) { return std::u16string(text.begin(), text.end()); }

}  // namespace

std::wstring editorText(std::string_view documentBytes) {
    std::wstring text;
    text.reserve(documentBytes.size());
    bool first = true;
    for (std::string_view line : documentLines(documentBytes)) {
        // The break precedes every line but the first, so the last line gets none after it.
        if (!first) {
            text += L"\r\n";
        }
        first = false;
        const std::u16string shown = morvanta::editorText(line);
        text.append(shown.begin(), shown.end());
    }
    return text;
}

std::wstring editorInput(std::wstring_view text) {
    // Going through document bytes and back gives inserted text the same form as a loaded
    // document.
    const std::u16string held = morvanta::editorInput(coreText(text), TypedStandIns::AreTheirCharacters);
    return editorText(morvanta::documentBytes(held));
}

std::string documentBytes(std::wstring_view editorText) { return morvanta::documentBytes(coreText(editorText)); }

}  // namespace morvanta::win32
