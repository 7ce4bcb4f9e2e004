/*
 * Checks two commands that send raw bytes to the printer outside any document. sendOneByte opens
 * the port, asks for a code, converts the text and sends one byte; failures at each stage show
 * that order. sendDownloadTest asks nothing and sends a fixed sequence.
 */
#include "printer/IoError.h"
#include "printer/ServiceCommands.h"
#include "settings/IntegerConversion.h"
#include "support/FakeWindow.h"
#include "support/FilePrinter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>

namespace morvanta {
namespace {

using test::FakeWindow;

struct Entered {
    std::optional<std::string> text;  // nullopt: the box was cancelled
    std::uint8_t sent;
};

class SendOneByte : public testing::TestWithParam<Entered> {};

TEST_P(SendOneByte, SendsTheLowEightBits) {
    test::FilePrinter printer;
    FakeWindow window;
    window.inputText = GetParam().text;
    sendOneByte(printer.port, window);
    EXPECT_EQ(printer.printed(), std::string(1, static_cast<char>(GetParam().sent)));
    EXPECT_EQ(window.inputBoxAsked,
              (std::vector<std::string>{"------TEST--------", "wyslij kod/ send code", "10"}));
}

// Decimal is accepted, as is hexadecimal after "$" or "x", with leading blanks allowed. Larger
// values wrap: 266 is 256 + 10, so 0x0A goes out, and -2147483648 has a low byte of 0. A cancelled
// box sends 10, the value it offered.
INSTANTIATE_TEST_SUITE_P(
    Codes, SendOneByte,
    testing::Values(Entered{"27", 0x1B}, Entered{"$1B", 0x1B}, Entered{"x0c", 0x0C},
                    Entered{std::nullopt, 0x0A}, Entered{"256", 0x00}, Entered{"266", 0x0A},
                    Entered{"-1", 0xFF}, Entered{"-2147483648", 0x00}, Entered{"  $7FFFFFFF", 0xFF}));

TEST(SendOneByteFails, TextThatDoesNotConvertSendsNothing) {
    test::FilePrinter printer;
    FakeWindow window;
    window.inputText = "abc";
    try {
        sendOneByte(printer.port, window);
        FAIL() << "sent a byte for letters";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'abc' is not a valid integer value");
    }
    EXPECT_EQ(printer.printed(), "") << "the port is opened before asking";
}

// The port is opened first, so a missing one throws before the user is asked for a code.
TEST(SendOneByteFails, MissingPortIsReportedBeforeAskingAnything) {
    test::TempDir dir;
    PrinterPort port(dir.file("none/port"));
    FakeWindow window;
    EXPECT_THROW(sendOneByte(port, window), IoError);
    EXPECT_TRUE(window.inputBoxAsked.empty());
}

TEST(DownloadTest, SendsTheThirtyOneBytes) {
    test::FilePrinter printer;
    sendDownloadTest(printer.port);
    // The length must be given: the fourth byte is NUL, and without it the string would end after
    // three.
    const std::string expected(
        "\x1B\x3D\x0F\x00\x14\x21\x00\x00\xAB\xAA\xAB\xAA\xAB\xAA\xAB\xAA\xAB\xAA\xAB\x21"
        "\x1B\x49\x04\x21\x21\x21\x1B\x49\x00\x21\x0A",
        31);
    EXPECT_EQ(printer.printed(), expected);
}

}  // namespace
}  // namespace morvanta
