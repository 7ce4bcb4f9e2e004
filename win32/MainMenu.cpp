/*
 * Keeps the menu in one table, from which createMainMenu builds the bar and isEnabled answers, so
 * a hidden entry is both missing from the bar and refused as a command. The shortcuts are a
 * separate list that shares just the command numbers, so a new entry gets no key by itself.
 */
#include "win32/MainMenu.h"

#include <array>
#include <initializer_list>

namespace morvanta::win32 {
namespace {

struct Entry {
    UINT command;
    const wchar_t* caption;
    bool shown;
};

struct Menu {
    const wchar_t* caption;
    bool shown;
    // The list does not own its entries; they last because the table is initialised in place at
    // namespace scope.
    std::initializer_list<Entry> entries;
};

const std::array<Menu, 4> Menus = {{
    {L"File",
     true,
     {{Open1Command, L"Open", true},
      {Save1Command, L"Save", true},
      {Print1Command, L"Print", true},
      {Printer1Command, L"Printer...", true},
      {Preview1Command, L"Preview", true}}},
    {L"Characters",
     true,
     {{normal1Command, L"normal", true}, {condensed1Command, L"condensed", true}, {polish1Command, L"polskie", false}}},
    {L"TEST", false, {{N11Command, L"1", true}, {N21Command, L"2", true}}},
    {L"Help", true, {{About1Command, L"About", true}}},
}};

}  // namespace

HMENU createMainMenu() {
    HMENU bar = CreateMenu();
    for (const Menu& menu : Menus) {
        if (!menu.shown) {
            continue;
        }
        HMENU popup = CreatePopupMenu();
        for (const Entry& entry : menu.entries) {
            if (entry.shown) {
                AppendMenuW(popup, MF_STRING, entry.command, entry.caption);
            }
        }
        // From here on the popup belongs to the bar, and destroying the bar destroys it too.
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), menu.caption);
    }
    return bar;
}

bool isEnabled(UINT command) {
    for (const Menu& menu : Menus) {
        for (const Entry& entry : menu.entries) {
            if (entry.command == command) {
                // Both flags count: N11Command is shown in its menu, but the menu is hidden, so it
                // gives false. The zoom commands are not in the table and give false below.
                return menu.shown && entry.shown;
            }
        }
    }
    return false;
}

HACCEL createShortcuts() {
    // A key matches only with exactly the modifiers of its row, so the Shift variants need rows of
    // their own. The array's size has to follow the number of rows.
    std::array<ACCEL, 13> keys = {{
        {FVIRTKEY | FCONTROL, 'O', static_cast<WORD>(Open1Command)},
        {FVIRTKEY | FCONTROL, 'S', static_cast<WORD>(Save1Command)},
        {FVIRTKEY | FCONTROL, 'P', static_cast<WORD>(Print1Command)},
        {FVIRTKEY | FCONTROL, 'A', static_cast<WORD>(N11Command)},
        {FVIRTKEY | FCONTROL, 'B', static_cast<WORD>(N21Command)},
        // The plus sits on the "=" key, with or without Shift, and on the
        // keypad.
        {FVIRTKEY | FCONTROL, VK_OEM_PLUS, static_cast<WORD>(ZoomInCommand)},
        {FVIRTKEY | FCONTROL | FSHIFT, VK_OEM_PLUS, static_cast<WORD>(ZoomInCommand)},
        {FVIRTKEY | FCONTROL, VK_ADD, static_cast<WORD>(ZoomInCommand)},
        {FVIRTKEY | FCONTROL, VK_OEM_MINUS, static_cast<WORD>(ZoomOutCommand)},
        {FVIRTKEY | FCONTROL, VK_SUBTRACT, static_cast<WORD>(ZoomOutCommand)},
        {FVIRTKEY | FCONTROL, '0', static_cast<WORD>(ZoomResetCommand)},
        {FVIRTKEY | FCONTROL, VK_NUMPAD0, static_cast<WORD>(ZoomResetCommand)},
        {FVIRTKEY | FCONTROL | FSHIFT, '0', static_cast<WORD>(ZoomResetCommand)},
    }};
    return CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

}  // namespace morvanta::win32
