#pragma once

#include "errors/Error.h"

#include <string>

namespace morvanta {

// Result codes with a message of their own. The numbers are the Windows
// ones; other systems translate their error numbers to them.
namespace io_code {
inline constexpr int FileNotFound = 2;
inline constexpr int InvalidFilename = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
// The device took no bytes and named no error.
inline constexpr int WriteFault = 29;
inline constexpr int ReadBeyondEnd = 100;
inline constexpr int DiskFull = 101;
inline constexpr int FileNotOpen = 103;
inline constexpr int UnknownDeviceKind = 105;
inline constexpr int InvalidNumericInput = 106;
// A POSIX error number without a Windows equivalent shows as this plus errno.
inline constexpr int PosixErrorBase = 1000;
}  // namespace io_code

std::string ioErrorMessage(int code);

// A failed operation on the printer port, with its result code. The
// detail names the device and the likely cause and remedy; it is empty
// where the message is all the system can say.
class IoError : public Error {
public:
    explicit IoError(int code, std::u16string detail = {});
    int code() const noexcept { return code_; }

private:
    int code_;
};

}  // namespace morvanta
