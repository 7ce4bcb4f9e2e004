/*
 * The returned callable holds its own copy of the text and the column count, not the memo, so it
 * can run after the editor has changed or gone.
 */
#include "app/preview/EditorLines.h"

#include "app/DisplayLines.h"
#include "app/MemoEditor.h"
#include "app/MemoLayout.h"

#include <QTextDocument>

namespace morvanta {

std::function<std::vector<std::string>()> displayLinesLater(const MemoEditor& memo) {
    const auto* layout = qobject_cast<const MemoLayout*>(memo.document()->documentLayout());
    return [text = memo.document()->toRawText(), columns = layout->columns()] {
        return readDisplayLines(
            std::u16string_view(reinterpret_cast<const char16_t*>(text.constData()), static_cast<std::size_t>(text.size())),
            columns);
    };
}

}  // namespace morvanta
