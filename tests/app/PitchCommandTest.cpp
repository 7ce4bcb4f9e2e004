/*
 * Changes pitch from the menu and checks that the port, the editor's width and the wrapping change
 * together, or that the layout stays put when the port fails. One shared text wraps in normal
 * pitch and fits in condensed, so the number of display lines tells which pitch is in force.
 */
#include "app/support/WindowTest.h"

#include <gtest/gtest.h>

namespace morvanta::test {
namespace {

class PitchCommandTest : public WindowTest {
protected:
    // 100 characters: two lines in normal pitch, one in condensed.
    const QString text = QString(49, u'n') + u' ' + QString(50, u'c');
};

TEST_F(PitchCommandTest, CondensedWidensTheEditorAndReWrapsAtOnce) {
    makeWindow();
    type(text);
    ASSERT_EQ(memo().displayLines().size(), 2);
    choose("condensed1");
    EXPECT_EQ(printed(), "\x0F");
    EXPECT_EQ(memo().width(), 959);
    // The form stays 20 pixels wider than the editor in both pitches: 979 - 959 and 587 - 567.
    EXPECT_EQ(form->width(), 979);
    EXPECT_EQ(memo().displayLines(), QStringList({text}));
    choose("normal1");
    EXPECT_EQ(printed(), "\x12");
    EXPECT_EQ(memo().width(), 567);
    EXPECT_EQ(form->width(), 587);
    EXPECT_EQ(memo().displayLines().size(), 2);
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(PitchCommandTest, PrintAfterCondensedUsesTheWiderLines) {
    makeWindow();
    type(text);
    choose("condensed1");
    choose("Print1");
    // The pitch byte is absent because printed() holds the latest command's output alone.
    EXPECT_EQ(printed(), text.toStdString() + "\r\n");
}

TEST_F(PitchCommandTest, WithoutThePortNothingChanges) {
    makeWindow(StandardLayout + std::string("lpt1=") + dir.file("no/such/port"));
    type(text);
    choose("condensed1");
    // The system's message, and below it the line that names the port.
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].startsWith("File not found.\n" + QString::fromStdString(dir.file("no/such/port"))))
        << dialogs.errors[0].toStdString();
    EXPECT_EQ(memo().width(), 567);
    EXPECT_EQ(form->width(), 587);
    EXPECT_EQ(memo().displayLines().size(), 2);
    EXPECT_EQ(memo().toPlainText(), text);
}

}  // namespace
}  // namespace morvanta::test
