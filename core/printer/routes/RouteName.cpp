#include "printer/routes/RouteName.h"

namespace morvanta {
namespace {

bool isPort(std::string_view digits) {
    // Five digits at most keep the sum below at 99999 or less, so it cannot overflow. A leading
    // zero refuses "0" and "09100" alike.
    if (digits.empty() || digits.size() > 5 || digits.front() == '0') {
        return false;
    }
    long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return value <= 65535;
}

}  // namespace

RouteName parseRouteName(std::string_view lpt1) {
    if (lpt1.starts_with(PrinterPrefix)) {
        return {RouteKind::printer, std::string(lpt1.substr(PrinterPrefix.size()))};
    }
    if (lpt1.starts_with(SocketPrefix)) {
        return {RouteKind::socket, std::string(lpt1.substr(SocketPrefix.size()))};
    }
    return {RouteKind::path, std::string(lpt1)};
}

std::optional<SocketAddress> parseSocketAddress(std::string_view target) {
    std::string_view host;
    std::string_view rest;
    if (target.starts_with('[')) {
        std::size_t close = target.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        host = target.substr(1, close - 1);
        rest = target.substr(close + 1);
    } else {
        std::size_t colon = target.find(':');
        // Without a colon this takes the whole target. An IPv6 address without brackets is cut at
        // its first colon and refused: "fe80::1" leaves "::1", and ":1" is no port.
        host = target.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : target.substr(colon);
    }
    if (host.empty() || host.find_first_of("[]/ ") != std::string_view::npos) {
        return std::nullopt;
    }
    if (rest.empty()) {
        return SocketAddress{std::string(host), DefaultRawPort};
    }
    if (!rest.starts_with(':') || !isPort(rest.substr(1))) {
        return std::nullopt;
    }
    return SocketAddress{std::string(host), std::string(rest.substr(1))};
}

}  // namespace morvanta
