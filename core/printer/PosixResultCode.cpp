#include "printer/PosixResultCode.h"

#include "printer/IoError.h"

#include <cerrno>

namespace morvanta {

// Where the meaning is the same, the Windows number; every other error
// number moves past the table so that, say, EIO (5) never reads as
// "File access denied".
int posixResultCode(int error) {
    switch (error) {
    case ENOENT: return io_code::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return io_code::InvalidFilename;
    case EMFILE:
    case ENFILE: return io_code::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return io_code::AccessDenied;
    case ENOSPC: return io_code::DiskFull;
    default: return io_code::PosixErrorBase + error;
    }
}

}  // namespace morvanta
