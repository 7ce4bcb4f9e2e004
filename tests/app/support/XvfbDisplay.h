#pragma once

#include "app/support/ChildProcess.h"

#include <memory>
#include <string>

namespace morvanta::test {

// A virtual X display of its own, started for the test and named in DISPLAY
// for every program the test starts.
class XvfbDisplay {
public:
    XvfbDisplay();

    const std::string& name() const { return name_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};

}  // namespace morvanta::test
