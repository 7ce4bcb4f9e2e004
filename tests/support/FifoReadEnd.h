#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

namespace morvanta::test {

// The read end of a FIFO that a Windows program writes to (Wine names Unix
// files through drive Z:), opened before the writer so that nothing written
// is lost when the writer closes. It reads only when asked: until then the
// FIFO fills and its writer waits, as on a printer out of paper.
class FifoReadEnd {
public:
    explicit FifoReadEnd(const std::string& name);
    FifoReadEnd(const FifoReadEnd&) = delete;
    FifoReadEnd& operator=(const FifoReadEnd&) = delete;
    ~FifoReadEnd();

    // Up to `count` bytes, fewer only when the writer has gone.
    std::string read(std::size_t count);

private:
    HANDLE handle_;
};

}  // namespace morvanta::test
