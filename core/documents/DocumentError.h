#pragma once

#include "errors/Error.h"

#include <filesystem>

namespace morvanta {

// A document that could not be read or written.
class DocumentError : public Error {
public:
    using Error::Error;
};

// "Cannot open file %s" and "Cannot create file %s", with the name exactly
// as the user chose it.
DocumentError cannotOpenFile(const std::filesystem::path& name);
DocumentError cannotCreateFile(const std::filesystem::path& name);

// "Cannot create file %s" for a disk or partition, with a second line that
// says so: written as a document, it would lose what the disk holds.
DocumentError cannotCreateOnDisk(const std::filesystem::path& name);

// A file's name as the user reads it, even one the system cannot convert.
std::u16string shownName(const std::filesystem::path& name);

// "Text exceeds memo capacity".
DocumentError textExceedsCapacity();

}  // namespace morvanta
