#include "printer/routes/PrinterRoute.h"

#include "printer/IoError.h"
#include "printer/routes/AwaitInTurns.h"
#include "printer/routes/RouteDetail.h"
#include "text/Cp1250.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>
#include <windows.h>
#include <winspool.h>

namespace morvanta {
namespace {

// Windows' number for a device that is not ready, for a printer that is
// paused or set to work offline.
constexpr int NotReady = 21;

std::wstring wide(const std::string& cp1250Text) {
    std::u16string text = cp1250::decode(cp1250Text);
    return std::wstring(text.begin(), text.end());
}

std::string narrow(const wchar_t* text) {
    std::wstring_view view(text);
    return cp1250::encode(std::u16string(view.begin(), view.end()));
}

[[noreturn]] void throwLastError(const std::string& route, std::string_view cause) {
    throw IoError(static_cast<int>(GetLastError()), routeDetail(route, cause));
}

struct ClosePrinterHandle {
    void operator()(HANDLE printer) const noexcept { ClosePrinter(printer); }
};
// An open printer that a cancelled command's opening drops unused.
using PrinterHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, ClosePrinterHandle>;

PrinterHandle openPrinter(std::wstring name, const std::string& route) {
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ACCESS_USE};
    HANDLE handle = nullptr;
    if (!OpenPrinterW(name.data(), &handle, &access)) {
        DWORD error = GetLastError();
        if (error != ERROR_INVALID_PRINTER_NAME) {
            throw IoError(static_cast<int>(error), routeDetail(route, ": the spooler could not open the printer."));
        }
        throw IoError(static_cast<int>(error),
                      routeDetail(route, ": unknown printer: no printer has this name; " + printerListText() + "."));
    }
    return PrinterHandle(handle);
}

class SpoolerRoute : public Route {
public:
    SpoolerRoute(HANDLE printer, std::string route) : printer_(printer), route_(std::move(route)) {}
    ~SpoolerRoute() override {
        // What a failed command sent stays sent, as on any printer.
        if (inJob_) {
            EndDocPrinter(printer_);
        }
        if (printer_) {
            ClosePrinter(printer_);
        }
    }

    // Refuses a printer the job would wait for: paused, or working offline.
    void requireReady() {
        DWORD needed = 0;
        GetPrinterW(printer_, 2, nullptr, 0, &needed);
        std::vector<BYTE> buffer(needed);
        if (needed == 0 || !GetPrinterW(printer_, 2, buffer.data(), needed, &needed)) {
            throwLastError(route_, ": the spooler does not say how the printer is.");
        }
        const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
        if ((info->Status & PRINTER_STATUS_PAUSED) != 0) {
            throw IoError(NotReady, routeDetail(route_, ": the printer is stopped or paused; resume it in the "
                                                        "printer's queue (Settings, Printers)."));
        }
        if ((info->Attributes & PRINTER_ATTRIBUTE_WORK_OFFLINE) != 0) {
            throw IoError(NotReady, routeDetail(route_, ": the printer is set to work offline; clear \"Use Printer "
                                                        "Offline\" in its queue."));
        }
    }

    std::size_t write(std::string_view bytes, std::chrono::milliseconds) override {
        if (!inJob_) {
            startJob();
        }
        auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), std::numeric_limits<DWORD>::max()));
        DWORD written = 0;
        if (!WritePrinter(printer_, const_cast<char*>(bytes.data()), chunk, &written)) {
            throwLastError(route_, ": the spooler refused the bytes.");
        }
        if (written != chunk) {
            throw IoError(io_code::WriteFault, routeDetail(route_, ": the spooler took fewer bytes than it was given."));
        }
        return written;
    }

    // The spooler may hold a job until it is whole, so each page is one.
    void endPage() override {
        if (std::exchange(inJob_, false) && !EndDocPrinter(printer_)) {
            throwLastError(route_, ": the spooler could not finish the page's job.");
        }
    }

    void close() override {
        endPage();
        if (!ClosePrinter(std::exchange(printer_, nullptr))) {
            throwLastError(route_, ": the spooler could not close the printer.");
        }
    }

    const std::string& name() const override { return route_; }

private:
    void startJob() {
        requireReady();
        wchar_t title[] = L"Morvanta_PL (A)";
        wchar_t raw[] = L"RAW";
        DOC_INFO_1W job{title, nullptr, raw};
        if (StartDocPrinterW(printer_, 1, reinterpret_cast<BYTE*>(&job)) == 0) {
            throwLastError(route_, ": the spooler refused the job.");
        }
        inJob_ = true;
    }

    HANDLE printer_;
    std::string route_;
    bool inJob_ = false;
};

}  // namespace

std::vector<std::string> systemPrinterNames() {
    DWORD needed = 0;
    DWORD count = 0;
    const DWORD where = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    EnumPrintersW(where, nullptr, 4, nullptr, 0, &needed, &count);
    std::vector<BYTE> buffer(needed);
    std::vector<std::string> names;
    if (needed > 0 && EnumPrintersW(where, nullptr, 4, buffer.data(), needed, &needed, &count)) {
        const auto* printers = reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data());
        for (DWORD i = 0; i < count; ++i) {
            // A name the settings' code page cannot hold could never be
            // opened again from "lpt1=".
            std::string name = narrow(printers[i].pPrinterName);
            if (wide(name) == printers[i].pPrinterName) {
                names.push_back(std::move(name));
            }
        }
    }
    return names;
}

RoutePtr openPrinterRoute(const std::string& printer, const std::string& route, PortWatch* watch,
                          std::chrono::milliseconds) {
    // The local spooler answers at once; a connection to a shared printer
    // (\\server\queue) waits on the network as long as Windows makes it,
    // so it is made apart from the command, which a cancel ends meanwhile.
    PrinterHandle handle = awaitInTurns([name = wide(printer), route] { return openPrinter(name, route); }, watch);
    auto spooler = std::make_unique<SpoolerRoute>(handle.release(), route);
    spooler->requireReady();
    return spooler;
}

}  // namespace morvanta
