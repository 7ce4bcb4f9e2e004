#pragma once

#include "support/TempDir.h"

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace morvanta::test {

// morvanta-paper run as its own process, its standard input read from a
// file and its output and reports written to files.
class PaperCommand {
public:
    explicit PaperCommand(const std::vector<std::string>& arguments, const std::string& input = {});
    PaperCommand(const PaperCommand&) = delete;
    PaperCommand& operator=(const PaperCommand&) = delete;
    ~PaperCommand();

    void signal(int number) const;
    // The exit status, or nothing if it has not ended within `timeout`.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    std::string output() const { return readFile(dir_.file("stdout")); }
    std::string reports() const { return readFile(dir_.file("stderr")); }

private:
    TempDir dir_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

struct Finished {
    std::optional<int> status;
    std::string output;
    std::string reports;
};

Finished runPaper(const std::vector<std::string>& arguments, const std::string& input = {});

}  // namespace morvanta::test
