// Printing from the real program: its editor's lines, as it shows them,
// reach lpt1 as the rules of the paper say.
#include "support/PageByPage.h"
#include "support/ProgramFolder.h"

#include "win32/dialogs/DialogIds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace morvanta::test {
namespace {

const LayoutSettings Layout{20, 30, 3, 4, 7};

// Three paragraphs typed as a user would, Return between them.
const std::wstring Document =
    L"Zażółć gęślą jaźń i Chrząszczbrzmiwtrzcinie w\tTczewie Szczebrzeszyn\r"
    L"Łódź\r"
    L"Pchnąć w tę łódź jeża lub ośm skrzyń fig\r"
    L"Gżegżółka zjadła ich dziś";

// The printed screen lines at 20 columns, written from the rules: full
// lines end in the blank that fits, a word longer than a line is broken at
// its last column, the tab takes the head to column 8, and a blank that
// would pass the last column hangs there, so that no line starts with one;
// each Polish letter goes out as its base letter, then CR and its mark.
const std::vector<std::string> NormalLines = {
    "Zazolc gesla jazn i \r  ~`/`  ,` ,   ``   \r\n",
    "Chrzaszczbrzmiwtrzci\r    ,               \r\n",
    "nie w\tTczewie \r\n",
    "Szczebrzeszyn\r\n",
    "Lodz\r-` `\r\n",
    "Pchnac w te lodz \r    ,`    , /` ` \r\n",
    "jeza lub osm skrzyn \r  ~       `       ` \r\n",
    "fig\r\n",
    "Gzegzolka zjadla ich\r ~  ~`/       /     \r\n",
    "dzis\r   `\r\n",
};

// The same at 30 columns: the tab that would pass the last column hangs
// there too, and the head goes on to its stop.
const std::vector<std::string> CondensedLines = {
    "Zazolc gesla jazn i \r  ~`/`  ,` ,   ``   \r\n",
    "Chrzaszczbrzmiwtrzcinie w\t\r    ,                    \t\r\n",
    "Tczewie Szczebrzeszyn\r\n",
    "Lodz\r-` `\r\n",
    "Pchnac w te lodz jeza lub osm \r    ,`    , /` `   ~       `  \r\n",
    "skrzyn fig\r     `    \r\n",
    "Gzegzolka zjadla ich dzis\r ~  ~`/       /         `\r\n",
};

// The first `last` lines, each page of `pageLines` ended by a form feed.
std::string pages(const std::vector<std::string>& lines, std::size_t last, std::size_t pageLines) {
    std::string bytes;
    for (std::size_t i = 0; i < last; ++i) {
        bytes += lines[i];
        if ((i + 1) % pageLines == 0) {
            bytes += '\f';
        }
    }
    return bytes;
}

constexpr wchar_t Question[] = L"Confirm";

class Printing : public testing::Test {
protected:
    Printing() { program().type(Document); }

    RunningProgram& program() { return folder_.program(); }

    // Waits for the page question, notes what had reached lpt1 by then,
    // and answers it.
    std::string answerPage(int button) {
        HWND question = program().waitForWindow(Question);
        if (!question) {
            ADD_FAILURE() << "no page question";
            return {};
        }
        std::string page = printed();
        clickButton(question, button);
        return page;
    }

    ProgramFolder folder_{Layout};
};

TEST_F(Printing, PagesGoOutOneByOneUntilTheAnswerIsNo) {
    EXPECT_EQ(program().editorLineCount(), 10);
    program().choose(L"File", L"Print");
    const std::string first = answerPage(win32::YesButtonId);
    const std::string second = answerPage(win32::YesButtonId);
    const std::string third = answerPage(win32::NoButtonId);
    EXPECT_TRUE(eventually([&] { return !program().shows(Question); }));

    EXPECT_EQ(first, pages(NormalLines, 3, 3));
    EXPECT_EQ(second, pages(NormalLines, 6, 3));
    EXPECT_EQ(third, pages(NormalLines, 9, 3));
    EXPECT_TRUE(eventually([&] { return printed() == pages(NormalLines, 9, 3); })) << printed();
}

TEST_F(Printing, CondensedPitchSendsItsCodeAndPrintsItsOwnLines) {
    const int condensedWidth = (Layout.col_cn + 1) * Layout.pix_pc;
    program().choose(L"Characters", L"condensed");
    ASSERT_TRUE(eventually([&] { return widthOf(program().mainWindow()) == condensedWidth + 20; }));
    EXPECT_EQ(printed(), "\x0F");
    EXPECT_EQ(widthOf(program().editor()), condensedWidth);
    EXPECT_EQ(program().editorLineCount(), 7);

    program().choose(L"File", L"Print");
    answerPage(win32::YesButtonId);
    const std::string expected = pages(CondensedLines, 7, 4);
    EXPECT_TRUE(eventually([&] { return printed() == expected; })) << printed();

    program().choose(L"Characters", L"normal");
    EXPECT_TRUE(eventually([&] { return printed() == "\x12"; }));
    EXPECT_TRUE(eventually([&] { return program().editorLineCount() == 10; }));
    EXPECT_EQ(widthOf(program().editor()), (Layout.col_nr + 1) * Layout.pix_pc);
}

// Run under with-cupsd (ctest's win32_program_spooler): the program prints
// to a spooler printer, which Wine's spooler hands to a raw CUPS queue whose
// printer the test listens as; each page is there when its question comes.
TEST(PrintingThroughTheSpooler, EachPageReachesThePrinterBeforeItsQuestion) {
    if (!std::getenv("MORVANTA_QUEUE")) {
        GTEST_SKIP() << "runs under with-cupsd";
    }
    CupsdQueues cups;
    ProgramFolder folder(settingsText(Layout) + "lpt1=printer:" + cups.queue + "\r\n");
    RunningProgram& program = folder.program();
    program.type(Document);
    program.choose(L"File", L"Print");
    for (std::size_t page = 1; page <= 3; ++page) {
        HWND question = program.waitForWindow(Question);
        ASSERT_NE(question, nullptr) << "page " << page;
        const std::string expected = pages(NormalLines, 3 * page, 3);
        EXPECT_TRUE(cups.printer.waitUntil([&](const std::string& r) { return r == expected; }))
            << "page " << page << ": " << cups.printer.received();
        clickButton(question, page < 3 ? win32::YesButtonId : win32::NoButtonId);
    }
    EXPECT_TRUE(eventually([&] { return !program.shows(Question); }));
    EXPECT_EQ(cups.printer.received(), pages(NormalLines, 9, 3));
    EXPECT_EQ(printed(), "") << "lpt1 itself";
}

// The empty line after the last line break is no line of the document's.
TEST(PrintingALastLineBreak, PrintsNoLineAfterIt) {
    ProgramFolder folder(LayoutSettings{20, 30, 0, 0, 7});
    folder.program().type(L"Łódź\r");
    folder.program().choose(L"File", L"Print");
    EXPECT_TRUE(eventually([&] { return printed() == "Lodz\r-` `\r\n"; })) << printed();
}

// The question names each lacking character once, as the screen shows it,
// and the screen line of the first; No sends nothing, Yes prints them in
// their ASCII forms.
TEST(LackingCharacters, AreAskedAboutOnceAndNoSendsNothing) {
    ProgramFolder folder{LayoutSettings{20, 30, 0, 0, 7}};
    RunningProgram& program = folder.program();
    program.type(L"Cena 5 \u20AC za sztuk\u0119\r\u00A7 3 \u2026 \u2030 \u20AC");
    ASSERT_TRUE(eventually([&] { return program.editorLineCount() == 2; }));
    const std::wstring question =
        L"Drukarka nie ma znakow: \u20AC \u00A7 \u2026 \u2030 (pierwszy w wierszu 1). Drukowac?/ "
        L"The printer lacks: \u20AC \u00A7 \u2026 \u2030 (first on line 1). Print anyway?";

    program.choose(L"File", L"Print");
    HWND asked = program.waitForWindow(Question);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(windowText(GetDlgItem(asked, win32::QuestionTextId)), question);
    clickButton(asked, win32::NoButtonId);
    EXPECT_TRUE(eventually([&] { return !program.shows(Question); }));
    EXPECT_EQ(printed(), "");

    program.choose(L"File", L"Print");
    asked = program.waitForWindow(Question);
    ASSERT_NE(asked, nullptr);
    clickButton(asked, win32::YesButtonId);
    const std::string expected = "Cena 5 E za sztuke\r" + std::string(17, ' ') + ",\r\nS 3 . % E\r\n";
    EXPECT_TRUE(eventually([&] { return printed() == expected; })) << printed();
    EXPECT_FALSE(program.shows(Question)) << "asked again";
}

}  // namespace
}  // namespace morvanta::test
