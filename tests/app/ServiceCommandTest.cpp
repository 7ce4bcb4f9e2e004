/*
 * Drives two service commands through the main window with scripted dialog answers, then checks
 * the exact bytes printed and the boxes or errors shown.
 */
#include "app/support/WindowTest.h"

#include <QAction>

#include <gtest/gtest.h>

namespace morvanta::test {
namespace {

class ServiceCommandTest : public WindowTest {
protected:
    void SetUp() override { makeWindow(); }
};

TEST_F(ServiceCommandTest, SendOneByteAsksAndSendsTheLowEightBits) {
    // 266 is 0x10A, so its low eight bits are 0x0A.
    dialogs.inputText = "266";
    choose("N11");
    EXPECT_EQ(printed(), "\x0A");
    ASSERT_EQ(dialogs.inputBoxes.size(), 1u);
    EXPECT_EQ(dialogs.inputBoxes[0], QStringList({"------TEST--------", "wyslij kod/ send code", "10"}));
}

TEST_F(ServiceCommandTest, CancelledInputBoxSendsALineFeed) {
    // No answer is set, and the 10 offered in the box is the code of a line feed.
    choose("N11");
    EXPECT_EQ(printed(), "\x0A");
}

TEST_F(ServiceCommandTest, TextThatIsNoNumberIsShownAndNothingIsSent) {
    dialogs.inputText = QString::fromUtf8("żółw");
    choose("N11");
    EXPECT_EQ(dialogs.errors, std::vector<QString>{QString::fromUtf8("'żółw' is not a valid integer value.")});
    EXPECT_EQ(printed(), "");
}

TEST_F(ServiceCommandTest, DownloadTestSendsItsSequence) {
    form->polish1->setEnabled(true);
    choose("polish1");
    // The length 31 is given because the sequence holds zero bytes, and a plain literal would end
    // at the first.
    EXPECT_EQ(printed(), std::string("\x1B\x3D\x0F\x00\x14\x21\x00\x00\xAB\xAA\xAB\xAA\xAB\xAA\xAB\xAA\xAB\xAA"
                                     "\xAB\x21\x1B\x49\x04\x21\x21\x21\x1B\x49\x00\x21\x0A",
                                     31));
}

}  // namespace
}  // namespace morvanta::test
