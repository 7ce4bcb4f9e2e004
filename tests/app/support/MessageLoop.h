#pragma once

#include <optional>

namespace morvanta::test {

// Runs the message loop as the program does, for at most five seconds: the
// code it ended with, or nothing when it did not end in time. The time
// limit goes with the call, so it never fires into a later test.
std::optional<int> runMessageLoop();

}  // namespace morvanta::test
