#pragma once

#include "paper/PagePicture.h"
#include "paper/Profile.h"
#include "paper/cli/PagePattern.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace morvanta::paper {

struct CommandLine {
    Profile profile;
    bool text = false;
    std::optional<PagePattern> png;
    Resolution resolution;
    std::string file;    // "-" for standard input
    std::string listen;  // the FIFO, when listening
    bool help = false;
};

// Arguments the command cannot work with.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws UsageError.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The synopsis, shown with a usage error; the whole help for --help.
extern const char Usage[];
extern const char Help[];

}  // namespace morvanta::paper
