#include "errors/ShownValue.h"

#include "text/Cp1250.h"
#include "text/EditorText.h"

#include <array>
#include <cstdint>

namespace morvanta {
namespace {

constexpr std::uint8_t FirstPrintable = 0x20;
constexpr std::uint8_t Delete = 0x7F;
constexpr char16_t FirstC1 = 0x80;
constexpr char16_t PastC1 = 0xA0;

// The usual names of the control bytes.
constexpr std::array<std::u16string_view, FirstPrintable> ControlNames = {
    u"NUL", u"SOH", u"STX", u"ETX", u"EOT", u"ENQ", u"ACK", u"BEL", u"BS", u"TAB", u"LF",
    u"VT",  u"FF",  u"CR",  u"SO",  u"SI",  u"DLE", u"DC1", u"DC2", u"DC3", u"DC4", u"NAK",
    u"SYN", u"ETB", u"CAN", u"EM",  u"SUB", u"ESC", u"FS",  u"GS",  u"RS",  u"US"};

std::u16string named(std::u16string_view name) {
    std::u16string text = u"<";
    text += name;
    text += u'>';
    return text;
}

// Few fonts draw the symbols Unicode has for the control bytes, so each is
// written by its name.
std::u16string shownForm(std::uint8_t byte) {
    if (byte < FirstPrintable) {
        return named(ControlNames[byte]);
    }
    if (byte == Delete) {
        return named(u"DEL");
    }
    char16_t c = cp1250::toUnicode(byte);
    if (c >= FirstC1 && c < PastC1) {
        constexpr char16_t hexDigits[] = u"0123456789ABCDEF";
        const char16_t number[] = {hexDigits[byte >> 4], hexDigits[byte & 0xF]};
        return named(std::u16string_view(number, 2));
    }
    return std::u16string(1, shownCharacter(byte));
}

}  // namespace

// Stops before the byte whose form would pass ShownValueLength.
std::u16string shownValue(std::string_view value) {
    std::u16string shown;
    std::size_t used = 0;
    for (; used < value.size(); ++used) {
        std::u16string form = shownForm(static_cast<std::uint8_t>(value[used]));
        if (shown.size() + form.size() > ShownValueLength) {
            break;
        }
        shown += form;
    }
    if (used < value.size()) {
        shown += u"...";
    }
    return shown;
}

}  // namespace morvanta
