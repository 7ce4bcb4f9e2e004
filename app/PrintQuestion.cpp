/*
 * Hands the text to the shared yes/no box under its own object name.
 */
#include "app/PrintQuestion.h"

#include "app/YesNoQuestion.h"

namespace morvanta {

bool askToPrintAnyway(QWidget* parent, const QString& text) {
    return askYesNo(parent, text, QStringLiteral("PrintQuestion"));
}

}  // namespace morvanta
