#pragma once

#include <QString>

#include <string>

namespace morvanta {

// The whole file. Throws DocumentError when it cannot be read or is larger
// than the editor takes.
std::string readDocumentFile(const QString& fileName);

// Replaces the file with `bytes`. A regular file is replaced only once all of
// them are written, so a failed save leaves the old one whole; a device or
// pipe is written in place. Throws DocumentError.
void writeDocumentFile(const QString& fileName, const std::string& bytes);

}  // namespace morvanta
