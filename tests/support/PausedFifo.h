#pragma once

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

// A plain document larger than any pipe, so that a print into a paused
// FIFO waits once the pipe is full.
inline constexpr int LongPageLines = 60;
inline constexpr int LongLineCount = 3000;
inline const std::string LongLine(80, 'x');

bool isPrefix(const std::string& part, const std::string& whole);

// The file size limit (ulimit -f) of this process lowered to `bytes` while
// the object lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    unsigned long long before_ = 0;
};

// The bytes the printer gets for `count` lines of `line` (plain ASCII) with
// `pageLines` lines a page, every page answered yes: each line ends in
// CR LF, each full page in a form feed.
std::string plainPrint(const std::string& line, int count, int pageLines);

// The line being sent when the printer had taken the first `sent` bytes of
// that print, as the progress window words it.
std::string progressAt(std::size_t sent, std::size_t lineLength, int pageLines);

}  // namespace morvanta::test
