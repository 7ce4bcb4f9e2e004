#include "printer/Lpt1.h"

namespace morvanta {

std::string lpt1Device(const Settings& settings) {
#ifdef _WIN32
    (void)settings;
    return "lpt1";
#else
    return settings.lpt1.value_or("/dev/lp0");
#endif
}

}  // namespace morvanta
