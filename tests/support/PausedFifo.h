#pragma once

#include "support/LongPrint.h"

#include <cstddef>
#include <string>

namespace morvanta::test {

// A named pipe whose reader is there but reads nothing until told: a printer
// that has stopped taking bytes (out of paper, paused). The writer fills the
// pipe and then waits.
class PausedFifo {
public:
    explicit PausedFifo(std::string path);
    PausedFifo(const PausedFifo&) = delete;
    PausedFifo& operator=(const PausedFifo&) = delete;
    ~PausedFifo();

    const std::string& path() const { return path_; }
    // Whether the pipe is as good as full: it holds more than all but one of
    // its pages, while a writer of small chunks waits with less than a
    // chunk's room left in each page.
    bool full() const;
    // What the writer sent so far.
    std::size_t held() const;
    // Everything the writer sent, once it has closed its end.
    std::string drainUntilClosed();

private:
    std::string path_;
    int fd_ = -1;
};

// The file size limit (ulimit -f) of this process lowered to `bytes` while
// the object lives. Meanwhile the process's own output goes nowhere: into
// a log file already past the limit it would end the test by SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    unsigned long long before_ = 0;
    int output_ = -1;
    int errors_ = -1;
};

}  // namespace morvanta::test
