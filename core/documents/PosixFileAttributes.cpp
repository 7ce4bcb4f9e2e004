#include "documents/PosixFileAttributes.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <sys/acl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace morvanta::posix {
namespace {

bool notSupported(int error) { return error == ENOTSUP || error == ENOSYS; }

// The access list as it is, or, where the old file has none, the plain one
// its mode gives, which also takes away any the folder gave the new file.
bool takeAccessList(int to, int from) {
    acl_t list = ::acl_get_fd(from);
    if (!list) {
        return notSupported(errno);
    }
    bool taken = ::acl_set_fd(to, list) == 0;
    ::acl_free(list);
    return taken;
}

// A list or value of a size asked first: attributes can change meanwhile,
// and one that grew is read again.
template <typename Read>
bool readSized(Read read, std::string& bytes) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        ssize_t size = read(nullptr, 0);
        if (size < 0) {
            return false;
        }
        bytes.resize(static_cast<std::size_t>(size));
        size = read(bytes.data(), bytes.size());
        if (size >= 0) {
            bytes.resize(static_cast<std::size_t>(size));
            return true;
        }
        if (errno != ERANGE) {
            return false;
        }
    }
    return false;
}

// Only the user's own attributes: the system's ("security.*", "system.*")
// are the system's to give, and the access list is taken as such.
bool takeUserAttributes(int to, int from) {
    std::string names;
    if (!readSized([from](char* list, std::size_t size) { return ::flistxattr(from, list, size); }, names)) {
        return notSupported(errno);
    }
    for (std::size_t at = 0; at < names.size();) {
        std::string_view name(names.c_str() + at);
        at += name.size() + 1;
        std::string value;
        auto readValue = [from, &name](char* data, std::size_t size) { return ::fgetxattr(from, name.data(), data, size); };
        if (name.starts_with("user.") &&
            (!readSized(readValue, value) || ::fsetxattr(to, name.data(), value.data(), value.size(), 0) != 0)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool takeOwner(int to, const struct stat& from) {
    struct stat made {};
    if (::fstat(to, &made) != 0) {
        return false;
    }
    return (made.st_uid == from.st_uid && made.st_gid == from.st_gid) || ::fchown(to, from.st_uid, from.st_gid) == 0;
}

bool takeAttributes(int to, int from, const struct stat& fromInfo) {
    const mode_t mode = fromInfo.st_mode & 07777;
    struct stat made {};
    // The system drops a set-group-ID bit that the user may not set without
    // saying so; only the mode as it was will do.
    return takeAccessList(to, from) && takeUserAttributes(to, from) && ::fchmod(to, mode) == 0 &&
           ::fstat(to, &made) == 0 && (made.st_mode & 07777) == mode;
}

}  // namespace morvanta::posix
