#pragma once

#include "paper/Diagnostic.h"
#include "paper/Glyph.h"
#include "paper/Page.h"
#include "paper/Profile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvanta::paper {

// A 9-pin dot-matrix printer in text mode: fed the bytes of its port in any
// chunks, it gives the pages its head and pins put on paper, and says where
// the paper differs from what the stream meant.
class Printer {
public:
    explicit Printer(Profile profile = {});

    void feed(std::string_view bytes);
    // The stream is over: reports the modes it left on and lets the last
    // page go, if anything reached it.
    void end();

    // Pages that a form feed, or the bottom of the form, has finished.
    std::vector<Page> takeFinishedPages();
    const Page& currentPage() const { return page_; }
    std::vector<Diagnostic> takeDiagnostics();

private:
    enum class State { text, command, parameters, data, untilNul };

    void take(std::uint8_t byte);
    void control(std::uint8_t code, bool fromUpperHalf);
    void upperHalf(std::uint8_t byte);
    void print(std::uint8_t code);
    void tab();
    void lineFeed();
    void formFeed();
    void carriageReturn();
    void newPage();

    void startEscape(std::uint8_t command);
    void escapeByte(std::uint8_t byte);
    void escapeComplete();
    void proprinterEscape(std::uint8_t command, std::string_view parameters);
    void escpEscape(std::uint8_t command, std::string_view parameters);
    void setFormLength(std::string_view parameters);
    void download(std::string_view data);

    std::int32_t cellWidth() const;
    int maxColumns() const;
    int column() const;
    void report(std::string text);

    Profile profile_;
    Page page_;
    std::vector<Page> finished_;
    std::vector<Diagnostic> diagnostics_;

    int line_ = 0;
    std::int32_t x_ = 0;
    bool condensed_ = false;
    bool overstriking_ = false;       // a CR came since the line's last feed
    bool lineReported_ = false;       // one report of a misplaced mark a line
    bool upperHalfPrints_ = false;    // ESC 6
    bool downloadedSelected_ = false;
    std::optional<std::uint8_t> topBit_;  // ESC/P: forced to 0 or 0x80

    std::array<std::optional<Glyph>, 256> downloaded_{};

    State state_ = State::text;
    std::uint8_t command_ = 0;
    std::string parameters_;
    std::string data_;
    std::size_t wanted_ = 0;
};

}  // namespace morvanta::paper
