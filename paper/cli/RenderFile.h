#pragma once

#include "paper/cli/CommandLine.h"

namespace morvanta::paper {

// Puts a print file, or standard input, on paper. Returns the exit status:
// 0 when it printed as meant, 1 when there were reports. An unreadable file
// throws std::runtime_error.
int renderFile(const CommandLine& line);

}  // namespace morvanta::paper
