/*
 * Decides whether a document may close: an unmodified one closes unasked, and a yes closes only if
 * `save` returns true.
 */
#include "text/CloseQuestion.h"

namespace morvanta {

bool mayClose(bool modified, const std::function<CloseAnswer()>& ask, const std::function<bool()>& save) {
    if (!modified) {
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
