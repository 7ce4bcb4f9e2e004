// The real program's window made taller, maximised and zoomed, and the keys
// of its File menu.
#include "support/ProgramFolder.h"

#include "win32/dialogs/DialogIds.h"

#include <gtest/gtest.h>

#include <string>

namespace morvanta::test {
namespace {

const LayoutSettings Layout{80, 136, 0, 0, 7};

int heightOf(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return bounds.bottom - bounds.top;
}

class WindowSize : public testing::Test {
protected:
    RunningProgram& program() { return folder_.program(); }

    void inFront() {
        SetForegroundWindow(program().mainWindow());
        ASSERT_TRUE(eventually([&] { return GetForegroundWindow() == program().mainWindow(); }));
    }

    ProgramFolder folder_{Layout};
};

TEST_F(WindowSize, TheEditorsHeightFollowsTheWindowAndItsWidthStaysTheLine) {
    HWND window = program().mainWindow();
    ASSERT_TRUE(window);
    for (int height : {700, 900, 321}) {
        SetWindowPos(window, nullptr, 0, 0, 587, height, SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_TRUE(eventually([&] { return heightOf(program().editor()) == 273 + height - 321; }))
            << height << ": " << heightOf(program().editor());
        EXPECT_EQ(widthOf(program().editor()), 567);
    }
    ShowWindow(window, SW_MAXIMIZE);
    EXPECT_TRUE(eventually([&] { return heightOf(window) > 321; }));
    EXPECT_TRUE(eventually([&] { return heightOf(program().editor()) == 273 + heightOf(window) - 321; }));
    EXPECT_EQ(widthOf(program().editor()), 567);
}

// Every screen line keeps its characters at every size: the print, which
// sends the screen lines (the blank after the a's within the line), is the
// same at each. The system's advance is
// whole pixels, so a pixel more of font may give no wider one.
TEST_F(WindowSize, ZoomKeysChangeTheFontByWholePixelsAndTheLinesNever) {
    const std::wstring text = std::wstring(100, L'x') + L"\r\n" + std::wstring(30, L'a') + L" " + std::wstring(70, L'b');
    SendMessageW(program().editor(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    const std::string lines = std::string(80, 'x') + "\r\n" + std::string(20, 'x') + "\r\n" + std::string(30, 'a') +
                              " \r\n" + std::string(70, 'b') + "\r\n";
    inFront();
    const auto printsTheSameLines = [&] {
        // Emptied first, so that the lines are this print's. The keys that
        // follow go to the main window once the print's progress window,
        // up before the first byte, has given it back.
        writeFile(lpt1Sink(), "");
        pressKey('P', true);
        return eventually([&] { return printed() == lines && IsWindowEnabled(program().mainWindow()); });
    };
    EXPECT_TRUE(printsTheSameLines()) << printed();
    for (int step = 0; step < 4; ++step) {
        pressKey(VK_OEM_PLUS, true);
    }
    // 15 pixels: Liberation Mono's advance is 9 there, 7 at 11.
    EXPECT_TRUE(eventually([&] { return widthOf(program().editor()) >= 567 + 80 * 2; })) << widthOf(program().editor());
    const int width = widthOf(program().editor());
    EXPECT_TRUE(eventually([&] { return widthOf(program().mainWindow()) == width + 20; }));
    EXPECT_TRUE(printsTheSameLines()) << printed();
    for (int step = 0; step < 3; ++step) {
        pressKey(VK_OEM_MINUS, true);
    }
    EXPECT_TRUE(eventually([&] { return widthOf(program().editor()) < width; }));
    EXPECT_TRUE(printsTheSameLines()) << printed();
    pressKey('0', true);
    EXPECT_TRUE(eventually([&] { return widthOf(program().editor()) == 567; }));
    EXPECT_TRUE(eventually([&] { return widthOf(program().mainWindow()) == 587; }));
    EXPECT_TRUE(printsTheSameLines()) << printed();
}

TEST_F(WindowSize, CtrlOOpensTheOpenDialogAndCtrlPPrints) {
    program().type(L"abc");
    inFront();
    pressKey('P', true);
    EXPECT_TRUE(eventually([&] { return printed() == "abc\r\n"; })) << printed();
    pressKey('O', true);
    HWND question = program().waitForWindow(L"Confirm");
    ASSERT_TRUE(question) << "the typed text is asked about first";
    clickButton(question, win32::NoButtonId);
    HWND dialog = program().waitForWindow(L"Open");
    ASSERT_TRUE(dialog);
    clickButton(dialog, IDCANCEL);
    EXPECT_TRUE(eventually([&] { return !program().shows(L"Open"); }));
    inFront();
    pressKey('S', true);
    dialog = program().waitForWindow(L"Save As");
    ASSERT_TRUE(dialog);
    clickButton(dialog, IDCANCEL);
}

}  // namespace
}  // namespace morvanta::test
