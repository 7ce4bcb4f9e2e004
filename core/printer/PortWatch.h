#pragma once

#include <atomic>

namespace morvanta {

// Watches a command's writes on the thread that makes them, for a command
// the user may cancel and whose stalled printer the user decides about.
// The calls that end the command do so by throwing.
class PortWatch {
public:
    virtual ~PortWatch() = default;

    // Before every wait on the route. Built in where it is called: a print
    // makes hundreds of thousands of writes, and a call to a virtual
    // function just after the system returned from one costs more than the
    // look itself.
    void check() {
        if (cancelRequested_) {
            cancelled();
        }
    }
    // A turn of waiting passed with no byte taken.
    virtual void waited() = 0;
    // The route took no byte for the stall limit; returning waits again.
    virtual void stalled() = 0;
    // The line being sent, counted from 1 on each page.
    virtual void printing(int page, int line) = 0;

protected:
    // From any thread: the command ends at its next check.
    void requestCancel() noexcept { cancelRequested_ = true; }
    bool cancelRequested() const noexcept { return cancelRequested_; }
    // Ends the cancelled command.
    [[noreturn]] virtual void cancelled() = 0;

private:
    std::atomic<bool> cancelRequested_ = false;
};

}  // namespace morvanta
