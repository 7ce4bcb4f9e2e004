/*
 * Checks how the editor and its window share their size: resizing the window changes the editor's
 * height alone, while zoom and pitch change the editor's width and the window follows. The
 * displayed lines are captured first and compared after the changes, because line breaks must not
 * move with window size or zoom.
 */
#include "app/support/WindowTest.h"

#include <QTest>

#include <gtest/gtest.h>

namespace morvanta::test {
namespace {

class WindowSizeTest : public WindowTest {
protected:
    void SetUp() override {
        makeWindow();
        form->show();
        // A fatal failure here makes the test body be skipped.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(form->Memo1, key, modifiers);
    }
};

TEST_F(WindowSizeTest, StartsAtTheDesignedSize) {
    EXPECT_EQ(form->height(), 321);
    EXPECT_EQ(memo().height(), 273);
    EXPECT_EQ(memo().width(), 567);
    EXPECT_EQ(form->width(), 587);
    EXPECT_EQ(memo().fontPixelSize(), 11);
}

TEST_F(WindowSizeTest, TheEditorsHeightFollowsTheWindowAndItsWidthStaysTheLine) {
    memo().setPlainText(QString(200, u'x'));
    const QStringList lines = memo().displayLines();
    for (int height : {700, 1000, 321, 250}) {
        form->resize(900, height);
        // The window stays 48 pixels taller than the editor: at 700 the editor gets 652, at 250 it
        // gets 202.
        EXPECT_EQ(memo().height(), 273 + height - 321) << height;
        EXPECT_EQ(memo().width(), 567) << height;
        EXPECT_EQ(memo().displayLines(), lines) << height;
    }
}

TEST_F(WindowSizeTest, MaximisedTheEditorFillsTheWindowsHeight) {
    form->showMaximized();
    // The window system may apply maximising later, so the new height is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->height() > 321; }));
    EXPECT_EQ(memo().height(), 273 + form->height() - 321);
    EXPECT_EQ(memo().width(), 567);
}

// Every screen line keeps its characters at every size, in both pitches.
TEST_F(WindowSizeTest, ZoomKeysChangeTheFontByWholePixelsAndTheLinesNever) {
    memo().setPlainText(QString(100, u'x') + "\n" + QString::fromUtf8("Zażółć gęślą jaźń ").repeated(12));
    const QStringList lines = memo().displayLines();
    int width = memo().width();
    // Three steps from 11 must give 14, so the equals key has to zoom in just as plus does.
    for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Equal, Qt::Key_Plus}) {
        press(key);
        EXPECT_GT(memo().width(), width);
        width = memo().width();
        EXPECT_EQ(form->width(), width + 20);
        EXPECT_EQ(memo().displayLines(), lines);
    }
    EXPECT_EQ(memo().fontPixelSize(), 14);
    press(Qt::Key_Minus);
    EXPECT_EQ(memo().fontPixelSize(), 13);
    EXPECT_LT(memo().width(), width);
    EXPECT_EQ(memo().displayLines(), lines);

    choose("condensed1");
    // The pitch command's progress window gives the keys back once it goes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(memo().fontPixelSize(), 13) << "a pitch keeps the zoom";
    const QStringList condensed = memo().displayLines();
    // Condensed pitch holds all 100 characters on one line.
    EXPECT_EQ(condensed.first(), QString(100, u'x'));
    press(Qt::Key_0);
    EXPECT_EQ(memo().fontPixelSize(), 11);
    EXPECT_EQ(memo().width(), 959);
    EXPECT_EQ(memo().displayLines(), condensed);
    choose("normal1");
    EXPECT_EQ(memo().width(), 567);
    EXPECT_EQ(form->width(), 587);
    EXPECT_EQ(memo().displayLines(), lines);
}

TEST_F(WindowSizeTest, ZoomStopsAtItsSmallestAndLargestSizes) {
    // Five steps take 11 down to 6, and the other five must change nothing.
    for (int i = 0; i < 10; ++i) {
        press(Qt::Key_Minus);
    }
    EXPECT_EQ(memo().fontPixelSize(), 6);
    // From 6, 66 steps reach 72, and the other 14 must change nothing.
    for (int i = 0; i < 80; ++i) {
        press(Qt::Key_Plus);
    }
    EXPECT_EQ(memo().fontPixelSize(), 72);
    EXPECT_LE(form->width(), 32767);
}

}  // namespace
}  // namespace morvanta::test
