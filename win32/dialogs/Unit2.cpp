#include "win32/dialogs/Unit2.h"

namespace morvanta::win32 {

TForm2::TForm2(HWND) {}
TForm2::~TForm2() {}
void TForm2::showForward() {}

}  // namespace morvanta::win32
