/*
 * Turns a result code into an Error whose message comes from the code alone; the detail is the
 * caller's.
 */
#include "printer/IoError.h"

#include "text/Cp1250.h"

#include <utility>

namespace morvanta {

std::string ioErrorMessage(int code) {
    switch (code) {
    case io_code::FileNotFound: return "File not found";
    case io_code::InvalidFilename: return "Invalid filename";
    case io_code::TooManyOpenFiles: return "Too many open files";
    case io_code::AccessDenied: return "File access denied";
    case io_code::ReadBeyondEnd: return "Read beyond end of file";
    case io_code::DiskFull: return "Disk full";
    case io_code::InvalidNumericInput: return "Invalid numeric input";
    // WriteFault, FileNotOpen and UnknownDeviceKind have no case above and end here too: 29 gives
    // "I/O error 29".
    default: return "I/O error " + std::to_string(code);
    }
}

IoError::IoError(int code, std::u16string detail)
    : Error(cp1250::decode(ioErrorMessage(code)), std::move(detail)), code_(code) {}

}  // namespace morvanta
