/*
 * Carries out the menu's commands by passing data between the window, the settings, the document
 * files and the printer port. An exception inside guarded() becomes an error box, so open, save
 * and choosePrinter adopt their new state after the file work has succeeded. Printer work goes
 * through runOnPrinter(), which returns once the command's thread has ended. Unsaved text is found
 * by comparing the editor's bytes with unchangedText_, which opening, saving, recovery and the
 * session's end reset.
 */
#include "program/Program.h"

#include "documents/DocumentFile.h"
#include "documents/DocumentFormat.h"
#include "documents/RecoveryFile.h"
#include "errors/Error.h"
#include "printer/Lpt1.h"
#include "printer/PitchCommands.h"
#include "printer/PrinterChoices.h"
#include "printer/PrintDocument.h"
#include "printer/ServiceCommands.h"
#include "printer/routes/PrinterRoute.h"
#include "program/CloseQuestion.h"
#include "program/PrinterJob.h"
#include "settings/Lpt1Line.h"
#include "settings/SettingsPlaces.h"
#include "settings/SettingsReader.h"
#include "text/Cp1250.h"

#include <exception>
#include <utility>

namespace morvanta {

// printerPort_ is made from settings_ before any file is read, so settings_ must stay declared
// ahead of it in the class.
Program::Program(MainWindow& window, std::optional<std::filesystem::path> programFolder,
                 std::chrono::milliseconds stallLimit)
    : window_(window),
      programFolder_(std::move(programFolder)),
      stallLimit_(stallLimit),
      printerPort_(lpt1Device(settings_), stallLimit) {}

// Calls may nest: in open(), the guarded() inside mayClose() shows the error and mayClose()
// returns false, so the outer one sees no exception.
void Program::guarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& error) {
        window_.showError(errorBoxText(error));
    }
}

// The port is built from the settings as they are now; a later change of lpt1 needs another call.
void Program::bindPrinterPort() { printerPort_ = PrinterPort(lpt1Device(settings_), stallLimit_); }

bool Program::runOnPrinter(const std::vector<std::string>& lines, const PrinterCommand& command) {
    return runPrinterJob(window_, window_, printerPort_, lines, command);
}

void Program::wrapForPitch() { window_.wrapAtColumns(condensed_ ? settings_.layout.col_cn : settings_.layout.col_nr); }

void Program::start() {
    guarded([this] {
        try {
            readSettings(settings_, condensed_, window_, programFolder_);
        } catch (...) {
            // The lines before a bad value count: an "lpt1=" among them names
            // the port. No layout was applied, so the editor is not re-wrapped.
            bindPrinterPort();
            throw;
        }
        bindPrinterPort();
        wrapForPitch();
    });
}

void Program::open() {
    guarded([this] {
        if (!mayClose()) {
            return;
        }
        std::optional<std::filesystem::path> name =
            window_.chooseFileToOpen(openDialogStart(current_, window_.userFolders()).folder);
        if (!name) {
            return;
        }
        // Read before anything is replaced, so a file that fails to open leaves the editor's text
        // and current_ alone.
        DocumentText text = openDocument(*name);
        window_.setDocumentBytes(text.bytes);
        current_ = {*name, text.format};
        // Read back rather than taken from text.bytes: if the editor returned the text in another
        // form, textChanged() would report a change nobody made.
        unchangedText_ = window_.documentBytes();
    });
}

void Program::save() {
    guarded([this] { saveDocument(); });
}

// Has no guarded() of its own: the exception must reach the caller's, so that mayClose() does not
// take a failed save for a finished one.
bool Program::saveDocument() {
    std::optional<std::filesystem::path> name = chooseSaveName(
        current_, window_.userFolders(), [this](const DialogStart& start) { return window_.chooseFileToSave(start); },
        [this](const std::filesystem::path& chosen) { return window_.askToReplace(replaceQuestionText(chosen)); });
    if (!name) {
        return false;
    }
    std::string text = window_.documentBytes();
    morvanta::saveDocument(*name, text, current_.format);
    current_.name = *name;
    unchangedText_ = std::move(text);
    return true;
}

void Program::print() {
    guarded([this] {
        // Taken once, on the UI thread; the command reads them where they are.
        const std::vector<std::string> lines = window_.displayLines();
        // The captured references stay valid because runOnPrinter() does not return before the
        // command's thread has ended.
        runOnPrinter(lines, [this, &lines](PrinterPort& port, PrinterUi& ui) {
            printDocument(port, ui, lines, settings_.layout, condensed_);
        });
    });
}

PrintPreview Program::preview() const { return previewPrint(window_, settings_.layout, condensed_); }

std::function<PrintPreview()> Program::previewWork(std::function<std::vector<std::string>()> lines) const {
    // Captures copies and not `this`, so the work can run on another thread while settings_ and
    // condensed_ change.
    return [lines = std::move(lines), layout = settings_.layout, condensed = condensed_] {
        return previewPrint(lines(), layout, condensed);
    };
}

void Program::choosePitch(Pitch pitch) {
    guarded([this, pitch] {
        // A cancel gives false and an error skips the block, so the editor keeps its old pitch
        // unless the command ran to its end.
        if (runOnPrinter({}, [pitch](PrinterPort& port, PrinterUi&) { sendPitch(pitch, port); })) {
            adoptPitch(pitch, condensed_, settings_.layout, window_);
            wrapForPitch();
        }
    });
}

void Program::sendDownloadTest() {
    guarded([this] { runOnPrinter({}, [](PrinterPort& port, PrinterUi&) { morvanta::sendDownloadTest(port); }); });
}

void Program::sendOneByte() {
    guarded([this] {
        runOnPrinter({}, [](PrinterPort& port, PrinterUi& ui) { morvanta::sendOneByte(port, ui); });
    });
}

void Program::choosePrinter() {
    guarded([this] {
        std::optional<std::string> route =
            window_.choosePrinter(printerChoices(systemPrinterNames(), presentPrinterDevices(), lpt1Device(settings_)));
        if (!route) {
            return;
        }
        // The file as it is now, so that what the user changed in it since
        // start-up stays.
        FoundSettings found = findSettings(programFolder_);
        // A missing file counts as empty and is created with the lpt1 line alone. One that is
        // there but gave no bytes must stop here, or that single line would replace its contents.
        if (!found.bytes && !found.missing) {
            throw Error(cp1250::decode(SettingsMissingMessage), cp1250::decode(found.detail));
        }
        // By its whole name: Wine's ReplaceFileW fails on a bare file name.
        writeDocumentFile(std::filesystem::absolute(found.file),
                          withLpt1Line(found.bytes.value_or(std::string()), *route));
        // After the write, so a failed one leaves the old route in use.
        settings_.lpt1 = std::move(*route);
        bindPrinterPort();
    });
}

bool Program::textChanged() const { return window_.documentBytes() != unchangedText_; }

bool Program::mayClose() {
    // A save that fails keeps the window, as an error anywhere in the
    // decision does.
    bool closes = false;
    guarded([this, &closes] {
        closes = morvanta::mayClose(
            textChanged(), [this] { return window_.askToSaveChanges(); }, [this] { return saveDocument(); });
    });
    return closes;
}

bool Program::endSession(bool mayAsk) {
    if (!textChanged()) {
        return true;
    }
    if (mayAsk && !mayClose()) {
        return false;
    }
    std::string text = window_.documentBytes();
    if (!mayAsk) {
        // The session will not wait for an answer: nothing is lost unasked.
        guarded([&] { keepForRecovery(text); });
    }
    // Also reached when the user let the text go unsaved; without this the window's own close
    // would ask a second time.
    unchangedText_ = std::move(text);
    return true;
}

void Program::offerRecoveredText() {
    guarded([this] {
        if (std::optional<std::string> text = recoverText([this] { return window_.askToRecover(); })) {
            window_.setDocumentBytes(*text);
            current_ = {};
            // Any recovered text but an empty one differs from this, so closing asks about it.
            unchangedText_.clear();
        }
    });
}

}  // namespace morvanta
