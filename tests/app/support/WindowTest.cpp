/*
 * Makes the main window over a settings file written for the test, and drives it by key clicks and
 * menu actions.
 */
#include "app/support/WindowTest.h"

#include <QAction>

#include <filesystem>

namespace morvanta::test {

std::string WindowTest::settingsText(const std::string& layout) const { return layout + "lpt1=" + printerFile + "\n"; }

TForm1& WindowTest::makeWindow(const std::string& settings) {
    writeFile("morvanta.ini", settings);
    // dialogs is declared before form, so it outlives the window that holds its hooks.
    form = std::make_unique<TForm1>(dialogs.hooks());
    return *form;
}

void WindowTest::type(const QString& text) { typeInto(form->Memo1, text); }

void WindowTest::choose(const char* entry) {
    auto* action = form->findChild<QAction*>(QString::fromLatin1(entry));
    // Returns from here before a null action is used.
    ASSERT_NE(action, nullptr) << entry;
    action->trigger();
}

std::string WindowTest::printed() const {
    return std::filesystem::exists(printerFile) ? readFile(printerFile) : std::string();
}

}  // namespace morvanta::test
