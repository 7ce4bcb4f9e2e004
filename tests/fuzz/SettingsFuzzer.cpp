// libFuzzer target: each input is read as a whole settings file and as one
// value for the integer conversion.

#include "settings/ApplyLayout.h"
#include "settings/IntegerConversion.h"
#include "settings/SettingsReader.h"
#include "support/IntegerRules.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace morvanta {
namespace {

// A broken rule must stop the run, so that libFuzzer keeps the input.
void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// Takes the widths the layout rule gives and holds them to the window's
// limits.
class WidthCheck : public AppShell {
public:
    void setEditorWidth(std::int32_t pixels) override {
        require(pixels >= 0 && pixels <= WidestWindow - WindowMargin);
        editor_ = pixels;
    }
    std::int32_t editorWidth() const override { return editor_; }
    void setWindowWidth(std::int32_t pixels) override { require(pixels == editor_ + WindowMargin); }
    void showMessage(const std::string&) override {}
    void requestTermination() override {}

private:
    std::int32_t editor_ = 0;
};

// The box's text is short whatever the value, and nothing in it would show
// as nothing or end it early.
void checkShown(const ConversionError& error) {
    static const std::u16string ending = u"' is not a valid integer value";
    const std::u16string& message = error.message();
    require(message.starts_with(u'\'') && message.ends_with(ending));
    require(message.size() <= 1 + ShownValueLength + 3 + ending.size());
    for (char16_t c : message) {
        require(c >= 0x20 && (c < 0x7F || c >= 0xA0));
    }
}

void fuzzConversion(std::string_view text) {
    std::optional<std::int32_t> value = parseInteger(text);
    require(value == test::integerByTheRules(text));
    try {
        require(strToInt(text) == value);
    } catch (const ConversionError& error) {
        require(!value);
        checkShown(error);
    }
}

void fuzzSettingsText(std::string_view text) {
    Settings settings;
    try {
        applySettingsText(text, settings);
    } catch (const ConversionError& error) {
        checkShown(error);
    }
    WidthCheck shell;
    applyLayout(Pitch::normal, settings.layout, shell);
    applyLayout(Pitch::condensed, settings.layout, shell);
}

}  // namespace
}  // namespace morvanta

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    morvanta::fuzzConversion(text);
    morvanta::fuzzSettingsText(text);
    return 0;
}
