#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace morvanta {

// One place the printer chooser offers: what the list shows and the
// "lpt1=" value that leads there, both in the settings' bytes.
struct PrinterChoice {
    std::string shown;
    std::string route;
    bool current = false;

    bool operator==(const PrinterChoice&) const = default;
};

// The parallel and USB printer devices in the device folder `devices`:
// lpN, then usb/lpN, each in the order of N.
std::vector<std::string> printerDevicesIn(const std::filesystem::path& devices);

// The printer devices this system has: those in /dev, or on Windows the
// parallel ports LPT1 to LPT3.
std::vector<std::string> presentPrinterDevices();

// The system's printers, then the devices, with the one `current` leads to
// marked; a current route that is neither (a file, a network printer) is
// offered last, so the list always shows where printing goes now.
std::vector<PrinterChoice> printerChoices(const std::vector<std::string>& printers,
                                          const std::vector<std::string>& devices, std::string_view current);

// The "lpt1=" value of a file chosen to print into.
std::string routeForFile(const std::filesystem::path& file);

}  // namespace morvanta
