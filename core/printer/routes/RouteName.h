#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvanta {

enum class RouteKind { path, printer, socket };

// What an "lpt1=" value names, with its prefix taken off.
struct RouteName {
    RouteKind kind;
    std::string target;
};

inline constexpr std::string_view PrinterPrefix = "printer:";
inline constexpr std::string_view SocketPrefix = "socket://";
inline constexpr char DefaultRawPort[] = "9100";

RouteName parseRouteName(std::string_view lpt1);

struct SocketAddress {
    std::string host;
    std::string port;
};

// "HOST", "HOST:PORT", "[IPV6]" or "[IPV6]:PORT", the port 1 to 65535 in
// decimal; nullopt for anything else.
std::optional<SocketAddress> parseSocketAddress(std::string_view target);

}  // namespace morvanta
