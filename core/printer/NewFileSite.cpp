#include "printer/NewFileSite.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace morvanta {
namespace {

// As many links as the system itself follows in one name.
constexpr int MaxLinks = 40;

struct Split {
    std::string folder;
    std::string leaf;
};

Split split(const std::string& name) {
    std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) {
        return {".", name};
    }
    return {slash == 0 ? "/" : name.substr(0, slash), name.substr(slash + 1)};
}

// The target of `path` when it is a symbolic link; errno EINVAL when it is
// anything else, ENOENT when there is nothing.
bool readLink(const std::string& path, std::string& target) {
    std::string buffer(PATH_MAX, '\0');
    ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (length < 0) {
        return false;
    }
    // A target that fills the buffer may have been cut short.
    if (static_cast<std::size_t>(length) == buffer.size()) {
        errno = ENAMETOOLONG;
        return false;
    }
    target.assign(buffer, 0, static_cast<std::size_t>(length));
    return true;
}

std::string nearestPath(const std::string& name) {
    std::error_code ignored;
    return std::filesystem::weakly_canonical(name, ignored).string();
}

}  // namespace

NewFileSite newFileSite(const std::string& name) {
    std::string next = name;
    for (int links = 0; links <= MaxLinks; ++links) {
        Split parts = split(next);
        std::unique_ptr<char, decltype(&std::free)> folder(::realpath(parts.folder.c_str(), nullptr), &std::free);
        if (!folder) {
            int error = errno;
            return {nearestPath(next), error};
        }
        std::string base = folder.get();
        std::string path = base == "/" ? "/" + parts.leaf : base + "/" + parts.leaf;
        std::string target;
        if (!readLink(path, target)) {
            return {path, errno == EINVAL || errno == ENOENT ? 0 : errno};
        }
        next = target.starts_with('/') ? target : base + "/" + target;
    }
    return {nearestPath(next), ELOOP};
}

bool isUnderDev(const std::string& realPath) {
    if (realPath.starts_with("/dev/")) {
        return true;
    }
    // /dev is a file system of its own, and a bind mount of it elsewhere is
    // the same file system, whatever the name.
    struct stat dev {};
    struct stat root {};
    struct stat folder {};
    return ::stat("/dev", &dev) == 0 && ::stat("/", &root) == 0 && dev.st_dev != root.st_dev &&
           ::stat(split(realPath).folder.c_str(), &folder) == 0 && folder.st_dev == dev.st_dev;
}

}  // namespace morvanta
