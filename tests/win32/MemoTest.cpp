// The program's editor window in this process: its screen lines are the
// core's for every text and pitch, and it edits as the system's edit
// control does. Read in-process: under Wine, another process that copies
// an edit control's lines can end that control's process.
#include "win32/Memo.h"

#include "support/PolishTexts.h"

#include "text/DisplayColumns.h"
#include "text/DocumentLines.h"
#include "text/ScreenLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvanta::test {
namespace {

constexpr RECT Bounds{0, 0, 570, 273};
constexpr int PixelsPerCharacter = 7;

class MemoWindow : public testing::Test {
protected:
    MemoWindow()
        : parent_(CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1200, 400, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr)),
          memo_(parent_, Bounds) {}
    ~MemoWindow() override { DestroyWindow(parent_); }

    // The editor as the program sets it for a pitch of `columns`.
    void wrapAt(int columns) {
        memo_.setWidth((columns + 1) * PixelsPerCharacter);
        memo_.wrapAtColumns(columns);
    }

    // The screen lines; those found later from a copy of the text, laid out
    // afresh, are the same after every edit.
    std::vector<std::string> shownLines() const {
        std::vector<std::string> lines = memo_.displayLines();
        EXPECT_EQ(memo_.displayLinesLater()(), lines);
        return lines;
    }

    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessageW(memo_.handle(), message, wParam, lParam);
    }
    void type(const std::wstring& keys) {
        for (const wchar_t key : keys) {
            send(WM_CHAR, key, 1);
        }
    }
    std::wstring text() {
        std::wstring characters(static_cast<std::size_t>(send(WM_GETTEXTLENGTH)) + 1, L'\0');
        characters.resize(static_cast<std::size_t>(send(WM_GETTEXT, characters.size(), reinterpret_cast<LPARAM>(characters.data()))));
        return characters;
    }
    std::pair<DWORD, DWORD> selection() {
        DWORD start = 0;
        DWORD end = 0;
        send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
    // Where the editor draws the character at `position`: column and row.
    std::pair<int, int> cellOf(std::size_t position) {
        const auto place = static_cast<DWORD>(send(EM_POSFROMCHAR, position));
        return {LOWORD(place) / PixelsPerCharacter, HIWORD(place)};
    }

    HWND parent_;
    win32::Memo memo_;
};

// The core's screen lines of a document, without the blanks that hang.
std::vector<std::string> coreLines(const std::string& document, int columns) {
    std::vector<std::string> lines;
    for (const std::string_view line : documentLines(document)) {
        const std::vector<std::size_t> starts = screenLineStarts(line, columns);
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : line.size();
            lines.emplace_back(withinColumns(line.substr(starts[i], end - starts[i]), columns));
        }
    }
    if (lines.back().empty() && document.ends_with("\r\n")) {
        lines.pop_back();
    }
    return lines;
}

bool isBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

struct Pitch {
    const char* name;
    int columns;
};

class GeneratedTexts : public MemoWindow, public testing::WithParamInterface<Pitch> {};

TEST_P(GeneratedTexts, ShowTheCoresScreenLines) {
    const int columns = GetParam().columns;
    wrapAt(columns);
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const std::string document = polishText(seed, 400);
        memo_.setDocumentBytes(document);
        ASSERT_EQ(shownLines(), coreLines(document, columns)) << "seed " << seed;
    }
}

// Where the editor draws each character, by the rules alone: no character
// but a blank or tab passes the last column, and a screen line that goes on
// a paragraph starts with neither.
TEST_P(GeneratedTexts, DrawNothingButBlanksPastTheLastColumn) {
    const int columns = GetParam().columns;
    wrapAt(columns);
    for (unsigned seed = 41; seed <= 45; ++seed) {
        memo_.setDocumentBytes(polishText(seed, 400));
        const std::wstring characters = text();
        int row = -1;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const auto [column, top] = cellOf(i);
            const bool goesOn = top != row && i > 0 && characters[i - 1] != L'\n';
            row = top;
            if (characters[i] == L'\r' || characters[i] == L'\n' || isBlank(characters[i])) {
                continue;
            }
            ASSERT_LT(column, columns) << "seed " << seed << " position " << i;
            ASSERT_FALSE(goesOn && column == 0 && isBlank(characters[i])) << "seed " << seed << " position " << i;
        }
        for (std::size_t i = 1; i < characters.size(); ++i) {
            if (cellOf(i).second != cellOf(i - 1).second && characters[i - 1] != L'\n') {
                ASSERT_FALSE(isBlank(characters[i])) << "seed " << seed << ": line starts with a blank at " << i;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pitches, GeneratedTexts, testing::Values(Pitch{"normal", 80}, Pitch{"condensed", 136}),
                         [](const auto& param) { return std::string(param.param.name); });

// Each edit lays out only the paragraphs it touched; the lines must be
// those of the whole text laid out afresh.
TEST_F(MemoWindow, EditsKeepTheLinesOfTheWholeText) {
    wrapAt(20);
    memo_.setDocumentBytes(polishText(7, 200));
    const std::vector<std::wstring> insertions = {L"a", L" ", L"\r\n", L"Łódź biało-czerwona ", L"\t", L"x\r\ny z"};
    for (unsigned step = 0; step < 300; ++step) {
        const auto size = static_cast<unsigned>(text().size());
        const unsigned from = (step * 7919u) % (size + 1);
        const unsigned to = std::min(size, from + (step % 5 == 0 ? step % 97 : 0));
        send(EM_SETSEL, from, to);
        if (step % 3 == 0) {
            send(WM_CHAR, 0x08, 1);
        } else {
            send(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(insertions[step % insertions.size()].c_str()));
        }
        ASSERT_EQ(shownLines(), coreLines(memo_.documentBytes(), 20)) << "step " << step;
    }
}

TEST_F(MemoWindow, BlankTypedPastTheLastColumnHangsThere) {
    wrapAt(20);
    type(L"Chrząszczbrzmiwtrzci  ");
    EXPECT_EQ(cellOf(20), std::make_pair(20, 0));
    EXPECT_EQ(cellOf(21), std::make_pair(21, 0));
    type(L"x");
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"Chrz\xB9szczbrzmiwtrzci", "x"}));
    EXPECT_EQ(cellOf(22).first, 0);
    EXPECT_NE(cellOf(22).second, 0);
}

struct Editing {
    const char* name;
    std::wstring text;
    DWORD caret;
    std::vector<std::pair<UINT, WPARAM>> keys;
    std::wstring expected;
    // Undo selects what it brings back.
    std::pair<DWORD, DWORD> selected;
};

class EditingKeys : public MemoWindow, public testing::WithParamInterface<Editing> {};

TEST_P(EditingKeys, EditAsTheEditControlDoes) {
    wrapAt(20);
    send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(GetParam().text.c_str()));
    send(EM_SETSEL, GetParam().caret, GetParam().caret);
    for (const auto& [message, key] : GetParam().keys) {
        send(message, key, 1);
    }
    EXPECT_EQ(text(), GetParam().expected);
    EXPECT_EQ(selection(), GetParam().selected);
}

constexpr UINT Key = WM_KEYDOWN;
constexpr UINT Char = WM_CHAR;
constexpr WPARAM Backspace = 0x08;
constexpr WPARAM Undo = 0x1A;

INSTANTIATE_TEST_SUITE_P(
    Keys, EditingKeys,
    testing::Values(
        Editing{"BackspaceJoinsLines", L"ab\r\ncd", 4, {{Char, Backspace}}, L"abcd", {2, 2}},
        Editing{"DeleteJoinsLines", L"ab\r\ncd", 2, {{Key, VK_DELETE}}, L"abcd", {2, 2}},
        Editing{"RightStepsOverALineBreak", L"ab\r\ncd", 2, {{Key, VK_RIGHT}, {Char, 'x'}}, L"ab\r\nxcd", {5, 5}},
        Editing{"LeftStepsOverALineBreak", L"ab\r\ncd", 4, {{Key, VK_LEFT}, {Char, 'x'}}, L"abx\r\ncd", {3, 3}},
        Editing{"DownKeepsTheColumn", L"abcdef\r\nxy\r\n123456", 4,
                {{Key, VK_DOWN}, {Key, VK_DOWN}, {Char, '_'}}, L"abcdef\r\nxy\r\n1234_56", {17, 17}},
        Editing{"EndStopsBeforeTheLineBreak", L"ab\r\ncd", 0, {{Key, VK_END}, {Char, '!'}}, L"ab!\r\ncd", {3, 3}},
        Editing{"UndoTakesBackTheTypedRun", L"ab", 1, {{Char, 'x'}, {Char, 'y'}, {Char, Undo}}, L"ab", {1, 1}},
        Editing{"UndoAgainRedoes", L"ab", 1, {{Char, 'x'}, {Char, 'y'}, {Char, Undo}, {Char, Undo}}, L"axyb", {1, 3}},
        Editing{"UndoTakesBackTheBackspaces", L"abcd", 3,
                {{Char, Backspace}, {Char, Backspace}, {Char, Undo}}, L"abcd", {1, 3}},
        Editing{"ReturnIsALineBreak", L"ab", 1, {{Char, '\r'}}, L"a\r\nb", {3, 3}},
        Editing{"ControlKeysTypeNothing", L"ab", 1, {{Char, 0x02}, {Char, 0x1B}}, L"ab", {1, 1}}),
    [](const auto& param) { return std::string(param.param.name); });

// The form feed shows by its stand-in, which Copy puts on the clipboard, so
// that Paste brings the same byte back.
TEST_F(MemoWindow, CopyAndPasteKeepEveryByte) {
    const std::string bytes("a\x0C" "b\x00" "c\xAD", 6);
    memo_.setDocumentBytes(bytes);
    send(EM_SETSEL, 0, 6);
    send(WM_COPY);
    send(EM_SETSEL, 6, 6);
    send(WM_PASTE);
    EXPECT_EQ(memo_.documentBytes(), bytes + bytes);
}

}  // namespace
}  // namespace morvanta::test
