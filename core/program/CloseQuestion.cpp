/*
 * The question is asked only about a changed text; an answer outside the enum falls through and
 * keeps the window.
 */
#include "program/CloseQuestion.h"

namespace morvanta {

bool mayClose(bool changed, const std::function<CloseAnswer()>& ask, const std::function<bool()>& save) {
    if (!changed) {
        return true;
    }
    switch (ask()) {
    case CloseAnswer::yes: return save();
    case CloseAnswer::no: return true;
    case CloseAnswer::cancel: return false;
    }
    return false;
}

}  // namespace morvanta
