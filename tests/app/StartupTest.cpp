#include "app/Unit2.h"
#include "app/support/MessageLoop.h"
#include "app/support/WindowTest.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace morvanta::test {
namespace {

class StartupTest : public WindowTest {};

TEST_F(StartupTest, LaysTheWindowOutForNormalPitch) {
    makeWindow(settingsText("col_nr=80\ncol_cn=136\npix_pc=7\n"));
    EXPECT_EQ(form->windowTitle(), "Morvanta_PL (A)");
    EXPECT_EQ(memo().width(), 567);
    EXPECT_EQ(form->width(), 587);
    EXPECT_EQ(memo().height(), 273);
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

// Widths past what a screen can show are clamped before the window takes
// them: unclamped, these cost gigabytes of window buffer.
TEST_F(StartupTest, AbsurdWidthsAreClampedBeforeTheWindowIsLaidOut) {
    for (const char* layout : {"col_nr=1000000\npix_pc=7\n", "col_nr=80\npix_pc=100000\n",
                               "col_nr=1000000\npix_pc=100000\n"}) {
        makeWindow(settingsText(layout));
        form->show();
        type("abc");
        QCoreApplication::processEvents();
        EXPECT_EQ(memo().width(), 32747) << layout;
        EXPECT_EQ(form->width(), 32767) << layout;
        EXPECT_TRUE(dialogs.errors.empty()) << layout;
    }
    makeWindow(settingsText("col_nr=-1000000\npix_pc=7\n"));
    form->show();
    EXPECT_EQ(memo().width(), 0);
}

bool messageLoopEnds() { return runMessageLoop().has_value(); }

TEST_F(StartupTest, MissingSettingsFileIsReportedAndEndsTheProgram) {
    form = std::make_unique<TForm1>(dialogs.hooks());
    EXPECT_EQ(dialogs.messages, std::vector<QString>{"Can not load morvanta.ini!\nLooked in " +
                                                     QString::fromStdString(dir.path().string()) +
                                                     ": No such file or directory."});
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(memo().width(), 0);
    form->show();
    EXPECT_TRUE(messageLoopEnds());
}

TEST_F(StartupTest, BadValueIsShownAndLeavesTheDesignedWidths) {
    makeWindow(settingsText("col_nr=80\npix_pc=7 \n"));
    EXPECT_EQ(dialogs.errors, std::vector<QString>{"'7 ' is not a valid integer value.\nLine 2 of morvanta.ini, "
                                                   "key pix_pc: a whole number is wanted, such as 80 or $50, "
                                                   "with nothing after it."});
    EXPECT_EQ(memo().width(), 570);
    EXPECT_EQ(form->width(), 581);
}

TEST_F(StartupTest, PortNamedBeforeABadValueIsUsed) {
    // A window before it leaves the port at another file, so that a port
    // left unbound never reaches a real printer.
    makeWindow(StandardLayout + std::string("lpt1=") + dir.file("elsewhere.out"));
    makeWindow("lpt1=" + printerFile + "\ncol_nr=eighty\n");
    form->show();
    type("abc");
    choose("Print1");
    EXPECT_EQ(printed(), "abc\r\n");
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].startsWith("'eighty' is not a valid integer value.\nLine 2 of morvanta.ini, "
                                             "key col_nr:"));
}

// No layout was applied, so the editor wraps by its designed width alone,
// not at the column count read before the bad line.
TEST_F(StartupTest, BadValueLeavesTheEditorWrappingByItsDesignedWidth) {
    makeWindow("lpt1=" + printerFile + "\ncol_nr=20\ncol_cn=eighty\n");
    form->show();
    type("one two three four five six seven");
    choose("Print1");
    EXPECT_EQ(printed(), "one two three four five six seven\r\n");
}

// The box shows every byte of the value, and no more of a long one than a
// box can show.
TEST_F(StartupTest, BadValueIsShownWholeButNeverAtLength) {
    struct Case {
        std::string value;
        QString shown;
    };
    for (const Case& c : {Case{std::string("8\0 junk", 7), QString("'8<NUL> junk'")},
                          Case{std::string(1000000, '1') + 'x', "'" + QString(60, u'1') + "...'"}}) {
        dialogs.errors.clear();
        makeWindow(settingsText("col_nr=" + c.value + "\n"));
        ASSERT_EQ(dialogs.errors.size(), 1u);
        EXPECT_EQ(dialogs.errors[0].section(u'\n', 0, 0), c.shown + " is not a valid integer value.");
        EXPECT_EQ(memo().width(), 570);
    }
}

TEST_F(StartupTest, ClosingTheMainWindowEndsTheProgramWhileAboutIsOpen) {
    makeWindow();
    TForm2 about;
    form->setAboutWindow(about);
    form->show();
    choose("About1");
    QTimer::singleShot(0, form.get(), &QWidget::close);
    EXPECT_TRUE(messageLoopEnds());
}

TEST_F(StartupTest, AboutWindowIsShownAgainAfterClosing) {
    makeWindow();
    TForm2 about;
    form->setAboutWindow(about);
    choose("About1");
    EXPECT_TRUE(about.isVisible());
    EXPECT_FALSE(about.isModal());
    EXPECT_EQ(about.windowTitle(), "About...");
    about.close();
    EXPECT_FALSE(about.isVisible());
    choose("About1");
    EXPECT_TRUE(about.isVisible());
}

}  // namespace
}  // namespace morvanta::test
