#pragma once

#include <fstream>
#include <string>

namespace morvanta::test {

// The write calls this process has made so far, as the system counts them;
// -1 where it keeps no count.
inline long long writeCallsMade() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value) {
        if (key == "syscw:") {
            return value;
        }
    }
    return -1;
}

}  // namespace morvanta::test
