#pragma once

#include "paper/Diagnostic.h"
#include "paper/Glyph.h"
#include "paper/Page.h"
#include "paper/Profile.h"
#include "paper/Reports.h"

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
    // Feeds bytes until one more page is finished; returns how many it took.
    std::size_t feedToPage(std::string_view bytes);
    // The stream is over: prints the line in hand, reports the modes it
    // left on and lets the last page go, if anything reached it.
    void end();
    // The printer stops before the stream ends: the counts of reports held
    // back so far, the page in hand's among them.
    void reportCounts();

    // Pages that a form feed, or the bottom of the form, has finished.
    std::vector<Page> takeFinishedPages();
    // The page under the head, as far as the printer has printed it.
    const Page& currentPage() const { return page_; }
    std::vector<Diagnostic> takeDiagnostics();

private:
    enum class State { text, command, parameters, data, untilNul };

    // A character in the line buffer, which the head prints at the next
    // CR, line feed or form feed, unless CAN clears it first.
    struct Buffered {
        std::int32_t x;
        std::int32_t width;
        Strike strike;
        const Glyph* glyph;
        std::uint8_t code;
        bool missingDownload;
    };

    void take(std::uint8_t byte);
    void control(std::uint8_t code, bool fromUpperHalf);
    void upperHalf(std::uint8_t byte);
    void print(std::uint8_t code);
    void tab();
    void lineFeed();
    void formFeed();
    void carriageReturn();
    void printLine();
    void printCharacter(const Buffered& character);
    void newPage();
    void endPageReports();

    void startEscape(std::uint8_t command);
    void escapeByte(std::uint8_t byte);
    void escapeComplete();
    bool sharedEscape(std::uint8_t command, std::uint8_t n);
    void proprinterEscape(std::uint8_t command, std::uint8_t n);
    void escpEscape(std::uint8_t command, std::uint8_t n);
    void setFormLength(std::string_view parameters);
    void download(std::string_view data);

    std::int32_t cellWidth() const;
    std::int32_t lineEnd() const;
    int column() const;
    // `text` is the report's text, or a function that makes it, called
    // only for a report that is shown: a long stream has many more.
    template <typename Text>
    void report(Finding finding, Text&& text);
    template <typename Text>
    void reportAt(int column, Finding finding, Text&& text);

    Profile profile_;
    std::int32_t formLength_;
    Page page_;
    std::vector<Page> finished_;
    Reports reports_;

    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    std::int32_t lineSpacing_ = SixthInch;
    std::int32_t storedSpacing_ = SixthInch;  // IBM: ESC A sets it, ESC 2 uses it
    bool condensed_ = false;
    bool doubleWidth_ = false;      // ESC W
    bool doubleWidthLine_ = false;  // SO: until the line is printed
    bool overstriking_ = false;     // a CR came since the line's last feed
    bool returnFed_ = false;        // and it fed the paper
    bool lineReported_ = false;     // one report of a misplaced mark a line
    bool crossingReported_ = false; // and of dots past the end of the page
    bool upperHalfPrints_ = false;  // ESC 6
    bool downloadedSelected_ = false;
    std::optional<std::uint8_t> topBit_;  // ESC/P: forced to 0 or 0x80
    std::vector<Buffered> buffer_;

    // Accents on the page in hand that land inside their letters.
    struct HiddenAccents {
        int count = 0;
        int line = 0;
        int column = 0;
        std::u32string letters;
    } hidden_;

    std::array<std::optional<Glyph>, 256> downloaded_{};

    State state_ = State::text;
    std::uint8_t command_ = 0;
    std::string parameters_;
    std::string data_;
    std::size_t wanted_ = 0;
};

}  // namespace morvanta::paper
