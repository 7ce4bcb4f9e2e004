// The Windows preview's pages: the virtual printer's picture of each page
// of the stream Print would send, as a DIB section and as StretchDIBits
// puts it on a device context, read back pixel for pixel.
#include "paper/PrintedPages.h"
#include "printer/PrintStream.h"
#include "printer/PrintDocument.h"
#include "support/FakeWindow.h"
#include "support/FilePrinter.h"
#include "win32/preview/PageBitmap.h"
#include "win32/preview/PreviewWindow.h"

#include <chrono>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvanta::win32 {
namespace {

// Tabs, capitals with accents and "§", which the printer lacks.
const std::vector<std::string> PolishLines = {"\tZa\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1, \xAF\xD3\xA3\xC6.",
                                              "a\tb\t\xE6\td", "\xA7 12. Op\xB3\x61ta", "\xA3\xF3\x64\x9F", "Koniec."};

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

// What StretchDIBits puts on a 32-bit memory context at 100 %, as grays;
// nothing where a pixel is not gray.
std::vector<std::uint8_t> drawnPixels(HBITMAP bitmap, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP target = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, target);
    drawPageBitmap(dc, bitmap, RECT{0, 0, width, height});
    GdiFlush();
    std::vector<std::uint8_t> grays;
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (int i = 0; i < width * height; ++i) {
        const std::uint32_t p = pixels[i];
        const auto b = static_cast<std::uint8_t>(p), g = static_cast<std::uint8_t>(p >> 8),
                   r = static_cast<std::uint8_t>(p >> 16);
        if (r != g || g != b) {
            return {};
        }
        grays.push_back(g);
    }
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
    return grays;
}

class PageBitmap : public testing::TestWithParam<bool> {};

TEST_P(PageBitmap, EveryPageIsThePicturePixelForPixel) {
    const bool condensed = GetParam();
    test::FakeWindow window;
    window.lines = PolishLines;
    const PrintPreview print = previewPrint(window, LayoutSettings{40, 60, 2, 3, 7}, condensed);
    const paper::PrintedPages pages(print.stream, paper::Profile{.condensed = condensed});
    ASSERT_EQ(pages.pageCount(), condensed ? 2 : 3);
    for (int number = 1; number <= pages.pageCount(); ++number) {
        SCOPED_TRACE(number);
        const paper::Picture picture = paper::drawPage(pages.page(number), {});
        HBITMAP bitmap = pageBitmap(picture);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(sectionPixels(bitmap), picture.pixels);
        EXPECT_EQ(drawnPixels(bitmap, picture.width, picture.height), picture.pixels);
        DeleteObject(bitmap);
    }
}

INSTANTIATE_TEST_SUITE_P(Pitches, PageBitmap, testing::Values(false, true),
                         [](const auto& named) { return named.param ? "Condensed" : "Normal"; });

// Runs the thread's messages until `done` holds, for a minute at most.
template <typename Done>
bool pumpUntil(Done&& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        Sleep(10);
    }
    return true;
}

std::wstring title(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

// The window shows the pages of the stream Print sends into a file, and
// sends nothing itself.
TEST(PreviewWindow, ShowsThePagesPrintSendsAndTurnsThemByKeys) {
    test::FakeWindow window;
    window.lines = PolishLines;
    const LayoutSettings layout{40, 60, 2, 3, 7};
    test::FilePrinter printer;
    int sources = 0;
    PreviewWindow preview(nullptr, [&] {
        ++sources;
        return previewPrint(window, layout, false);
    });
    preview.show();
    ASSERT_TRUE(pumpUntil([&] { return preview.pageCount() > 0; }));
    EXPECT_EQ(title(preview.handle()), L"Podglad wydruku/ Print preview - Strona 1 z 3/ Page 1 of 3");
    EXPECT_EQ(window.pageQuestions, 0);
    EXPECT_EQ(window.printQuestions.size(), 0u);

    printDocument(printer.port, window, layout, false);
    const paper::PrintedPages printed(printer.printed(), {});
    ASSERT_EQ(preview.pageCount(), printed.pageCount());
    for (int number = 1; number <= printed.pageCount(); ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(preview.pageNumber(), number);
        EXPECT_EQ(sectionPixels(preview.pageBitmap()), paper::drawPage(printed.page(number), {}).pixels);
        SendMessageW(preview.handle(), WM_KEYDOWN, VK_NEXT, 0);
    }
    EXPECT_EQ(preview.pageNumber(), 3);
    SendMessageW(preview.handle(), WM_KEYDOWN, VK_PRIOR, 0);
    EXPECT_EQ(preview.pageNumber(), 2);
    EXPECT_EQ(title(preview.handle()), L"Podglad wydruku/ Print preview - Strona 2 z 3/ Page 2 of 3");

    // Shown again after an edit, it reads the editor afresh.
    window.lines.push_back("dalej");
    window.lines.push_back("i dalej");
    preview.show();
    EXPECT_EQ(sources, 2);
    ASSERT_TRUE(pumpUntil([&] { return preview.pageCount() == 4; }));
}

}  // namespace
}  // namespace morvanta::win32
