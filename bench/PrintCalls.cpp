/*
 * Works out the write calls a print would make, then replays them with nothing else in between.
 * printCalls turns each display line into a run of operations, and WriteCalls::operation adds each
 * one's bytes to a single string and its piece sizes to a list. writeMinimally walks the two
 * together, so the sizes must add up to the bytes.
 */
#include "PrintCalls.h"

#include "printer/ControlCodes.h"
#include "printer/Overstrike.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace morvanta::bench {
namespace {

// The port's buffer: no write is larger.
constexpr std::size_t PortBuffer = 128;

}  // namespace

void WriteCalls::operation(std::string_view part) {
    bytes += part;
    // A part of 300 bytes gives the sizes 128, 128 and 44; an empty part gives none.
    for (std::size_t done = 0; done < part.size(); done += PortBuffer) {
        sizes.push_back(std::min(PortBuffer, part.size() - done));
    }
}

void WriteCalls::operation(unsigned char byte) { operation(std::string_view(reinterpret_cast<const char*>(&byte), 1)); }

WriteCalls printCalls(const std::vector<std::string>& lines) {
    WriteCalls made;
    for (const std::string& line : lines) {
        OverstrikeLine passes = overstrike(line);
        made.operation(passes.base);
        made.operation(control::CR);
        if (passes.hasMarks) {
            made.operation(passes.marks);
            made.operation(control::CR);
        }
        made.operation(control::LF);
    }
    return made;
}

bool writeMinimally(const WriteCalls& calls, const std::string& target) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    const char* next = calls.bytes.data();
    bool written = fd >= 0;
    for (std::size_t size : calls.sizes) {
        // A short write counts as a failure too, as its remainder is not tried again.
        if (!written || ::write(fd, next, size) != static_cast<ssize_t>(size)) {
            written = false;
            break;
        }
        next += size;
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return written;
}

}  // namespace morvanta::bench
