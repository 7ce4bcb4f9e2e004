#include "printer/routes/PrinterRoute.h"

#include "printer/IoError.h"
#include "printer/PosixResultCode.h"
#include "printer/routes/RouteDetail.h"

#include <cerrno>
#include <cups/cups.h>
#include <memory>

namespace morvanta {
namespace {

// Windows' number for a device that is not ready, for a queue that is
// stopped or takes no jobs.
constexpr int NotReady = 21;

constexpr int ConnectTimeoutMs = 10000;
constexpr char JobTitle[] = "Morvanta_PL (A)";

struct FreeDest {
    void operator()(cups_dest_t* dest) const noexcept { cupsFreeDests(1, dest); }
};
using DestPtr = std::unique_ptr<cups_dest_t, FreeDest>;

struct CloseHttp {
    void operator()(http_t* http) const noexcept { httpClose(http); }
};
using HttpPtr = std::unique_ptr<http_t, CloseHttp>;

int codeOf(ipp_status_t status) {
    switch (status) {
    case IPP_STATUS_ERROR_NOT_FOUND: return io_code::FileNotFound;
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED: return io_code::AccessDenied;
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
    case IPP_STATUS_ERROR_BUSY: return NotReady;
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE: return posixResultCode(ECONNREFUSED);
    default: return posixResultCode(EIO);
    }
}

// The scheduler's last answer, as the error box shows it.
[[noreturn]] void throwLastError(const std::string& route) {
    throw IoError(codeOf(cupsLastError()), routeDetail(route, ": " + std::string(cupsLastErrorString()) + "."));
}

// Gives up a write the scheduler has taken nothing of in its time.
int giveUp(http_t*, void*) { return 0; }

class CupsRoute : public Route {
public:
    CupsRoute(HttpPtr http, std::string printer, std::string route)
        : http_(std::move(http)), printer_(std::move(printer)), route_(std::move(route)) {}

    ~CupsRoute() override {
        // What a failed command sent stays sent, as on any printer.
        if (job_ != 0) {
            cupsFinishDocument(http_.get(), printer_.c_str());
        }
    }

    // Refuses a printer the job would wait for: stopped, or taking no jobs.
    void requireReady() {
        DestPtr dest(cupsGetNamedDest(http_.get(), printer_.c_str(), nullptr));
        if (!dest) {
            if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
                throwLastError(route_);
            }
            throw IoError(io_code::FileNotFound,
                          routeDetail(route_, ": unknown printer: no printer has this name; " +
                                                  printerListText() + "."));
        }
        const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
        if (state && std::string(state) == std::to_string(IPP_PSTATE_STOPPED)) {
            throw IoError(NotReady, routeDetail(route_, ": the printer is stopped or paused; start it (cupsenable " +
                                                        printer_ + ") or resume it in the system's printer settings."));
        }
        const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
        if (accepting && std::string(accepting) == "false") {
            throw IoError(NotReady, routeDetail(route_, ": the printer takes no jobs; let it take them (cupsaccept " +
                                                        printer_ + ") in the system's printer settings."));
        }
    }

    std::size_t write(std::string_view bytes, std::chrono::milliseconds patience) override {
        if (job_ == 0) {
            startJob();
        }
        httpSetTimeout(http_.get(), std::chrono::duration<double>(patience).count(), giveUp, nullptr);
        if (cupsWriteRequestData(http_.get(), bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE) {
            if (httpError(http_.get()) == ETIMEDOUT) {
                throw IoError(io_code::WriteFault,
                              routeDetail(route_, ": timed out: the printing system took no byte for " +
                                                      std::to_string(patience.count() / 1000) + " seconds."));
            }
            throwLastError(route_);
        }
        return bytes.size();
    }

    // CUPS prints a job only once it is whole, so each page is one.
    void endPage() override {
        if (job_ == 0) {
            return;
        }
        ipp_status_t status = cupsFinishDocument(http_.get(), printer_.c_str());
        job_ = 0;
        if (status > IPP_STATUS_OK_EVENTS_COMPLETE) {
            throwLastError(route_);
        }
    }

    void close() override {
        endPage();
        http_.reset();
    }

    const std::string& name() const override { return route_; }

private:
    void startJob() {
        requireReady();
        int job = cupsCreateJob(http_.get(), printer_.c_str(), JobTitle, 0, nullptr);
        if (job == 0) {
            throwLastError(route_);
        }
        job_ = job;
        if (cupsStartDocument(http_.get(), printer_.c_str(), job_, JobTitle, CUPS_FORMAT_RAW, 1) !=
            HTTP_STATUS_CONTINUE) {
            throwLastError(route_);
        }
    }

    HttpPtr http_;
    std::string printer_;
    std::string route_;
    int job_ = 0;
};

// Where libcups looks for the scheduler: a local socket, or a host and port.
std::string schedulerAddress() {
    std::string server = cupsServer();
    return server.starts_with('/') ? server : server + ":" + std::to_string(ippPort());
}

}  // namespace

std::vector<std::string> systemPrinterNames() {
    cups_dest_t* dests = nullptr;
    int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.emplace_back(dests[i].name);
    }
    cupsFreeDests(count, dests);
    return names;
}

RoutePtr openPrinterRoute(const std::string& printer, const std::string& route) {
    HttpPtr http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, ConnectTimeoutMs,
                              nullptr));
    if (!http) {
        throw IoError(posixResultCode(ECONNREFUSED),
                      routeDetail(route, ": the printing system (CUPS) does not answer at " + schedulerAddress() +
                                             "; start it (sudo systemctl start cups)."));
    }
    auto cups = std::make_unique<CupsRoute>(std::move(http), printer, route);
    cups->requireReady();
    return cups;
}

}  // namespace morvanta
