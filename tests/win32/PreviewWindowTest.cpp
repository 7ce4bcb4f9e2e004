// The Windows preview in the test's own process: its pages are the virtual
// printer's pictures of the stream Print sends, as DIB sections and as the
// window draws them, read back pixel for pixel; its reports, zoom, buttons
// and keys; it asks nothing and follows what it is given.
#include "paper/PrintedPages.h"
#include "printer/PrintDocument.h"
#include "printer/PrintStream.h"
#include "support/FakeWindow.h"
#include "support/FilePrinter.h"
#include "win32/Application.h"
#include "paper/preview/ShrunkPicture.h"
#include "win32/preview/PageBitmap.h"
#include "win32/preview/PreviewWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace morvanta::win32 {
namespace {

// Tabs, capitals with accents and "§", which the printer lacks.
const std::vector<std::string> PolishLines = {"\tZa\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1, \xAF\xD3\xA3\xC6.",
                                              "a\tb\t\xE6\td", "\xA7 12. Op\xB3\x61ta", "\xA3\xF3\x64\x9F", "Koniec."};
const LayoutSettings Layout{40, 60, 2, 3, 7};

// The buttons' ids, as a click reports them.
enum : int { PreviousPage = 101, NextPage, FitWidth, FitPage, ActualSize, Print, Close };
constexpr int ReportsList = 112;
constexpr int PageViewWindow = 111;

// The pixels a DIB section holds, row by row without the padding.
std::vector<std::uint8_t> sectionPixels(HBITMAP bitmap) {
    DIBSECTION section{};
    EXPECT_EQ(GetObjectW(bitmap, sizeof section, &section), static_cast<int>(sizeof section));
    EXPECT_EQ(section.dsBmih.biBitCount, 8);
    const int width = section.dsBm.bmWidth;
    std::vector<std::uint8_t> pixels;
    const auto* rows = static_cast<const std::uint8_t*>(section.dsBm.bmBits);
    for (int y = 0; y < section.dsBm.bmHeight; ++y) {
        const std::uint8_t* row = rows + static_cast<std::ptrdiff_t>(y) * section.dsBm.bmWidthBytes;
        pixels.insert(pixels.end(), row, row + width);
    }
    return pixels;
}

// A 32-bit picture drawn by `draw` into a memory context, pixel by pixel.
template <typename Draw>
std::vector<std::uint32_t> drawnInto(int width, int height, Draw&& draw) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP target = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, target);
    draw(dc);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> drawn(pixels, pixels + static_cast<std::ptrdiff_t>(width) * height);
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
    return drawn;
}

// The gray of a pixel; -1 where it is not gray.
int grayOf(std::uint32_t pixel) {
    const int b = pixel & 0xFF, g = (pixel >> 8) & 0xFF, r = (pixel >> 16) & 0xFF;
    return r == g && g == b ? g : -1;
}

class PageBitmap : public testing::TestWithParam<bool> {};

TEST_P(PageBitmap, EveryPageIsThePicturePixelForPixel) {
    const bool condensed = GetParam();
    const PrintPreview print = previewPrint(PolishLines, Layout, condensed);
    const paper::PrintedPages pages(print.stream, paper::Profile{.condensed = condensed});
    ASSERT_EQ(pages.pageCount(), condensed ? 2 : 3);
    for (int number = 1; number <= pages.pageCount(); ++number) {
        SCOPED_TRACE(number);
        const paper::Picture picture = paper::drawPage(pages.page(number), {});
        HBITMAP bitmap = pageBitmap(picture);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(sectionPixels(bitmap), picture.pixels);
        const auto drawn = drawnInto(picture.width, picture.height, [&](HDC dc) {
            drawPageBitmap(dc, bitmap, RECT{0, 0, picture.width, picture.height});
        });
        std::vector<std::uint8_t> grays;
        for (const std::uint32_t pixel : drawn) {
            grays.push_back(static_cast<std::uint8_t>(grayOf(pixel)));
        }
        EXPECT_EQ(grays, picture.pixels);
        DeleteObject(bitmap);
    }
}

INSTANTIATE_TEST_SUITE_P(Pitches, PageBitmap, testing::Values(false, true),
                         [](const auto& named) { return named.param ? "Condensed" : "Normal"; });

// Runs the thread's messages, keys taken as the program's loop takes them,
// until `done` holds, for a minute at most.
template <typename Done>
bool pumpUntil(Done&& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (!translateKeys(message, nullptr, nullptr)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        Sleep(10);
    }
    return true;
}

std::wstring textOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

std::vector<std::wstring> listed(HWND list) {
    std::vector<std::wstring> items;
    const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::wstring item(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)), L'\0');
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data()));
        items.push_back(item);
    }
    return items;
}

// A key as the keyboard posts it to the window that has the focus.
void postKey(HWND window, WPARAM key) {
    PostMessageW(window, WM_KEYDOWN, key, 1);
    PostMessageW(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
}

// The preview over an editor of the test's own, showing page 1 in full.
class Preview : public testing::Test {
protected:
    Preview() {
        window.lines = PolishLines;
    }

    void open() {
        preview.show();
        ASSERT_TRUE(pumpUntil([&] { return preview.pageCount() > 0 && preview.shownPageNumber() == preview.pageNumber(); }));
    }

    void turnTo(int page) {
        preview.showPage(page);
        ASSERT_TRUE(pumpUntil([&] { return preview.shownPageNumber() == page; }));
    }

    HWND child(int id) const { return GetDlgItem(preview.handle(), id); }
    void click(int id) { SendMessageW(child(id), BM_CLICK, 0, 0); }

    test::FakeWindow window;
    bool condensed = false;
    int sources = 0;
    int prints = 0;
    PreviewWindow preview{nullptr,
                          [this] {
                              ++sources;
                              return [print = previewPrint(window.lines, Layout, condensed)] { return print; };
                          },
                          [this] { ++prints; }};
};

// The window shows the pages of the stream Print sends into a file, page
// for page, and sends and asks nothing itself.
TEST_F(Preview, ShowsThePagesPrintSendsAndTurnsThemByButtonsAndKeys) {
    open();
    EXPECT_EQ(textOf(preview.handle()), L"Podglad wydruku/ Print preview - Strona 1 z 3/ Page 1 of 3");
    EXPECT_EQ(window.pageQuestions, 0);
    EXPECT_TRUE(window.printQuestions.empty());

    test::FilePrinter printer;
    printDocument(printer.port, window, Layout, false);
    const paper::PrintedPages printed(printer.printed(), {});
    ASSERT_EQ(preview.pageCount(), printed.pageCount());
    EXPECT_FALSE(IsWindowEnabled(child(PreviousPage)));
    for (int number = 1; number <= printed.pageCount(); ++number) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(pumpUntil([&] { return preview.shownPageNumber() == number; }));
        EXPECT_EQ(sectionPixels(preview.pageBitmap()), paper::drawPage(printed.page(number), {}).pixels);
        click(NextPage);
    }
    // Past the last page nothing turns.
    EXPECT_EQ(preview.pageNumber(), 3);
    EXPECT_FALSE(IsWindowEnabled(child(NextPage)));

    HWND page = child(PageViewWindow);
    SetFocus(page);
    postKey(page, VK_PRIOR);
    ASSERT_TRUE(pumpUntil([&] { return preview.shownPageNumber() == 2; }));
    EXPECT_EQ(textOf(preview.handle()), L"Podglad wydruku/ Print preview - Strona 2 z 3/ Page 2 of 3");
    postKey(page, VK_NEXT);
    ASSERT_TRUE(pumpUntil([&] { return preview.shownPageNumber() == 3; }));
    click(PreviousPage);
    click(PreviousPage);
    ASSERT_TRUE(pumpUntil([&] { return preview.shownPageNumber() == 1; }));
    EXPECT_EQ(textOf(child(110)), L"Strona 1 z 3/ Page 1 of 3");
}

// At 100 % the window shows the picture's own pixels, save the outlines
// around the places reported.
TEST_F(Preview, ActualSizeShowsThePicturePixelForPixel) {
    open();
    click(ActualSize);
    EXPECT_DOUBLE_EQ(preview.zoom(), 1.0);
    HWND page = child(PageViewWindow);
    const paper::Picture picture = paper::drawPage(*paper::printPage(previewPrint(PolishLines, Layout, false).stream, {}, 1), {});
    RECT client{};
    GetClientRect(page, &client);
    // The sheet is wider and taller than the room.
    ASSERT_LT(client.right, picture.width);
    ASSERT_LT(client.bottom, picture.height);
    // The accents hidden in "ÓĆ" are reported at line 1 column 29: their
    // outline lies within a cell and 3 pixels around it.
    const RECT outlined = {60 + 28 * 24 - 3, 0 - 3, 60 + 29 * 24 + 3, 36 + 3};

    // What the room shows from where it is scrolled to: those pixels that
    // differ from the picture's, and those of the outline that are not gray.
    struct Seen {
        int differing = 0;
        int compared = 0;
        int outline = 0;
    };
    auto seen = [&] {
        const int left = GetScrollPos(page, SB_HORZ);
        const int top = GetScrollPos(page, SB_VERT);
        const auto drawn = drawnInto(client.right, client.bottom, [&](HDC dc) {
            SendMessageW(page, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        });
        Seen counted;
        for (int y = top; y < top + client.bottom; ++y) {
            for (int x = left; x < left + client.right; ++x) {
                const int shown = grayOf(drawn[static_cast<std::size_t>(y - top) * client.right + (x - left)]);
                if (x >= outlined.left && x < outlined.right && y >= outlined.top && y < outlined.bottom) {
                    counted.outline += shown < 0;
                    continue;
                }
                ++counted.compared;
                counted.differing += shown != picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
            }
        }
        return counted;
    };
    // The zoom kept the middle of the room where it was.
    const Seen middle = seen();
    EXPECT_GT(GetScrollPos(page, SB_VERT), 0);
    EXPECT_EQ(middle.differing, 0);
    EXPECT_GT(middle.compared, 100000);
    // At the top, the report's outline is in view; drawn in colour, it
    // never reads as ink.
    SendMessageW(page, WM_VSCROLL, SB_TOP, 0);
    SendMessageW(page, WM_HSCROLL, SB_TOP, 0);
    const Seen top = seen();
    EXPECT_EQ(top.differing, 0);
    EXPECT_GT(top.outline, 20);
    // And at the bottom right corner.
    SendMessageW(page, WM_VSCROLL, SB_BOTTOM, 0);
    SendMessageW(page, WM_HSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(GetScrollPos(page, SB_VERT), picture.height - client.bottom);
    EXPECT_EQ(seen().differing, 0);
}

// Smaller than its pixels, the sheet shows as the picture shrunk to the
// zoom, each pixel the mean of those it covers, drawn anew at each zoom.
TEST_F(Preview, SmallerTheSheetIsThePictureShrunk) {
    open();
    HWND page = child(PageViewWindow);
    RECT room{};
    GetClientRect(page, &room);
    const paper::Picture picture = paper::drawPage(*paper::printPage(previewPrint(PolishLines, Layout, false).stream, {}, 1), {});
    // Whether the room shows the top of the picture shrunk to the zoom, the
    // sheet in the middle of the room.
    auto showsShrunk = [&] {
        const paper::Picture shrunk = paper::shrunkPicture(picture, preview.zoom());
        const auto drawn = drawnInto(room.right, room.bottom, [&](HDC dc) {
            SendMessageW(page, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        });
        const int left = std::max(0, (static_cast<int>(room.right) - shrunk.width) / 2);
        for (int y = 0; y < room.bottom && y < shrunk.height; ++y) {
            for (int x = 0; x < shrunk.width && left + x < room.right; ++x) {
                // The report's outline, in colour, is left out.
                const int shown = grayOf(drawn[static_cast<std::size_t>(y) * room.right + left + x]);
                if (shown >= 0 && shown != shrunk.pixels[static_cast<std::size_t>(y) * shrunk.width + x]) {
                    return false;
                }
            }
        }
        return true;
    };
    EXPECT_TRUE(showsShrunk());
    preview.zoomBy(-1);
    EXPECT_TRUE(pumpUntil(showsShrunk));
    click(FitPage);
    EXPECT_TRUE(pumpUntil(showsShrunk));
}

TEST_F(Preview, ZoomsByButtonsKeysAndTheWheelWithinItsLimits) {
    open();
    HWND page = child(PageViewWindow);
    RECT room{};
    GetClientRect(page, &room);
    // A normal sheet's picture is 2040 by 2376 pixels; it opens fitted to
    // the width.
    EXPECT_DOUBLE_EQ(preview.zoom(), room.right / 2040.0);
    click(FitPage);
    EXPECT_DOUBLE_EQ(preview.zoom(), std::min(room.right / 2040.0, room.bottom / 2376.0));
    click(ActualSize);
    EXPECT_DOUBLE_EQ(preview.zoom(), 1.0);

    // Ctrl+plus and Ctrl+minus, as the keyboard brings them with Ctrl held.
    SetFocus(page);
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    postKey(page, VK_OEM_PLUS);
    ASSERT_TRUE(pumpUntil([&] { return preview.zoom() != 1.0; }));
    EXPECT_DOUBLE_EQ(preview.zoom(), 1.25);
    postKey(page, VK_SUBTRACT);
    postKey(page, VK_OEM_MINUS);
    ASSERT_TRUE(pumpUntil([&] { return preview.zoom() < 1.0; }));
    EXPECT_DOUBLE_EQ(preview.zoom(), 0.8);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);

    // The wheel with Ctrl zooms a step a notch; without it, it scrolls.
    SendMessageW(page, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WHEEL_DELTA), 0);
    EXPECT_DOUBLE_EQ(preview.zoom(), 1.0);
    SendMessageW(page, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, -2 * WHEEL_DELTA), 0);
    EXPECT_DOUBLE_EQ(preview.zoom(), 0.64);
    SendMessageW(page, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_DOUBLE_EQ(preview.zoom(), 0.64);
    EXPECT_GT(GetScrollPos(page, SB_VERT), 0);

    for (int i = 0; i < 40; ++i) {
        preview.zoomBy(1);
    }
    EXPECT_DOUBLE_EQ(preview.zoom(), 8.0);
    for (int i = 0; i < 40; ++i) {
        preview.zoomBy(-1);
    }
    EXPECT_DOUBLE_EQ(preview.zoom(), 0.05);

    // Fitted, the zoom follows the window's size.
    click(FitWidth);
    SetWindowPos(preview.handle(), nullptr, 0, 0, 700, 600, SWP_NOMOVE | SWP_NOZORDER);
    GetClientRect(page, &room);
    EXPECT_DOUBLE_EQ(preview.zoom(), room.right / 2040.0);
}

struct ReportsCase {
    const char* name;
    bool condensed;
    std::vector<std::wstring> reports;
    int lackingPage;
};

void PrintTo(const ReportsCase& c, std::ostream* os) { *os << c.name; }

class PreviewReports : public Preview, public testing::WithParamInterface<ReportsCase> {};

// The list is morvanta-paper's reports of the stream, with the "§" the
// printer prints as another character and so cannot tell; choosing one
// shows its page.
TEST_P(PreviewReports, ListsThePapersReportsAndAChosenOneShowsItsPage) {
    condensed = GetParam().condensed;
    open();
    HWND list = child(ReportsList);
    ASSERT_TRUE(pumpUntil([&] { return listed(list).size() == GetParam().reports.size(); }));
    EXPECT_EQ(listed(list), GetParam().reports);

    const int lacking = GetParam().lackingPage;
    SendMessageW(list, LB_SETCURSEL, 1, 0);
    SendMessageW(preview.handle(), WM_COMMAND, MAKEWPARAM(ReportsList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    ASSERT_TRUE(pumpUntil([&] { return preview.shownPageNumber() == lacking; }));
    SendMessageW(list, LB_SETCURSEL, 0, 0);
    SendMessageW(preview.handle(), WM_COMMAND, MAKEWPARAM(ReportsList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    ASSERT_TRUE(pumpUntil([&] { return preview.shownPageNumber() == 1; }));
}

const wchar_t HiddenAccents[] =
    L"page 1 line 1 column 29: 2 accents land inside their letters and will not show on paper: \u00D3 \u0106 (the "
    L"first here)";

INSTANTIATE_TEST_SUITE_P(
    Pitches, PreviewReports,
    testing::Values(
        ReportsCase{"Normal",
                    false,
                    {HiddenAccents,
                     L"page 2 line 1 column 1: the printer lacks '\u00A7': another character is printed in its place"},
                    2},
        ReportsCase{"Condensed",
                    true,
                    {HiddenAccents,
                     L"page 1 line 3 column 1: the printer lacks '\u00A7': another character is printed in its place"},
                    1}),
    [](const auto& named) { return std::string(named.param.name); });

TEST_F(Preview, PrintRunsThePrintCommandAndCloseOnlyHides) {
    open();
    click(Print);
    EXPECT_EQ(prints, 1);
    // Tab goes through the buttons as through a dialog's, and Space presses
    // the one it reached.
    SetFocus(child(FitPage));
    postKey(child(FitPage), VK_TAB);
    ASSERT_TRUE(pumpUntil([&] { return GetFocus() == child(ActualSize); }));
    postKey(child(ActualSize), VK_TAB);
    ASSERT_TRUE(pumpUntil([&] { return GetFocus() == child(Print); }));
    postKey(child(Print), VK_SPACE);
    ASSERT_TRUE(pumpUntil([&] { return prints == 2; }));
    click(Close);
    EXPECT_FALSE(IsWindowVisible(preview.handle()));
    EXPECT_EQ(prints, 2);
}

// After an edit it reads again once the editor has been left alone; a
// pitch change at once; and it keeps to the page it shows.
TEST_F(Preview, FollowsEditsAfterAPauseAndPitchChangesAtOnce) {
    open();
    turnTo(2);
    const int before = sources;
    for (const char* line : {"dalej", "i dalej", "i jeszcze", "koniec"}) {
        window.lines.push_back(line);
        preview.editorChanged();
    }
    // Every edit came before the pause ended: one reading for them all.
    ASSERT_TRUE(pumpUntil([&] { return preview.pageCount() == 5; }));
    EXPECT_EQ(sources, before + 1);
    EXPECT_EQ(preview.shownPageNumber(), 2);

    condensed = true;
    preview.refresh();
    EXPECT_EQ(sources, before + 2);
    ASSERT_TRUE(pumpUntil([&] { return preview.pageCount() == 3; }));

    // A page past the new end shows the last.
    turnTo(3);
    window.lines.resize(1);
    preview.refresh();
    ASSERT_TRUE(pumpUntil([&] { return preview.pageCount() == 1 && preview.shownPageNumber() == 1; }));
    EXPECT_EQ(preview.pageNumber(), 1);

    // Hidden, it reads nothing.
    SendMessageW(preview.handle(), WM_CLOSE, 0, 0);
    preview.editorChanged();
    preview.refresh();
    EXPECT_EQ(sources, before + 3);
}

TEST_F(Preview, AnEmptyTextHasNoPages) {
    window.lines.clear();
    preview.show();
    ASSERT_TRUE(pumpUntil([&] { return textOf(child(110)) == L"Brak stron/ No pages"; }));
    EXPECT_EQ(listed(child(ReportsList)), std::vector<std::wstring>{L"Papier jak tekst/ The paper reads as the text"});
    EXPECT_FALSE(IsWindowEnabled(child(NextPage)));
}

}  // namespace
}  // namespace morvanta::win32
