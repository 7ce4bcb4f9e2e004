#pragma once

#include "text/DocumentLines.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace morvanta {

// The largest file a document may come from: the editor's capacity in
// UTF-8, where every character of Windows-1250 takes at most three bytes.
inline constexpr std::size_t DocumentFileLimit = 3 * MemoCapacity;

// The whole file, opened for reading while others may read it but not
// write it. Reads at most one byte past DocumentFileLimit, so an endless
// device never holds the program, and a pipe or terminal that brings
// nothing for a while fails the read. Throws DocumentError: "Cannot open
// file", or "Text exceeds memo capacity" past DocumentFileLimit.
std::string readDocumentFile(const std::filesystem::path& name);

// Puts `bytes` in the file, replacing what it held, or fails with
// "Cannot create file" and leaves it as it was. It fails wherever a plain
// create would be refused: a file the user may not write is never replaced,
// and on Linux a disk is never written. A file is replaced whole by a new one
// written beside it, with the old one's owner, group, access list, the user's
// extended attributes and mode; where that cannot be done (the folder takes
// no new file, the file has other names, its owner or group cannot be kept)
// it is written in place, with a whole copy of the old file kept beside it
// until the new text is on the disk where the folder takes one, and a
// failed write puts the old bytes back. A device or pipe is written as it
// is and never replaced; a pipe without a reader fails at once, and one
// that takes nothing for a while fails too.
void writeDocumentFile(const std::filesystem::path& name, std::string_view bytes);

}  // namespace morvanta
