/*
 * Carries SIGTERM and SIGHUP from the signal handler to the Qt event loop through a pipe, whose
 * read end a socket notifier watches.
 */
#include "app/TerminationSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace morvanta {
namespace {

// The handler may only write to a pipe; the UI thread reads the other end.
int pipeEnds[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    // The pipe does not block, so a full one cannot hang the handler; a lost byte does no harm, as
    // others already wait to be read.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent), notifier_(nullptr) {
    // The pipe must exist before the handlers are installed. It is kept for the whole process, so
    // a later object uses it again.
    if (pipeEnds[0] < 0 && ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Emptied first, so signals that came close together lead to one terminating().
        while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
        }
        emit terminating();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGHUP, SIG_DFL);
}

}  // namespace morvanta
