/*
 * Splits a document into lines, measures it and joins it again, and reduces line breaks to line
 * feeds. documentLines and documentSize recognise the same breaks, so the size is the length
 * documentBytes gives for those lines.
 */
#include "text/DocumentLines.h"

namespace morvanta {

std::vector<std::string_view> documentLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        // With no break left, the count is still large enough for substr to take the rest. The
        // views point into `bytes`, which must outlive them.
        lines.push_back(bytes.substr(start, end - start));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
}

std::size_t documentSize(std::string_view bytes) {
    std::size_t size = bytes.size();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool crLf = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        if (crLf) {
            // CR LF already counts its two bytes; a lone break adds one, so "a\nb" takes 4.
            ++i;
        } else if (bytes[i] == '\r' || bytes[i] == '\n') {
            ++size;
        }
    }
    return size;
}

std::string documentBytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            bytes += "\r\n";
        }
        bytes += lines[i];
    }
    return bytes;
}

bool startsLine(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\u0085' || c == U'\u2028' || c == U'\u2029';
}

std::u16string withLineFeeds(std::u16string_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            // Only the CR is dropped; the next turn copies the LF.
            continue;
        }
        result.push_back(startsLine(text[i]) ? u'\n' : text[i]);
    }
    return result;
}

}  // namespace morvanta
