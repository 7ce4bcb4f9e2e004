#pragma once

namespace morvanta {

// The result code that a POSIX error number shows as.
int posixResultCode(int error);

}  // namespace morvanta
