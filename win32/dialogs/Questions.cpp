/*
 * Words the program's questions as Question values and maps the ID that ask() returns to the type
 * the caller expects. The first answer listed is the default button; the last two fields say what
 * Escape and the title-bar close give. Where both name the same button, the result does not tell
 * them apart.
 */
#include "win32/dialogs/Dialogs.h"

#include "win32/dialogs/DialogIds.h"
#include "win32/dialogs/QuestionDialog.h"
#include "win32/dialogs/WideText.h"

#include "ui/ProgramTexts.h"

namespace morvanta::win32 {
namespace {

// No button answers this, so only the title-bar close gives it.
constexpr int ClosedAnswer = 0x7FFF;

}  // namespace

// The one question here where Escape and the close differ: Escape gives NoButtonId, while
// ClosedAnswer matches no case and falls to the default.
PageAnswer askNextPage(HWND owner) {
    const Question question{wideText(QuestionCaption),
                            wideText(PageQuestionText),
                            {{YesButtonId, wideText(YesCaption)}, {NoButtonId, wideText(NoCaption)}},
                            NoButtonId,
                            ClosedAnswer};
    switch (ask(owner, question)) {
    case YesButtonId:
        return PageAnswer::yes;
    case NoButtonId:
        return PageAnswer::no;
    default:
        return PageAnswer::closed;
    }
}

bool askPrintAnyway(HWND owner, const std::wstring& text) { return askYesNo(owner, text); }

bool askRetryStalled(HWND owner) {
    const Question question{wideText(ApplicationTitle),
                            wideText(StalledText),
                            {{RetryButtonId, wideText(RetryCaption)}, {CancelButtonId, wideText(CancelCaption)}},
                            CancelButtonId,
                            CancelButtonId};
    // Anything but Retry, Escape and the close included, counts as giving up.
    return ask(owner, question) == RetryButtonId;
}

CloseAnswer askSaveChanges(HWND owner) {
    const Question question{wideText(QuestionCaption),
                            wideText(CloseQuestionText),
                            {{YesButtonId, wideText(YesCaption)},
                             {NoButtonId, wideText(NoCaption)},
                             {CancelButtonId, wideText(CancelCaption)}},
                            CancelButtonId,
                            CancelButtonId};
    switch (ask(owner, question)) {
    case YesButtonId:
        return CloseAnswer::yes;
    case NoButtonId:
        return CloseAnswer::no;
    // Cancel, Escape and the title-bar close end here, and so would an ID that is none of the
    // buttons'.
    default:
        return CloseAnswer::cancel;
    }
}

bool askYesNo(HWND owner, const std::wstring& text) {
    const Question question{wideText(QuestionCaption),
                            text,
                            {{YesButtonId, wideText(YesCaption)}, {NoButtonId, wideText(NoCaption)}},
                            NoButtonId,
                            NoButtonId};
    return ask(owner, question) == YesButtonId;
}

}  // namespace morvanta::win32
