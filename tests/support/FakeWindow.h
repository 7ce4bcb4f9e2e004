#pragma once

#include "printer/PrinterUi.h"
#include "settings/AppShell.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace morvanta::test {

// Stands in for the main window: records what the core asks of it and
// answers from the test's script.
class FakeWindow : public AppShell, public PrinterUi {
public:
    // The designed widths, before any layout is applied.
    std::int32_t editor = 570;
    std::int32_t window = 581;
    // How the editor takes a width it is given; by default as it stands.
    std::function<std::int32_t(std::int32_t)> editorTakes = [](std::int32_t w) { return w; };

    std::vector<std::string> messages;
    bool terminationRequested = false;

    std::vector<std::string> lines;
    std::function<PageAnswer()> answerPage = [] { return PageAnswer::yes; };
    int pageQuestions = 0;

    // The questions on lacking characters, as asked, and the answer.
    std::vector<std::string> printQuestions;
    bool printAnyway = true;

    // What OK returns from the input box; nullopt stands for Cancel.
    std::optional<std::string> inputText;
    std::vector<std::string> inputBoxAsked;  // caption, prompt, initial text

    void setEditorWidth(std::int32_t pixels) override { editor = editorTakes(pixels); }
    std::int32_t editorWidth() const override { return editor; }
    void setWindowWidth(std::int32_t pixels) override { window = pixels; }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void requestTermination() override { terminationRequested = true; }

    int displayLineCount() const override { return static_cast<int>(lines.size()); }
    std::string displayLine(int index) const override;
    PageAnswer askNextPage() override;
    bool askPrintAnyway(const std::string& question) override;
    std::string inputBox(const std::string& caption, const std::string& prompt,
                         const std::string& initialText) override;
};

}  // namespace morvanta::test
