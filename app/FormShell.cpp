#include "app/FormShell.h"

#include "app/Cp1250.h"
#include "app/DocumentText.h"
#include "app/FileName.h"
#include "app/MemoEditor.h"
#include "app/ProgressWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QStandardPaths>

#include <algorithm>

namespace morvanta {
namespace {

int widgetSize(std::int32_t pixels) { return std::clamp<std::int32_t>(pixels, 0, QWIDGETSIZE_MAX); }

// The dialog's answer as the system names the file; an empty one is Cancel.
std::optional<std::filesystem::path> chosenFile(const QString& name) {
    if (name.isEmpty()) {
        return std::nullopt;
    }
    return fileSystemName(name);
}

}  // namespace

FormShell::FormShell(QMainWindow& window, MemoEditor& memo, const DialogHooks& dialogs)
    : window_(window), memo_(memo), dialogs_(dialogs) {}

void FormShell::setEditorWidth(std::int32_t pixels) { memo_.resize(widgetSize(pixels), memo_.height()); }

std::int32_t FormShell::editorWidth() const { return memo_.width(); }

void FormShell::setWindowWidth(std::int32_t pixels) { window_.resize(widgetSize(pixels), window_.height()); }

void FormShell::showMessage(const std::string& text) { dialogs_.messageBox(&window_, cp1250::toQString(text)); }

void FormShell::requestTermination() {
    // Posted, so that it ends the program once the message loop runs; an
    // exit rather than a quit, which would ask the window whether it may
    // close.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

std::vector<std::string> FormShell::displayLines() const { return memo_.displayBytes(); }

PageAnswer FormShell::askNextPage() { return dialogs_.pageQuestion(dialogParent()); }

bool FormShell::askPrintAnyway(const std::string& question) {
    return dialogs_.printQuestion(dialogParent(), cp1250::toQString(question));
}

std::string FormShell::inputBox(const std::string& caption, const std::string& prompt,
                                const std::string& initialText) {
    return cp1250::fromQString(dialogs_.inputBox(dialogParent(), cp1250::toQString(caption), cp1250::toQString(prompt),
                                            cp1250::toQString(initialText)));
}

std::string FormShell::documentBytes() const { return morvanta::documentBytes(memo_.lines()); }

void FormShell::setDocumentBytes(std::string_view bytes) { memo_.setLines(editorLines(bytes)); }

void FormShell::wrapAtColumns(std::int32_t columns) { memo_.wrapAtColumns(columns); }

std::optional<std::string> FormShell::choosePrinter(const std::vector<PrinterChoice>& choices) {
    return dialogs_.printerDialog(&window_, choices);
}

// The desktop's documents folder is XDG's (user-dirs.dirs), read afresh
// each time, as the user may have moved it.
UserFolders FormShell::userFolders() const {
    return {fileSystemName(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
            fileSystemName(QDir::homePath())};
}

std::optional<std::filesystem::path> FormShell::chooseFileToOpen(const std::filesystem::path& folder) {
    return chosenFile(dialogs_.openDialog(&window_, dialogName(folder)));
}

std::optional<std::filesystem::path> FormShell::chooseFileToSave(const DialogStart& start) {
    return chosenFile(dialogs_.saveDialog(&window_, dialogName(start.folder), dialogName(start.name)));
}

CloseAnswer FormShell::askToSaveChanges() { return dialogs_.closeQuestion(&window_); }

bool FormShell::askToReplace(const std::u16string& question) {
    return dialogs_.replaceQuestion(&window_, QString::fromStdU16String(question));
}

bool FormShell::askToRecover() { return dialogs_.recoveryQuestion(&window_); }

void FormShell::showError(const std::u16string& text) {
    dialogs_.errorBox(&window_, QString::fromStdU16String(text));
}

QWidget* FormShell::dialogParent() const {
    return progress_ ? static_cast<QWidget*>(progress_) : static_cast<QWidget*>(&window_);
}

void FormShell::runProgress(JobEvents& events) {
    // The keys go back to the main window once the command ends, also where
    // no window manager gives them back.
    const QWidget* wasActive = QApplication::activeWindow();
    ProgressWindow window(&window_, events);
    progress_ = &window;
    window.exec();
    progress_ = nullptr;
    if (wasActive == &window_) {
        window_.activateWindow();
    }
}

void FormShell::wake() {
    // Queued to the main window, which outlives every command, and run on
    // its thread.
    QMetaObject::invokeMethod(
        &window_,
        [this] {
            if (progress_) {
                progress_->serve();
            }
        },
        Qt::QueuedConnection);
}

void FormShell::showProgress(const std::string& text) { progress_->showProgress(cp1250::toQString(text)); }

void FormShell::closeProgress() { progress_->done(QDialog::Accepted); }

bool FormShell::askRetryStalled() { return dialogs_.stallQuestion(dialogParent()); }

}  // namespace morvanta
