#include "paper/cli/Listener.h"

#include "paper/cli/PageOutput.h"
#include "paper/cli/RequireFolder.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace morvanta::paper {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void requestStop(int) { stopRequested = 1; }

[[noreturn]] void fail(const std::string& what, const std::string& path, int error) {
    throw std::runtime_error(what + " " + path + ": " + std::strerror(error));
}

void makeFifo(const std::string& path) {
    struct stat kind;
    if (::stat(path.c_str(), &kind) == 0) {
        if (!S_ISFIFO(kind.st_mode)) {
            throw std::runtime_error(path + " is not a FIFO");
        }
    } else if (errno != ENOENT || ::mkfifo(path.c_str(), 0666) != 0) {
        fail("cannot make the FIFO", path, errno);
    }
}

// A read end that never waits for a writer. Until one has come and gone it
// reports nothing, so it can stand open for the next writer.
int openReadEnd(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        fail("cannot open", path, errno);
    }
    return fd;
}

// SIGINT and SIGTERM are held back except while waiting for bytes, so a
// page being written is always finished first.
class StopSignals {
public:
    StopSignals() {
        sigset_t stops;
        sigemptyset(&stops);
        sigaddset(&stops, SIGINT);
        sigaddset(&stops, SIGTERM);
        sigprocmask(SIG_BLOCK, &stops, &waiting_);
        sigdelset(&waiting_, SIGINT);
        sigdelset(&waiting_, SIGTERM);
        struct sigaction action {};
        action.sa_handler = requestStop;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGTERM, &action, nullptr);
    }

    // Waits for `fd` to have something; false when a stop was asked for.
    bool wait(int fd) const {
        pollfd watched{fd, POLLIN, 0};
        while (!asked()) {
            if (::ppoll(&watched, 1, nullptr, &waiting_) > 0) {
                return true;
            }
            if (errno != EINTR) {
                throw std::runtime_error(std::string("cannot wait for the FIFO: ") + std::strerror(errno));
            }
        }
        return false;
    }

    // Whether a stop came, even while the signals are held back.
    bool asked() const {
        sigset_t pending;
        sigpending(&pending);
        return stopRequested || sigismember(&pending, SIGINT) == 1 || sigismember(&pending, SIGTERM) == 1;
    }

private:
    sigset_t waiting_;
};

class Fifo {
public:
    explicit Fifo(std::string path) : path_(std::move(path)), fd_(openReadEnd(path_)) {}
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;
    ~Fifo() { ::close(fd_); }

    int fd() const { return fd_; }

    // The bytes waiting; empty once the writer has closed or none are left.
    // `closed` tells which.
    std::string_view read(bool& closed) {
        ssize_t got;
        do {
            got = ::read(fd_, buffer_.data(), buffer_.size());
        } while (got < 0 && errno == EINTR);
        closed = got == 0;
        if (got < 0 && errno != EAGAIN) {
            fail("cannot read", path_, errno);
        }
        if (closed) {
            reopen();
        }
        return {buffer_.data(), got > 0 ? static_cast<std::size_t>(got) : 0};
    }

private:
    // The new read end opens before the old one closes, so the FIFO always
    // has a reader and the next print command never finds it without one.
    void reopen() {
        const int fresh = openReadEnd(path_);
        ::close(fd_);
        fd_ = fresh;
    }

    std::string path_;
    int fd_;
    std::array<char, 1 << 16> buffer_;
};

// A page that cannot be written is reported and the listening goes on, so
// the print command writing to the FIFO never loses its reader.
template <typename Write>
void reportFailure(Write write) {
    try {
        write();
    } catch (const std::runtime_error& error) {
        std::cerr << "morvanta-paper: " << error.what() << std::endl;
    }
}

}  // namespace

int listen(const CommandLine& line) {
    PageOutput output(line, std::cout, std::cerr);
    requireFolder(line.listen, "cannot listen on");
    makeFifo(line.listen);
    StopSignals signals;
    Fifo fifo(line.listen);
    Printer printer(line.profile);
    bool unwritten = false;
    while (signals.wait(fifo.fd())) {
        bool closed = false;
        for (std::string_view bytes = fifo.read(closed); !bytes.empty(); bytes = fifo.read(closed)) {
            unwritten = true;
            // A page at a time, so a stop waits for one page, however fast
            // the bytes come.
            while (!bytes.empty() && !signals.asked()) {
                bytes.remove_prefix(printer.feedToPage(bytes));
                reportFailure([&] { output.take(printer); });
            }
            if (signals.asked()) {
                break;
            }
        }
        if (closed && unwritten) {
            reportFailure([&] { output.writeUnfinished(printer.currentPage()); });
            unwritten = false;
        }
    }
    printer.reportCounts();
    reportFailure([&] { output.take(printer); });
    if (unwritten) {
        reportFailure([&] { output.writeUnfinished(printer.currentPage()); });
    }
    return 0;
}

}  // namespace morvanta::paper
