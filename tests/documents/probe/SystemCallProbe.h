#pragma once

#include <string>

namespace morvanta::test::probe {

// How the calls that change files are watched while `watched` is true: each
// is counted, and with a trace file each writes a line to it ("pwrite
// PATH", "fchmod PATH 2775", "rename FROM TO"). At call number `stopAt`
// the process kills itself with SIGKILL: before the call, or with
// `within`, after half of a write's bytes or after any other call.
struct Settings {
    int stopAt = 0;
    bool within = false;
    int traceFd = -1;
};

void watch(const Settings& settings);
void stopWatching();

}  // namespace morvanta::test::probe
