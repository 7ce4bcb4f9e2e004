#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace morvanta {

// How a document's text is kept in its file. The editor always holds
// Windows-1250; a UTF-8 file is converted on the way in and out, so that
// it goes back to its file as the kind of text it was.
struct DocumentFormat {
    enum class Encoding { windows1250, utf8 };
    Encoding encoding = Encoding::windows1250;
    // UTF-8 only: the file began with a byte-order mark, and keeps it.
    bool byteOrderMark = false;
    // UTF-8 only: its lines end in LF alone, as on Linux.
    bool lineFeeds = false;

    bool operator==(const DocumentFormat&) const = default;
};

// A document's text in Windows-1250, its line breaks as the file had them.
struct DocumentText {
    std::string bytes;
    DocumentFormat format;
};

// A file that is valid UTF-8 and holds at least one sequence of more than
// one byte is UTF-8 text; every other file is Windows-1250, taken byte for
// byte. (Polish text in Windows-1250 is next to never valid UTF-8: its
// letters stand alone between ASCII bytes, where UTF-8 wants them in runs.)
// Throws DocumentError "Text exceeds memo capacity" when the text, every
// line break counted as CR LF, is larger than the editor takes, and one
// naming the line and the character when a UTF-8 file holds a character
// that Windows-1250 lacks.
DocumentText decodeDocument(std::string_view file);

// The file's bytes for `text`, Windows-1250 with CR LF line breaks, in
// `format`.
std::string encodeDocument(std::string_view text, const DocumentFormat& format);

// readDocumentFile() then decodeDocument(); a character that Windows-1250
// lacks is "Cannot open file %s", with the line and the character below.
DocumentText openDocument(const std::filesystem::path& name);

// encodeDocument() then writeDocumentFile().
void saveDocument(const std::filesystem::path& name, std::string_view text, const DocumentFormat& format);

}  // namespace morvanta
