#pragma once

#include "printer/PrinterPort.h"
#include "printer/PrinterUi.h"
#include "program/JobWindow.h"

#include <functional>
#include <string>
#include <vector>

namespace morvanta {

// What a printer command gets while it runs off the UI thread: the editor's
// lines as they were when it started, and the window's questions, asked on
// the UI thread while the command waits for the answer.
using PrinterCommand = std::function<void(PrinterPort& port, PrinterUi& ui)>;

// Runs `command` on a thread of its own while `window` shows its progress,
// and returns once it ended: true when it ran to its end, false when the
// user cancelled it. What was sent before a cancel stays sent. The command's
// error is thrown here, on the UI thread. `lines` are the display lines the
// command may read; they stay where they are, unchanged, until it returns.
bool runPrinterJob(JobWindow& window, PrinterUi& questions, PrinterPort& port, const std::vector<std::string>& lines,
                   const PrinterCommand& command);

// "Strona 2, wiersz 15/ Page 2, line 15".
std::string progressText(int page, int line);

}  // namespace morvanta
