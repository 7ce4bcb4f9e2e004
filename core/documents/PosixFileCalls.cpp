/*
 * Wraps POSIX calls so that the code that reads and saves documents need not handle interruptions
 * and short transfers. The transfers pass explicit offsets, so the descriptor's own position
 * neither matters nor moves.
 */
#include "documents/PosixFileCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace morvanta::posix {

Descriptor openName(const std::filesystem::path& name, int flags, mode_t mode) {
    int fd;
    do {
        // O_NONBLOCK stays set on the descriptor, so a later read or write on a pipe can fail with
        // EAGAIN and its caller has to poll.
        fd = ::open(name.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, mode);
    } while (fd < 0 && errno == EINTR);
    return Descriptor(fd);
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
        // Zero means the file ended before size bytes, so one cut short meanwhile fails instead of
        // looping.
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

void syncFolder(const std::filesystem::path& folder) {
    Descriptor directory = openName(folder, O_RDONLY | O_DIRECTORY);
    if (directory) {
        ::fsync(directory.get());
    }
}

}  // namespace morvanta::posix
