/*
 * Implements the main window as the link between Windows messages and the program object. Messages
 * reach handleMessage through the object pointer kept in the window's user data, and menu commands
 * go on through runMenuCommand to the click methods, which mostly call program_. The program in
 * turn calls back through the MainWindow overrides, which act on Memo1 or open dialogs. progress_
 * is shared by both directions: while it is set, it holds back menu commands and becomes the owner
 * of some of the questions.
 */
#include "win32/Unit1.h"

#include "win32/Application.h"
#include "win32/MainMenu.h"
#include "win32/dialogs/DialogIds.h"
#include "win32/dialogs/Dialogs.h"
#include "win32/dialogs/ProgressDialog.h"
#include "win32/dialogs/Unit2.h"
#include "win32/dialogs/WideText.h"
#include "win32/preview/PreviewWindow.h"

#include "documents/RecoveryFile.h"
#include "settings/ApplyLayout.h"
#include "text/Cp1250.h"
#include "text/EditorText.h"
#include "ui/ProgramTexts.h"

#include <shlobj.h>

#include <algorithm>

namespace morvanta::win32 {
namespace {

constexpr wchar_t WindowClass[] = L"TForm1";
// A RECT holds edges, not sizes: the right edge is 58 + 581 = 639, and the constructor subtracts
// the left edge again to get the width of 581.
constexpr RECT FormBounds = {58, 114, 58 + 581, 114 + 321};
constexpr RECT MemoBounds = {0, 0, 570, DesignedEditorHeight};
// Posted at start-up, so that the recovered text is offered once the
// message loop runs, and never after a missing morvanta.ini ended it.
constexpr UINT OfferRecoveredTextMessage = WM_APP + 1;
// Windows keeps a window's size in 16 bits.
constexpr std::int32_t LargestSize = 0x7FFF;

void registerWindowClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(ProgramIconId));
    windowClass.hIconSm = windowClass.hIcon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour given in place of a brush must be its index plus one, so that index 0 is not
    // taken for a null brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = WindowClass;
    RegisterClassExW(&windowClass);
}

std::string windows1250(const std::wstring& text) { return cp1250::encode(std::u16string(text.begin(), text.end())); }

// Gives an empty path when Windows cannot supply the folder, so callers get no exception and must
// allow for emptiness.
std::filesystem::path shellFolder(int folder) {
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, folder, nullptr, SHGFP_TYPE_CURRENT, path))) {
        return {};
    }
    return std::filesystem::path(path);
}

}  // namespace

TForm1::TForm1() : program_(*this, programFolder()) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    registerWindowClass(instance, &TForm1::windowProcedure);
    // Passing `this` as the creation parameter lets windowProcedure set handle_ during
    // WM_NCCREATE, before this call returns, so the result need not be stored. Messages sent
    // during creation find Memo1 still null, which is why the handlers test it.
    CreateWindowExW(0, WindowClass, wideText(ApplicationTitle).c_str(), WS_OVERLAPPEDWINDOW, FormBounds.left,
                    FormBounds.top, FormBounds.right - FormBounds.left, FormBounds.bottom - FormBounds.top, nullptr,
                    createMainMenu(), instance, this);
    // The editor must exist before FormCreate: the program may call the MainWindow methods from
    // start(), and those that set or read the editor use Memo1 without a null test.
    Memo1 = std::make_unique<Memo>(handle_, MemoBounds);
    FormCreate();
    PostMessageW(handle_, OfferRecoveredTextMessage, 0, 0);
}

TForm1::~TForm1() {
    // The preview goes first because its callbacks use Memo1 and program_.
    preview_.reset();
    Memo1.reset();
    // WM_CLOSE may have destroyed the window already. If it still exists, clearing the user data
    // first sends the messages of its destruction to DefWindowProcW instead of to a form that is
    // being taken apart.
    if (IsWindow(handle_)) {
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
}

void TForm1::setAboutWindow(TForm2& about) { about_ = &about; }

LRESULT CALLBACK TForm1::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE carries the pointer given to CreateWindowExW. Messages that arrive before it
    // find no user data and get the default handling below.
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return form ? form->handleMessage(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TForm1::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // Menu entries and shortcuts; the editor's notifications name it.
        if (lParam == 0) {
            // The low word is the command's ID; the high word only tells a menu entry from a
            // shortcut, and both run the same way.
            runMenuCommand(LOWORD(wParam));
            return 0;
        }
        // For a control's notification the high word is its code. The preview hears of edits only
        // once it has been created.
        if (HIWORD(wParam) == EN_CHANGE && preview_) {
            preview_->editorChanged();
        }
        break;
    case WM_SETFOCUS:
        if (Memo1) {
            // The frame passes the focus on, so that typing reaches the editor whenever the window
            // is activated.
            SetFocus(Memo1->handle());
        }
        return 0;
    case WM_SIZE:
        // The editor's height follows the window's; its width stays the
        // printer's line.
        if (Memo1 && wParam != SIZE_MINIMIZED) {
            // The whole window's height is measured, frame and menu included, because
            // editorHeightFor is given that and not the client height carried in lParam.
            RECT bounds{};
            GetWindowRect(handle_, &bounds);
            Memo1->setHeight(editorHeightFor(bounds.bottom - bounds.top));
        }
        return 0;
    case OfferRecoveredTextMessage: program_.offerRecoveredText(); return 0;
    case WM_CLOSE:
        // Returning 0 without DefWindowProcW keeps the window open when the answer is no, since
        // the default handling would destroy it.
        if (program_.mayClose()) {
            DestroyWindow(handle_);
        }
        return 0;
    case WM_QUERYENDSESSION:
        // Windows is shutting down or the user logs off: the same question,
        // so that no typed text goes unasked.
        return program_.mayClose() ? TRUE : FALSE;
    // Puts WM_QUIT in the queue, which ends the message loop with exit code 0.
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

void TForm1::runMenuCommand(UINT command) {
    // Zooming is handled before the test below, so it works even while a printer command is
    // running.
    switch (command) {
    case ZoomInCommand: zoom(1); return;
    case ZoomOutCommand: zoom(-1); return;
    case ZoomResetCommand: zoom(0); return;
    default: break;
    }
    // While a printer command runs, its progress window keeps the menu out
    // of reach; a command posted from elsewhere meanwhile is not run
    // inside it, over the same port.
    if (!isEnabled(command) || progress_) {
        return;
    }
    switch (command) {
    case Open1Command: Open1Click(); break;
    case Save1Command: Save1Click(); break;
    case Print1Command: Print1Click(); break;
    case Printer1Command: Printer1Click(); break;
    case Preview1Command: Preview1Click(); break;
    case normal1Command: normal1Click(); break;
    case condensed1Command: condensed1Click(); break;
    case polish1Command: polish1Click(); break;
    case N11Command: N11Click(); break;
    case About1Command: About1Click(); break;
    default: break;
    }
}

void TForm1::zoom(int step) {
    // Step 0 returns to the designed size; otherwise the step is applied to the current size. The
    // font is set first because the window's width is then computed from the editor's new width,
    // up to WidestWindow.
    Memo1->setFontPixels(step == 0 ? DesignedFontPixels : zoomedFontPixels(Memo1->fontPixels(), step));
    setWindowWidth(std::min(Memo1->width() + WindowMargin, WidestWindow));
}

void TForm1::FormCreate() { program_.start(); }

void TForm1::Open1Click() { program_.open(); }

void TForm1::Save1Click() { program_.save(); }

void TForm1::Print1Click() { program_.print(); }

void TForm1::Printer1Click() { program_.choosePrinter(); }

void TForm1::Preview1Click() {
    // The preview is created once and then shown again on later choices. Its callbacks hold
    // `this`, so it must not outlive the form. Printing from it goes through runMenuCommand, so
    // the same tests apply as for the menu entry.
    if (!preview_) {
        preview_ = std::make_unique<PreviewWindow>(
            // The editor's text is taken at once; its lines and the print
            // are made on the preview's own thread.
            handle_, [this] { return program_.previewWork(Memo1->displayLinesLater()); },
            [this] { runMenuCommand(Print1Command); });
    }
    preview_->show();
}

void TForm1::normal1Click() { choosePitch(Pitch::normal); }

void TForm1::condensed1Click() { choosePitch(Pitch::condensed); }

void TForm1::choosePitch(Pitch pitch) {
    // The program must know the new pitch before the refresh, because the preview gets its work
    // from program_.
    program_.choosePitch(pitch);
    // An open preview shows the pages in the pitch just chosen.
    if (preview_) {
        preview_->refresh();
    }
}

void TForm1::polish1Click() { program_.sendDownloadTest(); }

void TForm1::N11Click() { program_.sendOneByte(); }

void TForm1::About1Click() {
    // Until setAboutWindow has been called, the command does nothing.
    if (about_) {
        about_->showForward();
    }
}

void TForm1::setEditorWidth(std::int32_t pixels) { Memo1->setWidth(pixels); }

std::int32_t TForm1::editorWidth() const { return Memo1->width(); }

void TForm1::setWindowWidth(std::int32_t pixels) {
    RECT bounds{};
    GetWindowRect(handle_, &bounds);
    // The zeros for the position are ignored because of SWP_NOMOVE, and the height is passed back
    // unchanged. The clamp turns a width of -5 into 0 and one of 40000 into 32767.
    SetWindowPos(handle_, nullptr, 0, 0, std::clamp<std::int32_t>(pixels, 0, LargestSize), bounds.bottom - bounds.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::showMessage(const std::string& text) { showPlainMessage(handle_, wideText(text)); }

// The qualifier selects the namespace's function; the bare name would find this method and recurse
// without end. The same holds for the other calls below written with win32::.
void TForm1::requestTermination() { win32::requestTermination(); }

std::vector<std::string> TForm1::displayLines() const { return Memo1->displayLines(); }

PageAnswer TForm1::askNextPage() { return win32::askNextPage(dialogOwner()); }

bool TForm1::askPrintAnyway(const std::string& question) {
    // The question is decoded in the way a document's line is for the editor, not with wideText as
    // the other byte strings here are.
    const std::u16string shown = morvanta::editorText(question);
    return win32::askPrintAnyway(dialogOwner(), std::wstring(shown.begin(), shown.end()));
}

std::string TForm1::inputBox(const std::string& caption, const std::string& prompt, const std::string& initialText) {
    // The dialog works in wide text, so the answer is encoded back to Windows-1250 bytes for the
    // program.
    return windows1250(runInputBox(dialogOwner(), wideText(caption), wideText(prompt), wideText(initialText)));
}

std::string TForm1::documentBytes() const { return Memo1->documentBytes(); }

void TForm1::setDocumentBytes(std::string_view bytes) { Memo1->setDocumentBytes(bytes); }

void TForm1::wrapAtColumns(std::int32_t columns) { Memo1->wrapAtColumns(columns); }

std::optional<std::string> TForm1::choosePrinter(const std::vector<PrinterChoice>& choices) {
    return choosePrinterRoute(handle_, choices);
}

// Either folder may be an empty path if its lookup failed.
UserFolders TForm1::userFolders() const { return {shellFolder(CSIDL_PERSONAL), shellFolder(CSIDL_PROFILE)}; }

std::optional<std::filesystem::path> TForm1::chooseFileToOpen(const std::filesystem::path& folder) {
    return win32::chooseFileToOpen(handle_, folder.wstring());
}

std::optional<std::filesystem::path> TForm1::chooseFileToSave(const DialogStart& start) {
    return win32::chooseFileToSave(handle_, start.folder.wstring(), start.name.wstring());
}

CloseAnswer TForm1::askToSaveChanges() { return askSaveChanges(handle_); }

bool TForm1::askToReplace(const std::u16string& question) {
    return askYesNo(handle_, std::wstring(question.begin(), question.end()));
}

bool TForm1::askToRecover() { return askYesNo(handle_, wideText(RecoveryQuestionText)); }

void TForm1::showError(const std::u16string& text) { showErrorBox(handle_, std::wstring(text.begin(), text.end())); }

// The handle passed here is the one that runMenuCommand tests to refuse further commands and
// dialogOwner uses to place questions over the progress window.
void TForm1::runProgress(JobEvents& events) { runProgressDialog(handle_, events, progress_); }

void TForm1::wake() { wakeProgress(progress_); }

void TForm1::showProgress(const std::string& text) { showProgressLine(progress_, wideText(text)); }

void TForm1::closeProgress() { win32::closeProgress(progress_); }

bool TForm1::askRetryStalled() { return win32::askRetryStalled(dialogOwner()); }

}  // namespace morvanta::win32
