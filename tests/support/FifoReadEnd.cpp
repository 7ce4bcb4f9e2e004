/*
 * Opens an existing FIFO by its Windows name, throwing if that fails, and gathers bytes from it
 * with repeated blocking reads.
 */
#include "support/FifoReadEnd.h"

#include <stdexcept>

namespace morvanta::test {

FifoReadEnd::FifoReadEnd(const std::string& name)
    : handle_(CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {
    if (handle_ == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("cannot open " + name + " for reading");
    }
}

FifoReadEnd::~FifoReadEnd() { CloseHandle(handle_); }

std::string FifoReadEnd::read(std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t got = 0;
    DWORD chunk = 0;
    // One ReadFile may bring fewer bytes than asked, so chunks add up until a failure or an empty
    // read.
    while (got < count && ReadFile(handle_, bytes.data() + got, static_cast<DWORD>(count - got), &chunk, nullptr) &&
           chunk > 0) {
        got += chunk;
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace morvanta::test
