#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morvanta {

// What the program needs of the editor besides its display lines: its
// whole text in and out, and the column count it wraps at.
class DocumentEditor {
public:
    virtual ~DocumentEditor() = default;

    // The text as a document holds it: Windows-1250 bytes with CR LF
    // between the lines and nothing after the last.
    virtual std::string documentBytes() const = 0;
    // Replaces the whole text; every CR LF, lone CR and lone LF starts a
    // line. Throws, keeping the text as it was, when the editor cannot take
    // it.
    virtual void setDocumentBytes(std::string_view bytes) = 0;

    // Puts at most `columns` characters on a screen line, or fewer where the
    // editor is too narrow for them.
    virtual void wrapAtColumns(std::int32_t columns) = 0;
};

}  // namespace morvanta
