// Definitions of the libc calls a save makes, in the executable itself, so
// that the core linked into it calls these first; each passes on to the
// next definition, libc's own.
#include "SystemCallProbe.h"

#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvanta::test::probe {
namespace {

// The state of the one watch a process can have. It has no lock, so the numbering is dependable
// only while a single thread makes the calls.
Settings watching;
// Off until watch(), so the calls made while the probe sets itself up, such as opening the trace
// file, are neither counted nor traced.
bool active = false;
// The first call after watch() is number 1, so the default `stopAt` of 0 stops at none.
int count = 0;

// Looks the name up in the objects loaded after this one. Calling the function by its plain name
// would lead back to the definition here and recurse without end. Each caller keeps the result in
// a static, so the lookup is done once.
template <typename Function>
Function* next(const char* name) {
    static_assert(sizeof(Function*) == sizeof(void*));
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

// The link names the file as it is called at that moment, so after a rename the same descriptor is
// traced under its new name. When the link cannot be read, descriptor 7 becomes "fd7".
std::string pathOf(int fd) {
    char path[PATH_MAX] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    // readlink adds no terminating NUL, so the text is built from the returned length.
    ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : "fd" + std::to_string(fd);
}

void trace(const std::string& line) {
    if (watching.traceFd >= 0) {
        std::string text = line + "\n";
        // Must be the real write: the one defined below would come back here through arrive() and
        // count the trace's own lines as calls of the save.
        static auto* realWrite = next<ssize_t(int, const void*, size_t)>("write");
        [[maybe_unused]] ssize_t written = realWrite(watching.traceFd, text.data(), text.size());
    }
}

[[noreturn]] void die() {
    ::kill(::getpid(), SIGKILL);
    // The function must not return, whatever the moment at which the signal takes effect.
    for (;;) {
        ::pause();
    }
}

// Counts the call and dies before it if it is the one to stop at; true when
// the process is to die after it instead.
bool arrive(const std::string& line) {
    if (!active) {
        return false;
    }
    // Traced before the decision to stop, so the last line of a killed run names the call it was
    // stopped at, even if that call was not made.
    trace(line);
    // With `stopAt` 3 the first two calls pass, and the third dies here or, with `within`, returns
    // true and leaves the dying to after() or cutWrite().
    if (++count != watching.stopAt) {
        return false;
    }
    if (!watching.within) {
        die();
    }
    return true;
}

// `result` is an argument, so the real call has been made by the time this body runs. The wrappers
// call arrive() in a statement of its own before that, which keeps the order arrive, real call,
// death.
template <typename Result>
Result after(bool stop, Result result) {
    if (stop) {
        die();
    }
    return result;
}

// A write cut off in the middle, as a kill while the kernel copies it.
template <typename Write>
ssize_t cutWrite(bool stop, std::size_t size, Write write) {
    // A write of 12 bytes is stopped after 6. One of a single byte has no half, so it is made
    // whole and the process dies after it.
    if (stop && size > 1) {
        write(size / 2);
        die();
    }
    return after(stop, write(size));
}

}  // namespace

// Starts the numbering afresh, so `stopAt` counts from this call on.
void watch(const Settings& settings) {
    watching = settings;
    count = 0;
    active = true;
}

void stopWatching() { active = false; }

}  // namespace morvanta::test::probe

using morvanta::test::probe::after;
using morvanta::test::probe::arrive;
using morvanta::test::probe::cutWrite;
using morvanta::test::probe::next;
using morvanta::test::probe::pathOf;

extern "C" {

int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    // The third argument is there to be read only when the flags call for a mode. Otherwise 0 is
    // passed on, which the system ignores when no file is made.
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    static auto* real = next<int(const char*, int, ...)>("open");
    // Only an open that may make a file or cut one changes anything.
    bool stop = (flags & (O_CREAT | O_TRUNC)) && arrive(std::string("open ") + path);
    return after(stop, real(path, flags, mode));
}

int mkostemp(char* pattern, int flags) {
    static auto* real = next<int(char*, int)>("mkostemp");
    // The real call writes the chosen name into `pattern`, so the line, made before it, shows the
    // pattern with its X's still in place.
    bool stop = arrive(std::string("mkostemp ") + pattern);
    return after(stop, real(pattern, flags));
}

ssize_t write(int fd, const void* data, size_t size) {
    static auto* real = next<ssize_t(int, const void*, size_t)>("write");
    bool stop = arrive("write " + pathOf(fd));
    // Only the size is left open, so that cutWrite() can ask for half of the bytes or all of them
    // from the same start.
    return cutWrite(stop, size, [&](size_t part) { return real(fd, data, part); });
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    static auto* real = next<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    bool stop = arrive("pwrite " + pathOf(fd));
    return cutWrite(stop, size, [&](size_t part) { return real(fd, data, part, offset); });
}

ssize_t copy_file_range(int from, off_t* fromOffset, int to, off_t* toOffset, size_t size, unsigned flags) {
    static auto* real = next<ssize_t(int, off_t*, int, off_t*, size_t, unsigned)>("copy_file_range");
    bool stop = arrive("copy_file_range " + pathOf(from) + " " + pathOf(to));
    return cutWrite(stop, size, [&](size_t part) { return real(from, fromOffset, to, toOffset, part, flags); });
}

int ftruncate(int fd, off_t length) {
    static auto* real = next<int(int, off_t)>("ftruncate");
    // The length belongs to the line because SaveOrderTest checks it: a cut to 12 bytes reads
    // "ftruncate PATH 12".
    bool stop = arrive("ftruncate " + pathOf(fd) + " " + std::to_string(length));
    return after(stop, real(fd, length));
}

int fallocate(int fd, int mode, off_t offset, off_t length) {
    static auto* real = next<int(int, int, off_t, off_t)>("fallocate");
    bool stop = arrive("fallocate " + pathOf(fd));
    return after(stop, real(fd, mode, offset, length));
}

int fsync(int fd) {
    static auto* real = next<int(int)>("fsync");
    // A folder's descriptor is traced by the folder's path, which is how the flush of a new name
    // can be told from the flush of a file.
    bool stop = arrive("fsync " + pathOf(fd));
    return after(stop, real(fd));
}

int fchown(int fd, uid_t owner, gid_t group) {
    static auto* real = next<int(int, uid_t, gid_t)>("fchown");
    bool stop = arrive("fchown " + pathOf(fd));
    return after(stop, real(fd, owner, group));
}

int fchmod(int fd, mode_t mode) {
    static auto* real = next<int(int, mode_t)>("fchmod");
    // Room for seven digits and the NUL; the permission bits with the set-ID and sticky bits need
    // four at most, 7777.
    char octal[8];
    std::snprintf(octal, sizeof octal, "%o", static_cast<unsigned>(mode));
    bool stop = arrive("fchmod " + pathOf(fd) + " " + octal);
    return after(stop, real(fd, mode));
}

int fsetxattr(int fd, const char* name, const void* value, size_t size, int flags) {
    static auto* real = next<int(int, const char*, const void*, size_t, int)>("fsetxattr");
    bool stop = arrive("fsetxattr " + pathOf(fd) + " " + name);
    return after(stop, real(fd, name, value, size, flags));
}

int acl_set_fd(int fd, acl_t list) {
    static auto* real = next<int(int, acl_t)>("acl_set_fd");
    bool stop = arrive("acl_set_fd " + pathOf(fd));
    return after(stop, real(fd, list));
}

int rename(const char* from, const char* to) {
    static auto* real = next<int(const char*, const char*)>("rename");
    bool stop = arrive(std::string("rename ") + from + " " + to);
    return after(stop, real(from, to));
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    static auto* real = next<int(int, const char*, int, const char*, unsigned)>("renameat2");
    // The names are traced as they were given, without the folders they may be relative to.
    bool stop = arrive(std::string("renameat2 ") + from + " " + to);
    return after(stop, real(fromFolder, from, toFolder, to, flags));
}

int unlink(const char* path) {
    static auto* real = next<int(const char*)>("unlink");
    bool stop = arrive(std::string("unlink ") + path);
    return after(stop, real(path));
}

int unlinkat(int folder, const char* path, int flags) {
    static auto* real = next<int(int, const char*, int)>("unlinkat");
    // Here the folder's path is put in front, since the name alone would not say which folder it
    // is in.
    bool stop = arrive(std::string("unlinkat ") + pathOf(folder) + "/" + path);
    return after(stop, real(folder, path, flags));
}

}  // extern "C"
