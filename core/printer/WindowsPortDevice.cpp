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

// A device that takes nothing, say a printer whose time-out ran out, would
// otherwise be asked forever.
std::size_t tookSome(DWORD written) {
    if (written == 0) {
        throw IoError(io_code::WriteFault);
    }
    return written;
}

// Waits up to `patience` for a pending write, then cancels it: what it
// took by then is what the device took, 0 when nothing. With no event of
// its own, the write signals the device's handle when it completes.
std::size_t finishWithin(HANDLE device, OVERLAPPED& pending, std::chrono::milliseconds patience) {
    const auto wait = static_cast<DWORD>(std::clamp<std::chrono::milliseconds::rep>(patience.count(), 0, INFINITE - 1));
    if (WaitForSingleObject(device, wait) != WAIT_OBJECT_0) {
        CancelIoEx(device, &pending);
    }
    // The write is over once this returns, so `pending` may go.
    DWORD written = 0;
    if (GetOverlappedResult(device, &pending, &written, TRUE)) {
        return tookSome(written);
    }
    if (GetLastError() == ERROR_OPERATION_ABORTED) {
        return written;
    }
    throwLastError();
}

}  // namespace

// Windows sends the bytes to a port as they are; there are no terminal
// settings to put back.
struct PortDevice::TerminalModes {};

void PortDevice::RestoreTerminal::operator()(TerminalModes* modes) const noexcept { delete modes; }

PortDevice PortDevice::open(const std::string& name) {
    // Overlapped, so that no write waits on a stalled printer longer than
    // the caller allows.
    HANDLE handle = CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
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

// A printer that stops taking bytes (out of paper, a paused reader, flow
// control) keeps the write pending; it is given `patience`. A disk file,
// and a device that takes its bytes at once, complete the write at once.
std::size_t PortDevice::write(const char* data, std::size_t size, std::chrono::milliseconds patience) {
    if (size == 0) {
        return 0;
    }
    HANDLE device = asHandle(handle_);
    auto chunk = static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max()));
    OVERLAPPED pending{};
    // At the end of what was written before: an overlapped handle keeps no
    // position in a file of its own, and a device or pipe has none.
    pending.Offset = MAXDWORD;
    pending.OffsetHigh = MAXDWORD;
    DWORD written = 0;
    if (WriteFile(device, data, chunk, &written, &pending)) {
        return tookSome(written);
    }
    if (GetLastError() != ERROR_IO_PENDING) {
        throwLastError();
    }
    return finishWithin(device, pending, patience);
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
