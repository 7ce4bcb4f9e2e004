#pragma once

namespace morvanta {

// Watches a command's writes on the thread that makes them, for a command
// the user may cancel and whose stalled printer the user decides about.
// Either call ends the command by throwing.
class PortWatch {
public:
    virtual ~PortWatch() = default;

    // Before every wait on the route.
    virtual void check() = 0;
    // A turn of waiting passed with no byte taken.
    virtual void waited() = 0;
    // The route took no byte for the stall limit; returning waits again.
    virtual void stalled() = 0;
    // The line being sent, counted from 1 on each page.
    virtual void printing(int page, int line) = 0;
};

}  // namespace morvanta
