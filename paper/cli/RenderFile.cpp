/*
 * Reads the print file in blocks of up to 64 KiB and feeds each to the printer. The output takes
 * what is finished after every block, so a long or slow input does not have to end before its
 * first pages appear.
 */
#include "paper/cli/RenderFile.h"

#include "paper/cli/PageOutput.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <stdexcept>
#include <unistd.h>

namespace morvanta::paper {
namespace {

[[noreturn]] void unreadable(const std::string& file, int error) {
    throw std::runtime_error("cannot read " + file + ": " + std::strerror(error));
}

class Input {
public:
    explicit Input(const std::string& file)
        : file_(file), fd_(file == "-" ? STDIN_FILENO : ::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (fd_ < 0) {
            unreadable(file_, errno);
        }
    }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input() {
        // Standard input was not opened here, so it is left open.
        if (fd_ != STDIN_FILENO) {
            ::close(fd_);
        }
    }

    // The next bytes, empty at the end.
    std::string_view read() {
        ssize_t got;
        // A signal may interrupt the read before any byte has come; it is then repeated.
        do {
            got = ::read(fd_, buffer_.data(), buffer_.size());
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            unreadable(file_, errno);
        }
        // The view points into buffer_, so it holds only until the next read.
        return {buffer_.data(), static_cast<std::size_t>(got)};
    }

private:
    std::string file_;
    int fd_;
    std::array<char, 1 << 16> buffer_;
};

}  // namespace

int renderFile(const CommandLine& line) {
    Input input(line.file);
    Printer printer(line.profile);
    PageOutput output(line, std::cout, std::cerr);
    for (std::string_view bytes = input.read(); !bytes.empty(); bytes = input.read()) {
        printer.feed(bytes);
        output.take(printer);
    }
    // What end() finishes would stay in the printer without the second take.
    printer.end();
    output.take(printer);
    return output.reported() ? 1 : 0;
}

}  // namespace morvanta::paper
