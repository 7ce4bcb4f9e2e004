#pragma once

#include <functional>

class QWidget;

namespace morvanta::test {

// Calls `act` with the modal dialog as soon as one is shown, so that a test
// can look at it and answer it while the code under test waits for it. A
// printer command's progress window is passed over: the questions come over
// it.
void whenModalShown(std::function<void(QWidget* dialog)> act);

}  // namespace morvanta::test
