/*
 * A route that appends what it is given to the caller's string, held by reference, so the string
 * must outlive the route.
 */
#include "printer/routes/KeptRoute.h"

namespace morvanta {
namespace {

class KeptRoute : public Route {
public:
    explicit KeptRoute(std::string& bytes) : bytes_(bytes) {}

    std::size_t write(std::string_view bytes, std::chrono::milliseconds) override {
        bytes_.append(bytes);
        // Takes everything at once, so the port never counts a stall.
        return bytes.size();
    }
    void close() override {}
    const std::string& name() const override { return name_; }

private:
    std::string& bytes_;
    std::string name_;
};

}  // namespace

RoutePtr openKeptRoute(std::string& bytes) { return std::make_unique<KeptRoute>(bytes); }

}  // namespace morvanta
