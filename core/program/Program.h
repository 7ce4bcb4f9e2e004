#pragma once

#include "documents/CurrentDocument.h"
#include "printer/PrintStream.h"
#include "printer/PrinterPort.h"
#include "program/MainWindow.h"
#include "program/PrinterJob.h"
#include "settings/LayoutSettings.h"
#include "settings/Settings.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace morvanta {

// The program: its state, which lives as long as the main window, and every
// command of its menu. Each command runs to its end; an error that leaves it
// is shown in the window's error box, and the program goes on as it was.
class Program {
public:
    // `programFolder` is where the program's own files lie, for a front end
    // whose users start it from elsewhere; the settings are sought there
    // when the current folder has none.
    // A printer that takes no byte for `stallLimit` is asked about.
    explicit Program(MainWindow& window, std::optional<std::filesystem::path> programFolder = std::nullopt,
                     std::chrono::milliseconds stallLimit = PrinterPort::DefaultStallLimit);

    // The main window's creation: reads the settings and lays the window out
    // for normal pitch. After a value that does not convert, the editor
    // keeps its designed width and wraps by it alone, and the port follows
    // an "lpt1=" read before that line.
    void start();

    // Open asks about a changed text first, as closing does.
    void open();
    void save();
    void print();
    // What Print would send now, every page of it; nothing is sent and no
    // question asked.
    PrintPreview preview() const;
    // The same, made whenever and on whatever thread it is called, over the
    // display lines `lines` gives where the work runs and the settings as
    // they are now, for an editor that can hand over its text faster than
    // its lines.
    std::function<PrintPreview()> previewWork(std::function<std::vector<std::string>()> lines) const;
    // Tells the printer the pitch, then re-lays out the editor for it.
    void choosePitch(Pitch pitch);
    void sendDownloadTest();
    void sendOneByte();
    // Offers the system's printers, the printer devices and a file; the
    // choice is written to the settings file in use and prints at once.
    void choosePrinter();

    // Whether the main window may close now: a changed text is asked about
    // first, and Yes closes only once it is saved.
    bool mayClose();
    // Whether the editor's text differs from the one last opened or saved,
    // or from the empty one at start-up.
    bool textChanged() const;

    // The end of the desktop session: where the session lets the program
    // ask, a changed text is asked about as on closing; where it does not,
    // the text is kept in the recovery file. Either way a text dealt with
    // is not asked about again by the close that follows. Whether the
    // session may end.
    bool endSession(bool mayAsk);
    // Offers back a text kept when the last session ended: the editor takes
    // it as a changed text of no document.
    void offerRecoveredText();

private:
    void guarded(const std::function<void()>& command);
    // Whether the text reached a file: the user may cancel.
    bool saveDocument();
    void bindPrinterPort();
    // Runs a printer command off the UI thread behind the progress window;
    // false when the user cancelled it.
    bool runOnPrinter(const std::vector<std::string>& lines, const PrinterCommand& command);
    void wrapForPitch();

    MainWindow& window_;
    std::optional<std::filesystem::path> programFolder_;
    std::chrono::milliseconds stallLimit_;
    Settings settings_;
    bool condensed_ = false;
    PrinterPort printerPort_;
    // The text as last opened or saved, as the editor gives it back.
    std::string unchangedText_;
    // Where the text was last opened from or saved to.
    CurrentDocument current_;
};

}  // namespace morvanta
