#pragma once

#include <sys/stat.h>

namespace morvanta::posix {

// Gives the new file `to` the owner and group of the old file `from`, before
// anything is written into it. False where the user may not give them.
bool takeOwner(int to, const struct stat& from);

// Gives the new file, written and flushed, what else the old one had: its
// access list, the user's extended attributes ("user.*") and its mode, set
// last, since a write by a user who may not set them clears the set-ID bits.
// False where any of it cannot be given, so the old file is to be kept.
bool takeAttributes(int to, int from, const struct stat& fromInfo);

}  // namespace morvanta::posix
