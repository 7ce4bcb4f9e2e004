// The preview in the real program, as a user works with it: a Polish
// document previewed, page 3 looked at on screen, and printed from there
// with the menu's questions; it follows the editor and the pitch, and
// sends nothing to lpt1 itself.
#include "support/ProgramFolder.h"

#include "paper/PagePicture.h"
#include "paper/PrintedPages.h"
#include "win32/dialogs/DialogIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvanta::test {
namespace {

const LayoutSettings Layout{40, 60, 3, 4, 7};

// Tabs, capitals with accents, and "§", which the printer lacks: seven
// screen lines at 40 columns (the second paragraph wraps after "go "),
// pages of three, three and one; "§" opens line 5.
const std::wstring Document =
    L"\tZa\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 ja\u017A\u0144, \u017B\u00D3\u0141\u0106.\r"
    L"Akapit dosy\u0107 d\u0142ugi, by edytor \u0142ama\u0142 go na wiersze: \u017Ad\u017Ab\u0142o, \u0142\u00F3d\u017A.\r"
    L"a\tb\t\u0107\td\r"
    L"\u00A7 12. Op\u0142ata\r"
    L"\u0141\u00F3d\u017A, \u015Aroda\r"
    L"Koniec: \u017Ad\u017Ab\u0142o, g\u0119\u015B.";

constexpr wchar_t Question[] = L"Confirm";
constexpr wchar_t PreviewClass[] = L"TPreview";
// The preview's children, by the ids it gives them.
constexpr int NextPageButton = 102;
constexpr int ActualSizeButton = 105;
constexpr int PrintButton = 106;
constexpr int PageViewId = 111;

std::wstring title(int page, int count) {
    const std::wstring of = std::to_wstring(count);
    return L"Podglad wydruku/ Print preview - Strona " + std::to_wstring(page) + L" z " + of + L"/ Page " +
           std::to_wstring(page) + L" of " + of;
}

class Previewing : public testing::Test {
protected:
    Previewing() { program().type(Document); }

    RunningProgram& program() { return folder_.program(); }

    HWND openPreview() {
        program().choose(L"File", L"Preview");
        HWND preview = nullptr;
        EXPECT_TRUE(eventually([&] {
            preview = FindWindowW(PreviewClass, nullptr);
            return preview && IsWindowVisible(preview);
        }));
        return preview;
    }

    // What the page shows on screen, as grays; -1 where a pixel is not gray.
    static std::vector<int> screenGrays(HWND page, SIZE& size) {
        RECT client{};
        GetClientRect(page, &client);
        POINT corner{0, 0};
        ClientToScreen(page, &corner);
        size = SIZE{client.right, client.bottom};
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        HBITMAP target = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(memory, target);
        BitBlt(memory, 0, 0, size.cx, size.cy, screen, corner.x, corner.y, SRCCOPY);
        GdiFlush();
        std::vector<int> grays;
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        for (LONG i = 0; i < size.cx * size.cy; ++i) {
            const int b = pixels[i] & 0xFF, g = (pixels[i] >> 8) & 0xFF, r = (pixels[i] >> 16) & 0xFF;
            grays.push_back(r == g && g == b ? g : -1);
        }
        SelectObject(memory, old);
        DeleteObject(target);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        return grays;
    }

    ProgramFolder folder_{Layout};
};

// "Done" as a user has it: page 3 on screen is the paper's page 3 of what
// Print then sends, pixel for pixel at 100 %, and Print from the preview
// asks what the menu's Print asks.
TEST_F(Previewing, PageThreeOnScreenIsThePaperPrintedFromThePreview) {
    HWND preview = openPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(eventually([&] { return windowText(preview) == title(1, 3); })) << windowText(preview).size();
    // Previewing asked nothing and sent nothing.
    EXPECT_FALSE(program().shows(Question));
    EXPECT_EQ(printed(), "");

    clickButton(preview, NextPageButton);
    clickButton(preview, NextPageButton);
    ASSERT_TRUE(eventually([&] { return windowText(preview) == title(3, 3); }));
    clickButton(preview, ActualSizeButton);
    HWND page = GetDlgItem(preview, PageViewId);
    PostMessageW(page, WM_VSCROLL, SB_TOP, 0);
    PostMessageW(page, WM_HSCROLL, SB_TOP, 0);
    SetForegroundWindow(preview);
    ASSERT_TRUE(eventually([&] { return GetForegroundWindow() == preview; }));

    // Printed from the preview: first the question on "§", then a page
    // question after each page that another follows.
    clickButton(preview, PrintButton);
    HWND lacking = program().waitForWindow(Question);
    ASSERT_NE(lacking, nullptr);
    EXPECT_EQ(windowText(GetDlgItem(lacking, win32::QuestionTextId)),
              L"Drukarka nie ma znakow: \u00A7 (pierwszy w wierszu 5). Drukowac?/ The printer lacks: \u00A7 (first on "
              L"line 5). Print anyway?");
    clickButton(lacking, win32::YesButtonId);
    for (int question = 1; question <= 2; ++question) {
        SCOPED_TRACE(question);
        HWND asked = nullptr;
        ASSERT_TRUE(eventually([&] {
            asked = FindWindowW(nullptr, Question);
            return asked && windowText(GetDlgItem(asked, win32::QuestionTextId)) == L"Nastepna strona/ next page?";
        }));
        clickButton(asked, win32::YesButtonId);
        ASSERT_TRUE(eventually([&] { return !IsWindow(asked); }));
    }
    ASSERT_TRUE(eventually([&] { return !program().shows(Question); }));
    const std::string stream = printed();
    const paper::PrintedPages paper(stream, {});
    ASSERT_EQ(paper.pageCount(), 3);
    const paper::Picture picture = paper::drawPage(paper.page(3), {});

    SetForegroundWindow(preview);
    ASSERT_TRUE(eventually([&] { return GetForegroundWindow() == preview; }));
    SIZE shown{};
    std::vector<int> screen;
    // The window repaints in its own time once it is in front again.
    const auto differing = [&] {
        screen = screenGrays(page, shown);
        int count = 0;
        for (int y = 0; y < shown.cy && y < picture.height; ++y) {
            for (int x = 0; x < shown.cx && x < picture.width; ++x) {
                count += screen[static_cast<std::size_t>(y * shown.cx + x)] !=
                         picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
            }
        }
        return count;
    };
    EXPECT_TRUE(eventually([&] { return differing() == 0; })) << differing();
    // Page 3 has ink in view: the comparison saw letters, not blank paper.
    int ink = 0;
    for (const int gray : screen) {
        ink += gray >= 0 && gray < 128;
    }
    EXPECT_GT(ink, 500);
}

// The preview follows an edit once typing pauses, and a pitch change at
// once; of all that, only the pitch's own command reaches lpt1.
TEST_F(Previewing, FollowsTheEditorAndThePitchSendingNothing) {
    HWND preview = openPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(eventually([&] { return windowText(preview) == title(1, 3); }));
    program().type(L"\rjeden\rdwa\rtrzy");
    EXPECT_TRUE(eventually([&] { return windowText(preview) == title(1, 4); })) << windowText(preview).size();
    EXPECT_EQ(printed(), "");

    // Ten lines at 60 columns, four a page.
    program().choose(L"Characters", L"condensed");
    EXPECT_TRUE(eventually([&] { return windowText(preview) == title(1, 3); }));
    EXPECT_EQ(printed(), "\x0F");

    // Closed, it leaves the editor as it was.
    const std::wstring text = program().editorText();
    PostMessageW(preview, WM_CLOSE, 0, 0);
    EXPECT_TRUE(eventually([&] { return !IsWindowVisible(preview); }));
    EXPECT_EQ(program().editorText(), text);
    EXPECT_FALSE(program().shows(Question));
}

}  // namespace
}  // namespace morvanta::test
