// Printing from the real program: its editor's lines, as the control shows
// them, reach lpt1 exactly as the core sends those lines.
#include "support/ProgramFolder.h"

#include "win32/dialogs/DialogIds.h"

#include <gtest/gtest.h>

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

// The screen lines at 20 columns: full lines end in the blank that fits,
// a word longer than a line is broken at its last column, the tab takes
// the head to column 8, and a blank that would pass the last column
// starts the next line.
const std::vector<std::wstring> NormalLines = {
    L"Zażółć gęślą jaźń i ",
    L"Chrząszczbrzmiwtrzci",
    L"nie w\tTczewie ",
    L"Szczebrzeszyn",
    L"Łódź",
    L"Pchnąć w tę łódź ",
    L"jeża lub ośm skrzyń ",
    L"fig",
    L"Gżegżółka zjadła ich",
    L" dziś",
};

// The same at 30 columns: the tab that would pass the last column starts
// a line of its own.
const std::vector<std::wstring> CondensedLines = {
    L"Zażółć gęślą jaźń i ",
    L"Chrząszczbrzmiwtrzcinie w",
    L"\tTczewie Szczebrzeszyn",
    L"Łódź",
    L"Pchnąć w tę łódź jeża lub ośm ",
    L"skrzyń fig",
    L"Gżegżółka zjadła ich dziś",
};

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

TEST_F(Printing, EditorShowsThePrintersLines) { EXPECT_EQ(program().editorLines(), NormalLines); }

TEST_F(Printing, PagesGoOutOneByOneUntilTheAnswerIsNo) {
    const auto lines = windows1250(NormalLines);
    using enum PageAnswer;
    program().choose(L"File", L"Print");
    const std::string first = answerPage(win32::YesButtonId);
    const std::string second = answerPage(win32::YesButtonId);
    const std::string third = answerPage(win32::NoButtonId);
    EXPECT_TRUE(eventually([&] { return !program().shows(Question); }));

    EXPECT_EQ(first, expectedPrint({lines.begin(), lines.begin() + 3}, Layout, false));
    EXPECT_EQ(second, expectedPrint({lines.begin(), lines.begin() + 6}, Layout, false, {yes}));
    EXPECT_EQ(third, expectedPrint({lines.begin(), lines.begin() + 9}, Layout, false, {yes, yes}));
    const std::string all = expectedPrint(lines, Layout, false, {yes, yes, no});
    EXPECT_TRUE(eventually([&] { return printed() == all; })) << printed();
}

TEST_F(Printing, CondensedPitchSendsItsCodeAndPrintsItsOwnLines) {
    const int condensedWidth = (Layout.col_cn + 1) * Layout.pix_pc;
    program().choose(L"Characters", L"condensed");
    ASSERT_TRUE(eventually([&] { return widthOf(program().mainWindow()) == condensedWidth + 20; }));
    EXPECT_EQ(printed(), "\x0F");
    EXPECT_EQ(widthOf(program().editor()), condensedWidth);
    EXPECT_EQ(program().editorLines(), CondensedLines);

    const std::string expected = expectedPrint(windows1250(CondensedLines), Layout, true);
    program().choose(L"File", L"Print");
    answerPage(win32::YesButtonId);
    EXPECT_TRUE(eventually([&] { return printed() == expected; })) << printed();

    program().choose(L"Characters", L"normal");
    EXPECT_TRUE(eventually([&] { return printed() == "\x12"; }));
    EXPECT_TRUE(eventually([&] { return program().editorLines() == NormalLines; }));
    EXPECT_EQ(widthOf(program().editor()), (Layout.col_nr + 1) * Layout.pix_pc);
}

// The question names each lacking character once, as the screen shows it,
// and the screen line of the first; No sends nothing, Yes prints them in
// their ASCII forms.
TEST(LackingCharacters, AreAskedAboutOnceAndNoSendsNothing) {
    ProgramFolder folder{LayoutSettings{20, 30, 0, 0, 7}};
    RunningProgram& program = folder.program();
    program.type(L"Cena 5 \u20AC za sztuk\u0119\r\u00A7 3 \u2026 \u2030 \u20AC");
    ASSERT_TRUE(eventually([&] { return program.editorLines().size() == 2; }));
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
