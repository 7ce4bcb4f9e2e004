#include "paper/cli/CommandLine.h"

#include <charconv>

namespace morvanta::paper {
namespace {

constexpr int MostPageLines = 255;
constexpr int LeastDpi = 10;
constexpr int MostDpi = 720;

int number(const std::string& option, std::string_view text, int least, int most) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < least || value > most) {
        throw UsageError(option + " takes a whole number from " + std::to_string(least) + " to " +
                         std::to_string(most) + ", not \"" + std::string(text) + "\"");
    }
    return value;
}

// "N" for both directions, or "XxY".
Resolution resolution(const std::string& text) {
    const std::size_t by = text.find('x');
    if (by == std::string::npos) {
        const int dpi = number("--dpi", text, LeastDpi, MostDpi);
        return {dpi, dpi};
    }
    return {number("--dpi", std::string_view(text).substr(0, by), LeastDpi, MostDpi),
            number("--dpi", std::string_view(text).substr(by + 1), LeastDpi, MostDpi)};
}

CommandSet commandSet(const std::string& name) {
    if (name == "proprinter") {
        return CommandSet::proprinter;
    }
    if (name == "escp") {
        return CommandSet::escp;
    }
    throw UsageError("--profile is proprinter or escp, not \"" + name + "\"");
}

void check(const CommandLine& line, bool haveFile) {
    if (!line.listen.empty()) {
        if (haveFile || line.text) {
            throw UsageError("--listen takes no FILE and no --text");
        }
        if (!line.png) {
            throw UsageError("--listen needs --png PATTERN");
        }
    } else if (!haveFile) {
        throw UsageError("no FILE given (- reads standard input)");
    }
}

}  // namespace

const char Usage[] =
    "usage: morvanta-paper [--profile proprinter|escp] [--page-lines N] [--text] [--png PATTERN] [--dpi N] FILE\n"
    "       morvanta-paper [--profile proprinter|escp] [--page-lines N] [--dpi N] --listen FIFO --png PATTERN\n";

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool haveFile = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) {
                throw UsageError(argument + " needs a value");
            }
            return arguments[++i];
        };
        if (argument == "--help") {
            line.help = true;
        } else if (argument == "--profile") {
            line.profile.commands = commandSet(value());
        } else if (argument == "--page-lines") {
            line.profile.pageLines = number(argument, value(), 1, MostPageLines);
        } else if (argument == "--text") {
            line.text = true;
        } else if (argument == "--png") {
            try {
                line.png.emplace(value());
            } catch (const std::invalid_argument& bad) {
                throw UsageError(std::string("--png: ") + bad.what());
            }
        } else if (argument == "--dpi") {
            line.resolution = resolution(value());
        } else if (argument == "--listen") {
            line.listen = value();
        } else if (argument.size() > 1 && argument[0] == '-') {
            throw UsageError("unknown option " + argument);
        } else if (haveFile) {
            throw UsageError("more than one FILE given");
        } else {
            line.file = argument;
            haveFile = true;
        }
    }
    if (!line.help) {
        check(line, haveFile);
    }
    return line;
}

}  // namespace morvanta::paper
