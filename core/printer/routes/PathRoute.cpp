#include "printer/routes/PathRoute.h"

#include "printer/PortDevice.h"
#include "printer/routes/AwaitInTurns.h"

namespace morvanta {
namespace {

class PathRoute : public Route {
public:
    PathRoute(PortDevice device, std::string path) : device_(std::move(device)), path_(std::move(path)) {}

    std::size_t write(std::string_view bytes, std::chrono::milliseconds patience) override {
        return device_.write(bytes.data(), bytes.size(), patience);
    }
    void close() override { device_.close(); }
    PortDevice* device() noexcept override { return &device_; }
    const std::string& name() const override { return path_; }

private:
    PortDevice device_;
    std::string path_;
};

}  // namespace

RoutePtr openPathRoute(const std::string& path, PortWatch* watch) {
    // A path may lead over the network (a shared printer, \\server\matrix,
    // or a network file system) and opening it wait there as long as the
    // system makes it: it is opened apart from the command, which a cancel
    // ends meanwhile.
    PortDevice device = awaitInTurns([path] { return PortDevice::open(path); }, watch);
    return std::make_unique<PathRoute>(std::move(device), path);
}

}  // namespace morvanta
