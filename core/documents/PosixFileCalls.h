#pragma once

#include "system/Descriptor.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace morvanta::posix {

// Every name is opened without waiting: a FIFO without a reader or writer
// would otherwise hold the program in open() for ever.
Descriptor openName(const std::filesystem::path& name, int flags, mode_t mode = 0);

// The whole of `bytes` at `offset`, through short writes and interruptions.
bool writeAllAt(int fd, std::string_view bytes, off_t offset);

// `size` bytes from the start of the file into `bytes`.
bool readAllAt(int fd, std::size_t size, std::string& bytes);

// Makes the folder's entries, a new name or a removed one, last on the disk.
void syncFolder(const std::filesystem::path& folder);

}  // namespace morvanta::posix
