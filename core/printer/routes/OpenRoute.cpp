/*
 * Picks the route by the prefix of the settings value, passing `watch` to whichever it opens. Only
 * the printer route gets `stallLimit`, and a path goes on whole.
 */
#include "printer/routes/PathRoute.h"
#include "printer/routes/PrinterRoute.h"
#include "printer/routes/RouteName.h"
#include "printer/routes/SocketRoute.h"

namespace morvanta {

RoutePtr openRoute(const std::string& lpt1, PortWatch* watch, std::chrono::milliseconds stallLimit) {
    RouteName route = parseRouteName(lpt1);
    switch (route.kind) {
    case RouteKind::printer: return openPrinterRoute(route.target, lpt1, watch, stallLimit);
    case RouteKind::socket: return openSocketRoute(route.target, lpt1, watch);
    case RouteKind::path: break;
    }
    return openPathRoute(lpt1, watch);
}

}  // namespace morvanta
