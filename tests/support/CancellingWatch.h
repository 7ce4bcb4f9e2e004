#pragma once

#include "printer/PortWatch.h"
#include "printer/PrinterPort.h"

#include <gtest/gtest.h>

#include <chrono>

namespace morvanta::test {

// A user who cancels the command at the watch's `turns`-th look, after the
// route has waited that many turns; what ends the command is a Cancelled.
class CancellingWatch : public PortWatch {
public:
    struct Cancelled {};

    explicit CancellingWatch(int turns) : turnsLeft_(turns) {}

    void check() override {
        if (turnsLeft_-- <= 0) {
            throw Cancelled{};
        }
    }
    void waited() override {}
    void stalled() override { throw Cancelled{}; }
    void printing(int, int) override {}

private:
    int turnsLeft_;
};

// How long opening `port` waited until the user cancelled it at the
// `turns`-th look; a test failure when something else ended it.
inline std::chrono::steady_clock::duration openUntilCancelled(PrinterPort& port, int turns) {
    CancellingWatch watch(turns);
    port.setWatch(&watch);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(port.open(), CancellingWatch::Cancelled);
    port.setWatch(nullptr);
    return std::chrono::steady_clock::now() - start;
}

}  // namespace morvanta::test
