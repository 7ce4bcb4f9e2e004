/*
 * Converts between a file's bytes and the Windows-1250 text of the editor. decodeDocument notes
 * the encoding, byte order mark and line ends in the format, and encodeDocument needs that same
 * format to write the text back in its old form. openDocument and saveDocument add the reading and
 * writing of the file around them.
 */
#include "documents/DocumentFormat.h"

#include "documents/DocumentError.h"
#include "documents/DocumentFile.h"
#include "text/Cp1250.h"
#include "text/DocumentLines.h"
#include "text/Utf8.h"

#include <cstdio>

namespace morvanta {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The first line break is a lone LF.
bool endsLinesInLineFeeds(std::string_view text) {
    const std::size_t end = text.find_first_of("\r\n");
    // Text without any break gives false, so encodeDocument keeps every CR of it.
    return end != std::string_view::npos && text[end] == '\n';
}

std::u16string decimal(std::size_t number) {
    const std::string digits = std::to_string(number);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string characterOf(char32_t c) {
    if (c < 0x10000) {
        return std::u16string(1, static_cast<char16_t>(c));
    }
    // U+1F600 becomes D83D DE00. The low half needs no subtraction, because 0x10000 has no bits
    // among the lowest ten.
    return {static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

std::u16string codeOf(char32_t c) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return cp1250::decode(code);
}

// Names the character in its line, counted from 1 as the editor shows it.
class LacksCharacter : public DocumentError {
public:
    LacksCharacter(std::size_t line, char32_t c)
        : DocumentError(u"Wiersz " + decimal(line) + u": znak \"" + characterOf(c) + u"\" (" + codeOf(c) +
                        u") spoza Windows-1250/ Line " + decimal(line) + u": \"" + characterOf(c) + u"\" (" +
                        codeOf(c) + u") is not in Windows-1250") {}
};

std::string windows1250Of(std::string_view utf8Text) {
    std::string bytes;
    bytes.reserve(utf8Text.size());
    std::size_t line = 1;
    for (std::size_t at = 0; at < utf8Text.size();) {
        // Moves `at` past the character. The result is dereferenced unchecked, which relies on
        // decodeDocument passing only text that isMultiByteText accepted.
        const char32_t c = *utf8::next(utf8Text, at);
        const std::optional<std::uint8_t> byte = cp1250::fromUnicode(c);
        if (!byte) {
            throw LacksCharacter(line, c);
        }
        const bool crBeforeLf = c == U'\r' && at < utf8Text.size() && utf8Text[at] == '\n';
        if ((c == U'\r' && !crBeforeLf) || c == U'\n') {
            ++line;
        }
        bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

}  // namespace

DocumentText decodeDocument(std::string_view file) {
    DocumentText text;
    if (utf8::isMultiByteText(file)) {
        text.format.encoding = DocumentFormat::Encoding::utf8;
        text.format.byteOrderMark = file.starts_with(ByteOrderMark);
        if (text.format.byteOrderMark) {
            file.remove_prefix(ByteOrderMark.size());
        }
        text.format.lineFeeds = endsLinesInLineFeeds(file);
        text.bytes = windows1250Of(file);
    } else {
        text.bytes = std::string(file);
    }
    // Measured after the conversion, since a UTF-8 file may be larger than the text it gives.
    if (documentSize(text.bytes) > MemoCapacity) {
        throw textExceedsCapacity();
    }
    return text;
}

std::string encodeDocument(std::string_view text, const DocumentFormat& format) {
    if (format.encoding == DocumentFormat::Encoding::windows1250) {
        return std::string(text);
    }
    std::string file(format.byteOrderMark ? ByteOrderMark : "");
    file.reserve(file.size() + text.size() + text.size() / 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips only the CR; the next round writes its LF. At the last byte the comparison sees
        // one character, so a closing lone CR stays.
        if (format.lineFeeds && text.compare(i, 2, "\r\n") == 0) {
            continue;
        }
        utf8::append(file, cp1250::toUnicode(static_cast<std::uint8_t>(text[i])));
    }
    return file;
}

DocumentText openDocument(const std::filesystem::path& name) {
    const std::string file = readDocumentFile(name);
    try {
        return decodeDocument(file);
    } catch (const LacksCharacter& error) {
        // The file's name leads and the missing character becomes the detail. The capacity error
        // is not a LacksCharacter and passes through unchanged.
        throw DocumentError(cannotOpenFile(name).message(), error.message());
    }
}

void saveDocument(const std::filesystem::path& name, std::string_view text, const DocumentFormat& format) {
    // The text is encoded in full before writeDocumentFile is entered, so a failure in encoding
    // leaves the file untouched.
    writeDocumentFile(name, encodeDocument(text, format));
}

}  // namespace morvanta
