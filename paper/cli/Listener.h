#pragma once

#include "paper/cli/CommandLine.h"

namespace morvanta::paper {

// The virtual printer at work on a FIFO: reads it across any number of
// writers, writes each page as it is finished and the page in hand each time
// a writer closes, and stops on SIGINT or SIGTERM. Returns the exit status;
// a FIFO it cannot make or open throws std::runtime_error.
int listen(const CommandLine& line);

}  // namespace morvanta::paper
