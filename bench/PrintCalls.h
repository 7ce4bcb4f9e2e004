#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace morvanta::bench {

// What the printer port hands to the device for a print, call by call: the
// floor that the system calls alone cost.
struct WriteCalls {
    std::string bytes;
    std::vector<std::size_t> sizes;

    // One port operation: its bytes in pieces as large as the port's
    // buffer, the last one written at its end.
    void operation(std::string_view part);
    void operation(unsigned char byte);
};

// The calls that printing these display lines makes, with no page length.
WriteCalls printCalls(const std::vector<std::string>& lines);

// Makes the calls into `target`, with the bytes made ready beforehand;
// false if a write fails.
bool writeMinimally(const WriteCalls& calls, const std::string& target);

}  // namespace morvanta::bench
