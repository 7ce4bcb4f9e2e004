#include "documents/DocumentError.h"
#include "documents/DocumentFile.h"
#include "documents/PosixFileAttributes.h"
#include "documents/PosixFileCalls.h"
#include "documents/PosixFilesBeside.h"
#include "system/Descriptor.h"
#include "text/DocumentLines.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace morvanta {
namespace fs = std::filesystem;
namespace {

// How long a pipe or terminal may keep the program waiting for its next
// bytes, or to take more, before the command gives up.
constexpr int PipeWaitMilliseconds = 2000;

constexpr std::size_t ReadChunk = 64 * 1024;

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

// As many links as the system itself follows in one name.
constexpr int MaxLinks = 40;

// Where a plain create of a name that does not exist makes the file: a link
// to nothing makes its target.
fs::path creationSite(const fs::path& name) {
    fs::path site = name;
    for (int links = 0; links < MaxLinks; ++links) {
        std::error_code notALink;
        fs::path target = fs::read_symlink(site, notALink);
        if (notALink) {
            break;
        }
        site = target.is_absolute() ? target : site.parent_path() / target;
    }
    return site;
}

// A new file, made as a plain create makes it, so the user's umask sets its
// mode. A failed write takes it away again.
void createNew(const fs::path& name, std::string_view bytes) {
    const fs::path site = creationSite(name);
    Descriptor file = posix::openName(site, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (!file) {
        throw cannotCreateFile(name);
    }
    if (!posix::writeAllAt(file.get(), bytes, 0) || ::fsync(file.get()) != 0 || !file.close()) {
        ::unlink(site.c_str());
        throw cannotCreateFile(name);
    }
    posix::syncFolder(site.parent_path());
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

// The file's real name, following symbolic links, so a link keeps leading
// to the saved text; empty where it cannot be told.
fs::path realName(const fs::path& name) {
    char* real = ::realpath(name.c_str(), nullptr);
    if (!real) {
        return {};
    }
    fs::path result(real);
    std::free(real);
    return result;
}

// Replaces the file by a new one written whole beside it, so that a crash
// leaves the old file or the new one, and at most a temporary file that the
// next save removes. False, before the file is changed, where the new one
// cannot be made or cannot have what the old one has.
bool replaceWhole(const fs::path& name, const fs::path& real, int old, const struct stat& oldInfo,
                  std::string_view bytes) {
    posix::TemporaryFile temporary(real.parent_path());
    if (!temporary || !posix::takeOwner(temporary.file().get(), oldInfo)) {
        return false;
    }
    Descriptor& file = temporary.file();
    if (!posix::writeAllAt(file.get(), bytes, 0) || ::fsync(file.get()) != 0) {
        throw cannotCreateFile(name);
    }
    if (!posix::takeAttributes(file.get(), old, oldInfo)) {
        return false;
    }
    if (!file.close() || !temporary.renameTo(real)) {
        throw cannotCreateFile(name);
    }
    posix::syncFolder(real.parent_path());
    return true;
}

// Writes over the file itself. Where the folder takes a new file, a copy of
// the old one is kept beside it until the new text is on the disk; where it
// takes none, a crash between the write and the cut to the new length can
// leave the new text followed by the end of the old. A failed write puts
// the old bytes and length back: the new text covers bytes the old file had
// or adds to its end, so the bytes it covers and the old length are enough.
void writeInPlace(const fs::path& name, const fs::path& folder, std::string_view bytes) {
    Descriptor file = posix::openName(name, O_RDWR);
    // A file the user may write but not read (0200) is written as a plain
    // write would, with nothing to keep.
    const bool readable = static_cast<bool>(file);
    if (!file && errno == EACCES) {
        file = posix::openName(name, O_WRONLY);
    }
    struct stat old {};
    if (!file || ::fstat(file.get(), &old) != 0) {
        throw cannotCreateFile(name);
    }
    std::string previous;
    std::size_t covered = std::min(bytes.size(), static_cast<std::size_t>(old.st_size));
    if ((readable && !posix::readAllAt(file.get(), covered, previous)) || !reserve(file.get(), bytes.size())) {
        throw cannotCreateFile(name);
    }
    std::optional<posix::KeptCopy> kept;
    if (readable && !folder.empty()) {
        kept.emplace(file.get(), old, folder);
    }
    const int fd = file.get();
    if (!posix::writeAllAt(fd, bytes, 0) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        bool putBack = readable && posix::writeAllAt(fd, previous, 0) && ::ftruncate(fd, old.st_size) == 0 &&
                       ::fsync(fd) == 0;
        if (!putBack && kept) {
            kept->leave();
        }
        throw cannotCreateFile(name);
    }
    if (::fsync(fd) != 0) {
        if (kept) {
            kept->leave();
        }
        throw cannotCreateFile(name);
    }
}
}  // namespace

std::string readDocumentFile(const fs::path& name) {
    Descriptor file = posix::openName(name, O_RDONLY);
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
    Descriptor existing = posix::openName(name, O_WRONLY);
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
    if (S_ISBLK(old.st_mode)) {
        throw cannotCreateOnDisk(name);
    }
    if (!S_ISREG(old.st_mode)) {
        if (!writeToDevice(existing.get(), bytes) || !existing.close()) {
            throw cannotCreateFile(name);
        }
        return;
    }
    const fs::path real = realName(name);
    if (!real.empty()) {
        posix::removeStaleTemporaries(real.parent_path());
        if (old.st_nlink == 1 && replaceWhole(name, real, existing.get(), old, bytes)) {
            return;
        }
    }
    existing.close();
    writeInPlace(name, real.parent_path(), bytes);
}

}  // namespace morvanta
