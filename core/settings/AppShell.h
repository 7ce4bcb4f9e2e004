#pragma once

#include <cstdint>
#include <string>

namespace morvanta {

// What the settings code needs of the main window. The desktop program
// implements it with its widgets; tests implement it with fakes.
class AppShell {
public:
    virtual ~AppShell() = default;

    virtual void setEditorWidth(std::int32_t pixels) = 0;
    // The width as the editor now has it, which may differ from the one set.
    virtual std::int32_t editorWidth() const = 0;
    virtual void setWindowWidth(std::int32_t pixels) = 0;

    // The plain message box; the text is Windows-1250.
    virtual void showMessage(const std::string& text) = 0;
    // Ends the program once the message loop runs.
    virtual void requestTermination() = 0;
};

}  // namespace morvanta
