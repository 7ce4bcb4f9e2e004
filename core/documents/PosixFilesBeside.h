#pragma once

#include "system/Descriptor.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace morvanta::posix {

// A new file ".morvanta-save-XXXXXX" in the document's folder, readable by
// the user alone, removed when the object goes unless it was renamed.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& folder);
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    explicit operator bool() const { return static_cast<bool>(file_); }
    Descriptor& file() { return file_; }
    const std::filesystem::path& name() const { return name_; }
    // Takes the place of `name`, or of nothing when `replace` is false.
    bool renameTo(const std::filesystem::path& name, bool replace = true);

private:
    Descriptor file_;
    std::filesystem::path name_;
};

// A save killed on its way leaves its temporary file behind. The next save
// in that folder removes those of the user's that are older than this
// program, so none that a running save still writes.
void removeStaleTemporaries(const std::filesystem::path& folder);

// The old file whole, as ".morvanta-kept-XXXXXX" beside it, while the file
// itself is written over: a save cut off there can always be undone from
// it. The copy takes its kept name only once it is whole on the disk, and
// goes with the object, once the new text is on the disk too. An object
// that could not be made holds no copy.
class KeptCopy {
public:
    KeptCopy(int old, const struct stat& oldInfo, const std::filesystem::path& folder);
    KeptCopy(const KeptCopy&) = delete;
    KeptCopy& operator=(const KeptCopy&) = delete;
    ~KeptCopy();

    explicit operator bool() const { return !name_.empty(); }
    // Leaves the copy where it is, for the user: the file could not be put
    // back as it was.
    void leave() { name_.clear(); }

private:
    std::filesystem::path name_;
};

}  // namespace morvanta::posix
