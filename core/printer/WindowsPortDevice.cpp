#include "printer/IoError.h"
#include "printer/PortDevice.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <windows.h>

namespace morvanta {
namespace {

HANDLE asHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// The system's error number is the result code as it stands.
[[noreturn]] void throwLastError() { throw IoError(static_cast<int>(GetLastError())); }

}  // namespace

// Windows sends the bytes to a port as they are; there are no terminal
// settings to put back.
struct PortDevice::TerminalModes {};

void PortDevice::RestoreTerminal::operator()(TerminalModes* modes) const noexcept { delete modes; }

PortDevice PortDevice::open(const std::string& name) {
    HANDLE handle = CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        throwLastError();
    }
    PortDevice device(reinterpret_cast<std::intptr_t>(handle), name, DeviceKind::unknown);
    // Any kind the system can name will do: what stands in for lpt1 may be
    // a disk file or a pipe rather than a character device. A successful
    // GetFileType need not clear the last error, so it is cleared here.
    SetLastError(NO_ERROR);
    if (GetFileType(handle) == FILE_TYPE_UNKNOWN && GetLastError() != NO_ERROR) {
        device.release();
        throw IoError(io_code::UnknownDeviceKind);
    }
    return device;
}

// The system's own time-outs end a write to a port; a file, a pipe or a
// share takes the bytes as they come.
std::size_t PortDevice::write(const char* data, std::size_t size, std::chrono::milliseconds) {
    if (size == 0) {
        return 0;
    }
    auto chunk = static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max()));
    DWORD written = 0;
    if (!WriteFile(asHandle(handle_), data, chunk, &written, nullptr)) {
        throwLastError();
    }
    // A device that takes nothing, say a printer whose time-out ran out,
    // would otherwise be asked forever.
    if (written == 0) {
        throw IoError(io_code::WriteFault);
    }
    return written;
}

void PortDevice::close() {
    // The handle is given up even when closing fails, so it is never closed
    // twice.
    if (!CloseHandle(asHandle(std::exchange(handle_, invalid)))) {
        throwLastError();
    }
}

void PortDevice::release() noexcept {
    if (isOpen()) {
        CloseHandle(asHandle(std::exchange(handle_, invalid)));
    }
}

}  // namespace morvanta
