#pragma once

#include "program/CloseQuestion.h"

class QWidget;

namespace morvanta {

// "Zapisac zmiany?/ Save changes?" with Yes as the default; Escape and
// closing the box by its title bar are Cancel.
CloseAnswer askToSaveChanges(QWidget* parent);

}  // namespace morvanta
