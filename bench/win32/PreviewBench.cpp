// The Windows print preview in the real main window, timed to the end of
// the paint that shows what the user waits for: the first page of a 4 MiB
// document from choosing "Preview", beside a bare window that shows a
// sheet's picture of the same size with StretchDIBits; and a keystroke in
// that document with the preview open ("ours"), beside the same keystroke
// without it.

#include "PolishDocument.h"
#include "win32/Unit1.h"
#include "win32/preview/PreviewWindow.h"

#include <windows.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace morvanta::win32 {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t DocumentBytes = 4 * 1024 * 1024 - 4096;
// Longer than the preview waits after a key before it reads the editor.
constexpr auto TypingPause = std::chrono::milliseconds(250);
// A normal sheet's picture, and the room a preview gives it.
constexpr int SheetWidth = 2040;
constexpr int SheetHeight = 2376;
constexpr int RoomWidth = 760;

const std::string& document() {
    static const std::string text = bench::polishDocument(DocumentBytes);
    return text;
}

// Runs the thread's messages until `done` holds; false if not within a
// minute.
template <typename Done>
bool pumpUntil(Done&& done) {
    const auto giveUp = Clock::now() + std::chrono::minutes(1);
    while (!done()) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (Clock::now() > giveUp) {
            return false;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return true;
}

void pumpFor(Clock::duration pause) {
    const auto end = Clock::now() + pause;
    pumpUntil([&] { return Clock::now() >= end; });
}

// Settings of its own in a folder of its own, printing into a file there.
class SettingsFolder {
public:
    SettingsFolder() {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        folder_ = std::filesystem::path(temp) / ("morvanta-bench-" + std::to_string(GetCurrentProcessId()));
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "morvanta.ini", std::ios::binary)
            << "col_nr=80\r\ncol_cn=136\r\nrow_nr=60\r\nrow_cn=60\r\npix_pc=7\r\nlpt1=print.prn\r\n";
        SetCurrentDirectoryW(folder_.c_str());
    }
    ~SettingsFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};

// The main window with the document open.
class Program {
public:
    Program() {
        ShowWindow(form_.handle(), SW_SHOW);
        form_.setDocumentBytes(document());
        UpdateWindow(form_.handle());
        pumpFor(std::chrono::milliseconds(0));
    }

    TForm1& form() { return form_; }
    HWND editor() const { return FindWindowExW(form_.handle(), nullptr, L"MorvantaMemo", nullptr); }

private:
    SettingsFolder settings_;
    TForm1 form_;
};

// Its pixels are on screen once the paint it waits for has run.
void paintNow(HWND window) {
    UpdateWindow(window);
    GdiFlush();
}

void skipIf(benchmark::State& state, bool failed) {
    if (failed) {
        state.SkipWithError("nothing shown within a minute");
    }
}

// Each time in a main window of its own, whose preview has never been open.
void firstPageOurs(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Program>();
        state.ResumeTiming();
        program->form().Preview1Click();
        PreviewWindow& preview = *program->form().previewWindow();
        skipIf(state, !pumpUntil([&] { return preview.shownPageNumber() == 1; }));
        paintNow(preview.pageView());
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
}

// A gray DIB section as big as a sheet's picture, white.
HBITMAP whiteSheet() {
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[256];
    } info{};
    info.header = {sizeof(BITMAPINFOHEADER), SheetWidth, -SheetHeight, 1, 8, BI_RGB, 0, 0, 0, 256, 0};
    for (int gray = 0; gray < 256; ++gray) {
        const auto level = static_cast<BYTE>(gray);
        info.colours[gray] = RGBQUAD{level, level, level, 0};
    }
    void* bits = nullptr;
    HBITMAP sheet = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    std::memset(bits, 255, static_cast<std::size_t>((SheetWidth + 3) & ~3) * SheetHeight);
    return sheet;
}

LRESULT CALLBACK bareProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT painting{};
        HDC dc = BeginPaint(window, &painting);
        auto sheet = reinterpret_cast<HBITMAP>(GetWindowLongPtrW(window, GWLP_USERDATA));
        DIBSECTION section{};
        GetObjectW(sheet, sizeof section, &section);
        struct {
            BITMAPINFOHEADER header;
            RGBQUAD colours[256];
        } info{};
        info.header = section.dsBmih;
        info.header.biHeight = -SheetHeight;
        HDC sheetDc = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(sheetDc, sheet);
        GetDIBColorTable(sheetDc, 0, 256, info.colours);
        SelectObject(sheetDc, old);
        DeleteDC(sheetDc);
        SetStretchBltMode(dc, HALFTONE);
        const int height = SheetHeight * RoomWidth / SheetWidth;
        StretchDIBits(dc, 0, 0, RoomWidth, height, 0, 0, SheetWidth, SheetHeight, section.dsBm.bmBits,
                      reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, SRCCOPY);
        EndPaint(window, &painting);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The least a window takes to show a sheet's picture scaled to its width:
// the picture made, the window made and shown, the picture painted.
void firstPageBare(benchmark::State& state) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = bareProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"BareSheet";
    RegisterClassW(&windowClass);
    for (auto _ : state) {
        HBITMAP sheet = whiteSheet();
        HWND window = CreateWindowExW(0, L"BareSheet", L"", WS_OVERLAPPEDWINDOW, 0, 0, RoomWidth + 40, 800, nullptr,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(sheet));
        ShowWindow(window, SW_SHOW);
        paintNow(window);
        state.PauseTiming();
        DestroyWindow(window);
        DeleteObject(sheet);
        pumpFor(std::chrono::milliseconds(0));
        state.ResumeTiming();
    }
}

// An "a" typed and taken back in turn in the middle of the document, each
// after a pause long enough for an open preview to read the editor again,
// so that its reading and drawing run while the next key is timed.
void keystroke(benchmark::State& state, bool withPreview) {
    Program program;
    HWND editor = program.editor();
    const auto middle = static_cast<WPARAM>(document().size() / 2);
    SendMessageW(editor, EM_SETSEL, middle, static_cast<LPARAM>(middle));
    if (withPreview) {
        program.form().Preview1Click();
    }
    bool typing = true;
    for (auto _ : state) {
        pumpFor(TypingPause);
        const auto start = Clock::now();
        if (typing) {
            SendMessageW(editor, WM_CHAR, L'a', 1);
        } else {
            SendMessageW(editor, WM_CHAR, L'\b', 1);
        }
        paintNow(editor);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        typing = !typing;
    }
}

}  // namespace
}  // namespace morvanta::win32

int main(int argc, char** argv) {
    using namespace morvanta::win32;
    // A main window with the document open takes seconds to make.
    benchmark::RegisterBenchmark("FirstPage4MiB/ours", firstPageOurs)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("FirstPage4MiB/StretchDIBits", firstPageBare)->Unit(benchmark::kMillisecond);
    // Each key waits out the typing pause first.
    benchmark::RegisterBenchmark("Keystroke4MiB/ours", keystroke, true)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(20);
    benchmark::RegisterBenchmark("Keystroke4MiB/without_preview", keystroke, false)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(20);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
