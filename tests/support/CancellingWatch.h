#pragma once

#include "printer/PortWatch.h"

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

}  // namespace morvanta::test
