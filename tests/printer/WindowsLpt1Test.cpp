// "lpt1" itself, as Wine resolves it through the prefix's dosdevices/lpt1
// link. Each suite runs under with-wine-lpt1, which first points the link at
// a fresh file, FIFO or directory, or takes it away, and names the link's
// target in MORVANTA_LPT1_TARGET.
#include "printer/IoError.h"
#include "printer/Lpt1.h"
#include "printer/PrintDocument.h"
#include "support/FakeWindow.h"
#include "support/FifoReadEnd.h"
#include "support/LongPrint.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>
#include <windows.h>

namespace morvanta {
namespace {

using test::FakeWindow;
using test::FifoReadEnd;

// Without an "lpt1=" line, Windows opens "lpt1" itself.
PrinterPort lpt1() { return PrinterPort(lpt1Device(Settings{})); }

std::string linkTarget() {
    const char* target = std::getenv("MORVANTA_LPT1_TARGET");
    if (target == nullptr) {
        throw std::runtime_error("run under with-wine-lpt1, which links lpt1 and sets MORVANTA_LPT1_TARGET");
    }
    return target;
}

// A Polish page and a plain one: two passes, then one, each page fed.
struct TwoPages {
    FakeWindow window;
    LayoutSettings layout{80, 136, 1, 0, 7};
    const std::string firstPage = "Lodz\r-` `\r\n\f";
    const std::string secondPage = "abc\r\n\f";

    TwoPages() { window.lines = {"\xA3\xF3\x64\x9F", "abc"}; }
};

// What opening lpt1 fails with; code 0 when it opens.
IoError openFailure() {
    PrinterPort port = lpt1();
    try {
        port.open();
    } catch (const IoError& error) {
        return error;
    }
    return IoError(0);
}

TEST(Lpt1LinkedToFile, PrintArrivesExactlyPageByPage) {
    std::string target = linkTarget();
    test::writeFile(target, "an older and much longer content");
    TwoPages doc;
    std::vector<std::string> seen;
    doc.window.answerPage = [&] {
        seen.push_back(test::readFile(target));
        return PageAnswer::yes;
    };
    PrinterPort port = lpt1();
    printDocument(port, doc.window, doc.layout, false);
    EXPECT_EQ(seen, (std::vector<std::string>{doc.firstPage, doc.firstPage + doc.secondPage}));
    EXPECT_EQ(test::readFile(target), doc.firstPage + doc.secondPage);
}

TEST(Lpt1LinkedToFifo, ReaderHasEveryPageBeforeTheQuestion) {
    FifoReadEnd reader(linkTarget());
    TwoPages doc;
    std::vector<std::string> pages;
    doc.window.answerPage = [&] {
        pages.push_back(reader.read(pages.empty() ? doc.firstPage.size() : doc.secondPage.size()));
        return PageAnswer::yes;
    };
    PrinterPort port = lpt1();
    printDocument(port, doc.window, doc.layout, false);
    EXPECT_EQ(pages, (std::vector<std::string>{doc.firstPage, doc.secondPage}));
    EXPECT_EQ(reader.read(1), "") << "bytes after the last page";
}

// A reader that takes nothing, as a printer out of paper: once the pipe is
// full the print waits no longer than the stall limit, ends in the error box,
// and what it sent before stays in the pipe, in order.
TEST(Lpt1LinkedToFifo, AReaderThatTakesNothingEndsThePrintAtTheStallLimit) {
    FifoReadEnd reader(linkTarget());
    FakeWindow window;
    window.lines.assign(test::LongLineCount, test::LongLine);
    const LayoutSettings layout{80, 136, test::LongPageLines, test::LongPageLines, 7};
    std::u16string detail;
    {
        PrinterPort port(lpt1Device(Settings{}), std::chrono::milliseconds(300));
        try {
            printDocument(port, window, layout, false);
            ADD_FAILURE() << "the whole print went into a pipe that nobody reads";
        } catch (const IoError& error) {
            EXPECT_EQ(error.code(), io_code::WriteFault);
            detail = error.detail();
        }
    }
    const std::string whole = test::plainPrint(test::LongLine, test::LongLineCount, test::LongPageLines);
    const std::string sent = reader.read(whole.size());
    EXPECT_NE(detail.find(u"timed out: the printer took no byte for 1 second"), std::u16string::npos);
    EXPECT_FALSE(sent.empty());
    EXPECT_LT(sent.size(), whole.size());
    EXPECT_TRUE(test::isPrefix(sent, whole));
}

TEST(Lpt1WithoutLink, OpenFailsWithFileNotFound) {
    IoError error = openFailure();
    EXPECT_EQ(error.code(), io_code::FileNotFound);
    EXPECT_STREQ(error.what(), "File not found");
    FakeWindow window;
    window.lines = {"a"};
    PrinterPort port = lpt1();
    EXPECT_THROW(printDocument(port, window, {0, 0, 1, 0, 0}, false), IoError);
    EXPECT_EQ(window.pageQuestions, 0);
}

TEST(Lpt1LinkedToDirectory, OpenFailsWithFileAccessDenied) {
    IoError error = openFailure();
    EXPECT_EQ(error.code(), io_code::AccessDenied);
    EXPECT_STREQ(error.what(), "File access denied");
}

}  // namespace
}  // namespace morvanta
