#pragma once

#include <fstream>
#include <string>

namespace morvanta::test {

// The write calls this process has made so far, as the system counts them;
// -1 where it keeps no count, or where the count says nothing of ours: the
// address sanitizer makes write calls of its own (it tries memory by
// writing it into a pipe).
inline long long writeCallsMade() {
#ifdef __SANITIZE_ADDRESS__
    return -1;
#endif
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
