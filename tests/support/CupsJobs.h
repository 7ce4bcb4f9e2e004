#pragma once

#include "support/PageByPage.h"

#include <chrono>
#include <cups/cups.h>
#include <string>
#include <thread>

namespace morvanta::test {

// Waits up to `timeout` until `queue` of with-cupsd's scheduler holds no job
// that is still to print. A job that a test cut short may print a while later, into
// the printer that the next test listens as.
inline bool waitUntilJobsAreOver(const std::string& queue, std::chrono::seconds timeout = std::chrono::seconds(60)) {
    // A test may point libcups elsewhere until it ends.
    const std::string server = cupsServer();
    cupsSetServer(fromCupsd("CUPS_SERVER").c_str());
    bool over = false;
    for (const auto giveUp = std::chrono::steady_clock::now() + timeout;
         !over && std::chrono::steady_clock::now() < giveUp;) {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ACTIVE);
        over = count >= 0;
        for (int i = 0; i < count; ++i) {
            // A job whose document never came whole is held, and never prints.
            over = over && jobs[i].state == IPP_JSTATE_HELD;
        }
        cupsFreeJobs(count > 0 ? count : 0, jobs);
        if (!over) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    cupsSetServer(server.c_str());
    return over;
}

}  // namespace morvanta::test
