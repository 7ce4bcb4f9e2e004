/*
 * Makes and clears away the helper files a save puts in the document's folder. An object's name is
 * non-empty only while its destructor has a file to delete, so clearing the name is how a file is
 * let go. A kept copy starts as a temporary file and changes its prefix only when complete, so a
 * half-made one still falls under the stale-file sweep.
 */
#include "documents/PosixFilesBeside.h"

#include "documents/PosixFileCalls.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <unistd.h>

namespace morvanta::posix {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view SavePrefix = ".morvanta-save-";
constexpr std::string_view KeptPrefix = ".morvanta-kept-";
// mkostemp's six letters and digits.
constexpr std::size_t UniquePart = 6;

// Taken as the program starts: a temporary file older than this is one that
// no save of this program is writing.
const std::timespec ProgramStart = [] {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    return now;
}();

bool isTemporaryName(std::string_view name) {
    // The prefix's 15 characters and 6 more, 21 in all; a kept copy has another prefix, so the
    // sweep passes it by.
    if (!name.starts_with(SavePrefix) || name.size() != SavePrefix.size() + UniquePart) {
        return false;
    }
    name.remove_prefix(SavePrefix.size());
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

bool isOlder(const std::timespec& time, const std::timespec& than) {
    return time.tv_sec < than.tv_sec || (time.tv_sec == than.tv_sec && time.tv_nsec < than.tv_nsec);
}

// The whole of one file into another, by the kernel where it can.
bool copyWhole(int from, int to, off_t size) {
    off_t in = 0;
    off_t out = 0;
    while (in < size) {
        ssize_t copied = ::copy_file_range(from, &in, to, &out, static_cast<std::size_t>(size - in), 0);
        if (copied < 0 && errno == EINTR) {
            continue;
        }
        // Zero here means no more bytes came although size is not reached, and a partial copy must
        // not count as whole.
        if (copied <= 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

TemporaryFile::TemporaryFile(const fs::path& folder) {
    std::string pattern = (folder / SavePrefix).native() + "XXXXXX";
    file_ = Descriptor(::mkostemp(pattern.data(), O_CLOEXEC));
    // The name is stored only on success, so the destructor never unlinks a file this object did
    // not make.
    if (file_) {
        name_ = pattern;
    }
}

TemporaryFile::~TemporaryFile() {
    if (!name_.empty()) {
        ::unlink(name_.c_str());
    }
}

bool TemporaryFile::renameTo(const fs::path& name, bool replace) {
    // RENAME_NOREPLACE fails if the name is taken, so an earlier kept copy is not overwritten.
    int result = replace ? ::rename(name_.c_str(), name.c_str())
                         : ::renameat2(AT_FDCWD, name_.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE);
    if (result != 0) {
        return false;
    }
    name_.clear();
    return true;
}

void removeStaleTemporaries(const fs::path& folder) {
    struct CloseFolder {
        void operator()(DIR* entries) const { ::closedir(entries); }
    };
    std::unique_ptr<DIR, CloseFolder> entries(::opendir(folder.c_str()));
    if (!entries) {
        return;
    }
    const int fd = ::dirfd(entries.get());
    while (const dirent* entry = ::readdir(entries.get())) {
        struct stat info {};
        // A symbolic link is judged itself, not its target, and so fails the S_ISREG test.
        if (isTemporaryName(entry->d_name) && ::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && isOlder(info.st_mtim, ProgramStart)) {
            ::unlinkat(fd, entry->d_name, 0);
        }
    }
}

KeptCopy::KeptCopy(int old, const struct stat& oldInfo, const fs::path& folder) {
    TemporaryFile copy(folder);
    if (!copy || !copyWhole(old, copy.file().get(), oldInfo.st_size) || ::fsync(copy.file().get()) != 0 ||
        !copy.file().close()) {
        return;
    }
    std::string kept = copy.name().native();
    // The prefix is found by counting from the end, as the folder's name could contain the same
    // text: in /d/.morvanta-save-Ab12Cd, 24 characters long, it starts at 24 - 6 - 15 = 3.
    kept.replace(kept.size() - UniquePart - SavePrefix.size(), SavePrefix.size(), KeptPrefix);
    if (copy.renameTo(kept, false)) {
        syncFolder(folder);
        name_ = kept;
    }
}

KeptCopy::~KeptCopy() {
    if (!name_.empty()) {
        ::unlink(name_.c_str());
    }
}

}  // namespace morvanta::posix
