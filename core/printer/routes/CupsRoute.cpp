#include "printer/routes/PrinterRoute.h"

#include "printer/IoError.h"
#include "printer/PosixResultCode.h"
#include "printer/routes/AwaitInTurns.h"
#include "printer/routes/CupsWaits.h"
#include "printer/routes/RouteDetail.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cups/cups.h>
#include <exception>
#include <memory>
#include <utility>

namespace morvanta {
namespace {

// Windows' number for a device that is not ready, for a queue that is
// stopped or takes no jobs.
constexpr int NotReady = 21;

using Clock = std::chrono::steady_clock;

constexpr int ConnectTimeoutMs = 10000;
// How long the scheduler may take to answer a request.
constexpr std::chrono::seconds AnswerLimit{30};
// A job left open by a failed or cancelled command is finished within this,
// so that a scheduler that hangs cannot hold a command the user ended.
constexpr std::chrono::seconds FinishLimit{2};
// The chooser lists the printers on the UI thread: a scheduler that does
// not answer at once is taken as one that has no printers.
constexpr int ListConnectTimeoutMs = 2000;
constexpr std::chrono::seconds ListAnswerLimit{2};
constexpr char JobTitle[] = "Morvanta_PL (A)";

struct DeleteIpp {
    void operator()(ipp_t* ipp) const noexcept { ippDelete(ipp); }
};
using IppPtr = std::unique_ptr<ipp_t, DeleteIpp>;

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

// Asks for the state of the queue `printer` and whether it takes jobs.
ipp_t* printerAttributesRequest(const std::string& printer) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     printer.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-state", "printer-is-accepting-jobs"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    return request;
}

// The scheduler's last answer, as the error box shows it.
[[noreturn]] void throwLastError(const std::string& route) {
    throw IoError(codeOf(cupsLastError()), routeDetail(route, ": " + std::string(cupsLastErrorString()) + "."));
}

class CupsRoute : public Route {
public:
    CupsRoute(HttpPtr http, std::string printer, std::string route, PortWatch* watch,
              std::chrono::milliseconds stallLimit)
        : http_(std::move(http)),
          printer_(std::move(printer)),
          route_(std::move(route)),
          watch_(watch),
          stallLimit_(stallLimit) {}

    ~CupsRoute() override {
        // What a failed or cancelled command sent stays sent, as on any
        // printer: the job is finished, whatever the watch says now.
        if (job_ != 0) {
            waits_.startBounded(http_.get(), FinishLimit);
            cupsFinishDocument(http_.get(), printer_.c_str());
        }
    }

    // Refuses a printer the job would wait for: stopped, or taking no jobs.
    // Asked on this connection alone, so that its waits are the route's.
    void requireReady() {
        awaitScheduler(AnswerLimit);
        IppPtr printer(cupsDoRequest(http_.get(), printerAttributesRequest(printer_), "/"));
        waits_.throwCancel();
        if (waits_.gaveUp() || !printer || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
            if (cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
                throwLastError(route_);
            }
            throw IoError(io_code::FileNotFound,
                          routeDetail(route_, ": unknown printer: no printer has this name; " +
                                                  printerListText() + "."));
        }
        if (ippGetInteger(ippFindAttribute(printer.get(), "printer-state", IPP_TAG_ENUM), 0) == IPP_PSTATE_STOPPED) {
            throw IoError(NotReady, routeDetail(route_, ": the printer is stopped or paused; start it (cupsenable " +
                                                        printer_ + ") or resume it in the system's printer settings."));
        }
        ipp_attribute_t* accepting = ippFindAttribute(printer.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
        if (accepting && !ippGetBoolean(accepting, 0)) {
            throw IoError(NotReady, routeDetail(route_, ": the printer takes no jobs; let it take them (cupsaccept " +
                                                        printer_ + ") in the system's printer settings."));
        }
    }

    std::size_t write(std::string_view bytes, std::chrono::milliseconds patience) override {
        if (job_ == 0) {
            startJob();
        }
        // libcups takes the bytes whole or fails, so the write cannot come
        // back with nothing taken: it waits inside libcups and asks the watch
        // itself when the scheduler stalls. The scheduler spools the bytes
        // whatever the printer does, so a stall is the scheduler's own.
        awaitScheduler(patience);
        const bool written = cupsWriteRequestData(http_.get(), bytes.data(), bytes.size()) == HTTP_STATUS_CONTINUE;
        if (waits_.gaveUp()) {
            // libcups may have dropped bytes of the page or cut it off in the
            // middle of a chunk: finished, the job would print with a hole.
            job_ = 0;
            waits_.throwCancel();
            const auto seconds = std::chrono::ceil<std::chrono::seconds>(patience).count();
            throw IoError(io_code::WriteFault, routeDetail(route_, ": timed out: the printing system took no byte for " +
                                                                       std::to_string(seconds) + " seconds."));
        }
        requireDone(written);
        return bytes.size();
    }

    // CUPS prints a job only once it is whole, so each page is one.
    void endPage() override {
        if (job_ == 0) {
            return;
        }
        awaitScheduler(AnswerLimit);
        const ipp_status_t status = cupsFinishDocument(http_.get(), printer_.c_str());
        job_ = 0;
        requireDone(status <= IPP_STATUS_OK_EVENTS_COMPLETE);
    }

    void close() override {
        endPage();
        http_.reset();
    }

    const std::string& name() const override { return route_; }

private:
    // Before every wait of the command on the scheduler. Watched, a
    // scheduler that takes nothing and answers nothing is asked about at
    // the port's stall limit, a request as a write: either way the page does
    // not go. Unwatched, the wait fails after `limit`.
    void awaitScheduler(Clock::duration limit) {
        waits_.startWatched(http_.get(), watch_ ? Clock::duration(stallLimit_) : limit, watch_);
    }

    // After a call on the scheduler that `succeeded` by libcups' word.
    void requireDone(bool succeeded) {
        waits_.throwCancel();
        if (waits_.gaveUp() || !succeeded) {
            throwLastError(route_);
        }
    }

    void startJob() {
        requireReady();
        awaitScheduler(AnswerLimit);
        const int job = cupsCreateJob(http_.get(), printer_.c_str(), JobTitle, 0, nullptr);
        requireDone(job != 0);
        job_ = job;
        requireDone(cupsStartDocument(http_.get(), printer_.c_str(), job_, JobTitle, CUPS_FORMAT_RAW, 1) ==
                    HTTP_STATUS_CONTINUE);
    }

    HttpPtr http_;
    std::string printer_;
    std::string route_;
    PortWatch* watch_;
    std::chrono::milliseconds stallLimit_;
    CupsWaits waits_;
    int job_ = 0;
};

// Where libcups looks for the scheduler: a local socket, or a host and port.
std::string schedulerAddress() {
    std::string server = cupsServer();
    return server.starts_with('/') ? server : server + ":" + std::to_string(ippPort());
}

// Connects to the scheduler with a look at `watch` every turn. libcups'
// connect (and its lookup of the scheduler's host) waits on the calling
// thread, and only a flag it reads now and then cuts it short, so it runs on
// a thread of its own; the scheduler's address is libcups' setting on this
// thread, read here.
HttpPtr connectInTurns(PortWatch* watch) {
    auto cancel = std::make_shared<int>(0);
    auto connect = [server = std::string(cupsServer()), port = ippPort(), encryption = cupsEncryption(), cancel] {
        return HttpPtr(httpConnect2(server.c_str(), port, nullptr, AF_UNSPEC, encryption, 1, ConnectTimeoutMs,
                                    cancel.get()));
    };
    return awaitInTurns(std::move(connect), watch, [&cancel] { std::atomic_ref<int>(*cancel).store(1); });
}

}  // namespace

std::vector<std::string> systemPrinterNames() {
    HttpPtr http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, ListConnectTimeoutMs,
                              nullptr));
    if (!http) {
        return {};
    }
    CupsWaits waits;
    waits.startBounded(http.get(), ListAnswerLimit);
    cups_dest_t* dests = nullptr;
    int count = cupsGetDests2(http.get(), &dests);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.emplace_back(dests[i].name);
    }
    cupsFreeDests(count, dests);
    return names;
}

RoutePtr openPrinterRoute(const std::string& printer, const std::string& route, PortWatch* watch,
                          std::chrono::milliseconds stallLimit) {
    HttpPtr http = connectInTurns(watch);
    if (!http) {
        throw IoError(posixResultCode(ECONNREFUSED),
                      routeDetail(route, ": the printing system (CUPS) does not answer at " + schedulerAddress() +
                                             "; start it (sudo systemctl start cups)."));
    }
    auto cups = std::make_unique<CupsRoute>(std::move(http), printer, route, watch, stallLimit);
    cups->requireReady();
    return cups;
}

}  // namespace morvanta
