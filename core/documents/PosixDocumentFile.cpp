#include "documents/DocumentError.h"
#include "documents/DocumentFile.h"
#include "system/Descriptor.h"
#include "text/DocumentLines.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

namespace morvanta {
namespace fs = std::filesystem;
namespace {

// How long a pipe or terminal may keep the program waiting for its next
// bytes, or to take more, before the command gives up.
constexpr int PipeWaitMilliseconds = 2000;

constexpr std::size_t ReadChunk = 64 * 1024;

// Every name is opened without waiting: a FIFO without a reader or writer
// would otherwise hold the program in open() for ever.
constexpr int OpenFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

Descriptor openName(const fs::path& name, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(name.c_str(), flags | OpenFlags, mode);
    } while (fd < 0 && errno == EINTR);
    return Descriptor(fd);
}

// Whether the descriptor became ready for `events` in time.
bool waitFor(int fd, short events) {
    pollfd ready{fd, events, 0};
    int count;
    do {
        count = ::poll(&ready, 1, PipeWaitMilliseconds);
    } while (count < 0 && errno == EINTR);
    return count > 0;
}

// Waits for each chunk, so that a pipe whose writer is about to come is
// read whole, and one that brings nothing for a while ends the read.
bool readUpTo(int fd, std::size_t limit, std::string& bytes) {
    while (bytes.size() < limit) {
        if (!waitFor(fd, POLLIN)) {
            return false;
        }
        std::size_t had = bytes.size();
        bytes.resize(had + std::min(ReadChunk, limit - had));
        ssize_t got = ::read(fd, bytes.data() + had, bytes.size() - had);
        bytes.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got == 0) {
            return true;
        }
        if (got < 0 && errno != EINTR && errno != EAGAIN) {
            return false;
        }
    }
    return true;
}

bool writeAllAt(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

bool readAllAt(int fd, std::size_t size, std::string& bytes) {
    bytes.resize(size);
    std::size_t done = 0;
    while (done < size) {
        ssize_t got = ::pread(fd, bytes.data() + done, size - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// Signals that would end the program, and lose the user's text, while a
// file is written: SIGPIPE from a pipe whose reader has gone, SIGXFSZ from a
// file past the user's size limit. Ignored meanwhile, the write fails with
// EPIPE or EFBIG instead.
class SignalIgnored {
public:
    explicit SignalIgnored(int signal) : signal_(signal) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(signal_, &ignore, &previous_);
    }
    SignalIgnored(const SignalIgnored&) = delete;
    SignalIgnored& operator=(const SignalIgnored&) = delete;
    ~SignalIgnored() { ::sigaction(signal_, &previous_, nullptr); }

private:
    int signal_;
    struct sigaction previous_ {};
};

// A device or pipe takes the bytes as they come; one that takes nothing for
// a while fails the save rather than holding the program.
bool writeToDevice(int fd, std::string_view bytes) {
    SignalIgnored brokenPipe(SIGPIPE);
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0 || (errno != EINTR && !(errno == EAGAIN && waitFor(fd, POLLOUT)))) {
            return false;
        }
    }
    return true;
}

// A new file, made as a plain create makes it, so the user's umask sets its
// mode. A failed write takes it away again.
void createNew(const fs::path& name, std::string_view bytes) {
    Descriptor file = openName(name, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (!file) {
        throw cannotCreateFile(name);
    }
    if (!writeAllAt(file.get(), bytes, 0) || ::fsync(file.get()) != 0 || !file.close()) {
        ::unlink(name.c_str());
        throw cannotCreateFile(name);
    }
}

// Space for `size` bytes from the start, taken before anything is written,
// so that a full disk fails the save while the file is still untouched. A
// file system that cannot say so in advance is written all the same: the
// old bytes are put back if the write fails.
bool reserve(int fd, std::size_t size) {
    if (size == 0 || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) {
        return true;
    }
    return errno == EOPNOTSUPP || errno == ENOSYS;
}

// Writes over the file itself. The new text covers bytes the old file had
// or adds to its end, and a shorter text cuts the old end off only once it
// is on the disk, so keeping as many of the old bytes as the new text is
// long, and the old length, is enough to put the old file back.
void writeInPlace(const fs::path& name, std::string_view bytes) {
    Descriptor file = openName(name, O_RDWR);
    struct stat old {};
    if (!file || ::fstat(file.get(), &old) != 0) {
        throw cannotCreateFile(name);
    }
    std::string previous;
    std::size_t covered = std::min(bytes.size(), static_cast<std::size_t>(old.st_size));
    if (!readAllAt(file.get(), covered, previous) || !reserve(file.get(), bytes.size())) {
        throw cannotCreateFile(name);
    }
    if (writeAllAt(file.get(), bytes, 0) && ::fsync(file.get()) == 0 &&
        ::ftruncate(file.get(), static_cast<off_t>(bytes.size())) == 0) {
        // The text is whole in the file; what is left to the disk is its
        // new length.
        ::fsync(file.get());
        return;
    }
    if (writeAllAt(file.get(), previous, 0)) {
        [[maybe_unused]] int truncated = ::ftruncate(file.get(), old.st_size);
        ::fsync(file.get());
    }
    throw cannotCreateFile(name);
}

// The folder the file really lies in, and its name there, following
// symbolic links, so a link keeps leading to the saved text.
fs::path realName(const fs::path& name) {
    char* real = ::realpath(name.c_str(), nullptr);
    if (!real) {
        return {};
    }
    fs::path result(real);
    std::free(real);
    return result;
}

class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& beside) {
        std::string pattern = (beside.parent_path() / ".morvanta-save-XXXXXX").native();
        file_ = Descriptor(::mkostemp(pattern.data(), O_CLOEXEC));
        if (file_) {
            name_ = pattern;
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!name_.empty()) {
            ::unlink(name_.c_str());
        }
    }

    explicit operator bool() const { return static_cast<bool>(file_); }
    Descriptor& file() { return file_; }
    bool renameTo(const fs::path& name) {
        if (::rename(name_.c_str(), name.c_str()) != 0) {
            return false;
        }
        name_.clear();
        return true;
    }

private:
    Descriptor file_;
    fs::path name_;
};

// The temporary file takes the old one's owner, then its mode (a change of
// owner clears the set-user-ID bit). An owner the user may not give means
// the old file cannot be replaced without becoming the user's.
bool takeOwnerAndMode(int fd, const struct stat& old) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) {
        return false;
    }
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        return false;
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

void syncFolder(const fs::path& folder) {
    Descriptor directory = openName(folder, O_RDONLY | O_DIRECTORY);
    if (directory) {
        ::fsync(directory.get());
    }
}

// An access list grants more than the mode says, say the right to write to
// a colleague; a new file would not have it.
bool hasAccessList(const fs::path& name) {
    return ::getxattr(name.c_str(), "system.posix_acl_access", nullptr, 0) >= 0;
}

// Replaces the file by a new one written whole beside it. False where that
// cannot be done and the file is to be written in place instead.
bool replaceWhole(const fs::path& name, const struct stat& old, std::string_view bytes) {
    fs::path real = realName(name);
    if (real.empty() || hasAccessList(real)) {
        return false;
    }
    TemporaryFile temporary(real);
    if (!temporary || !takeOwnerAndMode(temporary.file().get(), old)) {
        return false;
    }
    Descriptor& file = temporary.file();
    if (!writeAllAt(file.get(), bytes, 0) || ::fsync(file.get()) != 0 || !file.close() ||
        !temporary.renameTo(real)) {
        throw cannotCreateFile(name);
    }
    syncFolder(real.parent_path());
    return true;
}

}  // namespace

std::string readDocumentFile(const fs::path& name) {
    Descriptor file = openName(name, O_RDONLY);
    std::string bytes;
    if (!file || !readUpTo(file.get(), DocumentFileLimit + 1, bytes)) {
        throw cannotOpenFile(name);
    }
    if (bytes.size() > DocumentFileLimit) {
        throw textExceedsCapacity();
    }
    return bytes;
}

void writeDocumentFile(const fs::path& name, std::string_view bytes) {
    SignalIgnored pastSizeLimit(SIGXFSZ);
    // Opening the file for writing, without changing it, asks exactly what a
    // plain create would ask; a pipe without a reader refuses at once.
    Descriptor existing = openName(name, O_WRONLY);
    if (!existing) {
        if (errno != ENOENT) {
            throw cannotCreateFile(name);
        }
        createNew(name, bytes);
        return;
    }
    struct stat old {};
    if (::fstat(existing.get(), &old) != 0) {
        throw cannotCreateFile(name);
    }
    if (!S_ISREG(old.st_mode)) {
        if (!writeToDevice(existing.get(), bytes) || !existing.close()) {
            throw cannotCreateFile(name);
        }
        return;
    }
    existing.close();
    if (old.st_nlink == 1 && replaceWhole(name, old, bytes)) {
        return;
    }
    writeInPlace(name, bytes);
}

}  // namespace morvanta
