/*
 * Gathers the places a user can print to and turns a chosen file into a settings value. Devices
 * are found by listing a folder and keeping names made of "lp" and digits. printerChoices puts
 * them after the system's printers and compares each route with the current one, which is added as
 * an entry of its own when nothing matches.
 */
#include "printer/PrinterChoices.h"

#include "errors/Error.h"
#include "printer/routes/RouteName.h"
#include "text/Cp1250.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <utility>

namespace morvanta {
namespace {

// N of a name "lpN", or -1 for any other name.
long deviceNumber(const std::string& name) {
    // "lp" is too short and "lpx" fails the digit test, so stol has a digit to read. The bytes are
    // taken as unsigned char because isdigit is undefined for other negative values.
    if (name.size() < 3 || name.size() > 12 || !name.starts_with("lp") ||
        !std::all_of(name.begin() + 2, name.end(), [](unsigned char c) { return std::isdigit(c); })) {
        return -1;
    }
    return std::stol(name.substr(2));
}

void addDevices(const std::filesystem::path& folder, std::vector<std::string>& devices) {
    std::vector<std::pair<long, std::string>> found;
    std::error_code error;
    // With the error code passed, a folder that cannot be opened gives an empty loop instead of a
    // throw, so a system without /dev/usb still lists its other devices.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        if (long number = deviceNumber(name); number >= 0) {
            found.emplace_back(number, (folder / name).string());
        }
    }
    // Pairs sort by number first, which puts lp2 before lp10; sorted as text they would be the
    // other way round.
    std::sort(found.begin(), found.end());
    for (auto& device : found) {
        devices.push_back(std::move(device.second));
    }
}

// Windows names its devices in either case: "lpt1" is LPT1.
bool sameRoute(std::string_view a, std::string_view b) {
#ifdef _WIN32
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
#else
    return a == b;
#endif
}

}  // namespace

std::vector<std::string> printerDevicesIn(const std::filesystem::path& devices) {
    std::vector<std::string> found;
    addDevices(devices, found);
    addDevices(devices / "usb", found);
    return found;
}

std::vector<std::string> presentPrinterDevices() {
#ifdef _WIN32
    return {"LPT1", "LPT2", "LPT3"};
#else
    return printerDevicesIn("/dev");
#endif
}

std::vector<PrinterChoice> printerChoices(const std::vector<std::string>& printers,
                                          const std::vector<std::string>& devices, std::string_view current) {
    std::vector<PrinterChoice> choices;
    for (const std::string& printer : printers) {
        choices.push_back({printer, std::string(PrinterPrefix) + printer});
    }
    for (const std::string& device : devices) {
        choices.push_back({device, device});
    }
    bool marked = false;
    for (PrinterChoice& choice : choices) {
        // Once one entry is marked the rest stay unmarked, even if a route is listed twice.
        choice.current = !marked && sameRoute(choice.route, current);
        marked = marked || choice.current;
    }
    if (!marked) {
        choices.push_back({std::string(current), std::string(current), true});
    }
    return choices;
}

std::string routeForFile(const std::filesystem::path& file) {
#ifdef _WIN32
    std::string route = cp1250::encode(file.u16string());
    // A character the code page lacks does not survive the way there and back, so a difference
    // shows that the stored name would lead elsewhere.
    if (cp1250::decode(route) != file.u16string()) {
        throw Error(u"This file cannot be written in morvanta.ini",
                    u"Its name holds a character the settings' code page lacks; choose a name without one.");
    }
    return route;
#else
    // A POSIX file name is plain bytes already and needs no conversion.
    return file.native();
#endif
}

}  // namespace morvanta
