/*
 * Checks the port as a byte channel over a real file, and the error type it throws. The fixture
 * gives each test a fresh folder and a port that is not yet open; tests then go through open,
 * write and close and read the file back, sometimes while the port is still open. A second,
 * parameterized group makes open() itself fail and checks the code and message, and that the port
 * stays closed afterwards.
 */
#include "printer/IoError.h"
#include "printer/PrinterPort.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace morvanta {
namespace {

// Codes with no text of their own, zero and negative ones included, fall back to "I/O error" and
// the number.
TEST(IoErrorMessage, Table) {
    const std::pair<int, std::string> table[] = {
        {2, "File not found"},         {3, "Invalid filename"},        {4, "Too many open files"},
        {5, "File access denied"},     {100, "Read beyond end of file"}, {101, "Disk full"},
        {106, "Invalid numeric input"}, {105, "I/O error 105"},         {0, "I/O error 0"},
        {1032, "I/O error 1032"},      {-1, "I/O error -1"}};
    for (const auto& [code, message] : table) {
        IoError error(code);
        EXPECT_EQ(error.what(), message);
        EXPECT_EQ(error.code(), code);
    }
}

class PrinterPortOnFile : public testing::Test {
protected:
    // Declaration order matters: sink is built from dir, and port from sink.
    test::TempDir dir;
    std::string sink = dir.file("printer.out");
    PrinterPort port{sink};
};

// Holds bytes that a text-mode stream could alter, such as a line feed or 0x1A. The empty write
// must add nothing, which leaves six bytes in all.
TEST_F(PrinterPortOnFile, WritesBytesExactlyAndTruncatesOnOpen) {
    test::writeFile(sink, "an older and much longer content");
    port.open();
    port.writeByte(0x00);
    port.writeBytes(std::string("\xFF\r\n\x1A", 4));
    port.writeBytes("");
    port.writeByte(0x0C);
    port.close();
    // The length is given because the literal begins with a NUL and would otherwise make an empty
    // string.
    EXPECT_EQ(test::readFile(sink), std::string("\0\xFF\r\n\x1A\f", 6));
}

// The file is read while the port is still open, so bytes held back in a buffer of the program
// would be missing here.
TEST_F(PrinterPortOnFile, EveryOperationReachesTheDeviceBeforeItReturns) {
    std::string longer(1000, 'x');
    for (std::size_t i = 0; i < longer.size(); ++i) {
        // A period of 251 does not line up with power-of-two block sizes, so a lost or repeated
        // block would change the content.
        longer[i] = static_cast<char>(i % 251);
    }
    port.open();
    port.writeBytes(longer);
    EXPECT_EQ(test::readFile(sink), longer);
    port.writeByte('!');
    EXPECT_EQ(test::readFile(sink), longer + "!");
    port.close();
}

// Opening an open port is allowed and truncates again, so "first" is gone. Opening and closing
// without a write leaves an empty file.
TEST_F(PrinterPortOnFile, OpenStartsAfreshWhateverStateItWasLeftIn) {
    port.open();
    port.writeBytes("first");
    port.open();
    port.writeBytes("second");
    port.close();
    EXPECT_EQ(test::readFile(sink), "second");
    port.open();
    port.close();
    EXPECT_EQ(test::readFile(sink), "");
}

// Covers both closed states, never opened and closed again. A second close() is an error too, not
// a no-op.
TEST_F(PrinterPortOnFile, OperationsOnAClosedPortFail) {
    EXPECT_THROW(port.writeByte('a'), IoError);
    port.open();
    port.close();
    try {
        port.writeBytes("a");
        FAIL() << "wrote to a closed port";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), 103);
    }
    EXPECT_THROW(port.close(), IoError);
}

struct OpenFailure {
    const char* what;
    // A function, not a string, because the folder's path is known only once the test has made it.
    // Lambdas without captures convert to this pointer.
    std::string (*name)(const test::TempDir&);
    int code;
    const char* message;
};

void PrintTo(const OpenFailure& c, std::ostream* os) { *os << c.what; }

class PrinterPortOpenFails : public testing::TestWithParam<OpenFailure> {};

TEST_P(PrinterPortOpenFails, WithTheTableMessage) {
    test::TempDir dir;
    test::writeFile(dir.file("plain"), "x");
    std::filesystem::create_directory(dir.file("folder"));
    PrinterPort port(GetParam().name(dir));
    try {
        port.open();
        FAIL() << "opened " << port.deviceName();
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), GetParam().code);
        EXPECT_STREQ(error.what(), GetParam().message);
    }
    // Checked after the failure, since a port left half open would accept this byte.
    EXPECT_THROW(port.writeByte('a'), IoError) << "a failed open leaves the port closed";
}

// Windows says "path not found" where POSIX says "no such file".
#ifdef _WIN32
constexpr OpenFailure missingDirectory{"missing directory", [](const test::TempDir& d) { return d.file("none/port"); },
                                       3, "Invalid filename"};
#else
constexpr OpenFailure missingDirectory{"missing directory", [](const test::TempDir& d) { return d.file("none/port"); },
                                       2, "File not found"};
#endif

// On POSIX these are three different errors: a missing component (ENOENT) gives 2, writing to a
// directory (EISDIR) gives 5, and a plain file used as a directory (ENOTDIR) gives 3.
INSTANTIATE_TEST_SUITE_P(
    FileSystem, PrinterPortOpenFails,
    testing::Values(missingDirectory,
                    OpenFailure{"a directory", [](const test::TempDir& d) { return d.file("folder"); }, 5,
                                "File access denied"},
                    OpenFailure{"a file as directory",
                                [](const test::TempDir& d) { return d.file("plain/port"); }, 3,
                                "Invalid filename"}));

}  // namespace
}  // namespace morvanta
