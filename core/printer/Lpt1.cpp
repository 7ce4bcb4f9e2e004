/*
 * Chooses the device name without opening or checking it.
 */
#include "printer/Lpt1.h"

namespace morvanta {

std::string lpt1Device(const Settings& settings) {
#ifdef _WIN32
    constexpr char FirstParallelPort[] = "lpt1";
#else
    constexpr char FirstParallelPort[] = "/dev/lp0";
#endif
    // A name that is set but empty is returned too.
    return settings.lpt1.value_or(FirstParallelPort);
}

}  // namespace morvanta
