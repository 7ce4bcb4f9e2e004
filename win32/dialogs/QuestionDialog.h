#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace morvanta::win32 {

// A question with the question icon and a row of answer buttons, the first
// of them the default. The standard message box cannot tell Escape from the
// title-bar close, nor either from a button, so the two have answers of
// their own here.
struct Question {
    struct Answer {
        int id;
        std::wstring caption;
    };

    std::wstring caption;
    std::wstring text;
    std::vector<Answer> answers;
    int escapeAnswer;
    int closeAnswer;
};

// The ID of the button chosen, or the question's escape or close answer.
int ask(HWND owner, const Question& question);

}  // namespace morvanta::win32
